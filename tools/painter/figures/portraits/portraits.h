#pragma once

#include "painter/common/gallery.h"

namespace dolgaran::painter::figures {

// Adds the faces of the message window, and the heroes' small portraits.
void AddPortraits(Gallery& gallery);

}  // namespace dolgaran::painter::figures

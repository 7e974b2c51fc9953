#pragma once

#include "events/event_text_data.h"

namespace dolgaran {

class AudioManager;
class EventManager;

// Does what an action line asks, as the line becomes current.
void StartAction(const EventTextData& line, EventManager& scene, AudioManager& audio);

}  // namespace dolgaran

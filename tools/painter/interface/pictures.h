#pragma once

#include "painter/common/gallery.h"

// Each of these adds one file's pictures to the gallery.
namespace dolgaran::painter {

void AddButtons(Gallery& gallery);
void AddFrames(Gallery& gallery);
void AddItems(Gallery& gallery);
void AddEquipment(Gallery& gallery);
void AddEffects(Gallery& gallery);
void AddWords(Gallery& gallery);
void AddTownMap(Gallery& gallery);
void AddAdverts(Gallery& gallery);
void AddTitle(Gallery& gallery);
void AddClearPicture(Gallery& gallery);
// Made from other pictures, so it is added after they have been painted.
void AddHelpPicture(Gallery& gallery);

// The lower half of the item sheet.
void PaintProjectiles(Canvas& itemSheet);
// The thrown stone, which is also a piece of equipment; about 30 by 25, round the origin.
void PaintStone(Canvas& canvas);
// A raised fist seen from its back; about 44 by 52, round the origin.
void PaintGlove(Canvas& canvas, Color color, Color cuff);
// The game's name, about 700 by 220, round the origin.
void PaintLogo(Canvas& canvas);

}  // namespace dolgaran::painter

#pragma once

#include <string>

#include "painter/common/gallery.h"
#include "painter/scenery/kit/shading.h"

// The pictures of each place. Every function adds its own to the gallery.
namespace dolgaran::painter::scenery {

// Adds "Image/background/<name>".
void AddBackdrop(Gallery& gallery, const std::string& name, int width, Painter paint, int height = ViewHeight);
// Adds an area's front picture, as wide as the area.
void AddFront(Gallery& gallery, int stageKbn, Painter paint);
// Adds the sheet of an animated piece: `columns` by `rows` frames, each `width` by `height`.
void AddFrames(Gallery& gallery, const std::string& name, int width, int height, int columns, int rows,
               void (*paint)(Canvas&, int frame));
// The width of the picture that scrolls at half speed behind an area's front.
int BackWidth(int stageKbn);

void AddSkies(Gallery& gallery);
void AddSchool(Gallery& gallery);
void AddPark(Gallery& gallery);
void AddTown(Gallery& gallery);
void AddCoast(Gallery& gallery);
void AddOffice(Gallery& gallery);
void AddMountain(Gallery& gallery);
void AddMansionGrounds(Gallery& gallery);
void AddMansionRooms(Gallery& gallery);
void AddLaboratory(Gallery& gallery);
void AddTower(Gallery& gallery);
void AddCosmicRoom(Gallery& gallery);
void AddScenes(Gallery& gallery);

}  // namespace dolgaran::painter::scenery

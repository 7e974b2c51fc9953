#include "painter/scenery/backdrops.h"

int main(int argc, char** argv) {
  using namespace dolgaran::painter::scenery;
  dolgaran::painter::Gallery gallery(argc, argv);
  AddSkies(gallery);
  AddSchool(gallery);
  AddMansionGrounds(gallery);
  AddMansionRooms(gallery);
  AddLaboratory(gallery);
  AddTower(gallery);
  AddCosmicRoom(gallery);
  return gallery.PaintAll();
}

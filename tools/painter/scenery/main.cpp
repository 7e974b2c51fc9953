/*
 * Builds a gallery from the command line, hands it to each Add function in turn, then returns the
 * result of PaintAll as the exit status.
 */
#include "painter/scenery/backdrops.h"

int main(int argc, char** argv) {
  using namespace dolgaran::painter::scenery;
  dolgaran::painter::Gallery gallery(argc, argv);
  AddSkies(gallery);
  AddSchool(gallery);
  AddPark(gallery);
  AddTown(gallery);
  AddCoast(gallery);
  AddOffice(gallery);
  AddMountain(gallery);
  AddMansionGrounds(gallery);
  AddMansionRooms(gallery);
  AddLaboratory(gallery);
  AddTower(gallery);
  AddCosmicRoom(gallery);
  AddScenes(gallery);
  return gallery.PaintAll();
}

/*
 * Paints the gallery in two rounds; if the first returns anything but zero, that becomes the exit
 * code and the help picture is never added.
 */
#include "painter/interface/pictures.h"

int main(int argc, char** argv) {
  using namespace dolgaran::painter;
  Gallery gallery(argc, argv);
  for (const auto add : {AddButtons, AddFrames, AddItems, AddEquipment, AddEffects, AddWords, AddTownMap, AddAdverts,
                         AddTitle, AddClearPicture}) {
    add(gallery);
  }
  if (const int failure = gallery.PaintAll()) return failure;
  AddHelpPicture(gallery);
  return gallery.PaintAll();
}

/*
 * Loads the shared sheets at the start, but the hero's sheet only when MyCharacter is first
 * called. Changing the hero just drops the old sheet and notes the new path.
 */
#include "frame/image_loader.h"

namespace dolgaran {

// The sheets are loaded through the parameter because the resources member is declared after them
// and not yet bound.
ImageLoader::ImageLoader(Resources& gameResources)
    : effect(gameResources.LoadTexture("Image/main/effect")),
      strings(gameResources.LoadTexture("Image/main/strings")),
      item{gameResources.LoadTexture("Image/main/item"), gameResources.LoadTexture("Image/main/equipment")},
      button(gameResources.LoadTexture("Image/button")),
      skilleffect(gameResources.LoadTexture("Image/background/skilleffect")),
      dialog(gameResources.LoadTexture("Image/dialog")),
      face(gameResources.LoadTexture("Image/main/face")),
      style(gameResources.LoadTexture("Image/main/stylestrings")),
      resources(gameResources) {}

void ImageLoader::ChangeMyCharacter(int charaKbn) {
  // The same hero again keeps the sheet already loaded.
  if (mycharacterPath == MyCharacterPath(charaKbn)) return;
  mycharacterPath = MyCharacterPath(charaKbn);
  mycharacter.reset();
}

const Texture& ImageLoader::MyCharacter() {
  if (!mycharacter) mycharacter = resources.LoadTexture(mycharacterPath);
  return mycharacter;
}

}  // namespace dolgaran

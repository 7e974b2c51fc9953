#pragma once

#include <array>
#include <string_view>

#include "host/resources.h"

namespace dolgaran {

// The sheets that many screens share, loaded for the whole run.
class ImageLoader {
 public:
  static constexpr int ItemTextureNoItem = 0;
  static constexpr int ItemTextureNoEquipment = 1;

  static constexpr std::string_view MyCharacterPath(int charaKbn) {
    return charaKbn == 0 ? "Image/main/mycharacter" : "Image/main/mycharacter2";
  }

  explicit ImageLoader(Resources& gameResources);

  void ChangeMyCharacter(int charaKbn);
  // The playing hero's sheet. By far the largest of them, it is loaded only once something shows it.
  const Texture& MyCharacter();

  const Texture effect;
  const Texture strings;
  const std::array<Texture, 2> item;
  const Texture button;
  const Texture skilleffect;
  const Texture dialog;
  const Texture face;
  const Texture style;

 private:
  Resources& resources;
  std::string_view mycharacterPath = MyCharacterPath(0);
  Texture mycharacter;
};

}  // namespace dolgaran

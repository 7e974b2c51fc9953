#pragma once

#include <utility>
#include <vector>

#include "host/resources.h"

namespace dolgaran {

// What one screen hands to the next. A fight reads all of it; the other screens read what their maker below sets.
struct TransitionData {
  int Mode = 0;          // The game mode; for a scene its script; for the score screens the style.
  int StageKbn = 0;      // The area; for a scene its event id.
  int CharacterKbn = 0;  // The hero.
  int LifeCount = 0;     // Lives; the story shows the hero's level in their place.
  int Power = 0;
  int Energy = 0;
  int OffenceGaugeCount = 0;
  int DefenceGaugeCount = 0;
  int QuickGaugeCount = 0;
  int StageGetMoney = 0;
  std::vector<Texture> EnemyTextureList = {};  // Sheets that are already loaded, for the next screen to go on using.

  // Towards a scene, with no hero's status to carry.
  static TransitionData ForEvent(int scriptNo, int eventId, std::vector<Texture> textures = {}) {
    constexpr int DefaultLifeCount = 5;
    return {
        .Mode = scriptNo, .StageKbn = eventId, .LifeCount = DefaultLifeCount, .EnemyTextureList = std::move(textures)};
  }

  // Towards the clear picture, the high scores or the ranking.
  static TransitionData ForScore(int charaKbn, int styleKbn) { return {.Mode = styleKbn, .CharacterKbn = charaKbn}; }
};

}  // namespace dolgaran

#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "frame/constants.h"
#include "host/random.h"
#include "stage/character_image_range.h"
#include "stage/items/item_kbn.h"

namespace dolgaran {

// From min up to, but never reaching, max.
struct DrawRange {
  int min = 0;
  int max = 0;
};

struct DropOdds {
  ItemKbn itemKbn = ItemKbn::Null;
  int chances = 1;
};

// A stage's enemy sheets and the face on each, by sheet number.
struct SheetSet {
  std::initializer_list<const char*> paths;
  std::initializer_list<FacePoint> faces;
};

// What all areas and all grunts of one stage share.
struct StageTable {
  SheetSet sheets;
  int offence = 0;
  int defence = 0;
  std::array<DrawRange, 6> waits;  // Frames between attacks, by game mode.
  DrawRange money;
  std::initializer_list<DropOdds> storyDrops;
  std::initializer_list<DropOdds> shikatoDrops;  // In the story-free modes.
};

// Stages are numbered from 1.
const StageTable& GetStageTable(int stageNo);
const SheetSet& GetEnemySheets(int stageNo, int charaKbn);

ItemKbn DrawDrop(std::span<const DropOdds> drops, RandomSource& random);

}  // namespace dolgaran

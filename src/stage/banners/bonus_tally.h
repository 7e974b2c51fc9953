#pragma once

#include <vector>

#include "frame/constants.h"
#include "host/object.h"
#include "stage/character_image_range.h"

namespace dolgaran {

// What a cleared stage is worth in the story-free modes.
struct StageBonus {
  int victory = 0;
  int vital = 0;
  int life = 0;  // For the last stage only.

  // `vitalPower` is the life with which the hero entered the boss's area.
  static constexpr StageBonus For(int stageNo, GameModeKbn gameModeKbn, int vitalPower, int level) {
    constexpr int BonusPointVictory = 250;
    constexpr int BonusPointVital = 2;
    constexpr int BonusPointLife = 20'000;
    const int rate = static_cast<int>(gameModeKbn) * 2;
    return {.victory = stageNo * stageNo * BonusPointVictory * rate,
            .vital = stageNo * stageNo * vitalPower * BonusPointVital * rate,
            .life = stageNo == StageCount ? BonusPointLife * level * rate : 0};
  }

  constexpr int Total() const { return victory + vital + life; }
};

// The table of bonuses that follows the CLEAR banner. Its lines slide in one by one, and then its total runs down.
class BonusTally {
 public:
  BonusTally(const StageBonus& bonus, const Texture& stringsSheet, Canvas canvas);

  // Brings the first unfinished line one step further in; false when all of them are there.
  bool Appear();

  bool IsPaid() const { return totalPoint == 0; }
  // Takes this frame's share off the total, and returns it.
  int Pay();

 private:
  // A word and its number, on a canvas that moves and fades as one.
  struct Line {
    Canvas canvas;
    std::vector<Image> digits{};  // Units first.
    int steps = 0;
  };

  Line& AddLine(Canvas parent);
  static void ShowNumber(Line& line, int number);

  std::vector<Line> lines;
  int totalPoint;
  int splitAcquiredPoint;
};

}  // namespace dolgaran

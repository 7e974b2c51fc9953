#pragma once

namespace dolgaran {

// The three rows of the floor band, as depths.
inline constexpr int StageActionRangeOver = 380;
inline constexpr int StageActionRangeCenter = 430;
inline constexpr int StageActionRangeUnder = 480;

// A side and a row: of the view for an enemy that enters, of the hero for one that waits its turn.
enum class PositionKbn { RightOver, RightCenter, RightUnder, LeftOver, LeftCenter, LeftUnder, RightRandom, LeftRandom };

constexpr bool IsRightSide(PositionKbn position) {
  return position <= PositionKbn::RightUnder || position == PositionKbn::RightRandom;
}

// -1 for the far row and +1 for the near one; 0 for the center row, and where the row is left to chance.
constexpr int RowSign(PositionKbn position) {
  return position >= PositionKbn::RightRandom ? 0 : static_cast<int>(position) % 3 - 1;
}

}  // namespace dolgaran

#pragma once

namespace dolgaran {

// The way an actor faces, or an area scrolls.
enum class DirectionKbn { Right, Left };

enum class JumpDirectionKbn { Vertical, Right, Left };

// The sign of a step ahead, and the horizontal scale of a picture drawn facing right.
constexpr int DirectionScale(DirectionKbn direction) { return direction == DirectionKbn::Right ? 1 : -1; }

constexpr DirectionKbn DirectionReverse(DirectionKbn direction) {
  return direction == DirectionKbn::Right ? DirectionKbn::Left : DirectionKbn::Right;
}

// The jump that goes ahead for a facing.
constexpr JumpDirectionKbn DirectionJumpDirectionKbn(DirectionKbn direction) {
  return direction == DirectionKbn::Right ? JumpDirectionKbn::Right : JumpDirectionKbn::Left;
}

constexpr int JumpDirectionScale(JumpDirectionKbn direction) {
  if (direction == JumpDirectionKbn::Vertical) return 0;
  return direction == JumpDirectionKbn::Right ? 1 : -1;
}

}  // namespace dolgaran

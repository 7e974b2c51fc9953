#pragma once

namespace dolgaran {

// How a frame's hit knocks its target, or what it throws.
enum class AttackDownKbn {
  NotAttack,
  Normal,
  Strong,
  Down,
  Sliding,
  Slash,
  DownHitAttack,  // Also hits a hero who has been knocked down.
  StrongDown,
  Skill,
  Throws,        // Lets the held enemy fly.
  AttackThrows,  // Slams the held enemy on the ground.
  ThrowsAttack,  // A flying body, which hurts other enemies.
  AttackThrows2,
  FlyItemStone,
  FlyItemGun,
  FlyItemBurn,
  FlyItemKnife,
};

// What an actor may do from a frame on.
enum class AttackReadyKbn { Not, ActionOk, JumpAttack, Combo, Sound };

// The pose in which a frame holds a grabbed actor.
enum class HoldKbn {
  Differ,  // Holds nothing.
  Normal,
  FaceDown,
  UpsideDown,
  Bound,
  FaceUp,
  FaceUpReverse,
  Strong,
  UpsideDownReverse,
};

// A frame record: which cell an animation frame shows, and what the frame does in the fight.
struct CharacterImageData {
  int imageNo = 0;
  int attackPower = 0;  // Damage multiplier; 0 hits nothing.
  AttackDownKbn attackDownKbn = AttackDownKbn::NotAttack;
  int moveKbn = 0;  // 0 stands still; each kind of actor gives the other values its own meaning.
  AttackReadyKbn attackReady = AttackReadyKbn::Not;
  HoldKbn holdKbn = HoldKbn::Differ;
  int changeX = 0;  // How far ahead of the holder the held actor is placed...
  int changeY = 0;  // ...and how high.

  // Tables read as Cell(9).Hits(1, AttackDownKbn::Normal).Moves(2).
  constexpr CharacterImageData Hits(int power, AttackDownKbn kbn) const {
    CharacterImageData record = *this;
    record.attackPower = power;
    record.attackDownKbn = kbn;
    return record;
  }

  // Takes a number, or the actor's own enumeration of move kinds.
  constexpr CharacterImageData Moves(auto kbn) const {
    CharacterImageData record = *this;
    record.moveKbn = static_cast<int>(kbn);
    return record;
  }

  constexpr CharacterImageData Ready(AttackReadyKbn kbn = AttackReadyKbn::ActionOk) const {
    CharacterImageData record = *this;
    record.attackReady = kbn;
    return record;
  }

  constexpr CharacterImageData Holds(HoldKbn kbn, int ahead, int lift) const {
    CharacterImageData record = *this;
    record.holdKbn = kbn;
    record.changeX = ahead;
    record.changeY = lift;
    return record;
  }

  constexpr bool operator==(const CharacterImageData&) const = default;
};

// A frame that only shows a cell.
constexpr CharacterImageData Cell(int imageNo) { return {.imageNo = imageNo}; }

}  // namespace dolgaran

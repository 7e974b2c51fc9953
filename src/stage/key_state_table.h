#pragma once

#include <array>
#include <cstddef>

namespace dolgaran {

// The game's keys, whatever device they come from. NotPress is no key: it stands for a pause in the directions.
enum class KeyKbn { Up, Down, Right, Left, ActionAttack, ActionJump, ActionSkill, ActionItem, Return, NotPress };

enum class KeyDownKbn { Up, FirstUp, FirstDown, Down };

// The state of every game key this frame. A held key is pressed again on every frame, and released once.
class KeyStateTable {
 public:
  void Press(KeyKbn key) {
    Slot(key) = IsPressed(key) ? KeyDownKbn::Down : KeyDownKbn::FirstDown;
    if (key <= KeyKbn::Left) Slot(KeyKbn::NotPress) = KeyDownKbn::Down;
  }
  void Release(KeyKbn key) { Slot(key) = IsPressed(key) ? KeyDownKbn::FirstUp : KeyDownKbn::Up; }
  void KeyNotPressed() { Slot(KeyKbn::NotPress) = KeyDownKbn::Up; }
  void Clear() { slots.fill(KeyDownKbn::Up); }

  KeyDownKbn operator[](KeyKbn key) const { return slots[static_cast<std::size_t>(key)]; }
  bool IsFresh(KeyKbn key) const { return (*this)[key] == KeyDownKbn::FirstDown; }
  bool IsHeld(KeyKbn key) const { return (*this)[key] == KeyDownKbn::Down; }  // Since an earlier frame.
  bool IsPressed(KeyKbn key) const { return IsFresh(key) || IsHeld(key); }
  // True from a frame without any input until the next direction.
  bool IsPaused() const { return (*this)[KeyKbn::NotPress] == KeyDownKbn::Up; }

 private:
  KeyDownKbn& Slot(KeyKbn key) { return slots[static_cast<std::size_t>(key)]; }

  std::array<KeyDownKbn, static_cast<std::size_t>(KeyKbn::NotPress) + 1> slots{};
};

}  // namespace dolgaran

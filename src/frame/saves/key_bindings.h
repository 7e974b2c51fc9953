#pragma once

#include <array>
#include <cstddef>

#include "host/key_code.h"

namespace dolgaran {

// What a button or key can be bound to. The on-screen pad has buttons for the first four only.
enum class BindingKbn { Attack, Jump, Skill, Item, Menu, Title };
inline constexpr std::size_t FightBindingCount = 4;
inline constexpr std::size_t BindingCount = 6;

enum class VirtualButtonKbn { A, B, C, D, Invalid };

// The keys that can be bound: the letters in order, then these three.
inline constexpr int KeyboardKbnEnter = LetterKeyCount;
inline constexpr int KeyboardKbnEscape = LetterKeyCount + 1;
inline constexpr int KeyboardKbnSpace = LetterKeyCount + 2;

constexpr int KeyboardKbnOfLetter(char letter) { return letter - 'A'; }

constexpr KeyCode KeyboardKeyCode(int keyboardKbn) {
  switch (keyboardKbn) {
    case KeyboardKbnEnter: return KeyCode::Return;
    case KeyboardKbnEscape: return KeyCode::Escape;
    case KeyboardKbnSpace: return KeyCode::Space;
    default: return LetterKey(keyboardKbn);
  }
}

// The player's controls on each of the three devices; every list is in the order of BindingKbn.
struct KeyBindings {
  std::array<VirtualButtonKbn, FightBindingCount> virtualButton{VirtualButtonKbn::A, VirtualButtonKbn::B,
                                                                VirtualButtonKbn::C, VirtualButtonKbn::D};
  std::array<int, BindingCount> gamepadButton{0, 1, 2, 3, 4, 5};
  std::array<int, BindingCount> keyboard{KeyboardKbnOfLetter('Z'), KeyboardKbnOfLetter('X'), KeyboardKbnOfLetter('A'),
                                         KeyboardKbnOfLetter('S'), KeyboardKbnSpace,         KeyboardKbnEscape};

  constexpr KeyCode KeyboardKey(BindingKbn binding) const {
    return KeyboardKeyCode(keyboard[static_cast<std::size_t>(binding)]);
  }
  constexpr KeyCode GamepadKey(BindingKbn binding) const {
    return JoystickButton(gamepadButton[static_cast<std::size_t>(binding)]);
  }

  // Restores the four fighting actions, and the menu and title keys only where one would else lie dead under another.
  void DefaultKeySetting();

  bool operator==(const KeyBindings&) const = default;
};

}  // namespace dolgaran

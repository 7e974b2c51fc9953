/*
 * Translates the game's abstract keys into keyboard keys and spreads a command over frames.
 * Directions are fixed, while the four action keys follow the player's bindings.
 */
#include "autoplay/command_keys.h"

namespace dolgaran::autoplay {

KeyCode KeyFor(KeyKbn key, const KeyBindings& bindings) {
  switch (key) {
    case KeyKbn::Up: return KeyCode::UpArrow;
    case KeyKbn::Down: return KeyCode::DownArrow;
    case KeyKbn::Right: return KeyCode::RightArrow;
    case KeyKbn::Left: return KeyCode::LeftArrow;
    case KeyKbn::ActionAttack: return bindings.KeyboardKey(BindingKbn::Attack);
    case KeyKbn::ActionJump: return bindings.KeyboardKey(BindingKbn::Jump);
    case KeyKbn::ActionSkill: return bindings.KeyboardKey(BindingKbn::Skill);
    case KeyKbn::ActionItem: return bindings.KeyboardKey(BindingKbn::Item);
    default: return KeyCode::Return;
  }
}

std::vector<KeySet> CommandKeys(const KeySkillManager& command, const KeyBindings& bindings) {
  // A key is recorded from its second frame on, and a pause from the frame after a release.
  constexpr int FramesPerKey = 2;
  std::vector<KeySet> frames;
  for (const KeyKbn key : command.Keys()) {
    KeySet keys;
    if (key != KeyKbn::NotPress) keys.Add(KeyFor(key, bindings));
    // A NotPress entry becomes two frames with no key held, so a command of three entries, one of
    // them a pause, gives six frames.
    frames.insert(frames.end(), FramesPerKey, keys);
  }
  return frames;
}

}  // namespace dolgaran::autoplay

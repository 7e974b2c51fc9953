#include "frame/saves/key_bindings.h"

#include <algorithm>

namespace dolgaran {
namespace {

using Column = std::array<int, BindingCount>;

void RestoreColumn(Column& column, const Column& defaults) {
  std::copy_n(defaults.begin(), FightBindingCount, column.begin());
  // A restored row can in its turn collide with the other one, hence two rounds.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t row = FightBindingCount; row < BindingCount; ++row) {
      if (std::ranges::count(column, column[row]) > 1) column[row] = defaults[row];
    }
  }
}

}  // namespace

void KeyBindings::DefaultKeySetting() {
  constexpr KeyBindings Defaults;
  virtualButton = Defaults.virtualButton;
  RestoreColumn(gamepadButton, Defaults.gamepadButton);
  RestoreColumn(keyboard, Defaults.keyboard);
}

}  // namespace dolgaran

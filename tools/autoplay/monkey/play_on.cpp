#include "autoplay/monkey/play_on.h"

#include "autoplay/fight_area.h"

namespace dolgaran::autoplay {
namespace {

// A record may leave the hero too weak to hurt anybody, or one key hidden under another: no fault of the fight's.
void FinishFight(Playthrough& game) {
  game.Property().optionData.keys = {};
  FightArea(game, [](ScreenMain& screen, KeySet&) {
    screen.GetCharacterManager().GetFight().myChara.SetOffence(SaveData::OffenceLimit);
  });
}

bool IsFightRunning(Playthrough& game) {
  if (game.CurrentScreenKbn() != ScreenKbn::Main) return false;
  const ScreenMain& screen = game.CurrentScreen<ScreenMain>();
  return !screen.IsMenuOpen() && !screen.IsDialogView();
}

}  // namespace

void PlayOn(Playthrough& game, MonkeyHands& hands) {
  const auto takesInput = [&game] { return game.TakesInput(); };
  hands.LetGo();
  game.WaitUntil(takesInput, "the fade to end");
  game.NoteProgress();
  while (game.TakesInput() && !game.device.hasQuit) {
    if (IsFightRunning(game)) return FinishFight(game);
    hands.TapOnward();
  }
  game.WaitUntil(takesInput, "the next screen");
}

}  // namespace dolgaran::autoplay

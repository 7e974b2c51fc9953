#include "autoplay/monkey/play_on.h"

#include <utility>

#include "autoplay/fight_area.h"
#include "stage/enemy.h"

namespace dolgaran::autoplay {
namespace {

constexpr int PatienceWithEnemies = 3000;

// A record may also hide one key under another: no fault of the fight's. The keys come out first, and so are let go of
// by the bindings that they were pressed under, or one of them would stay pressed for good.
void FinishFight(Playthrough& game) {
  game.WaitForInputToComeOut();
  game.Property().optionData.keys = {};
  FightArea(game, FightHelp());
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

void FightHelp::operator()(ScreenMain& screen, KeySet& /*keys*/) {
  Fight& fight = screen.GetCharacterManager().GetFight();
  fight.myChara.SetOffence(SaveData::OffenceLimit);
  int life = 0;
  for (const Enemy* enemy : fight.enemyList) life += enemy->GetCurrentPower();
  framesUnhurt = std::exchange(enemyLife, life) == life ? framesUnhurt + 1 : 0;
  if (framesUnhurt < PatienceWithEnemies) return;
  for (Enemy* enemy : fight.enemyList) enemy->SetPower(0);
}

}  // namespace dolgaran::autoplay

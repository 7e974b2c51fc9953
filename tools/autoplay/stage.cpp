/*
 * Plays one stage, picked on the command line, and reports the lives and the score. PlayStage
 * reads the arguments, OpenSetUp leads to the set-up screen, and Choose answers its questions in
 * the fixed order of hero, style, mode, single stage and stage number. FightArea then runs until
 * the fight screen is left. Its callback copies out the area and the lives during the fight,
 * because both are needed after the loop.
 */
#include <fmt/core.h>

#include "autoplay/commands.h"
#include "autoplay/fight_area.h"

namespace dolgaran::autoplay {
namespace {

// The set-up asks one question after another, each a row of buttons with the first one lit.
void Choose(Playthrough& game, int button) {
  for (; button > 0; --button) game.Press(KeyCode::RightArrow);
  game.Press(KeyCode::Return);
}

void OpenSetUp(Playthrough& game) {
  // The mode option reaches up to Hell, so the progress is set to one at which that button is
  // open.
  game.PutOptions({.gameProgressKbn = GameProgressKbn::ClearCrazy});
  game.Start();
  game.Press(KeyCode::Return);
  game.Step(30);  // The buttons fade in.
  game.TapText("Story Shikato Mode");
  game.WaitForScreen(ScreenKbn::StoryShikato);
}

}  // namespace

void PlayStage(Playthrough& game, Arguments& arguments) {
  const int hero = arguments.TakeOption("--hero", 0, HeroCount - 1).value_or(0);
  const int style = arguments.TakeOption("--style", 0, StyleCount - 1).value_or(0);
  const int mode = arguments.TakeOption("--mode", 1, static_cast<int>(GameModeKbn::Hell)).value_or(1);
  const bool assist = arguments.TakeFlag("--assist");
  const int stageNo = arguments.TakeNumber("the stage", 1, StageCount);
  arguments.ExpectEnd();

  OpenSetUp(game);
  constexpr int SingleStage = 1;
  // Buttons count from 0 but modes and stages from 1: mode 1 and stage 3 become 0 and 2, so the
  // stage question gets two presses to the right before Return.
  for (const int button : {hero, style, mode - 1, SingleStage, stageNo - 1}) Choose(game, button);
  game.WaitForScreen(ScreenKbn::Main);

  const int scenarioAtStart = game.Property().saveData.scenarioKbn;
  int area = 0;
  int lives = 0;
  while (game.CurrentScreenKbn() == ScreenKbn::Main) {
    FightArea(game, [&](ScreenMain& screen, KeySet&) {
      Fight& fight = screen.GetCharacterManager().GetFight();
      area = screen.GetStageKbn();
      lives = fight.status.GetLevelLifeCount();
      MyCharacter& myChara = fight.myChara;
      if (const int missing = myChara.GetMaxPower() - myChara.GetCurrentPower(); assist && missing > 0) {
        myChara.RecoveryPower(missing);
        fight.status.SetPowerRecovery(missing, myChara.GetMaxPower());
      }
    });
  }

  // Only a clear moves the progress on.
  const SaveData& save = game.Property().saveData;
  if (save.scenarioKbn == scenarioAtStart) game.Fail(fmt::format("knocked out in area {}", area));
  game.Report("lives", lives);
  game.Report("score", save.experience);
}

}  // namespace dolgaran::autoplay

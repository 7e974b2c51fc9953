#include <gmock/gmock.h>

#include "autoplay/command_keys.h"
#include "autoplay/commands.h"
#include "autoplay/fight_area.h"

namespace dolgaran::autoplay {
namespace {

std::string PlayFirstStage(int seed) {
  Playthrough game(seed, "");
  Arguments arguments({"1"});
  PlayStage(game, arguments);
  return game.ResultLine();
}

TEST(AutoplayFight, TheSeedAloneDecidesTheRun) {
  const std::string result = PlayFirstStage(7);
  EXPECT_THAT(result, testing::HasSubstr("areas=5"));
  EXPECT_EQ(PlayFirstStage(7), result);
  EXPECT_NE(PlayFirstStage(8), result);
}

// A special move's command, or a handful of keys held for a moment.
std::vector<KeySet> MashKeys(const MyCharacter& hero, RandomSource& dice) {
  if (dice.Random(0, 8) == 0) {
    const SpecialMove& move = hero.GetSpecialMoves().moves[dice.Random(0, SkillCount)];
    return CommandKeys(dice.Random(0, 2) == 0 ? move.command : move.otherCommand, {});
  }
  KeySet keys;
  for (int count = dice.Random(0, 4); count > 0; --count) keys.Add(KeyFor(static_cast<KeyKbn>(dice.Random(0, 8)), {}));
  return std::vector(dice.Random(1, 8), keys);
}

// Moves that cut each other short, with every one of them allowed and paid for, must never leave the hero or an enemy
// in a state from which the area cannot be finished.
TEST(AutoplayFight, NoKeyMashingLocksAFight) {
  int seed = 0;
  for (const int area : {103, 105, 203, 304, 401, 402, 503, 605, 704, 804, 906}) {
    for (int hero = 0; hero < HeroCount; ++hero) {
      SCOPED_TRACE(testing::Message() << "area " << area << " hero " << hero);
      Playthrough game(++seed, "");
      SaveData& save = game.Property().saveData;
      save.beltEquipment = Index(EquipmentKbn::Belt03);
      save.offence = ShikatoOffence[ConvertStageKbn(area) - 1];
      save.styleKbn = seed % StyleCount;
      save.scenarioKbn = 1000;
      game.Property().image.ChangeMyCharacter(hero);
      game.StartAt(ScreenKbn::Main, {{.Mode = 5, .StageKbn = area, .CharacterKbn = hero, .LifeCount = 999}});

      RandomSource dice(seed);
      std::vector<KeySet> mashed;
      FightArea(game, [&](ScreenMain& screen, KeySet& keys) {
        MyCharacter& myChara = screen.GetCharacterManager().GetFight().myChara;
        myChara.RecoveryEnergySkillRecovery(EnergyMax);
        const bool isMashing = game.Frame() / 200 % 2 == 1;
        if (isMashing && mashed.empty()) mashed = MashKeys(myChara, dice);
        if (mashed.empty()) return;
        keys = mashed.front();
        mashed.erase(mashed.begin());
      });
    }
  }
}

}  // namespace
}  // namespace dolgaran::autoplay

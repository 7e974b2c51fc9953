/*
 * Plays single fights in a Dojo to check what a victory adds to the saved record and to the living
 * hero, and that a blow cannot lift energy past its limit.
 */
#include <gmock/gmock.h>

#include "support/dojo.h"

namespace dolgaran {
namespace {

// The record keeps to its limits; the hero's own offence and defence are raised regardless.
TEST(HeroLevels, ALevelRaisesTheRecordWithinItsLimitsAndTheHeroInAnyCase) {
  // The last row shows the two parting: the record's offence stays at 256 while the hero fights on
  // with 258, and a maximum power of 998 gains just one point.
  const struct {
    int level;
    int maxPower;
    int offence;
    int wantMaxPower;
    int wantOffence;
    int wantEnergyRecovery;
  } cases[]{
      {5, 100, 35, 103, 37, 11},  // Every fifth level adds to the energy rate.
      {9, 100, 35, 104, 37, 10},
      {21, 998, 256, 999, 256, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.level);
    Dojo dojo;
    SaveData& save = dojo.Save();
    save.level = test.level;
    save.maxPower = test.maxPower;
    save.offence = test.offence;
    save.defence = test.offence;
    save.energyRecovery = 10;
    // The dummy is worth exactly what the table asks of this level, so one defeat brings one
    // level.
    dojo.Enter({.dummies = {{.experience = NextLevelUpExp[test.level]}}});
    dojo.Defeat();

    EXPECT_EQ(save.level, test.level + 1);
    EXPECT_THAT((std::array{save.maxPower, save.offence, save.defence, save.energyRecovery}),
                testing::ElementsAre(test.wantMaxPower, test.wantOffence, test.wantOffence, test.wantEnergyRecovery));
    const MyCharacter& hero = dojo.Hero();
    // Current power is 100 in each row, even beside a maximum of 999: a new level does not refill
    // it.
    EXPECT_THAT((std::array{hero.GetMaxPower(), hero.GetOffence(), hero.GetDefence(), hero.GetCurrentPower()}),
                testing::ElementsAre(test.wantMaxPower, test.offence + 2, test.offence + 2, 100));
    EXPECT_TRUE(hero.IsInvincibility());
  }
}

TEST(HeroLevels, EnergyNeverPassesItsLimit) {
  Dojo dojo;
  dojo.Save().energyRecovery = 40;
  dojo.Enter({.energy = 990});
  dojo.Hit({AttackKey});
  dojo.PlayOut();
  EXPECT_EQ(dojo.Foe().DamageTaken(), Dojo::Damage(1));
  EXPECT_EQ(dojo.Hero().GetEnergy(), EnergyMax);
}

}  // namespace
}  // namespace dolgaran

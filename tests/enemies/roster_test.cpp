/*
 * Checks the enemy definitions as data and in play. Roster gathers each definition from the areas
 * once, and the first two tests go through that list: one follows the patterns an enemy can reach
 * down to records and cells, the other lets it fight and be knocked out. The rest compare chosen
 * enemies with tables of attack timing, strength, waits and pickups. Where chance is involved, an
 * enemy is created many times over and the spread of the results is checked.
 */
#include "enemies/roster.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "stagedata/area.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum PositionKbn;
using testing::ElementsAre;

struct Appearance {
  int stageKbn;
  EnemyEntry entry;
};

// Every enemy that some area fields, where it is first met.
std::vector<Appearance> Roster() {
  std::vector<Appearance> roster;
  for (const auto [stageKbn, width] : AreaWidthList) {
    for (const EnemyEntry& entry : GetArea(stageKbn).enemies) {
      const auto isSame = [&](const Appearance& known) { return known.entry.definition == entry.definition; };
      // The first entry with a definition wins, so the area kept with it is the earliest in the
      // order of AreaWidthList.
      if (std::ranges::none_of(roster, isSame)) roster.push_back({stageKbn, entry});
    }
  }
  return roster;
}

std::string Name(const Appearance& appearance) {
  return testing::PrintToString(std::tuple{"area", appearance.stageKbn, "trigger", appearance.entry.startActionX});
}

std::vector<PatternEntries> ReachablePatterns(const EnemyKind& kind, const std::span<const WaitSlot> slots,
                                              bool isFinalBoss) {
  const EnemyPatterns& p = kind.patterns;
  // Patterns that being hit, held or thrown can bring about, along with standing and walking. They
  // are demanded of every enemy, whatever its routine.
  std::vector all{p.normal,     p.walk,          p.back,           p.weakDamage,   p.strongDamage,
                  p.knockDown,  p.strongDown,    p.throwsDown,     p.bound,        p.ko,
                  p.hold,       p.jumpKnockDown, p.holdStrong,     p.holdFaceDown, p.holdBound,
                  p.holdFaceUp, p.standUp,       p.holdUpsideDown, p.jumpThrowsEnd};
  const auto add = [&](auto... patterns) { (all.push_back(patterns), ...); };
  // The argument serves just to name a type: runs(Melee{}) asks whether the routine variant holds
  // a Melee.
  const auto runs = [&]<class T>(T) { return std::holds_alternative<T>(kind.routine); };

  if (runs(Melee{})) add(p.attack1);
  if (runs(Charge{}) || runs(Stalk{})) add(p.attack1, p.rushPrepare, p.rush);
  if (runs(Sidestep{})) add(p.attack1, p.avoid);
  if (runs(JumpIn{})) add(p.jump);
  if (runs(SlideIn{})) add(p.attack1, p.sliding);
  if (runs(Hop{})) add(p.attack1, p.jump);
  // Throwers use attack2 by routine, others through a wait slot that strikes. One such slot is
  // enough to make the pattern reachable.
  if (runs(KeepAway{}) || std::ranges::any_of(slots, &WaitSlot::strikes)) add(p.attack2);
  // The last boss gets these by his area number, since neither his routine nor his opening lists
  // them here.
  if (isFinalBoss) add(p.attack2, p.rushPrepare, p.rush, p.jump);

  // An opening is played on arrival and may need a pattern that the routine does not use. Adding
  // the same pattern twice merely checks it twice.
  if (kind.opening == OpeningKbn::Slide) add(p.sliding);
  if (kind.opening == OpeningKbn::Jump) add(p.jump);
  if (kind.opening == OpeningKbn::RushStart) add(p.rushStart);
  if (kind.opening == OpeningKbn::Rush || kind.opening == OpeningKbn::RushAtOwnSpeed) add(p.rush);
  if (kind.opening == OpeningKbn::Throw || kind.opening == OpeningKbn::Ride) add(p.attack2);
  return all;
}

void ExpectPlayable(PatternEntries pattern, const EnemyKind& kind) {
  // The least is one record and the PatternEnd after it; an empty or bare pattern would have no
  // picture to show.
  ASSERT_GE(pattern.size(), 2U);
  EXPECT_EQ(pattern.back(), PatternEnd);
  for (const std::size_t recordNo : pattern.first(pattern.size() - 1)) {
    // Has to be fatal, because the next line uses the number as an index. It leaves this pattern,
    // and the caller goes on to the next one.
    ASSERT_LT(recordNo, kind.look.imageData.size());
    const CharacterImageData& record = kind.look.imageData[recordNo];
    ASSERT_LT(record.imageNo, std::ssize(kind.look.imageRange));
    if (record.attackDownKbn == AttackDownKbn::FlyItemStone || record.attackDownKbn == AttackDownKbn::FlyItemGun) {
      // A record that launches something needs a projectile defined for its enemy.
      EXPECT_TRUE(kind.projectile);
    }
  }
}

TEST(Roster, AllFortySixHaveEveryPatternRecordAndCellThatTheyCanReach) {
  ASSERT_EQ(Roster().size(), 46U);
  RandomSource random(1);
  for (const Appearance& appearance : Roster()) {
    // Both heroes are tried because an enemy's pictures can depend on who plays, as with the boss
    // who is the other hero.
    for (const int hero : {0, 1}) {
      SCOPED_TRACE(Name(appearance));
      const auto enemy = CreateEnemy(appearance.entry, {.charaKbn = hero}, random);
      const EnemyKind& kind = enemy->GetKind();
      for (const auto pattern : ReachablePatterns(kind, enemy->GetWaitSlots(), appearance.stageKbn == 906)) {
        ExpectPlayable(pattern, kind);
      }
      // A knock-out blinks between a picture and nothing.
      const auto lastRecord = kind.look.imageData[kind.patterns.ko[kind.patterns.ko.size() - 2]];
      // The last entry is PatternEnd, so size - 2 is the last record shown. Its picture being 1
      // wide is the nothing of the blink.
      EXPECT_EQ(kind.look.imageRange[lastRecord.imageNo].width, 1);
    }
  }
}

TEST(Roster, EveryEnemyHurtsAHeroWhoDoesNothingAndCanBeKnockedOut) {
  for (const Appearance& appearance : Roster()) {
    for (const bool atOnce : {false, true}) {
      SCOPED_TRACE(Name(appearance));
      Arena arena({.gameModeKbn = GameModeKbn::Hard});
      // The area number without its last two digits is the stage: 304 gives 3. Only the definition
      // is taken from the entry; trigger, place and strength are set here, so every enemy meets
      // the hero under the same conditions.
      arena.Open(appearance.stageKbn / 100, {{appearance.entry.definition, 0, RightCenter, 0, atOnce}});
      EXPECT_TRUE(arena.StepUntil([&] { return arena.Hero().GetCurrentPower() < arena.Hero().GetMaxPower(); }, 1500));
      // Comes after the wait for damage, since an enemy already knocked out could not hurt the
      // hero any more.
      arena.Finish(arena.Foe());
      EXPECT_TRUE(arena.StepUntil([&] { return arena.Kills() == 1; }));
    }
  }
}

TEST(Roster, AttacksHaveTheirLengthAndHitOnTheirFrames) {
  using P = EnemyPatterns;
  struct Case {
    EnemyKind kind;
    PatternEntries P::*pattern;
    int frames;
    int firstHit;  // Counted from 1; 0 for none.
    int hitFrames;
  };
  const Bout easy{.gameModeKbn = GameModeKbn::Easy};
  const Bout hell{.gameModeKbn = GameModeKbn::Hell};
  // clang-format off
  const Case cases[] = {
      {Enemy0101(), &P::attack1, 17, 9, 1},    {Enemy0102(), &P::attack1, 20, 9, 1},
      {Enemy0102(), &P::sliding, 48, 25, 16},  {Enemy0103(), &P::jump, 39, 32, 8},
      {Enemy0104(), &P::attack1, 20, 9, 1},    {Enemy0106(), &P::attack2, 40, 23, 1},
      {Enemy0107(), &P::attack1, 19, 9, 1},    {Enemy0201(), &P::attack1, 17, 9, 1},
      {Enemy0202(), &P::jump, 39, 32, 8},      {Enemy0203(), &P::attack1, 20, 9, 1},
      {Enemy0203(), &P::sliding, 48, 25, 16},  {Enemy0207(), &P::attack1, 19, 9, 1},
      {Enemy0301(), &P::attack1, 20, 9, 1},    {Enemy0302(), &P::sliding, 58, 35, 16},
      {Enemy0303(), &P::jump, 39, 32, 5},      {Enemy0304(), &P::attack1, 18, 9, 6},
      {Enemy0304(), &P::rush, 40, 1, 32},      {Enemy0304(), &P::rushStart, 56, 1, 48},
      {Enemy0305(), &P::attack2, 20, 13, 1},   {Enemy0306(), &P::attack1, 20, 9, 1},
      {Enemy0307(), &P::attack1, 26, 6, 11},   {Enemy0308(), &P::normal, 16, 1, 16},
      {Enemy0401(), &P::attack1, 17, 9, 1},    {Enemy0402(), &P::jump, 39, 32, 4},
      {Enemy0403(), &P::attack1, 18, 9, 6},    {Enemy0404(), &P::attack2, 32, 25, 1},
      {Enemy0406(), &P::attack1, 17, 9, 1},    {Enemy0407(), &P::sliding, 48, 25, 16},
      {Enemy0501(), &P::attack1, 17, 9, 1},    {Enemy0502(), &P::sliding, 48, 25, 16},
      {Enemy0503(), &P::jump, 39, 32, 8},      {Enemy0504(), &P::rushStart, 52, 1, 44},
      {Enemy1001(), &P::rush, 54, 1, 44},      {Enemy1001(), &P::ko, 116, 0, 0},
      {Enemy1002(), &P::attack2, 46, 17, 10},  {Enemy1002(), &P::ko, 126, 0, 0},
      {Enemy1003(), &P::attack1, 21, 8, 2},    {Enemy1003(), &P::ko, 134, 0, 0},
      {Enemy1004(), &P::attack2, 40, 18, 3},   {Enemy1004(), &P::rush, 36, 7, 22},
      {Enemy1005(easy), &P::attack2, 43, 31, 1},  {Enemy1005({}), &P::attack2, 37, 25, 1},
      {Enemy1005(hell), &P::attack2, 22, 13, 1},  {Enemy1006(), &P::attack1, 39, 21, 8},
      {Enemy1006(), &P::jump, 39, 24, 8},      {Enemy1007(), &P::ko, 135, 0, 0},
      {Enemy1007(), &P::rush, 17, 1, 12},      {Enemy1008(), &P::rush, 29, 4, 8},
      {Enemy1009({}), &P::attack2, 37, 17, 6}, {Enemy1009({}), &P::rush, 23, 1, 11},
      {Enemy1010(), &P::attack1, 240, 0, 0},   {Enemy1010(), &P::attack2, 68, 2, 3},
      {Enemy1010(), &P::rush, 24, 9, 8},       {Enemy1010(), &P::ko, 220, 0, 0},
  };
  // clang-format on
  for (const Case& test : cases) {
    // The pattern is picked through a pointer to member, so one table can cover different patterns
    // of different enemies.
    const PatternEntries pattern = test.kind.patterns.*test.pattern;
    const PatternEntries shown = pattern.first(pattern.size() - 1);
    const auto hits = [&](int record) { return test.kind.look.imageData[record].attackPower > 0; };
    // Finds the first record with attack power. In attack1 of Enemy0101 that is index 8, which
    // counted from 1 gives the 9 of the table; a pattern without any, such as a ko, gives 0.
    const auto first = std::ranges::find_if(shown, hits);
    // All three values are signed sizes or differences, which lets the vector deduce one element
    // type.
    EXPECT_THAT((std::vector{std::ssize(shown), first == shown.end() ? 0 : first - shown.begin() + 1,
                             std::ranges::count_if(shown, hits)}),
                ElementsAre(test.frames, test.firstHit, test.hitFrames))
        << "case " << &test - cases;
  }
}

TEST(Roster, StrengthPicksLifeExperienceAndTheStagesNumbers) {
  struct Case {
    EnemyDefinition definition;
    int strength, life, offence, defence, experience;
  };
  // A higher strength does not mean more of everything: from 2 to 3, Enemy0106 falls from 60 life
  // to 22 while its offence rises from 8 to 12. A change to one strength therefore shows just in
  // the rows that use it.
  const Case cases[] = {
      {Enemy0102, 2, 121, 8, 0, 6},      {Enemy0106, 2, 60, 8, 0, 6},      {Enemy0106, 3, 22, 12, 4, 8},
      {Enemy0205, 5, 10, 27, 16, 54},    {Enemy0305, 3, 37, 66, 44, 850},  {Enemy0402, 4, 160, 77, 52, 2600},
      {Enemy0408, 0, 40, 44, 30, 175},   {Enemy0503, 2, 210, 55, 37, 600}, {Enemy1005, 0, 700, 58, 24, 5500},
      {Enemy1005, 1, 700, 74, 42, 2000},
  };
  RandomSource random(1);
  for (const Case& test : cases) {
    const auto enemy = CreateEnemy({test.definition, 0, RightCenter, test.strength}, {}, random);
    EXPECT_THAT((std::vector{enemy->GetMaxPower(), enemy->GetOffence(), enemy->GetDefence(), enemy->GetExp()}),
                ElementsAre(test.life, test.offence, test.defence, test.experience));
  }
}

TEST(Roster, WaitsAreDrawnFromTheStagesRangeAndScaledBySlot) {
  using enum GameModeKbn;
  struct Case {
    EnemyDefinition definition;
    GameModeKbn mode;
    int slot, least, most;
  };
  const Case cases[] = {
      {Enemy0101, Story, 0, 150, 209}, {Enemy0304, Story, 4, 389, 569}, {Enemy1001, Hell, 2, 26, 39},
      {Enemy1002, Easy, 8, 165, 245},  {Enemy1004, Hard, 6, 62, 92},    {Enemy1007, Story, 6, 870, 1269},
      {Enemy1009, Crazy, 9, 30, 44},   {Enemy1010, Normal, 3, 30, 44},
  };
  RandomSource random(1);
  for (const Case& test : cases) {
    std::set<int> waits;
    // Both ends of the range have to turn up. The widest case, 870 to 1269, has at most 400
    // values, so 2000 draws give each about five chances.
    for (int draw = 0; draw < 2000; ++draw) {
      waits.insert(CreateEnemy({test.definition}, {test.mode}, random)->GetWaitSlots()[test.slot].wait);
    }
    // The set is sorted, so its first and last elements are the shortest and longest wait drawn.
    EXPECT_EQ(std::pair(*waits.begin(), *waits.rbegin()), std::pair(test.least, test.most));
  }
}

TEST(Roster, MixedPlansAlternateInEvenSlotsAndAreDrawnInOddOnes) {
  RandomSource random(1);
  std::vector<int> strikes(5);
  for (int draw = 0; draw < 100; ++draw) {
    const auto boss = CreateEnemy({Enemy1010}, {}, random);
    // Adds 1 for a slot that strikes. After 100 bosses a fixed slot stands at 0 or 100, and a
    // drawn one somewhere between.
    for (int slot = 0; slot < 5; ++slot) strikes[slot] += boss->GetWaitSlots()[slot].strikes;
  }
  const auto aboutHalf = testing::AllOf(testing::Gt(30), testing::Lt(70));
  // Slots 0, 2 and 4 go no, yes, no every time; slots 1 and 3 may strike in 31 to 69 of the 100
  // draws.
  EXPECT_THAT(strikes, ElementsAre(0, aboutHalf, 100, aboutHalf, 0));
}

// What that enemy leaves behind, over many knock-outs.
std::map<ItemKbn, int> Drops(int stageNo, EnemyEntry entry, GameModeKbn mode, int count) {
  Arena arena({mode});
  arena.Open(stageNo, {entry});
  std::map<ItemKbn, int> drops;
  for (int i = 0; i < count; ++i) {
    // A new enemy for each round, since a knock-out uses one up. It is finished without being
    // entered in the area, and what it drops still lands in the arena's list.
    const auto enemy = CreateEnemy(entry, {mode}, arena.random);
    arena.Finish(*enemy);
    // Counts and clears in one pass: the count is at least 1 after the increment, so the
    // comparison is false and no item is kept for the next round.
    arena.GetFight().itemList.KeepIf([&](SpriteItem& item) { return ++drops[item.GetItemKbn()] == 0; });
  }
  return drops;
}

TEST(Roster, SomeAlwaysDropTheSameAndTheirVariantsDoNot) {
  using testing::Pair;
  const auto drops = [](int stageNo, EnemyDefinition definition, int strength) {
    return Drops(stageNo, {definition, 0, RightCenter, strength}, GameModeKbn::Story, 200);
  };
  // Besides the 200 pickups, the matcher demands that no other kind turned up.
  EXPECT_THAT(drops(2, Enemy0104, 5), ElementsAre(Pair(ItemKbn::Recover01, 200)));
  EXPECT_THAT(drops(3, Enemy0201, 2), ElementsAre(Pair(ItemKbn::EqpBelt02, 200)));
  EXPECT_THAT(drops(7, Enemy0501, 2), ElementsAre(Pair(ItemKbn::EqpBelt03, 200)));
  EXPECT_THAT(drops(7, Enemy0506, 2), ElementsAre(Pair(ItemKbn::Recover02, 200)));
  EXPECT_FALSE(drops(3, Enemy0204, 2).contains(ItemKbn::EqpBelt02));
  EXPECT_FALSE(drops(3, Enemy0206, 2).contains(ItemKbn::EqpBelt02));
  EXPECT_FALSE(drops(7, Enemy0505, 2).contains(ItemKbn::EqpBelt03));
  EXPECT_TRUE(drops(2, Enemy1002, 0).empty());
  // Indexing adds a missing kind with the count 0, so if the item was not dropped the check fails
  // in the normal way.
  EXPECT_GT(drops(9, Enemy1007, 1)[ItemKbn::EqpOffence10], 0);
}

TEST(Roster, DropsFollowTheOddsOfTheModesList) {
  auto story = Drops(1, {Enemy0101}, GameModeKbn::Story, 3600);
  EXPECT_EQ(story.size(), 2U);
  // 1000 in 3600 is 10 in 36, and the 100 below is 1 in 36. Both tolerances are about three
  // standard deviations, so they allow for chance but not for different odds.
  EXPECT_NEAR(story[ItemKbn::Money], 1000, 80);
  EXPECT_NEAR(story[ItemKbn::EnergyRecover01], 100, 30);
  EXPECT_EQ(Drops(1, {Enemy0101}, GameModeKbn::Easy, 1000).size(), 6U);
}

TEST(Roster, MoneyIsAScoreThatGrowsWithTheModeOutsideTheStory) {
  const auto firstMoney = [](GameModeKbn mode) {
    Arena arena({mode});
    arena.Open(1, {{Enemy0101}});
    // Goes on until Money drops, so the list of the mode asked for has to contain it.
    for (;;) {
      const auto enemy = CreateEnemy({Enemy0101}, {mode}, arena.random);
      arena.Finish(*enemy);
      for (const SpriteItem* item : arena.GetFight().itemList) {
        if (item->GetItemKbn() == ItemKbn::Money) return item->GetItemName();
      }
      // Empties the list, so that the next search sees just what the next enemy drops.
      arena.GetFight().itemList = {};
    }
  };
  // An amount from 200 to 299 in the Story, against 100 to 145 in steps of five in Hell. The
  // spaces around the pattern keep it from matching part of a longer number.
  EXPECT_THAT(firstMoney(GameModeKbn::Story), testing::ContainsRegex(" 2[0-9][0-9] "));
  EXPECT_THAT(firstMoney(GameModeKbn::Hell), testing::ContainsRegex(" 1[0-4][05] "));
}

}  // namespace
}  // namespace dolgaran

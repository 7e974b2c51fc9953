/*
 * Turns one entry of an area's list into a ready enemy. CreateEnemy calls the entry's definition,
 * the type that comes back selects a Build overload, and SetUp draws what is left to chance. The
 * draws come from one RandomSource in a fixed order: row, wait slots, first wait, then drop and
 * money, so moving one shifts the numbers that later ones get.
 */
#include "enemies/enemy_factory.h"

#include <type_traits>

#include "enemies/biker_enemy.h"
#include "enemies/final_boss_enemy.h"
#include "stage/enemy.h"
#include "stage/items/item_catalogue.h"
#include "stagedata/stage_tables.h"

namespace dolgaran {
namespace {

class EnemyBuilder {
 public:
  EnemyBuilder(const EnemyEntry& listEntry, GameModeKbn mode, RandomSource& dice)
      : entry(listEntry), gameModeKbn(mode), random(dice) {}

  std::unique_ptr<Enemy> Build(const Grunt& grunt) { return std::make_unique<Enemy>(grunt, SetUp(grunt)); }
  std::unique_ptr<Enemy> Build(const Biker& biker) { return std::make_unique<BikerEnemy>(biker, SetUp(biker)); }
  std::unique_ptr<Enemy> Build(const Boss& boss) { return std::make_unique<Enemy>(boss, SetUp(boss)); }
  std::unique_ptr<Enemy> Build(const FinalBoss& boss) {
    return std::make_unique<FinalBossEnemy>(boss, SetUp(boss), random);
  }

 private:
  EnemySetup SetUp(const Grunt& grunt) {
    // Strength indexes life and experience directly; divided as an integer it picks the stage
    // whose table gives the rest.
    const StageTable& table = GetStageTable(grunt.stageNo[entry.strength / StrengthsPerStage]);
    EnemySetup setup = Place(table, grunt.waits);
    setup.life = grunt.life[entry.strength];
    setup.offence = table.offence;
    setup.defence = table.defence;
    setup.experience = grunt.experience[entry.strength];
    if (const auto fixedDrop = grunt.fixedDrop[entry.strength]) {
      setup.dropItem = FactoryItem(*fixedDrop, 0);
    } else {
      const ItemKbn itemKbn = DrawDrop(IsStory() ? table.storyDrops : table.shikatoDrops, random);
      // The amount is drawn whatever the item is; FactoryItem ignores it where it has no use.
      setup.dropItem = FactoryItem(itemKbn, random.Random(table.money.min, table.money.max));
    }
    return setup;
  }

  EnemySetup SetUp(const Boss& boss) {
    // A boss without midBossRank keeps his full rank at a strength above 0, and no drop is drawn
    // for him.
    const bool isMidBoss = entry.strength > 0 && boss.midBossRank;
    const BossRank& rank = isMidBoss ? *boss.midBossRank : boss.rank;
    EnemySetup setup = Place(GetStageTable(boss.stageNo), boss.waits);
    setup.life = boss.life;
    setup.offence = rank.offence;
    setup.defence = rank.defence;
    setup.experience = rank.experience;
    setup.isAllKo = boss.isAllKo && !isMidBoss;
    if (isMidBoss) setup.dropItem = FactoryItem(DrawDrop(boss.midBossDrops, random), 0);
    return setup;
  }

  EnemySetup Place(const StageTable& table, const WaitRhythm& rhythm) {
    constexpr int RowSpacing = StageActionRangeUnder - StageActionRangeCenter;
    // Random leaves out its upper end, so this gives -1, 0 or 1. The comparison relies on the
    // random positions standing last in PositionKbn.
    const int row = entry.position >= PositionKbn::RightRandom ? random.Random(-1, 2) : RowSign(entry.position);
    EnemySetup setup{.startActionX = entry.startActionX,
                     .position = entry.position,
                     .depth = StageActionRangeCenter + row * RowSpacing,
                     .startAttackFlg = entry.attacksAtOnce};
    for (int slot = 0; slot < rhythm.slots; ++slot) setup.waitSlots.push_back(DrawWaitSlot(table, rhythm, slot));
    // front() needs at least one slot. A first slot of 90 starts the count between 45 and 89.
    const int firstWait = setup.waitSlots.front().wait;
    setup.waitCount = random.Random(firstWait / 2, firstWait);
    return setup;
  }

  WaitSlot DrawWaitSlot(const StageTable& table, const WaitRhythm& rhythm, int slot) {
    const DrawRange range = table.waits[static_cast<std::size_t>(gameModeKbn)];
    const Ratio scale = rhythm.scale[slot % rhythm.scale.size()];
    WaitSlot drawn;
    // Multiplying before dividing keeps the fraction: a draw of 50 at 2/3 gives 33, while 2/3
    // alone would be 0 in integers.
    drawn.wait =
        random.Random(range.min / rhythm.rangeDivisor, range.max / rhythm.rangeDivisor) * scale.times / scale.over;
    // Nobody waits at LeftUnder.
    drawn.spot = static_cast<PositionKbn>(random.Random(0, static_cast<int>(PositionKbn::LeftUnder)));
    // Even slots take turns, starting with a chase; odd slots toss a coin.
    if (rhythm.mixesPlans) drawn.strikes = slot % 2 == 0 ? slot % 4 == 2 : random.Random(0, 2) == 1;
    return drawn;
  }

  // Outside the story, what would be money is a score, and grows with the difficulty.
  SpriteItem FactoryItem(ItemKbn itemKbn, int money) const {
    // Money below 10 scores nothing: 57 in a mode numbered 2 gives 2 x 5 = 10.
    const int score = static_cast<int>(gameModeKbn) * (money / 10);
    switch (itemKbn) {
      case ItemKbn::Null: return {};
      case ItemKbn::Money: return {0, 0, IsStory() ? money : score, itemKbn};
      // Fixed and mid-boss drops come with money 0, so outside the story their score is 0.
      case ItemKbn::EqpOffence10:
      case ItemKbn::EqpDefence08: return {0, 0, IsStory() ? ItemRow(itemKbn).value : score, itemKbn};
      default: return {0, 0, itemKbn};
    }
  }

  bool IsStory() const { return gameModeKbn == GameModeKbn::Story; }

  const EnemyEntry& entry;
  GameModeKbn gameModeKbn;
  RandomSource& random;
};

}  // namespace

std::unique_ptr<Enemy> CreateEnemy(const EnemyEntry& entry, Bout bout, RandomSource& random) {
  EnemyBuilder builder(entry, bout.gameModeKbn, random);
  return std::visit(
      [&](auto define) {
        // Only definitions that take a Bout can be called with one; if constexpr keeps the branch
        // that does not fit from being compiled.
        if constexpr (std::is_invocable_v<decltype(define), Bout>) {
          return builder.Build(define(bout));
        } else {
          return builder.Build(define());
        }
      },
      entry.definition);
}

}  // namespace dolgaran

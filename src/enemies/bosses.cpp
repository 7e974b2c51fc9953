/*
 * Builds the data of the ten bosses; nothing here moves or draws them. Each function starts from
 * BossOfStage, which fills in shared patterns and defaults, then overrides what differs, so a
 * pattern left unset stays that of StandardPatterns. Patterns name records by number, and the
 * numbers belong to the boss's own table in enemy_records.h: changing a table means checking the
 * numbers here that point into it. The templates before the functions build the knock-out and
 * getting-up sequences that eight of the bosses share.
 */
#include "enemies/bosses.h"

#include "enemies/enemy_cells.h"
#include "enemies/enemy_records.h"
#include "enemies/standard_patterns.h"
#include "player/my_character_image_data.h"

namespace dolgaran {
namespace {

using enum ItemKbn;

// A beaten boss struggles up, trembles between two records of one pose, and blinks out.
template <int pose, int shifted, int times>
constexpr PatternEntries Tremble = Repeated<Pattern<Run{pose, 2}, Run{shifted, 2}>, times>;

// Six rounds of three frames shown and three empty make 36 frames. Record 18 is the empty cell in
// the Standard layout; a boss whose table puts it elsewhere must pass his own number, as Enemy1001
// does with 17 and Enemy1010 with 15.
template <int pose, int empty = 18, int times = 6>
constexpr PatternEntries Blink = Repeated<Pattern<Run{pose, 3}, Run{empty, 3}>, times>;

// Lies for 22 frames, gets up in three poses of 6, trembles for 9 rounds of 4, then holds for 14:
// 90 frames in all. The shifted number must be the shaking pose in the boss's own table, which
// differs from boss to boss.
template <int shifted>
constexpr PatternEntries TrembleUpright = Joined<Pattern<Run{11, 22}, Run{12, 6}, Run{13, 6}, Run{14, 6}>,
                                                 Tremble<6, shifted, 9>, Pattern<Run{6, 2}, Run{shifted, 12}>>;

template <int shifted>
constexpr PatternEntries KoToKnees = Joined<TrembleUpright<shifted>, Blink<14>>;

// Sinks back through the getting-up poses in reverse and blinks out lying: 90 + 9 + 36 = 135
// frames.
template <int shifted>
constexpr PatternEntries KoToGround =
    Joined<TrembleUpright<shifted>, Pattern<Run{14, 3}, Run{13, 3}, Run{12, 3}>, Blink<11>>;

// Trembles at record 14 without going on to pose 6, then lies down again: 42 + 40 + 16 + 36 = 134
// frames.
template <int shifted>
constexpr PatternEntries KoFromKnees = Joined<Pattern<Run{11, 30}, Run{12, 6}, Run{13, 6}>, Tremble<14, shifted, 10>,
                                              Pattern<Run{14, 10}, Run{13, 3}, Run{12, 3}>, Blink<11>>;

// Needs a table with the getting-up poses at 12 to 14. GetUp<11, 3> takes 11 + 9 = 20 frames.
template <int lyingFrames, int poseFrames>
constexpr PatternEntries GetUp =
    Pattern<Run{11, lyingFrames}, Run{12, poseFrames}, Run{13, poseFrames}, Run{14, poseFrames}>;

// Long breathers between charges, for the two who do nothing but chase.
constexpr std::array<Ratio, 4> HeavyBreathers{{{2}, {1}, {3}, {1}}};

// Leaves life and rank at zero, so each boss must set both. The factory uses the stage number only
// to find the table that the waits are drawn from; two bosses share stage 6.
constexpr Boss BossOfStage(int stageNo, EnemyLook look) {
  return {{.look = look, .patterns = StandardPatterns, .standUpInvincibilityCount = 30}, stageNo};
}

template <int aimFrames, int lowerFrames>
constexpr PatternEntries Shot = Pattern<Run{22, 4}, Run{24, aimFrames}, 23, Run{25, 4}, Run{22, lowerFrames}>;

constexpr PatternEntries ShotFor(GameModeKbn gameModeKbn) {
  switch (gameModeKbn) {
    case GameModeKbn::Easy: return Shot<26, 8>;
    case GameModeKbn::Hard: return Shot<16, 7>;
    case GameModeKbn::Crazy: return Shot<12, 6>;
    case GameModeKbn::Hell: return Shot<8, 5>;
    default: return Shot<20, 8>;
  }
}

}  // namespace

// Waits beside the hero like a grunt, then charges across the whole floor.
Boss Enemy1001() {
  Boss boss = BossOfStage(1, {4, Enemy1001Cells, records::Enemy1001Records});
  boss.life = 300;
  boss.rank = {.offence = 20, .defence = 0, .experience = 160};
  boss.midBossRank = BossRank{.offence = 20, .defence = 0, .experience = 20};
  // Static because midBossDrops is a span: it holds no copy, and a local array would be gone when
  // the function returns.
  static constexpr DropOdds drops[] = {{Recover02, 27}, {OffenceUp}, {DefenceUp}, {QuickUp}};
  boss.midBossDrops = drops;
  boss.isAllKo = true;
  boss.speed = 4;
  boss.standUpInvincibilityCount = 20;
  boss.waits = {.scale = Alternating({2, 3}, {1})};
  boss.routine = Charge{.distance = 212, .tolerance = 100};
  boss.opening = OpeningKbn::RushAtOwnSpeed;
  // His table has the bounce at 14 and 15 and the face-down hold at 16, one lower than Standard,
  // so the patterns that show them are spelled out here.
  boss.patterns.strongDown = Pattern<6, Run{8, 16}, Run{14, 5}>;
  boss.patterns.bound = Pattern<Run{14, 6}, Run{11, 14}, Run{14, 5}>;
  boss.patterns.jumpKnockDown = Pattern<Run{7, 4}, Run{14, 29}>;
  boss.patterns.holdFaceDown = Pattern<Run{16, 12}>;
  boss.patterns.holdBound = Pattern<Run{15, 12}>;
  boss.patterns.standUp = Pattern<Run{11, 20}, Run{12, 6}, Run{13, 7}>;
  boss.patterns.ko = Joined<Pattern<Run{11, 30}>, Tremble<12, 26, 10>, Pattern<Run{12, 10}>, Blink<11, 17>>;
  boss.patterns.attack1 = Pattern<Run{25, 4}, Run{18, 3}, Run{19, 4}>;
  boss.patterns.rushPrepare = Pattern<Run{20, 10}>;
  // At speed 4 the charge records move him 8 a frame, as they double the speed; record 18 then
  // moves him 4 a frame for 12 frames, and record 19 stops him.
  boss.patterns.rush = Joined<Repeated<Spin<21>, 2>, Pattern<Run{18, 12}, Run{19, 10}>>;
  return boss;
}

// Dashes in, grabs the hero and beats him.
Boss Enemy1002() {
  Boss boss = BossOfStage(2, {5, Enemy1002Cells, records::Enemy1002Records});
  boss.life = 400;
  boss.rank = {.offence = 13, .defence = 4, .experience = 400};
  boss.speed = 3.2F;
  boss.waits = {.slots = 10, .rangeDivisor = 2, .scale = Alternating({5, 3}, {1}), .mixesPlans = true};
  boss.routine = Stalk{.distance = 200, .strikeDistance = 152, .tolerance = 40};
  boss.opening = OpeningKbn::None;
  boss.patterns.standUp = GetUp<11, 3>;
  boss.patterns.ko = KoToKnees<29>;
  boss.patterns.attack1 = Pattern<Run{19, 6}, Run{20, 3}, Run{21, 6}, Run{22, 2}, Run{20, 4}>;
  boss.patterns.attack2 = Joined<Pattern<Run{23, 12}>, Repeated<Pattern<Run{24, 4}, 25, Run{26, 2}>, 2>,
                                 Pattern<Run{24, 4}, Run{27, 8}, Run{20, 4}, Run{19, 4}>>;
  // There is no standing wind-up: record 28 already moves at three times his speed. The rush then
  // covers 20 x 9.6 = 192.
  boss.patterns.rushPrepare = Pattern<28>;
  boss.patterns.rush = Pattern<Run{28, 20}, Run{19, 4}>;
  return boss;
}

// Never stays in a lane, and punishes a turned back.
Boss Enemy1003() {
  Boss boss = BossOfStage(3, {5, Enemy1003Cells, records::Enemy1003Records});
  boss.life = 300;
  boss.rank = {.offence = 33, .defence = 11, .experience = 900};
  // The same strength as the boss, for a tenth of the experience. Life has no mid-boss value: he
  // keeps 300 either way.
  boss.midBossRank = BossRank{.offence = 33, .defence = 11, .experience = 90};
  static constexpr DropOdds drops[] = {{Recover02, 22}, {OffenceUp}, {DefenceUp}, {QuickUp}};
  boss.midBossDrops = drops;
  boss.isAllKo = true;
  boss.speed = 7;
  boss.waits = {.scale = Alternating({1}, {2, 3})};
  boss.routine = Hop{.distance = 176, .tolerance = 16};
  boss.opening = OpeningKbn::None;
  boss.patterns.standUp = GetUp<14, 4>;
  boss.patterns.ko = KoFromKnees<30>;
  boss.patterns.attack1 = Pattern<Run{19, 4}, Run{20, 3}, Run{21, 2}, Run{22, 6}, Run{23, 6}>;
  boss.patterns.jump = Pattern<Run{6, 4}, Run{24, 6}, Run{25, 5}, Run{26, 4}, Run{27, 4}, Run{28, 4}, Run{29, 11}>;
  return boss;
}

// A slow, heavy grabber who rolls over the hero.
Boss Enemy1004() {
  Boss boss = BossOfStage(4, {6, Enemy1004Cells, records::Enemy1004Records});
  boss.life = 500;
  boss.rank = {.offence = 27, .defence = 16, .experience = 2300};
  boss.speed = 2.8F;
  boss.waits = {.slots = 9, .rangeDivisor = 2, .scale = {{{3, 2}, {1}, {4, 3}, {1}}}, .mixesPlans = true};
  boss.routine = Stalk{.distance = 212, .strikeDistance = 152, .tolerance = 40};
  boss.opening = OpeningKbn::None;
  boss.patterns.standUp = GetUp<11, 3>;
  boss.patterns.ko = KoToKnees<36>;
  boss.patterns.attack1 = Pattern<Run{19, 4}, Run{20, 3}, 22, Run{23, 4}, Run{24, 6}>;
  boss.patterns.attack2 = Joined<Pattern<Run{25, 12}>, Repeated<Pattern<Run{26, 2}, Run{27, 2}, 26, 28>, 2>,
                                 Pattern<Run{26, 2}, Run{27, 2}, 26, 22, Run{23, 4}, Run{24, 6}>>;
  boss.patterns.rushPrepare = Pattern<Run{19, 14}>;
  // Records 30 and 31 hit with power 3 at triple speed, 32 and 33 with 2 at double, 34 and 35 with
  // 2 at single. At speed 2.8 that covers 84 + 33.6 + 16.8 = 134.4.
  boss.patterns.rush = Pattern<Run{20, 3}, Run{21, 3}, Run{30, 3}, Run{31, 3}, Run{30, 4}, Run{32, 3}, Run{33, 3},
                               Run{34, 3}, Run{35, 3}, Run{24, 8}>;
  return boss;
}

// The gunman: the harder the mode, the shorter his aim.
Boss Enemy1005(Bout bout) {
  Boss boss = BossOfStage(5, {4, Enemy1005Cells, records::Enemy1005Records});
  boss.life = 700;
  boss.rank = {.offence = 58, .defence = 24, .experience = 5500};
  // Stronger than as the boss of stage 5, yet worth less experience. The two ranks are separate,
  // so a change to one does not carry over to the other.
  boss.midBossRank = BossRank{.offence = 74, .defence = 42, .experience = 2000};
  static constexpr DropOdds drops[] = {{Recover03, 12}, {OffenceUp}, {DefenceUp}, {QuickUp}};
  boss.midBossDrops = drops;
  boss.isAllKo = true;
  boss.speed = 8;
  boss.standUpInvincibilityCount = 40;
  boss.waits = {.scale = Alternating({3, 2}, {1})};
  boss.routine = KeepAway{.distance = 276, .tolerance = 12};
  boss.projectile = FlyItemKbn::Gun;
  boss.patterns.standUp = GetUp<14, 4>;
  boss.patterns.ko = KoFromKnees<26>;
  boss.patterns.attack2 = ShotFor(bout.gameModeKbn);
  return boss;
}

// The acrobat of the pair: even the dodge ends in a flying kick.
Boss Enemy1006() {
  Boss boss = BossOfStage(6, {3, Enemy1006Cells, records::Enemy1006Records});
  boss.life = 400;
  boss.rank = {.offence = 42, .defence = 30, .experience = 7000};
  boss.midBossRank = BossRank{.offence = 75, .defence = 50, .experience = 5000};
  static constexpr DropOdds drops[] = {{Recover03, 16}, {EqpDefence08}, {OffenceUp}, {DefenceUp}, {QuickUp}};
  boss.midBossDrops = drops;
  boss.speed = 7;
  boss.waits = {.scale = Alternating({2, 3}, {1, 2})};
  boss.routine = Hop{.distance = 256, .tolerance = 16};
  boss.attack1Leaps = true;
  boss.patterns.standUp = GetUp<14, 3>;
  boss.patterns.ko = KoToGround<26>;
  // The kick is record 20: it starts after 20 frames here and after 23 in the jump, and both
  // patterns last 39 frames.
  boss.patterns.attack1 = Pattern<Run{6, 3}, Run{22, 5}, Run{23, 4}, Run{24, 4}, Run{19, 4}, Run{20, 8}, Run{19, 11}>;
  boss.patterns.jump = Pattern<Run{6, 3}, Run{22, 7}, Run{23, 5}, Run{24, 4}, Run{19, 4}, Run{20, 8}, Run{19, 8}>;
  return boss;
}

// The wall of the pair: one blow, standing or advancing.
Boss Enemy1007() {
  Boss boss = BossOfStage(6, {4, Enemy1007Cells, records::Enemy1007Records});
  boss.life = 800;
  boss.rank = {.offence = 45, .defence = 28, .experience = 7000};
  boss.midBossRank = BossRank{.offence = 76, .defence = 47, .experience = 5000};
  static constexpr DropOdds drops[] = {{Recover03, 16}, {EqpOffence10}, {OffenceUp}, {DefenceUp}, {QuickUp}};
  boss.midBossDrops = drops;
  boss.speed = 3.6F;
  // Slots 0 to 3 wait twice, once, three times and once the drawn time, and the round repeats:
  // slot 8 doubles again.
  boss.waits = {.slots = 10, .scale = HeavyBreathers};
  boss.routine = Stalk{.distance = 172, .strikeDistance = 148, .tolerance = 20};
  boss.patterns.standUp = GetUp<14, 3>;
  boss.patterns.ko = KoToGround<23>;
  boss.patterns.attack1 = Pattern<Run{19, 8}, 20, Run{21, 7}, Run{19, 7}>;
  boss.patterns.rushPrepare = Pattern<Run{19, 15}>;
  boss.patterns.rush = Pattern<Run{22, 12}, Run{19, 5}>;
  return boss;
}

// Runs at the hero with a string of three blows.
Boss Enemy1008() {
  Boss boss = BossOfStage(7, {1, Enemy1008Cells, records::Enemy1008Records});
  boss.life = 900;
  boss.rank = {.offence = 58, .defence = 36, .experience = 35000};
  boss.isAllKo = true;
  boss.speed = 3;
  boss.waits = {.slots = 8, .scale = HeavyBreathers};
  boss.routine = Stalk{.distance = 172, .strikeDistance = 148, .tolerance = 24};
  boss.patterns.standUp = GetUp<13, 3>;
  boss.patterns.ko = KoToGround<31>;
  boss.patterns.attack1 = Pattern<Run{19, 8}, 20, Run{21, 8}, Run{19, 8}>;
  boss.patterns.rushPrepare = Pattern<Run{19, 10}>;
  // Three blows on the run: 23 is Normal, 26 Down, and 29 DownHitAttack with 30 Down behind it.
  // Records 22 to 30 move at double speed, 6 a frame, and 19 ends the run standing.
  boss.patterns.rush = Pattern<Run{22, 3}, 23, Run{24, 3}, Run{25, 3}, Run{26, 4}, Run{28, 3}, Run{22, 3}, 29,
                               Run{30, 2}, Run{24, 3}, Run{19, 3}>;
  return boss;
}

// The hero who is not being played.
Boss Enemy1009(Bout bout) {
  // The two looks pair each hero's cells with records made for them, as the thrown, empty and
  // shaking cells differ. The record numbers agree, so one set of patterns serves both. The second
  // hero's double hits harder, with powers 3 and 2 against 2 and 1.
  constexpr EnemyLook secondHero{5, MyCharacterImageData::MyCharacter2CharaImageRange, records::Enemy1009Records};
  constexpr EnemyLook firstHero{5, MyCharacterImageData::MyCharacter1CharaImageRange, records::Enemy1009Records2};
  constexpr auto& followThrough = Pattern<Run{22, 3}, Run{23, 2}, Run{24, 2}, Run{25, 2}>;
  Boss boss = BossOfStage(8, bout.charaKbn == 0 ? secondHero : firstHero);
  boss.life = 600;
  boss.rank = {.offence = 62, .defence = 48, .experience = 85000};
  boss.speed = 3.8F;
  boss.waits = {.slots = 10, .rangeDivisor = 3, .scale = Alternating({3, 2}, {2}), .mixesPlans = true};
  boss.routine = Stalk{.distance = 212, .strikeDistance = 152, .tolerance = 40};
  boss.opening = OpeningKbn::None;
  boss.patterns.standUp = GetUp<9, 3>;
  boss.patterns.ko = KoToKnees<33>;
  boss.patterns.attack1 = Pattern<Run{19, 3}, Run{20, 3}, Run{21, 3}, 22, Run{23, 3}, Run{24, 2}, Run{25, 2}>;
  boss.patterns.attack2 =
      Joined<Pattern<Run{29, 12}, Run{30, 4}, 31, Run{30, 4}, 31, 19, Run{20, 2}, Run{21, 2}, 32>, followThrough>;
  boss.patterns.rushPrepare = Pattern<Run{26, 12}>;
  boss.patterns.rush = Joined<Pattern<Run{27, 7}, Run{19, 2}, Run{20, 2}, Run{21, 2}, 28>, followThrough>;
  return boss;
}

// Throws knives, rains them from above, and slashes.
FinalBoss Enemy1010() {
  constexpr auto& knifeThrow = Pattern<16, 18, Run{17, 2}, Run{19, 2}>;
  constexpr auto& sideStep = Pattern<Run{24, 5}, Run{20, 5}, Run{21, 5}, Run{22, 5}, Run{23, 5}>;
  Boss boss = BossOfStage(9, {5, Enemy1010Cells, records::Enemy1010Records});
  boss.life = 800;
  boss.rank = {.offence = 80, .defence = 55, .experience = 200000};
  boss.speed = 8;
  boss.waits = {.rangeDivisor = 2, .scale = Alternating({1}, {1, 2}), .mixesPlans = true};
  boss.patterns.walk = Pattern<Run{1, 4}, Run{2, 6}, Run{3, 4}, Run{4, 6}>;
  boss.patterns.back = Pattern<Run{4, 6}, Run{3, 4}, Run{2, 6}, Run{1, 4}>;
  // His table has 12 and 13 as the bounce, 14 as face down and 15 as empty, and no getting-up
  // poses, so standUp goes from lying straight to pose 6.
  boss.patterns.strongDown = Pattern<6, Run{8, 16}, Run{12, 5}>;
  boss.patterns.bound = Pattern<Run{12, 6}, Run{30, 4}, Run{31, 5}, Run{32, 5}, Run{29, 5}>;
  boss.patterns.jumpKnockDown = Pattern<Run{7, 4}, Run{12, 29}>;
  boss.patterns.holdFaceDown = Pattern<Run{14, 12}>;
  boss.patterns.holdFaceUp = boss.patterns.holdBound = Pattern<Run{13, 12}>;
  boss.patterns.standUp = Pattern<Run{11, 9}, Run{6, 5}>;
  // 22 + 76 + 34 + 42 + 46 frames, 220 in all. He ends on the empty record 15, held for 43 frames.
  boss.patterns.ko = Joined<Pattern<Run{11, 22}>, Tremble<6, 34, 19>, Pattern<Run{6, 2}, Run{34, 32}>, Blink<11, 15, 7>,
                            Pattern<Run{11, 3}, Run{15, 43}>>;
  boss.patterns.attack1 = Repeated<Spin<29>, 15>;
  boss.patterns.attack2 = Joined<knifeThrow, sideStep, knifeThrow, sideStep, knifeThrow>;
  boss.patterns.rushPrepare = Pattern<Run{24, 18}>;
  // Records 25 and 26 move at double speed: 12 frames at 16 make 192, the last 8 of them slashing.
  boss.patterns.rush = Pattern<Run{24, 4}, Run{25, 4}, Run{26, 8}, Run{27, 4}, Run{28, 4}>;
  boss.patterns.jump = Joined<Pattern<Run{6, 3}>, Repeated<Spin<29>, 2>, Pattern<Run{29, 3}>>;
  // Built as a plain Boss and wrapped here. The separate type is what makes the factory create a
  // FinalBossEnemy.
  return {boss};
}

}  // namespace dolgaran

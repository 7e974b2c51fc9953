/*
 * Holds the fixed numbers of each stage and the lookups that read them. A table joins the enemy
 * sheets and their face cells with offence, defence, waits, money and two weighted drop lists.
 * GetEnemySheets goes through GetStageTable and swaps the sheets in one case, while DrawDrop works
 * on whatever drop list it is given. Paths and faces are matched by position, so they have to be
 * changed together.
 */
#include "stagedata/stage_tables.h"

#include <array>

#include "enemies/enemy_cells.h"

namespace dolgaran {
namespace {

using enum ItemKbn;

// clang-format off
constexpr StageTable Stage1Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0101", "Image/main/enemycharacter0102", "Image/main/enemycharacter0103",
                  "Image/main/enemycharacter0104", "Image/main/enemycharacter0105"},
        .faces = {Enemy0101Face, Enemy0102Face, Enemy0103Face, Enemy0104Face, Enemy1001Face},
    },
    .offence = 8,
    .defence = 0,
    .waits = {{{300, 420}, {200, 300}, {140, 210}, {100, 150}, {60, 90}, {40, 60}}},
    .money = {200, 300},
    .storyDrops = {{Null, 50}, {EnergyRecover01, 2}, {Money, 20}},
    .shikatoDrops = {{Null, 74}, {Recover01}, {EnergyRecover01, 4}, {OffenceUp}, {DefenceUp}, {QuickUp}, {Money, 29}},
};

// Keeps the five sheets of stage 1 in the same places and adds a sixth for Enemy1002. Both drop
// lists are taken from Stage1Manager, so a change there changes stage 2 as well, and that table
// has to stay defined above this one.
constexpr StageTable Stage2Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0101", "Image/main/enemycharacter0102", "Image/main/enemycharacter0103",
                  "Image/main/enemycharacter0104", "Image/main/enemycharacter0105", "Image/main/enemycharacter0106"},
        .faces = {Enemy0101Face, Enemy0102Face, Enemy0103Face, Enemy0104Face, Enemy1001Face, Enemy1002Face},
    },
    .offence = 12,
    .defence = 4,
    .waits = {{{298, 436}, {198, 296}, {138, 206}, {98, 146}, {58, 88}, {38, 58}}},
    .money = {300, 400},
    .storyDrops = Stage1Manager.storyDrops,
    .shikatoDrops = Stage1Manager.shikatoDrops,
};

// The fourth and fifth sheets use the same face cells as the first and third, so two faces appear
// twice to keep one face for each path. From this stage on, Smoke is found only in storyDrops and
// the belts only in shikatoDrops. An entry without a number takes the default chances of DropOdds.
constexpr StageTable Stage3Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0201", "Image/main/enemycharacter0202", "Image/main/enemycharacter0203",
                  "Image/main/enemycharacter0204", "Image/main/enemycharacter0205", "Image/main/enemycharacter0206"},
        .faces = {Enemy0201Face, Enemy0202Face, Enemy0203Face, Enemy0201Face, Enemy0203Face, Enemy1003Face},
    },
    .offence = 19,
    .defence = 10,
    .waits = {{{296, 434}, {196, 294}, {136, 204}, {96, 144}, {56, 84}, {36, 56}}},
    .money = {400, 600},
    .storyDrops = {{Null, 84}, {EnergyRecover01, 2}, {EnergyRecover02}, {OffenceUp}, {DefenceUp}, {QuickUp}, {Smoke},
                   {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp}, {Money, 29}},
    .shikatoDrops = {{Null, 79}, {Recover01, 2}, {EnergyRecover01, 2}, {EnergyRecover02, 2}, {OffenceUp}, {DefenceUp},
                     {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp}, {Money, 30},
                     {EqpBelt02}},
};

// The six sheets of stage 3 in the same order, plus a seventh for Enemy1004. In storyDrops the
// items keep the weights of stage 3 while Null falls from 84 to 64 and Money from 29 to 22, so
// each item becomes more likely without its own number changing.
constexpr StageTable Stage4Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0201", "Image/main/enemycharacter0202", "Image/main/enemycharacter0203",
                  "Image/main/enemycharacter0204", "Image/main/enemycharacter0205", "Image/main/enemycharacter0206",
                  "Image/main/enemycharacter0207"},
        .faces = {Enemy0201Face, Enemy0202Face, Enemy0203Face, Enemy0201Face, Enemy0203Face, Enemy1003Face,
                  Enemy1004Face},
    },
    .offence = 27,
    .defence = 16,
    .waits = {{{294, 430}, {194, 290}, {134, 200}, {94, 140}, {54, 80}, {34, 54}}},
    .money = {600, 1000},
    .storyDrops = {{Null, 64}, {EnergyRecover01, 2}, {EnergyRecover02}, {OffenceUp}, {DefenceUp}, {QuickUp}, {Smoke},
                   {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp}, {Money, 22}},
    .shikatoDrops = {{Null, 61}, {Recover01, 2}, {EnergyRecover01, 2}, {EnergyRecover02}, {OffenceUp}, {DefenceUp},
                     {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp}, {Money, 22},
                     {EqpBelt02}},
};

// A new family of enemies in the first five places. The sheet of Enemy1004 is used again, but it
// is sixth here and seventh in stage 4, so its place cannot be assumed from one stage to the next.
// The money pair starts at 1000, where that of stage 4 ends; every stage's pair begins at the end
// of the one before.
constexpr StageTable Stage5Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0301", "Image/main/enemycharacter0302", "Image/main/enemycharacter0303",
                  "Image/main/enemycharacter0304", "Image/main/enemycharacter0305", "Image/main/enemycharacter0207"},
        .faces = {Enemy0301Face, Enemy0302Face, Enemy0303Face, Enemy0304Face, Enemy1005Face, Enemy1004Face},
    },
    .offence = 35,
    .defence = 23,
    .waits = {{{292, 428}, {192, 288}, {132, 198}, {92, 138}, {52, 78}, {32, 52}}},
    .money = {1000, 1800},
    .storyDrops = {{Null, 63}, {Recover01}, {EnergyRecover01, 2}, {EnergyRecover02}, {EnergyRecover03}, {OffenceUp},
                   {DefenceUp}, {QuickUp}, {Smoke}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp},
                   {Money, 21}},
    .shikatoDrops = {{Null, 70}, {Recover01, 2}, {EnergyRecover01, 2}, {EnergyRecover02, 2}, {EnergyRecover03},
                     {OffenceUp}, {DefenceUp}, {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp},
                     {DefenceMaxUp}, {Money, 26}, {EqpBelt02}},
};

// There are eight faces for five paths. GetStageManager compares the textures handed on with the
// number of paths only, so outside the first area a set of eight passes the test and is kept, and
// the last three faces then belong to the extra sheets. Those have to stay behind the five, or the
// regular enemies lose their places.
constexpr StageTable Stage6Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0401", "Image/main/enemycharacter0402", "Image/main/enemycharacter0403",
                  "Image/main/enemycharacter0404", "Image/main/enemycharacter0405"},
        // The scene at the gate hands on three more sheets, those of the hero's companions.
        .faces = {Enemy0401Face, Enemy0402Face, Enemy0403Face, Enemy1006Face, Enemy1007Face, Enemy1002Face,
                  Enemy1004Face, Enemy1003Face},
    },
    .offence = 44,
    .defence = 30,
    .waits = {{{290, 424}, {190, 284}, {130, 194}, {90, 134}, {50, 74}, {30, 50}}},
    .money = {1800, 3500},
    .storyDrops = {{Null, 71}, {Recover01}, {EnergyRecover01, 3}, {EnergyRecover02}, {EnergyRecover03}, {OffenceUp},
                   {DefenceUp}, {QuickUp}, {Smoke}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp},
                   {Money, 24}},
    .shikatoDrops = {{Null, 83}, {Recover01, 2}, {EnergyRecover01, 3}, {EnergyRecover02, 2}, {EnergyRecover03},
                     {OffenceUp}, {DefenceUp}, {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp},
                     {DefenceMaxUp}, {Money, 32}, {EqpBelt02, 2}},
};

// Two sheets are enough for the whole stage: the areas use six ordinary kinds, but there is one
// sheet and face for the family and one for Enemy1008. EqpBelt03 enters the drops here.
constexpr StageTable Stage7Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0501", "Image/main/enemycharacter0502"},
        .faces = {Enemy0501Face, Enemy1008Face},
    },
    .offence = 55,
    .defence = 37,
    .waits = {{{288, 422}, {188, 282}, {128, 192}, {88, 132}, {48, 72}, {28, 48}}},
    .money = {3500, 5000},
    .storyDrops = {{Null, 63}, {Recover01}, {EnergyRecover01, 2}, {EnergyRecover02}, {EnergyRecover03}, {OffenceUp},
                   {DefenceUp}, {QuickUp}, {Smoke}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp},
                   {Money, 22}},
    .shikatoDrops = {{Null, 71}, {Recover01, 2}, {EnergyRecover01, 2}, {EnergyRecover02, 2}, {EnergyRecover03},
                     {OffenceUp}, {DefenceUp}, {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp},
                     {DefenceMaxUp}, {Money, 27}, {EqpBelt02, 2}, {EqpBelt03}},
};

// The sheets for charaKbn 0. The first five match those of stage 5, and the sixth is the sheet for
// Enemy1009. The seventh has an empty face, which keeps faces as long as paths. For any other
// charaKbn only the sheets are replaced; the numbers and drops below serve both heroes.
constexpr StageTable Stage8Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0301", "Image/main/enemycharacter0302", "Image/main/enemycharacter0303",
                  "Image/main/enemycharacter0304", "Image/main/enemycharacter0305", "Image/main/mycharacter2",
                  "Image/npc/npccharactor04"},
        .faces = {Enemy0301Face, Enemy0302Face, Enemy0303Face, Enemy0304Face, Enemy1005Face, Enemy1009Face, {}},
    },
    .offence = 66,
    .defence = 44,
    .waits = {{{286, 426}, {186, 276}, {126, 186}, {86, 128}, {46, 70}, {26, 46}}},
    .money = {5000, 7000},
    .storyDrops = {{Null, 55}, {Recover01, 2}, {EnergyRecover01, 2}, {EnergyRecover02}, {EnergyRecover03}, {OffenceUp},
                   {DefenceUp}, {QuickUp}, {Smoke}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp},
                   {Money, 20}},
    .shikatoDrops = {{Null, 58}, {Recover01, 3}, {EnergyRecover01}, {EnergyRecover02, 2}, {EnergyRecover03},
                     {OffenceUp}, {DefenceUp}, {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp},
                     {DefenceMaxUp}, {Money, 22}, {EqpBelt02}, {EqpBelt03, 2}},
};

// The first five sheets and faces are those of stage 6 in the same order, Enemy1006 and Enemy1007
// included, since both appear in the tower again. The sixth is for Enemy1010. Recover02 drops in
// this stage alone, and EnergyRecover03 is gone from both lists.
constexpr StageTable Stage9Manager{
    .sheets = {
        .paths = {"Image/main/enemycharacter0401", "Image/main/enemycharacter0402", "Image/main/enemycharacter0403",
                  "Image/main/enemycharacter0404", "Image/main/enemycharacter0405", "Image/main/enemycharacter0406"},
        .faces = {Enemy0401Face, Enemy0402Face, Enemy0403Face, Enemy1006Face, Enemy1007Face, Enemy1010Face},
    },
    .offence = 77,
    .defence = 52,
    .waits = {{{280, 420}, {180, 270}, {120, 180}, {84, 124}, {44, 68}, {24, 44}}},
    .money = {7000, 9000},
    .storyDrops = {{Null, 59}, {Recover01, 2}, {Recover02}, {EnergyRecover01, 2}, {EnergyRecover02, 2}, {OffenceUp},
                   {DefenceUp}, {QuickUp}, {Smoke}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp},
                   {Money, 21}},
    .shikatoDrops = {{Null, 59}, {Recover01, 3}, {EnergyRecover01, 2}, {EnergyRecover02, 2}, {OffenceUp}, {DefenceUp},
                     {QuickUp}, {PowerMaxUp}, {EnergyRecoverMaxUp}, {OffenceMaxUp}, {DefenceMaxUp}, {Money, 21},
                     {EqpBelt02}, {EqpBelt03}},
};

// The stage 8 boss is the hero who is not being played.
constexpr SheetSet Stage8SheetsForSecondHero{
    .paths = {"Image/main/enemycharacter0301", "Image/main/enemycharacter0302", "Image/main/enemycharacter0303",
              "Image/main/enemycharacter0304", "Image/main/enemycharacter0305", "Image/main/mycharacter"},
    .faces = {Enemy0301Face, Enemy0302Face, Enemy0303Face, Enemy0304Face, Enemy1005Face, Enemy1009Face2},
};
// clang-format on

constexpr std::array StageTables{&Stage1Manager, &Stage2Manager, &Stage3Manager, &Stage4Manager, &Stage5Manager,
                                 &Stage6Manager, &Stage7Manager, &Stage8Manager, &Stage9Manager};

}  // namespace

// Stages count from 1, so stage 9 reads index 8. at() checks the index: 10 throws
// std::out_of_range, and so does 0, because -1 turns into a huge unsigned value.
const StageTable& GetStageTable(int stageNo) { return *StageTables.at(stageNo - 1); }

const SheetSet& GetEnemySheets(int stageNo, int charaKbn) {
  const StageTable& table = GetStageTable(stageNo);
  // Compares addresses, which works because GetStageTable returns a reference to the table itself.
  // If it returned a copy, the test would never match and the second hero would get the wrong
  // sheets.
  return &table == &Stage8Manager && charaKbn != 0 ? Stage8SheetsForSecondHero : table.sheets;
}

// Picks an item by weight: it adds up all chances, draws a number, then walks the list taking off
// each weight until the number drops below zero. Weights are relative, so a list need not add up
// to 100.
ItemKbn DrawDrop(std::span<const DropOdds> drops, RandomSource& random) {
  int chances = 0;
  for (const DropOdds& drop : drops) chances += drop.chances;
  int draw = random.Random(0, chances);
  for (const DropOdds& drop : drops) {
    // With {Null, 50}, {EnergyRecover01, 2}, {Money, 20} the total is 72. A draw of 49 becomes -1
    // at once and gives Null. 51 goes to 1 and then -1, giving EnergyRecover01. 52 goes to 2, then
    // 0, then -20, giving Money. Zero must not count as a hit, or each item would reach one number
    // too far.
    draw -= drop.chances;
    if (draw < 0) return drop.itemKbn;
  }
  // Reached when no entry takes the draw, as with an empty list, where the loop never runs.
  return Null;
}

}  // namespace dolgaran

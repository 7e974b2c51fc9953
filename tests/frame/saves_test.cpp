/*
 * Checks the byte layouts of saves and options, and what loading makes of damaged, missing or
 * linked files. The pure layout tests work on strings, while the Saves tests go through the
 * driver's file folder. Calling Start again stands for a restart: the folder stays, so whatever
 * comes back was read from a file.
 */
#include <filesystem>

#include "frame/probe_screen.h"

namespace dolgaran {
namespace {

using Saves = ProbeTest;

TEST(SaveFile, ANewGameHasTheseBytes) {
  // Built from a list of chars, so the zeros inside count: a C string would end at the first.
  // There are 59 bytes in all.
  const std::string expected{0, 0, 1, 0, 100, 10, 0, 5, 0, 2, 0, 0, 0, 0, 0, 15, 95, 0, 10, 18, 4,  //
                             1, 0, 0, 0, 1,   0,  0, 0, 0, 0, 0, 1, 0, 0, 0, 0,                     //
                             1, 0, 0, 0, 0,   0,  0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  0,  0, 1,  0,  0, 0};
  EXPECT_EQ(SaveData().GetBytes(), expected);
}

TEST_F(Saves, TheLargestValuesOfTheGameComeBack) {
  SaveData best{1005, 50, 999, 99, 256, 256, 260'144'640, 999'999, 9, 17, 20, 15};
  best.item.fill(3);
  best.equipmentGet.fill(true);
  best.styleKbn = 2;
  game.Property().saveData = best;
  // Slots count from 0 and file names from 1, so slot 2 is savedata3.sav.
  ASSERT_TRUE(game.Property().SaveSaveData(2));
  EXPECT_EQ(game.files.Read("savedata3.sav")->substr(14, 3), (std::string{62, 0, 1}));

  // After this the values can only come from the file, as the current game is a fresh SaveData
  // again.
  game.Start();
  EXPECT_EQ(game.Property().GetSaveData(2), best);
  EXPECT_EQ(game.Property().saveData, SaveData()) << "a preview leaves the current game alone";
}

TEST_F(Saves, AShortOrImpossibleSlotReadsAsEmptyAndIsLeftAlone) {
  const std::string good = SaveData{.scenarioKbn = 303}.GetBytes();
  // Copies the good save and changes one byte, so that each case below has a single fault.
  const auto with = [&good](std::size_t offset, char byte) { return std::string(good).replace(offset, 1, 1, byte); };
  // The first case is one byte short of the full 59. The others keep the length and put one field
  // out of its range, up to offset 58, the last byte.
  for (const std::string& bytes : {good.substr(0, 58), with(0, 100), with(2, 0), with(4, 0), with(10, '\xFF'),
                                   with(17, 10), with(18, 9), with(19, 21), with(20, 16), with(21, 4), with(58, 3)}) {
    game.files.Put("savedata1.sav", bytes);
    // Marks the current game, so that a load which did nothing would not pass for one that read an
    // empty slot.
    game.Property().saveData.money = 1;
    game.Property().LoadSaveData(0);
    EXPECT_EQ(game.Property().saveData, SaveData());
    EXPECT_EQ(game.files.Read("savedata1.sav"), bytes);
  }
  game.Property().LoadSaveData(1);
  EXPECT_EQ(game.files.Read("savedata2.sav"), "") << "a missing slot is made, empty";
}

// A save kept on a drive that is not there yet reads as empty, and is still there once the drive is.
TEST_F(Saves, ALinkInPlaceOfASlotOrTheOptionsIsNeverReplaced) {
  const std::filesystem::path folder = game.files.Folder();
  std::filesystem::create_directory(folder / "elsewhere");
  game.files.Put("elsewhere/savedata3.sav", SaveData{.scenarioKbn = 505}.GetBytes());
  // The first two links dangle, as no folder named drive exists; the third leads to a real save.
  const std::pair<std::string_view, std::string_view> links[] = {
      {"optiondata.sav", "drive/optiondata.sav"},
      {"savedata1.sav", "drive/savedata1.sav"},
      {"savedata3.sav", "elsewhere/savedata3.sav"},
  };
  for (const auto& [name, target] : links) {
    // create_symlink fails where the name is already taken, while remove does not mind a name that
    // is missing.
    std::filesystem::remove(folder / name);
    std::filesystem::create_symlink(folder / target, folder / name);
  }

  game.Start();
  // Each load replaces the current game, so slot 2 comes last and its 505 is what remains.
  for (const int slot : {0, 1, 2}) game.Property().LoadSaveData(slot);
  EXPECT_EQ(game.Property().saveData.scenarioKbn, 505);
  for (const auto& [name, target] : links) {
    // With an error code, read_symlink gives an empty path for a file that is no link, so a
    // replaced link fails the check by name instead of throwing.
    std::error_code noLink;
    EXPECT_EQ(std::filesystem::read_symlink(folder / name, noLink), folder / target) << name;
  }
}

OptionData ChangedOptions() {
  OptionData options;
  options.highscore[1] = 1'000'000;
  options.playCount[5] = OptionData::PlayCountMax;
  options.gameProgressKbn = GameProgressKbn::ClearCrazy;
  options.volumeSE = 5;
  options.batteryView = ViewSwitch::Off;
  options.keys.keyboard[0] = KeyboardKbnEnter;
  options.registNetRankingKbn = RegistNetRankingKbn::Registered;
  options.id = "20240401123456789555";
  options.name = "天太郎";
  return options;
}

// ChangedOptions serves as both source and expectation, and is built anew for each.
TEST(OptionFile, FieldsLieAtTheirOffsetsAndComeBack) {
  const std::string bytes = ChangedOptions().GetBytes();
  EXPECT_EQ(bytes.substr(49, 4), (std::string{0, 62, 0, 2}));
  EXPECT_EQ(bytes.substr(69, 22), (std::string{3, 3, 3, 5, 0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 26, 23, 0, 18, 28, 27}));
  EXPECT_EQ(bytes.substr(106), (std::string{6, 25, 50, 1}) + "20240401123456789555天太郎");

  OptionData loaded;
  loaded.SetBytes(bytes);
  EXPECT_EQ(loaded, ChangedOptions());
}

TEST(OptionFile, ABadOptionTakesItsDefaultAndTheGoodOnesStay) {
  // Offset 72 is volumeSE, stored as 5, and 85 is keyboard[0]. One bad key costs all the bindings,
  // not just its own. Dropping the last byte cuts the final character of the UTF-8 name in two,
  // and the whole name is cleared.
  std::string bytes = ChangedOptions().GetBytes();
  bytes[72] = 6;
  bytes[85] = 29;
  bytes.pop_back();
  OptionData expected = ChangedOptions();
  expected.volumeSE = OptionData::InitVolumeLevel;
  expected.keys = {};
  expected.name.clear();
  OptionData loaded;
  loaded.SetBytes(bytes);
  EXPECT_EQ(loaded, expected);

  // The object still holds the earlier load. Sixty bytes cover the high scores, and every other
  // field goes back to its default rather than keeping its old value.
  loaded.SetBytes(bytes.substr(0, 60));
  EXPECT_EQ(loaded, OptionData{.highscore = expected.highscore});
}

TEST(KeyBindings, RestoringTheDefaultsLeavesNoKeyBoundTwice) {
  KeyBindings keys;
  keys.gamepadButton = {4, 1, 2, 3, 5, 0};  // Restoring the title button in its turn collides with the menu's.
  keys.keyboard = {1, 2, 3, 4, KeyboardKbnOfLetter('Z'), KeyboardKbnOfLetter('Q')};
  keys.DefaultKeySetting();

  KeyBindings expected;
  // The last keyboard key is not restored: Q stays where it was, while the other bindings return
  // to their defaults.
  expected.keyboard.back() = KeyboardKbnOfLetter('Q');
  EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace dolgaran

/*
 * Runs the event screen inside the game with short scripts written by each test, and reads back
 * what is drawn, heard and requested next. Play stores a script, names the scene it is staged in
 * and starts the screen; the tests then step frames, press keys or touch, and wait for messages.
 * In a script line the first field tells a message (0) from an action (1). For an action the
 * second field is the actor, the fourth the action and the fifth its pace; the last two say what
 * follows the script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/script_reader.h"
#include "scene_player.h"
#include "support/own_scripts.h"

namespace dolgaran {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int CoastScene = 10404;  // Tentaro and two bikers, before the night sea.
constexpr int AlarmScene = 10803;  // Its fourth actor is hidden.
constexpr int GateScene = 10607;   // Tsubaki, its second actor, has a blow that lands.
constexpr Point Floor{400, 300};
constexpr Point SkipButton{750, 36};

// The game's own pictures and sounds, with scripts that each test writes.
class ScreenEventTest : public testing::Test {
 protected:
  // The script has to be written before the screen starts. Mode and StageKbn are overwritten here,
  // while the other fields of the record, such as sheets, lives and power, reach the screen as
  // given.
  void Play(std::string_view text, int eventKbn = CoastScene, TransitionData record = {}) {
    scripts.Write(1, text);
    record.Mode = 1;
    record.StageKbn = eventKbn;
    game.StartAt(ScreenKbn::Event, std::move(record));
  }

  // Waits for the whole text first, so that the one key press turns the page.
  void Dismiss() {
    game.WaitUntil([this] { return game.Screen().IsWaitMode(); }, "a complete message");
    game.Press(KeyCode::Return);
  }

  // Returns the frames that passed. A message must still lie ahead, since there is no current line
  // once the script has ended.
  int FramesUntilMessage() {
    return game.WaitUntil([this] { return game.Screen().GetCurrentLine()->isMessageView; }, "a message");
  }

  std::string Speaker() { return game.Screen().GetCurrentLine()->charaName; }
  // Counts from 1, as the actor field of a script does, while the list counts from 0.
  const Npc& Actor(int number) { return game.Stage().GetNpcList()[number - 1]; }
  int& Progress() { return game.Property().saveData.scenarioKbn; }

  ScenePlayer game;
  // Declared after the game, because it is built from the game's data and members are built in
  // order of declaration.
  OwnScripts scripts{game.data};
};

TEST_F(ScreenEventTest, TypesACharacterAFrameUntilHurried) {
  Play("0,1,天太郎,あいうえおかきくけこさしすせそ,0,0,0\n0,2,冥,,0,0,0\n0,0,,終,0,0,2");
  game.Step(3);
  EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"<天太郎>", "あいう"}));

  // Neither of these keys hurries the typing; the click after them completes the text.
  for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::Escape}) game.Press(key);
  EXPECT_FALSE(game.Screen().IsWaitMode());
  game.Click(Floor);
  EXPECT_TRUE(game.ShowsText("せそ"));
  EXPECT_EQ(Speaker(), "天太郎");

  // A resting finger turns one page only, and an empty message waits like any other.
  game.input.BeginTouch(0, Floor);
  // Ninety frames are ample for a second turn, yet the held touch must stop at the empty message
  // and not reach the last line.
  game.Step(90);
  EXPECT_EQ(Speaker(), "冥");
  EXPECT_FALSE(game.ShowsText("あいう"));
  EXPECT_TRUE(game.Screen().IsWaitMode());
}

TEST_F(ScreenEventTest, HoldingSkipRushesMessagesButNotActions) {
  std::string script;
  for (int i = 0; i < 10; ++i) script += "0,0,a,あいうえおかきくけこ,0,0,0\n";
  Play(script + "1,1,,40,60,0,0\n0,0,b,あ,0,0,0\n0,0,c,あ,0,0,2");
  game.input.BeginTouch(0, SkipButton);
  // Ten messages take 20 frames, two each, after 3 frames of starting up. Typed at one character a
  // frame, their text alone would take 100.
  EXPECT_EQ(game.WaitUntil([this] { return !game.Screen().GetCurrentLine()->isMessageView; }, "the action"), 3 + 20);
  // The action keeps its full 60 frames although the skip button is still held.
  EXPECT_EQ(FramesUntilMessage(), 60);

  game.input.EndTouch(0);
  game.Step(60);
  EXPECT_EQ(Speaker(), "b");
}

// A pace of 1 lets the script go on after one frame, and a pace of 0 holds it until the actor is
// done. So actor 3 starts one frame before actor 1, and the message comes after 1 + 26 frames.
TEST_F(ScreenEventTest, ActionsRunTogetherAndWaitForTheirActor) {
  Play("1,3,,3,1,0,0\n1,1,,3,0,0,0\n0,0,,あ,0,0,2");
  EXPECT_EQ(FramesUntilMessage(), 1 + 26);
  EXPECT_EQ(Actor(1).GetX(), 380 + 125);
  const float frozenX = Actor(3).GetX();
  // Actor 3 has walked 27 frames of 5 px by then, one more than actor 1, and the message stops it
  // in mid-walk.
  EXPECT_EQ(frozenX, -50 + 27 * 5);
  game.Step(10);
  EXPECT_EQ(Actor(3).GetX(), frozenX);
}

TEST_F(ScreenEventTest, ABlowStopsTheSceneAndAFallCarriesTheActorBack) {
  Play("1,2,,6,18,0,0\n0,0,,あ,0,0,0\n1,4,,9,0,0,0\n1,1,,15,1,0,0\n0,0,,あ,0,0,2", GateScene);
  // The line asks for 18 frames, and the blow that lands has to hold the scene for longer than
  // that.
  EXPECT_GT(FramesUntilMessage(), 18);
  EXPECT_EQ(game.audio.music, "Audio/stage06");
  Dismiss();
  FramesUntilMessage();
  // The fall carries the actor 135 px to the right of its place at 250.
  EXPECT_EQ(Actor(4).GetX(), 250 + 135);
  EXPECT_THAT(game.audio.sounds, ElementsAre("Audio/sound/soundsshit", "Audio/sound/soundshit"));
  EXPECT_EQ(game.audio.music, "");
}

// Left of the road's start the moon's arc carries on below its resting place, as it rises above it to the right.
TEST_F(ScreenEventTest, TheMoonArcsWithTheViewPastEitherEndOfTheNightSea) {
  const auto viewPosition = [this](const Texture& texture) {
    for (const DrawItem& item : game.VisibleItems()) {
      if (item.texture == texture) return item.position;
    }
    game.Fail("a picture is not drawn");
  };
  const Texture moon = game.data.LoadTexture("Image/background/bg04014");
  std::string script = "0,0,,あ,0,0,0\n";
  // Each scroll moves the view by 8 px: twelve to the left make -96. The next batch first undoes
  // these twelve, and its other thirty make 240.
  for (int i = 0; i < 12; ++i) script += "1,1,,12,1,0,0\n";
  script += "0,0,,い,0,0,0\n";
  for (int i = 0; i < 12 + 30; ++i) script += "1,1,,11,1,0,0\n";
  Play(script + "0,0,,う,0,0,2");
  const Texture hero = game.Stage().GetEnemyTexture().front();
  const float heroBefore = viewPosition(hero).x;
  const Point moonBefore = viewPosition(moon);

  // The angle counts in whole degrees: 96 / 30 gives 3, whose sine is 0.052336, and 240 / 30 gives
  // 8. An angle of 3.2 degrees would put the moon about 0.17 px lower, well outside the 0.01
  // allowed.
  const struct {
    float stageX;
    Point moonShift;  // From its resting place: x by the view / 7, y by 50 x sin(view / 30 degrees).
  } stops[]{{-96, {96.0F / 7, 50 * 0.052336F}}, {240, {-240.0F / 7, -50 * 0.139173F}}};
  for (const auto& stop : stops) {
    Dismiss();
    FramesUntilMessage();
    game.Step();
    EXPECT_EQ(game.Stage().GetStageX(), stop.stageX);
    // The hero's picture shifts by the full scroll, unlike the moon, which shifts by a seventh.
    EXPECT_EQ(viewPosition(hero).x, heroBefore - stop.stageX);
    EXPECT_NEAR(viewPosition(moon).x - moonBefore.x, stop.moonShift.x, 0.01);
    EXPECT_NEAR(viewPosition(moon).y - moonBefore.y, stop.moonShift.y, 0.01);
  }
}

TEST_F(ScreenEventTest, TheAlarmPulsesAndTheHiddenActorWaitsForItsCue) {
  const std::vector sheets(10, game.data.LoadTexture("Image/npc/npccharactor01"));
  TransitionData record{.EnemyTextureList = sheets};
  // Sheet 8 gets a picture of its own, so that seeing it drawn proves that the hidden actor is
  // showing.
  record.EnemyTextureList[8] = game.data.LoadTexture("Image/main/enemycharacter0105");
  Play("0,0,,あ,0,0,0\n1,4,,28,1,0,0\n0,0,,あ,0,0,2", AlarmScene, record);

  std::vector<int> percents;
  for (int frame = 0; frame < 89; ++frame) {
    game.Step();
    for (const DrawItem& item : game.VisibleItems()) {
      if (item.kbn == NodeKbn::Panel && item.size.x == ScreenWidth) percents.push_back(std::lround(item.color.a * 100));
    }
  }
  // A rise and a fall in steps of 2 percent give 24 + 21 + 24 = 69 frames with the panel, which
  // leaves 20 of the 89 without it. The lowest step appears twice, once on the way up and once on
  // the way down.
  EXPECT_THAT(percents, testing::AllOf(Contains(2).Times(2), Contains(50).Times(21), testing::SizeIs(69)));

  EXPECT_FALSE(game.ShowsPicture("Image/main/enemycharacter0105"));
  Dismiss();
  EXPECT_TRUE(game.ShowsPicture("Image/main/enemycharacter0105"));
}

// The scene is drawn before the first line acts on it.
TEST_F(ScreenEventTest, AScriptMayOpenWithAnAction) {
  const std::vector sheets(10, game.data.LoadTexture("Image/npc/npccharactor01"));
  TransitionData record{.EnemyTextureList = sheets};
  record.EnemyTextureList[8] = game.data.LoadTexture("Image/main/enemycharacter0105");
  Play("1,1,,13,1,0,0\n1,1,,11,1,0,0\n0,0,,あ,0,0,2", AlarmScene, record);
  FramesUntilMessage();
  // One scroll to the right is 8 px, so the first lines have taken effect by the time the message
  // shows.
  EXPECT_EQ(game.Stage().GetStageX(), 8);

  Play("1,4,,28,1,0,0\n0,0,,あ,0,0,2", AlarmScene, record);
  FramesUntilMessage();
  EXPECT_TRUE(game.ShowsPicture("Image/main/enemycharacter0105"));
}

// An opening action line shows the face numbered by its actor, and its name, until the lines take the window over.
TEST_F(ScreenEventTest, AnOpeningActionShowsItsActorsFaceAndItsName) {
  // Turns the drawn part of the face sheet back into a number: cells are 72 by 96, five to a row,
  // so x 288 and y 0 give 4, and x 0 and y 96 give 5.
  const auto faceCell = [this] {
    for (const DrawItem& item : game.VisibleItems()) {
      if (item.texture == game.Property().image.face) return item.source.x / 72 + item.source.y / 96 * 5;
    }
    game.Fail("no face is drawn");
  };
  scripts.Write(1, "1,3,熊,3,5,0,0\n1,1,,0,1,0,0\n0,4,天太郎,あ,0,0,0\n0,0,,い,0,0,2");
  game.JumpTo(ScreenKbn::Event, TransitionData::ForEvent(1, CoastScene));
  // Checks every frame until the screen takes input. Actor 3 in the script is number 2 from zero,
  // hence face 2.
  do {
    game.Step();
    ASSERT_EQ(faceCell(), 2);
    ASSERT_TRUE(game.ShowsText("<熊>"));
  } while (!game.TakesInput());

  game.Step();
  // The face changes at once, but the name stays until a message brings its own.
  EXPECT_EQ(faceCell(), 0);
  EXPECT_TRUE(game.ShowsText("<熊>"));
  FramesUntilMessage();
  EXPECT_EQ(faceCell(), 4);
  EXPECT_TRUE(game.ShowsText("<天太郎>"));
  EXPECT_FALSE(game.ShowsText("<熊>"));
}

// The first line carries 55 and 4 in its last two fields, and neither may have any effect. In the
// last line, 0 as the first of the two keeps the progress at 7. Lives and power are carried over
// only in the case that leads to stage 402; the other records start from 5 and 0.
TEST_F(ScreenEventTest, TheLastLineDecidesWhatFollows) {
  scripts.Write(203, "0,0,,あ,0,0,2");
  const struct {
    const char* fields;
    ScreenKbn screenKbn;
    int progress;
    std::optional<std::array<int, 5>> record;  // Mode, stage, lives, power, number of sheets.
  } cases[]{
      {"0,2", ScreenKbn::Map, 7, std::nullopt},          {"500,4", ScreenKbn::Title, 94, std::nullopt},
      {"8,3", ScreenKbn::Endroll, 8, {{0, 0, 5, 0, 3}}}, {"203,10204", ScreenKbn::Event, 203, {{203, 10204, 5, 0, 3}}},
      {"0,0", ScreenKbn::Main, 7, {{0, 0, 5, 0, 0}}},    {"405,402", ScreenKbn::Main, 405, {{0, 402, 12, 77, 3}}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.fields);
    // Set anew for each case, as the one before may have changed it.
    Progress() = 7;
    Play(std::string("1,1,,0,1,55,4\n1,1,,0,5,") + expected.fields, CoastScene, {.LifeCount = 12, .Power = 77});
    const ScreenRequest& next = game.NextScreen();
    EXPECT_EQ(next.screenKbn, expected.screenKbn);
    EXPECT_EQ(Progress(), expected.progress);
    ASSERT_EQ(next.data.has_value(), expected.record.has_value());
    // Without a record there is nothing more to compare, and reading the empty optional would be
    // undefined.
    if (!next.data) continue;
    const TransitionData& data = *next.data;
    const int sheetCount = static_cast<int>(data.EnemyTextureList.size());
    EXPECT_EQ((std::array{data.Mode, data.StageKbn, data.LifeCount, data.Power, sheetCount}), *expected.record);
  }
}

TEST_F(ScreenEventTest, AfterTheSavePanelTheSameSceneGoesOn) {
  // The resume script must exist beforehand, because the screen goes on with it as soon as the
  // panel closes.
  scripts.Write(ResumeEvent.script, "0,0,再開,あ,0,0,2");
  Play("1,1,,3,0,202,1", SaveEvent.eventKbn);
  game.WaitForText("戻る");
  game.Press(KeyCode::Return);
  game.Click({50, 36});
  // The key and the click before this must neither close the panel nor raise the title dialog.
  EXPECT_TRUE(game.Screen().IsSaving());
  EXPECT_FALSE(game.Screen().IsDialogView());

  game.TapText("戻る");
  game.WaitForText("<再開>");
  // The actor still stands where its walk ended, and the music has started only once: the scene
  // was continued and not built again.
  EXPECT_EQ(Actor(1).GetX(), 280 + 125);
  EXPECT_EQ(game.audio.musicStarts, 1);
}

TEST_F(ScreenEventTest, TheTitleButtonAsksFirstAndKeepsTheProgress) {
  Progress() = 403;
  Play("0,0,,あいうえおかきくけこさしすせそ,0,404,2");
  game.ClickText("Title");
  game.Step(60);
  // Sixty frames would finish the fifteen characters, so the open dialog must be holding the
  // typing back.
  EXPECT_FALSE(game.Screen().IsWaitMode());
  game.ClickText("CANCEL");
  game.WaitForText("せそ");

  game.TapText("Title");
  game.TapText("OK");
  EXPECT_EQ(game.NextScreen().screenKbn, ScreenKbn::Title);
  // The script's last line would set 404, but leaving by the button does not count as reaching it.
  EXPECT_EQ(Progress(), 403);
}

TEST_F(ScreenEventTest, ABrokenOrMissingScriptIsLoggedAndLeadsToTheTitle) {
  // Actor 4 does not exist in a scene of three. The sound first line does not save the script, and
  // the 500 in its last line must not become the progress.
  scripts.Write(1, "0,0,,あ,0,0,0\n1,4,,0,1,500,2");
  for (const int scriptNo : {1, 2}) {
    game.JumpTo(ScreenKbn::Event, TransitionData::ForEvent(scriptNo, CoastScene));
    // The clicks must not cause a second log entry or hold up the way to the title.
    for (int i = 0; i < 5; ++i) game.Click(Floor);
    game.WaitForScreen(ScreenKbn::Title);
  }
  EXPECT_THAT(game.device.log, ElementsAre(HasSubstr("Data/Event/0/1:2: "), HasSubstr("Data/Event/0/2: ")));
  EXPECT_EQ(Progress(), 0);
}

TEST_F(ScreenEventTest, ASceneWithoutItsSheetsStillPlays) {
  Play("1,1,,2,1,0,0\n1,1,,3,0,0,0\n1,2,,6,0,0,0\n1,1,,11,1,0,2", 10101);
  EXPECT_EQ(game.NextScreen().screenKbn, ScreenKbn::Map);
  EXPECT_THAT(game.device.log, IsEmpty());
}

}  // namespace
}  // namespace dolgaran

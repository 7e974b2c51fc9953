/*
 * Runs the whole action screen in a Dojo, from raw device input to the request for the next
 * screen. The input tests look at how presses, releases and cancelled touches reach the hero; the
 * banner tests count frames; the ending tests clear an area or fell the hero and read the
 * ScreenRequest and its TransitionData. Most build their Dojo with the setup they need and then
 * alter the save or status before the decisive blow, since the exit is worked out from those.
 */
#include <gmock/gmock.h>

#include "stage/story_flow.h"
#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum KeyCode;

// An area without a door is the last of its stage: clearing it brings the CLEAR banner and the
// tally instead of a way on.
constexpr ExitDoor NoDoor{};

ImageStringKbn Banner(Dojo& dojo) { return dojo.Screen().GetStringsManager().GetImageStringKbn(); }

// Counts from the moment of the call, so callers add the frames that the banner has already been
// up.
int FramesOf(Dojo& dojo, ImageStringKbn banner) {
  return dojo.WaitUntil([&] { return Banner(dojo) != banner; }, "the banner to change");
}

TEST(ActionScreenInput, EveryDeviceWalksAndAttacksByItsOwnBindings) {
  const std::function<void(Dojo&)> devices[]{
      [](Dojo& dojo) {
        dojo.Hold({LeftArrow}, 5);
        dojo.Press(Q);
      },
      [](Dojo& dojo) {
        dojo.Hold({LeftArrow}, 5);
        dojo.Press(JoystickButton(9));
      },
      [](Dojo& dojo) {
        dojo.Tap({20, 360});
        dojo.Tap({780, 360});
      },
      [](Dojo& dojo) {
        dojo.Click({20, 360});
        dojo.Click({780, 360});
      },
  };
  for (const auto& play : devices) {
    SCOPED_TRACE(&play - devices);
    Dojo dojo({.dummies = {{}}});
    // Changed after the fight has begun, so bindings have to be looked up as keys arrive. The swap
    // puts the first virtual button where the last one was, under the tap at 780.
    KeyBindings& keys = dojo.Property().optionData.keys;
    keys.keyboard.fill(KeyboardKbnOfLetter('Q'));  // Of two bindings the first wins.
    keys.gamepadButton.front() = 9;
    std::swap(keys.virtualButton.front(), keys.virtualButton.back());

    play(dojo);
    // The key Q is bound to all the keyboard actions, so one Attack1 and a closed menu show that
    // the later bindings did not act as well.
    EXPECT_THAT(dojo.PlayOut(), testing::ElementsAre(HeroActionKbn::Attack1));
    EXPECT_LT(dojo.Hero().GetX(), 400);
    EXPECT_FALSE(dojo.Screen().IsMenuOpen());
  }
}

TEST(ActionScreenInput, ATapShorterThanAFrameStillAttacks) {
  Dojo dojo({.dummies = {{}}});
  // No frame runs between the press and the release, so both reach the game in the same one. The
  // press must still count, and the key must not stay down afterwards.
  dojo.Keys({AttackKey}, 0);
  dojo.Keys({});
  EXPECT_THAT(dojo.PlayOut(), testing::ElementsAre(HeroActionKbn::Attack1));
  EXPECT_FALSE(dojo.Screen().GetKeyStateTable().IsPressed(KeyKbn::ActionAttack));
}

TEST(ActionScreenInput, NoKeyStaysHeldBehindTheTitleDialog) {
  Dojo dojo({.dummies = {{}}});
  dojo.Keys({LeftArrow}, 3);
  dojo.Keys({LeftArrow, Escape});
  const float x = dojo.Hero().GetX();
  // The arrow is let go while the dialog is open. If that release were lost, the hero would walk
  // off once CANCEL closes it.
  dojo.Keys({});
  dojo.TapText("CANCEL");
  dojo.Step(30);
  EXPECT_EQ(dojo.Hero().GetX(), x);

  dojo.TapText("Title");
  dojo.TapText("OK");
  EXPECT_EQ(dojo.WaitForExit().screenKbn, ScreenKbn::Title);
}

TEST(ActionScreenInput, ACancelledTouchLetsGoOfThePad) {
  Dojo dojo({.dummies = {{}}});
  dojo.input.BeginTouch(1, {20, 375});
  dojo.Step(3);
  const float x = dojo.Hero().GetX();
  // Had the hero not moved at all, the comparison at the end would pass without proving anything.
  ASSERT_LT(x, 400);
  dojo.input.EndTouch(1, TouchPhase::Canceled);
  dojo.Step(10);
  EXPECT_EQ(dojo.Hero().GetX(), x);
}

// The stick is not heard while a key or a finger is down, but letting go of it is, or it would push on for as long as
// the player holds a key.
TEST(ActionScreenInput, AStickLetGoOfWhileAKeyOrAFingerIsDownStopsPushing) {
  const std::function<void(Dojo&)> silencers[]{
      [](Dojo& dojo) { dojo.Keys({Z}); },
      [](Dojo& dojo) {
        dojo.input.BeginTouch(1, {400, 300});
      },  // Away from the pad.
  };
  for (const auto& silence : silencers) {
    SCOPED_TRACE(&silence - silencers);
    Dojo dojo({.dummies = {}});
    dojo.input.SetAxes(1, 1);
    dojo.Step(10);
    silence(dojo);
    dojo.Step();
    dojo.input.SetAxes(0, 0);
    // Takes in the released stick. The place is noted only after this step, so that any later
    // movement means the stick is still pushing.
    dojo.Step();
    const float x = dojo.Hero().GetX();
    const float y = dojo.Hero().GetY();
    dojo.Step(30);
    const KeyStateTable& keys = dojo.Screen().GetKeyStateTable();
    EXPECT_FALSE(keys.IsPressed(KeyKbn::Right));
    EXPECT_FALSE(keys.IsPressed(KeyKbn::Up));
    EXPECT_EQ(dojo.Hero().GetX(), x);
    EXPECT_EQ(dojo.Hero().GetY(), y);
  }
}

TEST(ActionScreenInput, TheMenuKeyPausesTheStoryAndOtherwiseSwitchesDrinksOnceAPress) {
  Dojo story({.dummies = {{}}});
  // The blow is under way when the menu opens. Power still at 100 after 30 frames shows that the
  // pause stops the enemy too.
  story.Foe().Strike(AttackDownKbn::Down);
  story.Keys({Space}, 30);
  EXPECT_TRUE(story.Screen().IsMenuOpen());
  EXPECT_EQ(story.Hero().GetCurrentPower(), 100);

  Dojo run({.mode = GameModeKbn::Easy});
  // Holding the key for 100 frames moves on by one drink, not one per frame; the button then moves
  // on by one more.
  run.Hold({Space}, 100);
  EXPECT_FALSE(run.Screen().IsMenuOpen());
  EXPECT_EQ(run.Save().itemSetKbn, Index(ItemKbn::EnergyRecover02));
  run.TapText("Switch");
  EXPECT_EQ(run.Save().itemSetKbn, Index(ItemKbn::EnergyRecover03));
}

TEST(ActionScreenBanners, TheStartBannerHoldsInputAndEnemiesUntilItHasComeIn) {
  Dojo dojo({.showsStartBanner = true});
  // The arrow goes down before the first frame and stays down. The hero ignores it for the 161
  // frames of Start, then walks during StartEnd without a new press.
  dojo.Keys({LeftArrow}, 0);
  dojo.PressBack();
  EXPECT_EQ(2 + FramesOf(dojo, ImageStringKbn::Start), 161);
  EXPECT_EQ(dojo.Hero().GetX(), 400);
  EXPECT_FALSE(dojo.Foe().GetActive());

  EXPECT_EQ(FramesOf(dojo, ImageStringKbn::StartEnd), 121);
  EXPECT_LT(dojo.Hero().GetX(), 400);
  EXPECT_FALSE(dojo.ShowsPicture("Image/main/strings"));
}

// A twentieth of the total is paid per frame, rounded down, and a 21st payment brings the rest.
// For stage 3 the total is 7272: 20 payments of 363 make 7260, and the last adds 12. Both rows fit
// 500 and 4 * 77 times the square of the stage, and stage 9 has a fifth line worth 40,000.
TEST(ActionScreenBanners, TheTallyAppearsLineByLineAndPaysItsTotal) {
  const struct {
    int stageKbn;
    int lines;
    int total;
    int payments;
  } cases[]{
      {304, 4, 4500 + 9 * 4 * 77, 21},
      {906, 5, 40'500 + 81 * 4 * 77 + 40'000, 21},
  };
  for (const auto& test : cases) {
    Dojo dojo({.mode = GameModeKbn::Easy, .stageKbn = test.stageKbn, .power = 77, .door = NoDoor});
    dojo.Step(300);  // However long the fight, the CLEAR banner takes its full time.
    dojo.Defeat();
    EXPECT_EQ(1 + FramesOf(dojo, ImageStringKbn::Start), 161);  // With the frame of the kill.
    // Each line takes 20 frames to appear and 61 follow, so four lines last 141 frames and five
    // last 161.
    EXPECT_EQ(FramesOf(dojo, ImageStringKbn::Bonus), 20 * test.lines + 61);
    dojo.Step();
    EXPECT_EQ(dojo.Save().experience, test.total / 20);
    // The 1 is the payment already stepped through above. After the last payment the screen still
    // takes input for a while, 121 frames in all.
    EXPECT_EQ(1 + dojo.WaitUntil([&] { return !dojo.TakesInput(); }, "the end"), test.payments + 121);
    EXPECT_EQ(dojo.Save().experience, test.total);
  }
}

// Only the story breaks off for a scene before area 105; a run goes straight in. The story also
// carries on with 1 life whatever the hero had, while a run keeps its 4.
TEST(ActionScreenEndings, TheDoorCarriesTheHeroOnOrIntoABossScene) {
  const struct {
    GameModeKbn mode;
    int nextStageKbn;
    ScreenKbn screenKbn;
    int recordMode;
    int recordStageKbn;
    int lifeCount;
  } cases[]{
      {GameModeKbn::Story, 104, ScreenKbn::Main, 0, 104, 1},
      {GameModeKbn::Story, 105, ScreenKbn::Event, 102, 10103, 1},
      {GameModeKbn::Hard, 105, ScreenKbn::Main, 3, 105, 4},
  };
  for (const auto& test : cases) {
    Dojo dojo({.mode = test.mode, .power = 61, .energy = 200, .lives = 4, .door = {test.nextStageKbn}});
    dojo.Save().scenarioKbn = 102;
    dojo.World().status.GaugeDefenceMax();
    dojo.World().status.AddStageSaveMoney(90);
    dojo.Defeat();
    // The key stays down while the exit is awaited, which is what takes the hero through the door.
    dojo.Keys({RightArrow});

    const ScreenRequest& exit = dojo.WaitForExit();
    EXPECT_EQ(exit.screenKbn, test.screenKbn);
    // FieldsAre matches by position and needs one matcher per member, so a change to the members
    // of TransitionData has to be followed here.
    EXPECT_THAT(*exit.data, testing::FieldsAre(test.recordMode, test.recordStageKbn, 0, test.lifeCount, 61, 205, 0,
                                               testing::Gt(500), 0, 90, testing::SizeIs(1)));
  }
}

// A clear moves scenarioKbn to the next full hundred, 103 to 200 and 907 to 1000, and the story's
// scene is that number plus 10,001. In a run the hundreds lag one behind the stage: 800 means
// stage 901 comes next, and clearing from 800 ends the run. Hard and Crazy then store a value of
// their own, and Hell goes to Clear instead of Highscore.
TEST(ActionScreenEndings, AClearLeadsOnByModeAndProgress) {
  using enum GameModeKbn;
  const struct {
    GameModeKbn mode;
    int before;
    int after;
    ScreenKbn screenKbn;
    int recordStageKbn;
  } cases[]{
      {Story, 103, 200, ScreenKbn::Event, 10201},
      {Story, 907, 1000, ScreenKbn::Event, 11001},
      {Hard, 700, 800, ScreenKbn::Main, 901},
      {Normal, 800, 900, ScreenKbn::Highscore, 0},
      {Hard, 800, SaveData::ScenarioKbnClearHard, ScreenKbn::Highscore, 0},
      {Crazy, 800, SaveData::ScenarioKbnClearCrazy, ScreenKbn::Highscore, 0},
      {Hell, 800, 900, ScreenKbn::Clear, 0},
      {Hard, 1800, 1900, ScreenKbn::Highscore, 0},  // The last stage alone unlocks nothing.
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Dojo dojo({.mode = test.mode, .door = NoDoor});
    dojo.Save().scenarioKbn = test.before;
    dojo.Defeat();
    const ScreenRequest& exit = dojo.WaitForExit();
    EXPECT_EQ(dojo.Save().scenarioKbn, test.after);
    EXPECT_EQ(exit.screenKbn, test.screenKbn);
    EXPECT_EQ(exit.data->StageKbn, test.recordStageKbn);
  }
}

// Unlike a door, which passes on the power the hero has left, a cleared stage refills power and
// energy. The sums add the gains to the starting offence of 35 and defence of 2.
TEST(ActionScreenEndings, TheNextStageOfARunBeginsStrongerAndRested) {
  Dojo dojo({.mode = GameModeKbn::Easy, .power = 5, .door = NoDoor});
  dojo.Defeat();
  const TransitionData& record = *dojo.WaitForExit().data;
  EXPECT_EQ(record.Power, 100);
  EXPECT_EQ(record.Energy, EnergyMax);
  EXPECT_EQ(dojo.Save().offence, 35 + 9);
  EXPECT_EQ(dojo.Save().defence, 2 + 8);
}

TEST(ActionScreenEndings, AKnockOutUnderTheClearBannerEndsARunOnlyOnItsLastLife) {
  for (const int lives : {0, 1}) {
    // The stage is cleared with the first kill, and meanwhile the second dummy fells the hero.
    Dojo dojo({.mode = GameModeKbn::Easy,
               .power = 1,
               .lives = lives,
               .dummies = {{}, {.place = {300, 430}}},
               .stops = {{ScreenWidth, 1}},
               .door = NoDoor});
    // One attack is now enough, and the stop asks for a single kill, so the stage counts as
    // cleared while the second dummy is still standing.
    dojo.Foe(0).SetPower(1);
    dojo.Hit({AttackKey});
    dojo.WaitUntil([&] { return dojo.Foe(0).GetActionKbn() == EnemyActionKbn::Ko; }, "the knock-out");
    dojo.Foe(1).Strike(AttackDownKbn::Down);
    dojo.WaitUntil([&] { return dojo.Hero().IsLost(); }, "the hero to be lost");
    // Makes sure that the hero fell while the banner was still up; a later fall would test
    // something else.
    ASSERT_EQ(Banner(dojo), ImageStringKbn::Start);

    const ScreenRequest& exit = dojo.WaitForExit();
    EXPECT_EQ(exit.screenKbn, lives > 0 ? ScreenKbn::Main : ScreenKbn::Highscore);
    // Both end at 0: the one life is spent on going on, and without any the run is over.
    EXPECT_EQ(exit.data->LifeCount, 0);
  }
}

// The three lives do not help, since a story knock-out leads to the game over event regardless.
// Half of 7 is rounded down, so 3 is lost.
TEST(ActionScreenEndings, AStoryKnockOutCostsHalfTheStagesMoney) {
  Dojo dojo({.power = 1, .lives = 3});
  dojo.World().status.AddStageSaveMoney(7);
  dojo.Foe().Strike(AttackDownKbn::Normal);
  dojo.Step();
  dojo.Press(Space);  // Too late for the menu.
  const ScreenRequest& exit = dojo.WaitForExit();
  EXPECT_EQ(exit.screenKbn, ScreenKbn::Event);
  EXPECT_EQ(exit.data->Mode, GameOverEvent.script);
  EXPECT_EQ(dojo.Save().money, SaveData::InitMoney - 3);
}

}  // namespace
}  // namespace dolgaran

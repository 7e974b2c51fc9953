/*
 * Drives whole frames through the game and checks fades, the order and filtering of input,
 * progress, the footer and audio. Input set between two steps is taken up by the next one, and the
 * order in which the probe hears it is part of what is checked. Screen() is asked anew each time,
 * because a fade replaces the screen.
 */
#include "frame/probe_screen.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Frame = ProbeTest;

TEST_F(Frame, AFadeTakesThirteenFramesEachWayAndDropsInput) {
  // Pressed before the fade and never let go. It is heard as "down 122" only in the first frame
  // after both fades, 27 frames later.
  game.input.PressKey(KeyCode::Z);
  Screen().FadeOutWhite(ScreenKbn::Highscore, TransitionData::ForScore(1, 2));
  game.Step(12);
  EXPECT_THAT(Screen().Heard(), IsEmpty());
  EXPECT_EQ(game.CurrentScreenKbn(), ScreenKbn::Title);

  game.Step();
  ASSERT_EQ(game.CurrentScreenKbn(), ScreenKbn::Highscore);
  EXPECT_EQ(Screen().request.data->Mode, 2);
  EXPECT_EQ(game.VisibleItems().front().color, Colors::White) << "the view is covered before the first frame";

  // The new screen uncovers itself for 13 frames, and Loop does not run until the frame after
  // them.
  game.Step(13);
  EXPECT_FALSE(Screen().IsFade());
  EXPECT_EQ(Screen().loopCount, 0);
  EXPECT_THAT(Screen().Heard(), IsEmpty());
  game.Step();
  EXPECT_EQ(Screen().loopCount, 1);
  EXPECT_THAT(Screen().Heard(), ElementsAre("down 122"));
}

TEST_F(Frame, TheBackKeyRedirectsAFadeToTheTitle) {
  Screen().FadeOutWhite(ScreenKbn::Map);
  game.Step(10);
  game.PressBack();
  game.Step(13);
  // The game was on the title to begin with, so the kind of screen alone would not show that a
  // change took place.
  EXPECT_TRUE(Screen().IsInitLoop());
  EXPECT_EQ(game.CurrentScreenKbn(), ScreenKbn::Title);
}

TEST_F(Frame, ARestingFingerOutlastsAnotherFingersTap) {
  game.input.BeginTouch(7, {100, 400});
  game.Step();
  // The second finger goes down and up between two steps, yet both are heard, spread over two
  // frames: "begin 600" in the first and "lift 600" in the next. The first finger is heard resting
  // in each of the three.
  game.input.BeginTouch(8, {600, 400});
  game.input.EndTouch(8);
  game.Step(3);
  EXPECT_THAT(Screen().Heard(), ElementsAre("begin 100", "rest 100", "begin 600", "rest 100", "lift 600", "rest 100"));
}

TEST_F(Frame, AFingerWhoseBeginWasMissedIsNotHeardResting) {
  game.JumpTo(ScreenKbn::Map);
  game.input.BeginTouch(1, {100, 100});
  // Thirty frames are more than the thirteen of a fade, so the silence is not merely the fade's.
  game.Step(30);
  EXPECT_THAT(Screen().Heard(), IsEmpty());
}

// Though not a push of the stick, nor a release of the arrow that it holds, while the keyboard holds that arrow too.
TEST_F(Frame, KeysSilenceTheStickAndTheMouseClickButNotTheirRelease) {
  game.input.SetAxes(1, 0);
  game.Step();
  // Pushed from right to left in one step, the stick presses the new arrow (276) before it
  // releases the old one (275).
  game.input.SetAxes(-1, 0);
  game.Step();
  EXPECT_THAT(Screen().Heard(), ElementsAre("down 275", "down 276", "up 275"));

  const int idleBefore = Screen().idleCount;
  game.input.SetAxes(0, 0);
  game.input.PressKey(KeyCode::Z);
  game.input.PressMouse();
  // Z and the mouse button go down in the same step, and the click is never heard, though its
  // release later is. Of the three steps run here, just one counts as idle.
  game.Step();
  game.input.ReleaseKey(KeyCode::Z);
  game.input.ReleaseMouse();
  game.Step(2);
  EXPECT_THAT(Screen().Heard(), ElementsAre("down 122", "up 276", "up 122", "unclick"));
  EXPECT_EQ(Screen().idleCount, idleBefore + 1);

  game.input.SetAxes(1, 0);
  game.Step();
  game.input.PressKey(KeyCode::RightArrow);
  // The second "down 275" is the keyboard's. The stick's push to the left, made in the same step,
  // waits until the key is let go and then comes as "down 276".
  game.input.SetAxes(-1, 0);
  game.Step();
  game.input.ReleaseKey(KeyCode::RightArrow);
  game.Step(2);
  EXPECT_THAT(Screen().Heard(), ElementsAre("down 275", "down 275", "up 275", "down 276"));
}

// As it would be if they came in steps of their own, however many moves and presses a step takes in.
TEST_F(Frame, APointerIsHeardWhereItGoesBeforeItsButtonIs) {
  game.input.MoveMouse({300, 200});
  game.input.PressMouse();
  // This move follows the press within the same step, so the click is heard after "move 300". By
  // the next step the pointer is at 500, and 400 is never heard.
  game.input.MoveMouse({400, 200});
  game.Step();
  game.input.ReleaseMouse();
  game.input.MoveMouse({500, 200});
  game.Step();
  EXPECT_THAT(Screen().Heard(), ElementsAre("move 300", "click", "move 500", "unclick"));
}

TEST_F(Frame, EachEndingUnlocksOnlyTheNextStepAndIsStored) {
  GameProperty& property = game.Property();
  // The order matters, as progress carries over from round to round: 95 unlocks nothing until 94
  // has, and a second 94 unlocks nothing more.
  for (const auto& [scenarioKbn, unlocks] : {std::pair{95, false}, {94, true}, {94, false}, {95, true}, {96, true}}) {
    property.saveData.scenarioKbn = scenarioKbn;
    EXPECT_EQ(Screen().ProgressGameKbn().has_value(), unlocks) << scenarioKbn;
  }
  // Nothing here calls SaveOptionData, so the progress read back must have been stored by
  // ProgressGameKbn itself.
  game.Start();
  EXPECT_EQ(game.Property().optionData.gameProgressKbn, GameProgressKbn::ClearCrazy);
}

TEST_F(Frame, OptionsThatCannotBeWrittenAreToldOfOnTheNextScreen) {
  // The failed save says nothing on the screen where it happens; the message appears after the
  // change to the map.
  game.files.failWrites = true;
  game.Property().SaveOptionData();
  Screen().FadeOutWhite(ScreenKbn::Map);
  game.WaitForText("保存できませんでした");
  EXPECT_EQ(game.CurrentScreenKbn(), ScreenKbn::Map);
  game.TapText("OK");
  game.Step(60);
  EXPECT_FALSE(Screen().IsDialogView());
}

TEST_F(Frame, TheFooterFollowsTheDeviceAndItsSwitches) {
  game.device.SetClock({.hour = 9, .minute = 5});
  game.device.batteryLevel = 29;
  game.Step(60);
  EXPECT_THAT(game.VisibleTexts(), ElementsAre("9:05", "29%"));
  EXPECT_THAT(game.VisibleItems(), testing::Contains(testing::AllOf(testing::Field(&DrawItem::color, Colors::Yellow),
                                                                    testing::Field(&DrawItem::size, Point{8, 14}))));
  // A device without a battery level shows dashes, while the switched-off clock leaves no text at
  // all.
  game.device.batteryLevel.reset();
  game.Property().optionData.timeView = ViewSwitch::Off;
  game.Step(60);
  EXPECT_THAT(game.VisibleTexts(), ElementsAre("---%"));
}

TEST_F(Frame, MusicGoesOnFadesAndAlwaysRestartsAtTheSetVolume) {
  AudioManager& audio = game.Property().audio;
  audio.StartFadeOutBGM();
  game.Step(5);
  audio.PlayBGM(BgmKbn::Stage5);
  // Asking for the tune that already plays does not start it again, hence one start. The first
  // request also ends the fade, so the volume is back at 0.36.
  audio.PlayBGM(BgmKbn::Stage5);
  game.Step(5);
  EXPECT_EQ(game.audio.musicStarts, 1);
  EXPECT_FLOAT_EQ(game.audio.musicVolume, 0.36F);

  audio.StartFadeOutBGM();
  game.Step(20);
  // The figure agrees with a loss of a twentieth per frame: 0.36 times 0.95 to the twentieth power
  // is about 0.129.
  EXPECT_NEAR(game.audio.musicVolume, 0.129, 0.001);

  audio.PlayBGM(BgmKbn::Stage5, BgmKbn::Shop);
  EXPECT_FALSE(game.audio.musicLoops);
  // An empty name stands for a tune that has run out. Stage5 was started without looping, so the
  // next step goes on to Shop, which loops.
  game.audio.music.clear();
  game.Step();
  EXPECT_EQ(game.audio.music, "Audio/shop");
  EXPECT_TRUE(game.audio.musicLoops);
}

TEST_F(Frame, OnlyTheMostImportantSoundOfAFrameIsHeard) {
  AudioManager& audio = game.Property().audio;
  // Three sounds wait and only Shock is played, though it was neither the first nor the last to be
  // set.
  for (const SeKbn sound : {SeKbn::Hit, SeKbn::Shock, SeKbn::SSHit}) audio.SetPlaySound(sound);
  audio.PlaySound();
  audio.SetPlaySound(SeKbn::Shock);
  // Select is heard in place of the waiting Shock, and the PlaySound after it finds nothing left
  // to play.
  audio.PlaySound(SeKbn::Select);
  audio.PlaySound();
  EXPECT_THAT(game.audio.sounds, ElementsAre("Audio/sound/shock", "Audio/sound/soundselect"));
}

}  // namespace
}  // namespace dolgaran

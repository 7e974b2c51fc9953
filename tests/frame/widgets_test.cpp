/*
 * Checks the controls laid over a screen: hit areas, buttons, dialogs, the text field and the
 * on-screen pad. Dialog tests set the dialog up on the probe screen, open it, then count frames or
 * press keys, and read from Heard what got through to the listener. The pad tests call the manager
 * directly and gather its callbacks as text.
 */
#include "frame/probe_screen.h"
#include "frame/utility.h"
#include "frame/widgets/virtual_cross_key_manager.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = ProbeTest;

TEST(HitJudgement, EdgesCountAndANegativeBoxHitsByItsCorner) {
  constexpr Rect Body{0, 0, 10, 10};
  EXPECT_TRUE(Utility::HitJudgement(Body, {10, 10, 5, 5}));
  EXPECT_FALSE(Utility::HitJudgement(Body, {11, 0, 5, 5}));
  // A negative width is not turned round. The box counts as hit because its own corner at x 5 lies
  // in Body; from x 15 the same box would cross Body, yet it misses.
  EXPECT_TRUE(Utility::HitJudgement({5, 5, -20, 2}, Body));
  EXPECT_FALSE(Utility::HitJudgement({15, 5, -20, 2}, Body));
}

TEST_F(Widgets, AButtonFiresOnlyWhenPressedAndReleasedInside) {
  SpriteButton button({.position = {706, 12}, .kbn = ButtonKbn::Small}, Screen().mainCanvas, game.Property());
  EXPECT_FALSE(button.ButtonRelease({710, 20}));
  // The touch area reaches a little beyond the position: x 703 hits although the button stands at
  // 706, and 701 misses. On the right 798 is still inside and 799 is not.
  EXPECT_FALSE(button.ButtonTouch({701, 30}));
  EXPECT_TRUE(button.ButtonTouch({703, 10}));
  EXPECT_FALSE(button.ButtonRelease({799, 30}));
  EXPECT_TRUE(button.ButtonTouch({710, 20}));
  EXPECT_TRUE(button.ButtonRelease({798, 30}));
  button.SetDisable();
  EXPECT_FALSE(button.ButtonTouch({710, 20}));
}

TEST_F(Widgets, ADialogOpensInEightFramesThenClosesAndReopensInNine) {
  const auto framesToOpen = [this] {
    Screen().OpenDialog();
    return game.WaitUntil([this] { return game.ShowsText("CANCEL"); }, "the dialog");
  };
  Screen().InitDrawTitleReturnDialog();
  EXPECT_EQ(framesToOpen(), 8);
  game.Press(KeyCode::Return);  // On CANCEL; the closing starts in the second of its three frames.
  EXPECT_EQ(2 + game.WaitUntil([this] { return !Screen().IsDialogView(); }, "its closing"), 9);
  EXPECT_EQ(framesToOpen(), 9);

  game.Hold({KeyCode::LeftArrow}, 31);
  game.Press(KeyCode::Space);
  // First call of Heard in this test, so it also shows that CANCEL told the listener nothing. The
  // text after "ok" is empty, as this dialog has no input field.
  EXPECT_THAT(Screen().Heard(), ElementsAre("ok "));
  EXPECT_TRUE(Screen().IsDialogView()) << "closing is left to the listener";
}

TEST_F(Widgets, ADialogLiesAboveLaterContentAndOutlastsTheKeyThatOpenedIt) {
  Screen().InitDrawTitleReturnDialog();
  // Drawn after the dialog was set up, yet listed first, so it lies beneath.
  Utility::DrawText("a menu", 20, {400, 240}, Screen().mainCanvas);
  game.input.PressKey(KeyCode::Escape);
  game.Step();
  // Escape is still held when the dialog opens. Neither holding nor releasing it closes the
  // dialog; that takes a fresh press.
  Screen().OpenDialog();
  game.Step(20);
  game.input.ReleaseKey(KeyCode::Escape);
  game.Step(20);
  EXPECT_TRUE(game.ShowsText("CANCEL"));
  EXPECT_EQ(game.VisibleTexts().front(), "a menu");

  game.Press(KeyCode::Escape);
  EXPECT_FALSE(game.ShowsText("CANCEL"));
}

TEST_F(Widgets, ATextFieldKeepsTheKeysUntilTypingIsDone) {
  Screen().InitDrawInputFieldDialog("天丼");
  Screen().OpenDialog();
  game.WaitForText("天丼");
  // Takes away the second character, so typing two more leaves 天太郎.
  game.input.Backspace();
  game.Type("太郎");
  for (const KeyCode key : {KeyCode::Space, KeyCode::Escape}) game.Press(key);
  EXPECT_THAT(Screen().Heard(), IsEmpty());

  // The Return that ends typing is held across its end and must not also press OK: "done" is
  // heard, and no "ok".
  game.input.PressKey(KeyCode::Return);
  game.FinishTyping();
  game.input.ReleaseKey(KeyCode::Return);
  game.Step(2);
  EXPECT_THAT(Screen().Heard(), ElementsAre("done 天太郎"));
  EXPECT_FALSE(game.device.isTextInputOn);

  game.Press(KeyCode::Tab);
  EXPECT_TRUE(game.device.isTextInputOn);
  game.ClickText("OK");
  EXPECT_THAT(Screen().Heard(), ElementsAre("ok 天太郎"));
}

class Pad : public ProbeTest, public IVirtualCrossKey {
 protected:
  // The base has already started the game here, so Screen() and its canvas exist.
  Pad() { pad.InitDraw(Screen().mainCanvas, game.Property()); }

  // Sideways comes first, then up or down, with y growing downwards: {1, -1} is "R^".
  static std::string Name(CrossKeyDirection direction) {
    return std::string(direction.x == 0  ? ""
                       : direction.x > 0 ? "R"
                                         : "L") +
           (direction.y == 0  ? ""
            : direction.y > 0 ? "v"
                              : "^");
  }
  static char Name(VirtualButtonKbn button) { return "ABCD"[static_cast<int>(button)]; }

  void CrossKeyPress(CrossKeyDirection direction) override { pressed += Name(direction); }
  void CrossKeyRelease(CrossKeyDirection direction) override { released += Name(direction) + " "; }
  void ActionButtonKeyPress(VirtualButtonKbn button) override { pressed += Name(button); }
  void ActionButtonKeyRelease(VirtualButtonKbn button) override { released += Name(button); }

  VirtualCrossKeyManager pad{*this};
  std::string pressed;
  std::string released;
};

TEST_F(Pad, ATouchIsJudgedByItsBearing) {
  // Offsets run from the centre of the cross, {114, 375}, and 180 is the farthest that counts: x
  // 294 hits, 295 misses. A diagonal needs the lesser offset to be at least half the greater, so
  // 36 and 18 give "R^" while 36 and 17 give "R". Among the buttons, the border between D and C
  // lies a little under 45 degrees: 100 right and 87 up is D, 88 up is C.
  const std::pair<Point, std::string> cases[] = {
      {{114, 376}, ""},  {{294, 375}, "R"},  {{295, 375}, ""},  {{114, 195}, "^"},  {{114, 194}, ""},
      {{120, 376}, "R"}, {{150, 357}, "R^"}, {{150, 358}, "R"}, {{164, 475}, "Rv"}, {{164, 476}, "v"},
      {{60, 420}, "Lv"}, {{683, 373}, ""},   {{600, 373}, "A"}, {{683, 553}, "B"},  {{864, 373}, ""},
      {{783, 286}, "D"}, {{783, 285}, "C"},
  };
  for (const auto& [touch, expected] : cases) {
    pressed.clear();
    pad.TouchPressCrossKey(touch);
    // Both halves get every touch, so an expected single name also shows that the other half
    // ignored it.
    pad.TouchPressActionButton(touch);
    EXPECT_EQ(pressed, expected) << touch.x << ", " << touch.y;
  }
}

TEST_F(Pad, LiftingAFingerThatSlidAcrossReleasesEveryArrow) {
  for (const Point touch : {Point{200, 375}, Point{114, 300}, Point{20, 375}}) pad.TouchPressCrossKey(touch);
  EXPECT_TRUE(pad.TouchReleaseCrossKey());
  // The slide pressed right, up and left. One direction cannot hold both right and left, so the
  // release comes in two calls, "R^" and then "L".
  EXPECT_EQ(released, "R^ L ");
  EXPECT_FALSE(pad.TouchReleaseCrossKey());
}

}  // namespace
}  // namespace dolgaran

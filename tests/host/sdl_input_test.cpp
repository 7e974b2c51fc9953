#include "host/sdl/sdl_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Last, for the macros that it defines.
#include <SDL_syswm.h>

namespace dolgaran {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum TouchPhase;

// Everything goes through SDL's own event queue. The window is 1000 x 480 points of two pixels each.
class SdlInputTest : public testing::Test {
 protected:
  SdlInputTest() {
    SDL_StopTextInput();
    input.SetWindow(Letterbox(2000, 960), 2);
  }

  InputSnapshot Step() {
    for (SDL_Event event; SDL_PollEvent(&event);) input.Accept(event);
    return input.TakeSnapshot();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Key(Uint32 type, SDL_Keycode key) { Push({.key = {.type = type, .keysym = {.sym = key}}}); }
  static void Finger(Uint32 type, int id, float x) {
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}});
  }
  static void Mouse(Uint32 type, int x, Uint32 device = 0) {
    Push({.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = 100}});
  }
  static void Text(Uint32 type, const char* text) {
    SDL_Event event{.type = type};
    SDL_strlcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text, sizeof event.text.text);
    Push(event);
  }
  static void LoseFocus() { Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}); }

  // A change of a key as SDL passes it on: the window system's message of it, the window system's own or one that
  // another program sent, and then SDL's event, stamped as SDL took it in.
  static constexpr bool Sent = true;
  void ChangeKey(Uint32 type, Uint32 sdlTime, unsigned long xTime, bool sent = false, SDL_Keycode key = SDLK_z) {
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.xkey = {
        .type = type == SDL_KEYDOWN ? KeyPress : KeyRelease, .send_event = sent, .time = xTime};
    input.Accept({.syswm = {.type = SDL_SYSWMEVENT, .timestamp = sdlTime, .msg = &message}});
    input.Accept({.key = {.type = type, .timestamp = sdlTime, .keysym = {.sym = key}}});
  }
  // As SDL tells it when the window loses the keyboard with Z held: the window system's message, SDL's own release of
  // Z, and then the loss.
  void LoseFocus(Uint32 sdlTime) {
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.xfocus = {.type = FocusOut};
    input.Accept({.syswm = {.type = SDL_SYSWMEVENT, .timestamp = sdlTime, .msg = &message}});
    input.Accept({.key = {.type = SDL_KEYUP, .timestamp = sdlTime, .keysym = {.sym = SDLK_z}}});
    input.Accept({.window = {.type = SDL_WINDOWEVENT, .timestamp = sdlTime, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  }
  // At play speed, SDL takes a change in some milliseconds after X saw it; X has been up for some minutes.
  void TapAtPlaySpeed() {
    ChangeKey(SDL_KEYDOWN, 1'000, 500'000);
    ChangeKey(SDL_KEYUP, 1'018, 500'015);
    EXPECT_EQ(HeldSteps(), 1);
  }
  // The steps that hold Z and do not yet let go of it, until one does.
  int HeldSteps() {
    int steps = 0;
    for (int step = 0; step < 60; ++step) {
      const InputSnapshot snapshot = input.TakeSnapshot();
      steps += snapshot.heldKeys.Contains(KeyCode::Z) && !snapshot.releasedKeys.Contains(KeyCode::Z);
      if (snapshot.releasedKeys.Contains(KeyCode::Z)) break;
    }
    return steps;
  }

  bool hinted = SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Subsystem video{SDL_INIT_VIDEO};
  SdlInput input;

  ~SdlInputTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST_F(SdlInputTest, AKeyIsHeldUntilItsOneReleaseHoweverShortThePress) {
  Key(SDL_KEYDOWN, SDLK_z);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYUP, SDLK_ESCAPE);
  InputSnapshot snapshot = Step();
  EXPECT_TRUE(snapshot.heldKeys.Contains(KeyCode::Escape) && snapshot.releasedKeys.Contains(KeyCode::Escape));
  EXPECT_FALSE(snapshot.backKey);

  snapshot = Step();
  EXPECT_TRUE(snapshot.heldKeys.Contains(KeyCode::Z) && !snapshot.heldKeys.Contains(KeyCode::Escape));
  EXPECT_TRUE(snapshot.releasedKeys.IsEmpty());

  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  LoseFocus();
  snapshot = Step();
  EXPECT_TRUE(snapshot.heldKeys.IsEmpty() && snapshot.releasedKeys.Contains(KeyCode::Z) && snapshot.backKey);
}

// SDL stamps an event when it takes it in, so after a stall every event made meanwhile comes with one stamp, and the
// next as it comes: those stamps say nothing of when a key changed. The presses that piled up come out in turn, and the
// last is held from its step until its release comes.
TEST_F(SdlInputTest, AKeyPressedDuringAStallIsHeldUntilItsReleaseComesWhateverItsStamps) {
  const auto accept = [this](Uint32 type, Uint32 milliseconds) {
    input.Accept({.key = {.type = type, .timestamp = milliseconds, .keysym = {.sym = SDLK_z}}});
  };
  accept(SDL_KEYDOWN, 1000);
  accept(SDL_KEYUP, 1000);
  accept(SDL_KEYDOWN, 1000);
  EXPECT_TRUE(input.TakeSnapshot().releasedKeys.Contains(KeyCode::Z));
  EXPECT_FALSE(input.TakeSnapshot().heldKeys.Contains(KeyCode::Z));
  EXPECT_TRUE(input.TakeSnapshot().heldKeys.Contains(KeyCode::Z));
  accept(SDL_KEYUP, 1100);
  EXPECT_TRUE(input.TakeSnapshot().releasedKeys.Contains(KeyCode::Z));
}

// X tells when each key changed, by a clock of its own, in a message that SDL passes on just before its event of the
// change. A key held for a tenth of a second during a stall, whose press and release SDL takes in at one moment, is
// then held that long; so is one whose events lag by the stall's length, by X's clock as by SDL's.
TEST_F(SdlInputTest, AKeyHeldWhollyDuringAStallIsHeldAsLongAsTheWindowSystemTells) {
  TapAtPlaySpeed();
  // A stall of half a second, in which Z was held for a tenth of one.
  ChangeKey(SDL_KEYDOWN, 1'700, 500'100);
  ChangeKey(SDL_KEYUP, 1'700, 500'200);
  EXPECT_EQ(HeldSteps(), 6);
  // Held for longer than the game may wait, in a stall two seconds later: the hold is cut short.
  for (int step = 0; step < 60; ++step) input.TakeSnapshot();
  ChangeKey(SDL_KEYDOWN, 4'000, 501'000);
  ChangeKey(SDL_KEYUP, 4'000, 503'000);
  EXPECT_EQ(HeldSteps(), 15);
}

// When the window loses the keyboard, SDL lets go of the keys held with events of its own, stamped as it takes in the
// loss, which after a stall is the stall's end. The window system tells no time for those: the key held through the
// stall is let go of at once, however long the stall.
TEST_F(SdlInputTest, AKeyLetGoOfAsTheWindowLosesTheKeyboardIsATapAtMost) {
  TapAtPlaySpeed();
  // Z goes down 0.3 s into a stall of 5 s, and the keyboard goes elsewhere 0.3 s later.
  ChangeKey(SDL_KEYDOWN, 6'100, 500'400);
  LoseFocus(6'100);
  EXPECT_LE(HeldSteps(), 1);
}

// Another program can send a window key changes with whatever times it likes: those times count for nothing, nor do
// they move the clock by which later keys are timed.
TEST_F(SdlInputTest, ATimeThatAnotherProgramSendsCountsForNothing) {
  TapAtPlaySpeed();
  // A release sent with time 0, in a stall of 5 s.
  ChangeKey(SDL_KEYDOWN, 6'100, 500'400);
  ChangeKey(SDL_KEYUP, 6'100, 0, Sent);
  EXPECT_LE(HeldSteps(), 1);
  // With no stall, a press sent stamped 20 s back, and its release stamped now.
  ChangeKey(SDL_KEYDOWN, 7'000, 481'300, Sent);
  ChangeKey(SDL_KEYUP, 7'001, 501'300, Sent);
  EXPECT_LE(HeldSteps(), 1);
}

TEST_F(SdlInputTest, ATimeThatAnotherProgramSendsMovesNoClock) {
  TapAtPlaySpeed();
  // A key that the game does not use, stamped 50 s ahead; and then the keyboard goes elsewhere in a stall of half a
  // second, with Z held.
  ChangeKey(SDL_KEYDOWN, 2'000, 551'000, Sent, SDLK_F5);
  ChangeKey(SDL_KEYUP, 2'001, 551'000, Sent, SDLK_F5);
  ChangeKey(SDL_KEYDOWN, 3'000, 501'500);
  LoseFocus(3'000);
  EXPECT_LE(HeldSteps(), 1);
}

TEST_F(SdlInputTest, TouchesGoThroughTheirPhasesInViewCoordinatesAndAreNeverAlsoClicks) {
  Finger(SDL_FINGERDOWN, 7, 0.5F);
  Mouse(SDL_MOUSEBUTTONDOWN, 500, SDL_TOUCH_MOUSEID);
  const InputSnapshot first = Step();
  EXPECT_THAT(first.touches, ElementsAre(FieldsAre(7, Began, Point{400, 240})));
  EXPECT_FALSE(first.mouse.pressed);

  Finger(SDL_FINGERDOWN, 8, 0.25F);
  Finger(SDL_FINGERUP, 8, 0.25F);
  EXPECT_THAT(Step().touches,
              ElementsAre(FieldsAre(7, Stationary, Point{400, 240}), FieldsAre(8, Began, Point{150, 240})));

  Finger(SDL_FINGERMOTION, 7, 0.75F);
  EXPECT_THAT(Step().touches, ElementsAre(FieldsAre(7, Moved, Point{650, 240}), FieldsAre(8, Ended, Point{150, 240})));

  LoseFocus();
  EXPECT_THAT(Step().touches, ElementsAre(FieldsAre(7, Canceled, Point{650, 240})));
  EXPECT_THAT(Step().touches, IsEmpty());
}

TEST_F(SdlInputTest, AQuickClickIsPressedWhereItBeganAndReleasedInTheNextStep) {
  Mouse(SDL_MOUSEBUTTONDOWN, 300);
  Mouse(SDL_MOUSEBUTTONUP, 350);
  EXPECT_THAT(Step().mouse, FieldsAre(Point{200, 100}, true, true, false));
  EXPECT_THAT(Step().mouse, FieldsAre(Point{250, 100}, false, false, true));
  EXPECT_THAT(Step().mouse, FieldsAre(Point{250, 100}, false, false, false));
}

TEST_F(SdlInputTest, ReturnMeansDoneOnlyOutsideAConversionAndPressesNoButton) {
  SDL_StartTextInput();
  Text(SDL_TEXTEDITING, "なまえ");
  Key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_THAT(Step().text, FieldsAre("", "なまえ", 0, false));

  Text(SDL_TEXTINPUT, "名前");
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  EXPECT_THAT(Step().text, FieldsAre("名", "", 0, false));

  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Key(SDL_KEYDOWN, SDLK_RETURN);
  Key(SDL_KEYUP, SDLK_RETURN);
  const InputSnapshot snapshot = Step();
  EXPECT_THAT(snapshot.text, FieldsAre("", "", 1, true));
  EXPECT_TRUE((snapshot.heldKeys | snapshot.releasedKeys).IsEmpty());
}

TEST_F(SdlInputTest, AGamepadWorksFromWhenItIsPluggedInAndLetsGoWhenItIsPulledOut) {
  Step();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  Step();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  const auto axes = [&] {
    const InputSnapshot snapshot = Step();
    return std::pair(snapshot.horizontalAxis, snapshot.verticalAxis);
  };

  const std::tuple<Sint16, Sint16, std::pair<int, int>> tilts[] = {
      {32767, 6000, {1, 0}}, {5000, -5000, {0, 0}}, {-18000, -18000, {-1, 1}}, {0, 32767, {0, -1}}, {0, 0, {0, 0}}};
  for (const auto& [x, y, expected] : tilts) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, y);
    EXPECT_EQ(axes(), expected) << x << ", " << y;
  }

  for (const int button :
       {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_X}) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
  }
  EXPECT_EQ(axes(), std::pair(1, -1));
  EXPECT_TRUE(Step().heldKeys.Contains(JoystickButton(2)));

  SDL_JoystickDetachVirtual(index);
  EXPECT_TRUE(Step().releasedKeys.Contains(JoystickButton(2)));
  EXPECT_EQ(axes(), std::pair(0, 0));
}

}  // namespace
}  // namespace dolgaran

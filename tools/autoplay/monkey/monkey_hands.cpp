/*
 * Turns random draws into touches, mouse moves, keys, stick pushes and typing, and steps the game
 * by one frame for each call of Play. A gesture acts at once and leaves its later parts, such as a
 * release, in a queue sorted by frame, so that several can overlap. Keys reach the game as one set
 * per frame, made up from a special move being entered or else from the held keys and the bot's.
 * LetGo empties all of this, so that other code can take over the input.
 */
#include "autoplay/monkey/monkey_hands.h"

#include <array>
#include <utility>

#include "autoplay/command_keys.h"
#include "support/mutation.h"

namespace dolgaran::autoplay {
namespace {

constexpr int FramesPerMood = 150;
constexpr int FingerCount = 4;

}  // namespace

void MonkeyHands::Play() {
  // The bot is built for one fight screen, so it is dropped when a screen starts up, and
  // DecideKeys makes a new one when it is next needed.
  if (game.Game().GetScreen().IsInitLoop()) bot.reset();
  if (OneIn(FramesPerMood, dice)) ChangeMood();
  // Comes before the queue is worked off, so that a follow-up with a duration of 0 still runs in
  // this frame. The keys are decided last and include what both have changed.
  if (OneIn(framesPerGesture, dice)) MakeGesture();
  while (!pending.empty() && pending.begin()->first <= game.Frame()) pending.extract(pending.begin()).mapped()();
  game.SetKeys(DecideKeys());
  game.Step();
}

void MonkeyHands::LetGo() {
  // The queue holds the releases of whatever is pressed. Once they are dropped, ReleaseAll has to
  // let go instead.
  pending.clear();
  command.clear();
  heldKeys = {};
  bot.reset();
  game.input.ReleaseAll();
  game.WaitForInputToComeOut();
}

void MonkeyHands::TapOnward() {
  game.input.Backspace();  // The name screen keeps whoever has a forbidden name.
  std::vector<std::string> texts = game.VisibleTexts();
  // Half the taps close what is open, or a shop full of buy buttons would keep reopening its notices.
  if (OneIn(2, dice)) {
    // If neither text is on view, the full list stays in use.
    std::vector<std::string> wayOut = texts;
    std::erase_if(wayOut, [](const std::string& text) { return text != "OK" && text != "戻る"; });
    if (!wayOut.empty()) texts = std::move(wayOut);
  }
  // The question about going back to the title is always answered with CANCEL, and the Title
  // button itself is replaced by the middle of the screen. That is also where the tap goes if
  // there is no text, which moves on a scene without buttons.
  const std::string text = game.ShowsText("タイトルへ戻ります") ? "CANCEL" : texts.empty() ? "" : AnyOf(texts, dice);
  game.Tap(text == "Title" || text.empty() ? Point{ScreenWidth / 2, ScreenHeight / 2} : game.FindText(text).value());
}

// From frantic, where gestures pile up within a frame or two, to calm enough for a panel to open between them.
void MonkeyHands::ChangeMood() {
  framesPerGesture = AnyOf(std::array{1, 3, 6, 6, 12, 12, 30}, dice);
  // The bot has a part in two moods out of three.
  isBotPlaying = !OneIn(3, dice);
}

void MonkeyHands::MakeGesture() {
  // The first number is the weight in menus, the second in a fight. They add up to 314 and 398, so
  // a touch makes up 100/314 of the gestures in a menu. EnterCommand must keep its 0 in menus,
  // because it uses the running fight without checking that there is one.
  static constexpr Gesture Gestures[] = {
      {&MonkeyHands::Touch, 100, 40},      {&MonkeyHands::Click, 50, 15},      {&MonkeyHands::Hover, 15, 5},
      {&MonkeyHands::PressArrow, 60, 100}, {&MonkeyHands::PressDecide, 25, 1}, {&MonkeyHands::PressAction, 15, 150},
      {&MonkeyHands::PressMenu, 3, 2},     {&MonkeyHands::PressAnyKey, 10, 3}, {&MonkeyHands::PushStick, 15, 20},
      {&MonkeyHands::EnterCommand, 0, 60}, {&MonkeyHands::Type, 20, 1},        {&MonkeyHands::Interrupt, 1, 1},
  };
  const auto odds = FindRunningFight() ? &Gesture::oddsInFight : &Gesture::oddsInMenu;
  int total = 0;
  for (const Gesture& gesture : Gestures) total += gesture.*odds;
  // In a menu a draw of 120 passes Touch, which leaves 20, and falls below zero at Click, which is
  // made. A weight of 0 can't bring the draw below zero, so its gesture is not chosen.
  int draw = dice.Random(0, total);
  for (const Gesture& gesture : Gestures) {
    draw -= gesture.*odds;
    if (draw < 0) return (this->*gesture.make)();
  }
}

KeySet MonkeyHands::DecideKeys() {
  // A special move is entered one key set per frame. Held keys and the bot are left out meanwhile,
  // as they would spoil the sequence.
  if (!command.empty()) {
    const KeySet keys = command.front();
    command.pop_front();
    return keys;
  }
  const ScreenMain* screen = FindRunningFight();
  if (!screen || !isBotPlaying) return heldKeys;
  if (!bot) bot.emplace(*screen);
  return heldKeys | bot->Decide();
}

ScreenMain* MonkeyHands::FindRunningFight() {
  // The kind of screen must be checked before CurrentScreen is asked for a ScreenMain. The result
  // is also null during a fade, in the pause menu and in a dialog.
  if (game.CurrentScreenKbn() != ScreenKbn::Main || !game.TakesInput()) return nullptr;
  ScreenMain& screen = game.CurrentScreen<ScreenMain>();
  return screen.IsMenuOpen() || screen.IsDialogView() ? nullptr : &screen;
}

// Some are over within the frame.
int MonkeyHands::AnyDuration() { return dice.Random(0, OneIn(8, dice) ? 70 : 6); }

// A window may be larger than the view.
Point MonkeyHands::AnyPlace() {
  constexpr int Margin = 40;
  // Both draws stand in braces, which keeps them in order, horizontal first.
  return {dice.Random(-Margin, ScreenWidth + Margin), dice.Random(-Margin, ScreenHeight + Margin)};
}

// Mostly a place on a button, or on an icon of the pause menu.
Point MonkeyHands::AnyTarget() {
  const ImageLoader& image = game.Property().image;
  std::vector<DrawItem> items = game.VisibleItems();
  std::erase_if(items, [&image](const DrawItem& item) {
    constexpr float TopRow = 20;  // Title and Menu, which would else break up every fight.
    const bool isIcon = std::ranges::count(image.item, item.texture) > 0;
    return item.position.y < TopRow || (item.texture != image.button && !isIcon);
  });
  // Checking for an empty list first matters, as AnyOf below needs something to choose from.
  if (items.empty() || OneIn(4, dice)) return AnyPlace();

  const DrawItem& item = AnyOf(items, dice);
  const Box box = item.Place(item.size);
  return {dice.Random(static_cast<int>(box.left), static_cast<int>(box.right)),
          dice.Random(static_cast<int>(box.top), static_cast<int>(box.bottom))};
}

// A key held twice over is let go of when the first of the two durations ends.
void MonkeyHands::Hold(KeyCode key) {
  game.input.PressKey(key);
  heldKeys.Add(key);
  After(AnyDuration(), [this, key] { heldKeys.Remove(key); });
}

void MonkeyHands::Touch() {
  const int finger = nextFingerId++ % FingerCount;
  const int duration = AnyDuration();
  // The finger numbers go round from 0 to 3, so the fifth touch takes finger 0 again, and whatever
  // it was still doing has to end first.
  game.input.EndTouch(finger);
  game.input.BeginTouch(finger, AnyTarget());
  while (OneIn(4, dice)) After(dice.Random(0, duration), [this, finger] { game.input.MoveTouch(finger, AnyTarget()); });
  const TouchPhase ending = OneIn(12, dice) ? TouchPhase::Canceled : TouchPhase::Ended;
  // Queued after the moves: entries for the same frame run in the order in which they were added,
  // so the end comes last.
  After(duration, [this, finger, ending] { game.input.EndTouch(finger, ending); });
}

void MonkeyHands::Click() {
  Hover();
  game.input.PressMouse();
  After(AnyDuration(), [this] { game.input.ReleaseMouse(); });
}

void MonkeyHands::Hover() { game.input.MoveMouse(AnyTarget()); }

void MonkeyHands::PressArrow() {
  using enum KeyCode;
  Hold(AnyOf(std::array{UpArrow, DownArrow, RightArrow, LeftArrow}, dice));
}

void MonkeyHands::PressDecide() { Hold(OneIn(4, dice) ? KeyCode::Space : KeyCode::Return); }

void MonkeyHands::PressAction() {
  using enum BindingKbn;
  // Attack has four places in eight, Jump two, Skill and Item one each.
  const BindingKbn binding = AnyOf(std::array{Attack, Attack, Attack, Attack, Jump, Jump, Skill, Item}, dice);
  const KeyBindings& bindings = game.Property().optionData.keys;
  Hold(OneIn(2, dice) ? bindings.KeyboardKey(binding) : bindings.GamepadKey(binding));
}

void MonkeyHands::PressMenu() { Hold(game.Property().optionData.keys.GamepadKey(BindingKbn::Menu)); }

void MonkeyHands::PressAnyKey() { Hold(AnyOf(AvailabilityKeyList, dice)); }

void MonkeyHands::PushStick() {
  // Drawn on its own line, since two draws among the arguments of one call could come in either
  // order and make a seed play differently from one compiler to another.
  const int horizontal = dice.Random(-1, 2);
  game.input.SetAxes(horizontal, dice.Random(-1, 2));
  After(AnyDuration(), [this] { game.input.SetAxes(0, 0); });
}

void MonkeyHands::EnterCommand() {
  // A move that is already being entered is not cut short by another.
  if (!command.empty()) return;
  const MyCharacter& hero = FindRunningFight()->GetCharacterManager().GetFight().myChara;
  const SpecialMove& move = hero.GetSpecialMoves()[AnyOf(StyleSkills(hero.GetStyleKbn()), dice)];
  const auto frames = CommandKeys(OneIn(2, dice) ? move.command : move.otherCommand, game.Property().optionData.keys);
  command.assign(frames.begin(), frames.end());
}

void MonkeyHands::Type() {
  const char* text =
      AnyOf(std::array{"a", " ", "@", ",", "天", "😀", "\t", "\xE3\x81", "寿限無寿限無五劫の擦り切れ"}, dice);
  // Of the eight draws three erase and three type, so the text does not simply keep growing. One
  // finishes the entry, and one shows a composition that is cleared again later.
  switch (dice.Random(0, 8)) {
    case 0: return game.input.FinishTyping();
    case 1: game.input.Compose(text); return After(AnyDuration(), [this] { game.input.Compose(""); });
    case 2:
    case 3:
    case 4: return game.input.Backspace();
    default: return game.input.Type(text);
  }
}

// The back key, or the window losing its focus.
void MonkeyHands::Interrupt() {
  if (OneIn(3, dice)) return game.input.PressBackKey();
  // The queue is kept, so the ends of earlier gestures still come, for keys that are already up.
  heldKeys = {};
  game.input.ReleaseAll();
}

}  // namespace dolgaran::autoplay

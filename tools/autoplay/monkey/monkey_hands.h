#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "autoplay/fight_bot.h"
#include "autoplay/playthrough.h"

namespace dolgaran::autoplay {

// Random input on every device at once. Pure chance would seldom hit a button or an enemy, so the gestures are aimed at
// what is on view, and in a fight the bot has the keyboard for part of the time.
class MonkeyHands {
 public:
  MonkeyHands(Playthrough& playthrough, RandomSource& randomSource) : game(playthrough), dice(randomSource) {}

  // Makes one frame's input, and steps the game.
  void Play();
  // Drops every gesture under way, and waits until the game has been told all that the hands did.
  void LetGo();
  // Taps one of the texts on view, but never one that gives a game up. Enough of these get through any menu or scene.
  void TapOnward();

 private:
  struct Gesture {
    void (MonkeyHands::*make)();
    int oddsInMenu;
    int oddsInFight;
  };

  void ChangeMood();
  void MakeGesture();
  KeySet DecideKeys();
  ScreenMain* FindRunningFight();
  void After(int frames, std::function<void()> action) { pending.emplace(game.Frame() + frames, std::move(action)); }
  int AnyDuration();
  Point AnyPlace();
  Point AnyTarget();
  void Hold(KeyCode key);

  void Touch();
  void Click();
  void Hover();
  void PressArrow();
  void PressDecide();
  void PressAction();
  void PressMenu();
  void PressAnyKey();
  void PushStick();
  void EnterCommand();
  void Type();
  void Interrupt();

  Playthrough& game;
  RandomSource& dice;
  std::multimap<int, std::function<void()>> pending;  // The rest of each gesture, by frame.
  KeySet heldKeys;
  std::deque<KeySet> command;
  std::optional<FightBot> bot;
  int nextFingerId = 0;
  int framesPerGesture = 8;
  bool isBotPlaying = true;
};

}  // namespace dolgaran::autoplay

#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "host/input.h"

namespace dolgaran {

// Gathers what happens between two steps into one snapshot, so that nothing shorter than a step is lost. A machine
// feeds it from its events, and a script by hand. Positions are view coordinates.
//
// A snapshot tells at most one press and one release of a key. When the machine is slow to step, as it is when it
// stalls for a moment, presses pile up: a key pressed again after its release within one step waits, and so does every
// key change after it, in the order they came. They come out as the player made them, at play speed: each press in a
// step of its own after a step that tells no key change, in which a menu's key repeat delay runs out, and each release
// no sooner after its press than the player let go, where the machine tells when the changes happened. Keys pressed
// together at play speed still come together.
//
// The waiting is bounded: a change taken in while the next snapshot is the nth is told by the snapshot n + 15 at the
// latest, sixteen steps or about a quarter of a second, whatever times the changes carry. That holds for presses,
// releases and so for the length of holds: a hold that waited is cut short where its release, or a change behind it,
// would come out later than that. A press beyond the bound makes room by dropping the oldest tap that waits before it,
// with its release, and failing that by cutting short the holds before it. The press of a key still held is never
// dropped: a key held through a stall is held once the game steps again. So the bound gives only where more keys are
// pressed and held during a stall than sixteen steps have room for with a quiet step before each press: eight, or
// seven after a change that the step in which the stall ends tells already.
class InputCollector {
 public:
  // When a change happened, by the machine's clock, which counts milliseconds and may wrap round after 2^32 of them:
  // only the time between a key's press and its release counts, and only as far as the bound allows. A script may
  // leave it out, and so must a machine that cannot tell: the key is then held for as long as it takes to tell its
  // press, and no longer.
  using Time = std::chrono::milliseconds;

  void PressKey(KeyCode key, std::optional<Time> at = std::nullopt);
  void ReleaseKey(KeyCode key, std::optional<Time> at = std::nullopt);
  // Presses and releases whichever of those keys it takes to hold just `held` of them.
  void HoldKeys(KeySet held, KeySet among, std::optional<Time> at = std::nullopt);
  void PressBackKey() { next.backKey = true; }
  void SetAxes(int horizontal, int vertical);

  void MoveMouse(Point position) { mousePosition = position; }
  void PressMouse();
  void ReleaseMouse() { mouseDown = false; }

  void BeginTouch(int fingerId, Point position);
  void MoveTouch(int fingerId, Point position);
  void EndTouch(int fingerId, TouchPhase ending = TouchPhase::Ended);

  void Type(std::string_view text);
  void Compose(std::string_view text) { composition = text; }
  bool IsComposing() const { return !composition.empty(); }
  void Backspace();
  void FinishTyping() { next.text.done = true; }

  // Lets go of every key, axis and button, and cancels every touch, at once: a key held is held no longer than it takes
  // to tell its press.
  void ReleaseAll();

  InputSnapshot TakeSnapshot();
  // Whether every change taken in has been told by a snapshot already taken, so that the next one tells only what is
  // still held: no press, release, move, text or back key that came before is still to come. A new pair of hands takes
  // over from the last once this holds.
  bool HasToldEverything() const;

 private:
  struct Finger {
    int id = 0;
    Point position;
    std::optional<Point> reported;  // Where the game last saw it; nothing until its begin has been reported.
    Point start;
    std::optional<TouchPhase> ending;
  };

  struct KeyChange {
    KeyCode key;
    bool down;
    std::optional<Time> at;
    int deadline = 0;  // The last step that may tell it.
  };
  // A key whose press has been told: its release is told no sooner after that step than the player let go, within the
  // bound. That counts for a press that waited, and for one told at once only while its step has yet to be taken: a
  // stall that takes in a press and its release together must not make a tap of a hold.
  struct LateHold {
    KeyCode key;
    std::optional<Time> pressedAt;
    int toldIn;  // The step.
    bool waited;
  };
  // So many steps, from the one that the game takes next when a change comes, may pass before the change is told.
  static constexpr int MostWaitingSteps = 16;

  // Into the next snapshot, unless it must wait for a later one.
  void Take(KeyChange change);
  void Tell(KeyChange change, bool waited);  // Into the next snapshot, now.
  bool CanTellAtOnce(const KeyChange& change) const;
  static int FirstReleaseStep(const KeyChange& release, const LateHold& hold);
  // Tells what may come out in the step that has just begun.
  void TellWaiting();
  // Walks the waiting changes in order with the step, from `from` on, in which each is to be told, until `visit`
  // returns false. A hold that waited lasts as long as the player held it and no later than its deadline, and with
  // `cutHolds` no later than leaves room for the changes after it.
  template <typename Visit>
  void Schedule(int from, bool cutHolds, Visit visit) const;
  // The first and the last of the waiting changes that would come out after their deadlines, if any.
  struct LateChanges {
    std::size_t first;
    std::size_t last;
  };
  std::optional<LateChanges> FindLateChanges(bool cutHolds) const;
  // Drops the oldest of the taps whose presses wait before the change at `before`.
  bool DropOldestTap(std::size_t before);
  Finger* FindFinger(int fingerId);
  void ReportMouse(MouseInput& mouse);
  void ReportTouches(std::vector<TouchInput>& touches);

  InputSnapshot next;               // The presses, releases and text since the last snapshot.
  int step = 0;                     // The number of the next snapshot.
  int lastChangeStep = -2;          // The last step that told a key change,
  int lastWaitedStep = -2;          // and the last that told one that had waited.
  KeySet keysDown;                  // As the snapshots tell.
  KeySet keysPressed;               // As the keyboard and the gamepads tell, with the changes still waiting.
  std::deque<KeyChange> waiting;    // In the order they came.
  std::vector<LateHold> lateHolds;  // Of the keys down, one at most for each.
  int horizontalAxis = 0;
  int verticalAxis = 0;
  // What the last snapshot told of the pointer, the stick and the text that is being converted.
  int toldHorizontalAxis = 0;
  int toldVerticalAxis = 0;
  Point toldMousePosition{-1, -1};
  std::string toldComposition;
  Point mousePosition{-1, -1};
  std::optional<Point> mousePress;
  bool mouseDown = false;
  bool mouseReportedDown = false;
  std::vector<Finger> fingers;
  std::string composition;
};

}  // namespace dolgaran

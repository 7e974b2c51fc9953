#pragma once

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
// key change after it, in the order they came. They come out as taps at play speed would: each press in a step of its
// own, with its releases, and a step that tells none of them between any two, in which a menu's key repeat delay runs
// out. Keys pressed together at play speed still come together.
class InputCollector {
 public:
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Presses and releases whichever of those keys it takes to hold just `held` of them.
  void HoldKeys(KeySet held, KeySet among);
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

  // Lets go of every key, axis and button, and cancels every touch.
  void ReleaseAll();

  InputSnapshot TakeSnapshot();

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
  };
  // So many presses wait at most. One beyond them makes room by dropping the oldest, with its release, so that the
  // presses made last, once the machine steps again, are the ones that count.
  static constexpr int MostWaitingPresses = 16;

  // Into the next snapshot, unless it must wait for a later one.
  void Take(KeyChange change);
  void Tell(KeyChange change);  // Into the next snapshot, now.
  void DropOldestWaitingPress();
  // The waiting releases at the front, the first press, and the releases after it up to the next press.
  void TellWaitingPress();
  Finger* FindFinger(int fingerId);
  void ReportMouse(MouseInput& mouse);
  void ReportTouches(std::vector<TouchInput>& touches);

  InputSnapshot next;             // The presses, releases and text since the last snapshot.
  bool nextChangesKeys = false;   // It tells a press or a release.
  bool nextTellsWaiting = false;  // Some of them had waited.
  bool isGap = false;             // The next snapshot tells no key change: those that come meanwhile wait.
  KeySet keysDown;                // As the snapshots tell.
  KeySet keysPressed;             // As the keyboard and the gamepads tell, with the changes still waiting.
  std::deque<KeyChange> waiting;  // In the order they came.
  KeySet lostPresses;             // Whose releases are lost with them.
  int horizontalAxis = 0;
  int verticalAxis = 0;
  Point mousePosition{-1, -1};
  std::optional<Point> mousePress;
  bool mouseDown = false;
  bool mouseReportedDown = false;
  std::vector<Finger> fingers;
  std::string composition;
};

}  // namespace dolgaran

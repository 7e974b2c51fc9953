#include "host/input_collector.h"

#include <utf8/unchecked.h>

#include <algorithm>
#include <utility>

namespace dolgaran {

namespace {

constexpr int StepsPerSecond = 60;  // As the hosts step the game.

// The whole steps nearest to how long a key was held: what the game would have seen of it at play speed.
int Steps(InputCollector::Time held) {
  return held.count() <= 0 ? 0 : static_cast<int>((held.count() * StepsPerSecond + 500) / 1000);
}

}  // namespace

// No sooner after the step that told the press than the player let go, when both changes tell when they happened.
int InputCollector::FirstReleaseStep(const KeyChange& release, const LateHold& hold) {
  if (!release.at || !hold.pressedAt) return hold.toldIn;
  return hold.toldIn + Steps(*release.at - *hold.pressedAt);
}

void InputCollector::PressKey(KeyCode key, std::optional<Time> at) {
  if (keysPressed.Contains(key)) return;
  keysPressed.Add(key);
  Take({key, true, at});
}

void InputCollector::ReleaseKey(KeyCode key, std::optional<Time> at) {
  if (!keysPressed.Contains(key)) return;
  keysPressed.Remove(key);
  Take({key, false, at});
}

void InputCollector::HoldKeys(KeySet held, KeySet among, std::optional<Time> at) {
  for (const KeyCode key : AvailabilityKeyList) {
    if (among.Contains(key)) held.Contains(key) ? PressKey(key, at) : ReleaseKey(key, at);
  }
}

void InputCollector::Take(KeyChange change) {
  if (waiting.empty() && CanTellAtOnce(change)) return Tell(change, false);
  waiting.push_back(change);
  while (WaitingPressSteps() > MostWaitingSteps) {
    if (!DropOldestTap()) break;  // Every press that waits is of a key still held.
  }
}

// A press straight after one that waited would leave no quiet step between them, and a release may have to wait out
// the hold of a late press.
bool InputCollector::CanTellAtOnce(const KeyChange& change) const {
  if (change.down) return lastWaitedStep < step - 1 && !next.releasedKeys.Contains(change.key);
  const auto hold = std::ranges::find(lateHolds, change.key, &LateHold::key);
  return hold == lateHolds.end() || (!hold->waited && hold->toldIn < step) || FirstReleaseStep(change, *hold) <= step;
}

void InputCollector::Tell(KeyChange change, bool waited) {
  std::erase_if(lateHolds, [&](const LateHold& hold) { return hold.key == change.key; });
  if (change.down) {
    keysDown.Add(change.key);
    next.heldKeys.Add(change.key);
    if (waited || change.at) lateHolds.push_back({change.key, change.at, step, waited});
  } else {
    keysDown.Remove(change.key);
    next.releasedKeys.Add(change.key);
  }
  lastChangeStep = step;
  if (waited) lastWaitedStep = step;
}

void InputCollector::TellWaiting() {
  int due = 0;
  Schedule(step, [&](const KeyChange&, int at) {
    if (at > step) return false;
    ++due;
    return true;
  });
  for (; due > 0; --due) {
    Tell(waiting.front(), true);
    waiting.pop_front();
  }
}

template <typename Visit>
void InputCollector::Schedule(int from, Visit visit) const {
  std::vector<LateHold> holds = lateHolds;  // And those of the presses walked past.
  int last = lastChangeStep;
  int at = from;
  for (const KeyChange& change : waiting) {
    const auto hold = std::ranges::find(holds, change.key, &LateHold::key);
    if (change.down) {
      at = std::max(at, last + 2);  // After a step that tells no change.
      if (hold != holds.end()) holds.erase(hold);
      holds.push_back({change.key, change.at, at, true});
    } else if (hold != holds.end()) {
      at = std::max(at, FirstReleaseStep(change, *hold));  // In the step of its press at the soonest.
    }
    last = at;
    if (!visit(change, at)) return;
  }
}

// From the first press that the game has yet to take, which may be one told into the next snapshot: in a stall that is
// as late as the rest.
int InputCollector::WaitingPressSteps() const {
  std::optional<int> first;
  if (!next.heldKeys.IsEmpty()) first = step;
  int last = step;
  Schedule(step + 1, [&](const KeyChange& change, int at) {
    if (change.down) {
      first = first.value_or(at);
      last = at;
    }
    return true;
  });
  return first ? last - *first + 2 : 0;
}

bool InputCollector::DropOldestTap() {
  for (auto press = waiting.begin(); press != waiting.end(); ++press) {
    if (!press->down) continue;
    const KeyCode key = press->key;
    // A key's changes take turns, so the first of its changes after its press is its release.
    const auto release = std::find_if(press + 1, waiting.end(), [key](const KeyChange& c) { return c.key == key; });
    if (release == waiting.end()) continue;  // Still held.
    // The later first, since erasing from the middle of a deque moves the rest.
    const auto pressIndex = press - waiting.begin();
    waiting.erase(release);
    waiting.erase(waiting.begin() + pressIndex);
    return true;
  }
  return false;
}

void InputCollector::SetAxes(int horizontal, int vertical) {
  if (horizontal != 0 && horizontal != horizontalAxis) next.horizontalAxis = horizontal;
  if (vertical != 0 && vertical != verticalAxis) next.verticalAxis = vertical;
  horizontalAxis = horizontal;
  verticalAxis = vertical;
}

void InputCollector::PressMouse() {
  mouseDown = true;
  mousePress = mousePosition;
}

void InputCollector::BeginTouch(int fingerId, Point position) {
  EndTouch(fingerId, TouchPhase::Canceled);  // In case its last end was lost.
  fingers.push_back({.id = fingerId, .position = position, .start = position});
}

void InputCollector::MoveTouch(int fingerId, Point position) {
  if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void InputCollector::EndTouch(int fingerId, TouchPhase ending) {
  if (Finger* finger = FindFinger(fingerId)) finger->ending = ending;
}

void InputCollector::Type(std::string_view text) {
  composition.clear();
  next.text.committed += text;
}

void InputCollector::Backspace() {
  std::string& typed = next.text.committed;
  if (typed.empty()) {
    ++next.text.backspaceCount;
    return;
  }
  auto last = typed.end();
  utf8::unchecked::prior(last);
  typed.erase(last, typed.end());
}

void InputCollector::ReleaseAll(std::optional<Time> at) {
  HoldKeys({}, keysPressed, at);
  SetAxes(0, 0);
  ReleaseMouse();
  for (Finger& finger : fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
  composition.clear();
}

InputSnapshot InputCollector::TakeSnapshot() {
  InputSnapshot snapshot = std::exchange(next, {});
  snapshot.heldKeys = snapshot.heldKeys | keysDown;
  if (horizontalAxis != 0) snapshot.horizontalAxis = horizontalAxis;
  if (verticalAxis != 0) snapshot.verticalAxis = verticalAxis;
  snapshot.text.composition = composition;
  ReportMouse(snapshot.mouse);
  ReportTouches(snapshot.touches);
  ++step;
  TellWaiting();
  return snapshot;
}

InputCollector::Finger* InputCollector::FindFinger(int fingerId) {
  const auto found = std::ranges::find_if(fingers, [&](const Finger& f) { return f.id == fingerId && !f.ending; });
  return found == fingers.end() ? nullptr : &*found;
}

void InputCollector::ReportMouse(MouseInput& mouse) {
  mouse.position = mousePosition;
  if (mouseReportedDown) {
    // A new press waits until the release before it has been reported.
    mouse.held = mouseDown && !mousePress;
    mouse.released = !mouse.held;
  } else if (mousePress) {
    mouse.position = *std::exchange(mousePress, std::nullopt);
    mouse.pressed = mouse.held = true;
  }
  mouseReportedDown = mouse.held;
}

void InputCollector::ReportTouches(std::vector<TouchInput>& touches) {
  for (auto finger = fingers.begin(); finger != fingers.end();) {
    if (!finger->reported) {
      // A finger that comes down again waits for its earlier touch to end.
      if (std::ranges::find(touches, finger->id, &TouchInput::fingerId) == touches.end()) {
        touches.push_back({finger->id, TouchPhase::Began, finger->start});
        finger->reported = finger->start;
      }
    } else if (finger->ending) {
      touches.push_back({finger->id, *finger->ending, finger->position});
      finger = fingers.erase(finger);
      continue;
    } else {
      const bool moved = std::exchange(finger->reported, finger->position) != finger->position;
      touches.push_back({finger->id, moved ? TouchPhase::Moved : TouchPhase::Stationary, finger->position});
    }
    ++finger;
  }
}

}  // namespace dolgaran

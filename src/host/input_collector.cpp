#include "host/input_collector.h"

#include <utf8/unchecked.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace dolgaran {

namespace {

constexpr int StepsPerSecond = 60;  // As the hosts step the game.

// How long a key was held from its press to its release, by a clock that wraps round after 2^32 milliseconds: half
// that way round is taken to be forward. A release before its press was held for no time.
InputCollector::Time Held(InputCollector::Time pressed, InputCollector::Time released) {
  const auto forward = static_cast<std::uint32_t>(released.count()) - static_cast<std::uint32_t>(pressed.count());
  return InputCollector::Time(std::max<std::int32_t>(static_cast<std::int32_t>(forward), 0));
}

// The whole steps nearest to how long a key was held: what the game would have seen of it at play speed.
int Steps(InputCollector::Time held) { return static_cast<int>((held.count() * StepsPerSecond + 500) / 1000); }

}  // namespace

// No sooner after the step that told the press than the player let go, when both changes tell when they happened.
int InputCollector::FirstReleaseStep(const KeyChange& release, const LateHold& hold) {
  if (!release.at || !hold.pressedAt) return hold.toldIn;
  return hold.toldIn + Steps(Held(*hold.pressedAt, *release.at));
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
  change.deadline = step + MostWaitingSteps - 1;
  // A press told at once whose step the game has taken came at play speed: its release has no hold to wait out.
  std::erase_if(lateHolds,
                [&](const LateHold& hold) { return hold.key == change.key && !hold.waited && hold.toldIn < step; });
  if (waiting.empty() && CanTellAtOnce(change)) return Tell(change, false);
  waiting.push_back(change);
  // A press that would come out too late makes room by dropping the oldest tap before it, failing that by cutting short
  // the holds before it, and where even that leaves it late, by dropping the taps that would be as late.
  for (std::optional<LateChanges> late; (late = FindLateChanges(false));) {
    if (DropOldestTap(late->first)) continue;
    late = FindLateChanges(true);
    if (!late || !DropOldestTap(late->last + 1)) break;  // Every press before them is of a key still held.
  }
}

// A press straight after one that waited would leave no quiet step between them, and a release may have to wait out
// the hold of a late press.
bool InputCollector::CanTellAtOnce(const KeyChange& change) const {
  if (change.down) return lastWaitedStep < step - 1 && !next.releasedKeys.Contains(change.key);
  const auto hold = std::ranges::find(lateHolds, change.key, &LateHold::key);
  return hold == lateHolds.end() || FirstReleaseStep(change, *hold) <= step;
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
  Schedule(step, true, [&](const KeyChange&, int at) {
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
void InputCollector::Schedule(int from, bool cutHolds, Visit visit) const {
  // The last step in which each change may come out: by its deadline, and where holds are cut, early enough to leave
  // room for every change after it by theirs. A press needs a quiet step before it.
  std::vector<int> latest;
  if (cutHolds) {
    latest.resize(waiting.size());
    int room = std::numeric_limits<int>::max();
    for (std::size_t index = waiting.size(); index-- > 0;) {
      latest[index] = std::min(waiting[index].deadline, room);
      room = waiting[index].down ? latest[index] - 2 : latest[index];
    }
  }
  std::vector<LateHold> holds = lateHolds;  // And those of the presses walked past.
  int last = lastChangeStep;
  int at = from;
  for (std::size_t index = 0; index < waiting.size(); ++index) {
    const KeyChange& change = waiting[index];
    const auto hold = std::ranges::find(holds, change.key, &LateHold::key);
    if (change.down) {
      at = std::max(at, last + 2);  // After a step that tells no change.
      if (hold != holds.end()) holds.erase(hold);
      holds.push_back({change.key, change.at, at, true});
    } else if (hold != holds.end()) {
      // In the step of its press at the soonest, and no later than it may.
      at = std::max(at, std::min(FirstReleaseStep(change, *hold), cutHolds ? latest[index] : change.deadline));
    }
    last = at;
    if (!visit(change, at)) return;
  }
}

// What waits now comes out in the next step at the soonest.
std::optional<InputCollector::LateChanges> InputCollector::FindLateChanges(bool cutHolds) const {
  std::optional<LateChanges> late;
  std::size_t index = 0;
  Schedule(step + 1, cutHolds, [&](const KeyChange& change, int at) {
    if (at > change.deadline) late = {late ? late->first : index, index};
    ++index;
    return true;
  });
  return late;
}

bool InputCollector::DropOldestTap(std::size_t before) {
  for (auto press = waiting.begin(); press != waiting.begin() + static_cast<std::ptrdiff_t>(before); ++press) {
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

void InputCollector::ReleaseAll() {
  HoldKeys({}, keysPressed);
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
  toldHorizontalAxis = snapshot.horizontalAxis;
  toldVerticalAxis = snapshot.verticalAxis;
  toldMousePosition = snapshot.mouse.position;
  toldComposition = composition;
  ++step;
  TellWaiting();
  return snapshot;
}

bool InputCollector::HasToldEverything() const {
  const TextInput& text = next.text;
  const bool isKeyTold = waiting.empty() && next.heldKeys.IsEmpty() && next.releasedKeys.IsEmpty() && !next.backKey;
  const bool isStickTold = next.horizontalAxis == 0 && next.verticalAxis == 0 && horizontalAxis == toldHorizontalAxis &&
                           verticalAxis == toldVerticalAxis;
  const bool isTextTold =
      text.committed.empty() && text.backspaceCount == 0 && !text.done && composition == toldComposition;
  const bool isMouseTold = !mousePress && mouseDown == mouseReportedDown && mousePosition == toldMousePosition;
  const bool areFingersTold = std::ranges::all_of(
      fingers, [](const Finger& finger) { return finger.reported == finger.position && !finger.ending; });
  return isKeyTold && isStickTold && isTextTold && isMouseTold && areFingersTold;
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

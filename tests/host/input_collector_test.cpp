#include "host/input_collector.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dolgaran {
namespace {

// One step's keys, as the game reads them: held (pressed or held on), released.
struct Keys {
  KeySet held;
  KeySet released;
  bool operator==(const Keys&) const = default;
};

KeyCode Letter(char letter) { return LetterKey(letter - 'A'); }

// "A B" holds A and B, "A~" taps A (held and released in the one step), "-A" releases it, "" is a step without keys.
Keys Parse(const std::string& step) {
  Keys keys;
  std::istringstream words(step);
  for (std::string word; words >> word;) {
    if (word.front() == '-') {
      keys.released.Add(Letter(word[1]));
    } else {
      keys.held.Add(Letter(word[0]));
      if (word.size() > 1) keys.released.Add(Letter(word[0]));
    }
  }
  return keys;
}

void PrintTo(const Keys& keys, std::ostream* out) {
  *out << '"';
  for (const KeyCode key : AvailabilityKeyList) {
    const char letter = static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::A)));
    if (keys.held.Contains(key)) *out << letter << (keys.released.Contains(key) ? "~ " : " ");
    if (!keys.held.Contains(key) && keys.released.Contains(key)) *out << '-' << letter << ' ';
  }
  *out << '"';
}

Keys Step(InputCollector& input) {
  const InputSnapshot snapshot = input.TakeSnapshot();
  return {snapshot.heldKeys, snapshot.releasedKeys};
}

// Plays a script: "A+" presses A, "A-" lets go of it, "A+@40" presses it at 40 ms, "|" takes a step. Gives the keys of
// every step, the script's and then as many more as it takes to make `steps` in all.
std::vector<Keys> Play(InputCollector& input, const std::string& script, std::size_t steps) {
  std::vector<Keys> told;
  std::istringstream words(script);
  for (std::string word; words >> word;) {
    if (word == "|") {
      told.push_back(Step(input));
      continue;
    }
    std::optional<InputCollector::Time> at;
    if (word.size() > 3) at = InputCollector::Time(std::stoll(word.substr(3)));
    word[1] == '+' ? input.PressKey(Letter(word[0]), at) : input.ReleaseKey(Letter(word[0]), at);
  }
  while (told.size() < steps) told.push_back(Step(input));
  return told;
}

std::vector<Keys> Parse(const std::vector<std::string>& steps) {
  std::vector<Keys> keys;
  for (const std::string& step : steps) keys.push_back(Parse(step));
  return keys;
}

// A script and the keys of every step that it must give, and what it shows.
struct Case {
  const char* what;
  std::string script;
  std::vector<std::string> steps;
};

void ExpectSteps(const std::vector<Case>& cases) {
  for (const auto& [what, script, steps] : cases) {
    SCOPED_TRACE(what);
    InputCollector input;
    const std::vector<Keys> expected = Parse(steps);
    EXPECT_EQ(Play(input, script, expected.size()), expected);
  }
}

std::string Repeat(const std::string& words, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += words + ' ';
  return repeated;
}

// At play speed each change comes in the next step. Presses that pile up while the machine does not step come out
// one to a step in the order they came, with a step without key changes before each, so that a menu's key repeat delay
// runs out between them as it does between taps.
TEST(InputCollector, PressesThatPileUpComeOutAsTapsAtPlaySpeed) {
  ExpectSteps({
      Case{"keys pressed together stay together", "A+ B+ | | A- B- |", {"A B", "A B", "-A -B", ""}},
      Case{"a tap shorter than a step", "A+ A- |", {"A~", ""}},
      Case{"taps in a stall", "A+ A- A+ A- A+ A-", {"A~", "", "A~", "", "A~", "", ""}},
      Case{"keys in a stall keep their order", "A+ A- A+ A- B+ B- A+ A-", {"A~", "", "A~", "", "B~", "", "A~", ""}},
      Case{"a key still down when its press comes out is held on",
           "A+ A- A+ | | | | A- |",
           {"A~", "", "A", "A", "-A", ""}},
      Case{"a press made while the last waiting one comes out gets a step of its own",
           "A+ A- A+ A- | | | B+ B- |",
           {"A~", "", "A~", "", "B~", ""}},
      Case{"a held key let go of among waiting presses is let go of in turn",
           "A+ | B+ B- B+ B- A-",
           {"A", "A B~", "A", "B~ -A", ""}},
      Case{"a key held down before the stall", "A+ | A- A+ A- A+", {"A", "-A", "", "A~", "", "A", "A"}},
      Case{"a release and a press of one key that waited are told apart",
           "A+ A- A+ | | | A- A+ A- |",
           {"A~", "", "A", "-A", "", "A~", ""}},
  });
}

// Where the machine tells when the keys changed, a press that waited is held for as many steps as the player held it,
// however late it comes out: a walk is as long as it was, and a key held for a command is held long enough. So is one
// whose release a stall took in with it, which the steps alone would make a tap.
TEST(InputCollector, APressKeepsItsHoldHoweverLateItComesOut) {
  ExpectSteps({
      Case{"taps in a stall, shorter than half a step and of three steps",
           "A+@0 A-@0 A+@0 A-@5 B+@10 B-@60",
           {"A~", "", "A~", "", "B", "B", "B", "-B", ""}},
      Case{"a key pressed in a stall and let go of after its press came out",
           "A+@0 A-@0 A+@0 A-@0 B+@0 | | | | | | B-@100 |",
           {"A~", "", "A~", "", "B", "B", "B", "B", "B", "B", "-B", ""}},
      Case{"a key held in a stall, its press and its release taken in together",
           "A+@0 A-@100 A+@200 A-@205 |",
           {"A", "A", "A", "A", "A", "A", "-A", "", "A~", ""}},
      Case{"a key held at play speed, let go of when the steps say", "A+@0 | | A-@10 |", {"A", "A", "-A", ""}},
      Case{"keys held across each other",
           "A+@0 A-@0 A+@0 A-@0 B+@0 C+@20 B-@40 C-@100",
           {"A~", "", "A~", "", "B", "B", "C -B", "C", "C", "C", "C", "-C", ""}},
  });
}

// What the game has yet to take comes out within about a quarter of a second: eight taps shorter than a step, fewer
// held for longer. A press beyond that drops the oldest tap that waits, but never the press of a key still held.
TEST(InputCollector, TheWaitingIsBoundedByTimeButAHeldKeyIsNeverDropped) {
  std::vector<std::string> heldThroughAFlood{"A~", "", "B", "B"};
  for (int tap = 0; tap < 6; ++tap) heldThroughAFlood.insert(heldThroughAFlood.end(), {"A~ B", "B"});
  heldThroughAFlood.insert(heldThroughAFlood.end(), {"B", "B", "-B", ""});
  std::vector<std::string> heldKeys{"A~", ""};
  std::string held;
  for (const char key : std::string("ABCDEFGHI")) {
    held += std::string(" ") + key;
    heldKeys.insert(heldKeys.end(), {held, held});
  }
  heldKeys.insert(heldKeys.end(), {held, held});
  std::vector<std::string> tenTaps;
  for (int tap = 0; tap < 8; ++tap) tenTaps.insert(tenTaps.end(), {"A~", ""});
  tenTaps.insert(tenTaps.end(), {"", ""});
  ExpectSteps({
      Case{"ten taps: the first, told at once, and the last seven", Repeat("A+ A-", 10), tenTaps},
      Case{"taps of three steps: the last three",
           "A+@0 A-@0 A+@0 A-@0 B+@0 B-@50 B+@60 B-@110 B+@120 B-@170 B+@180 B-@230",
           {"A~", "", "B", "B", "B", "-B", "", "B", "B", "B", "-B", "", "B", "B", "B", "-B", ""}},
      Case{"nine keys held, and a tap behind them that makes way", "A+ A- A+ B+ C+ D+ E+ F+ G+ H+ I+ J+ J-", heldKeys},
      Case{"a key held behind two taps and before sixteen",
           "A+ A- A+ A- B+ " + Repeat("A+ A-", 16) + Repeat("|", 18) + "B- |", heldThroughAFlood},
  });
}

std::vector<std::string> Times(const std::string& step, int times) { return std::vector<std::string>(times, step); }

std::vector<std::string> operator+(std::vector<std::string> steps, const std::vector<std::string>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// The bound holds for everything that waits, releases too: a hold that waited lasts as long as the player held it only
// as far as the bound allows, so that no key acts for a stall's length and nothing behind it waits for that long.
TEST(InputCollector, AHoldThatWaitedIsCutShortByTheBound) {
  ExpectSteps({
      Case{"held for 1.8 s in a stall", "A+@0 A-@1800", Times("A", 15) + std::vector<std::string>{"-A", ""}},
      Case{"and a tap just after it, in the same stall: the hold makes room for it", "A+@0 A-@1800 B+@1900 B-@1950",
           Times("A", 13) + std::vector<std::string>{"-A", "", "B~", ""}},
      Case{"and a tap a fifth of a second after the stall, which keeps its hold",
           "A+@0 A-@1800 " + Repeat("|", 12) + "B+@2000 B-@2050 |",
           Times("A", 15) + std::vector<std::string>{"-A", "", "B", "B", "B", "-B", ""}},
      Case{"a release stamped long after its press", "A+@0 A-@100000000",
           Times("A", 15) + std::vector<std::string>{"-A"}},
      Case{"times that wrap round between the press and the release", "A+@4294967200 A-@40",
           Times("A", 8) + std::vector<std::string>{"-A", ""}},
      Case{"a release stamped before its press", "A+@500 A-@100", {"A~", ""}},
  });
}

// A flood of presses keeps no more waiting than that. It drops the oldest presses whole, so that the last ones count:
// no key is left held, and no release comes without its press.
TEST(InputCollector, AFloodOfPressesDropsTheOldestAndLeavesNoKeyHeld) {
  // A is pressed again and still down when the flood of B comes, and let go of before its press comes out: its press is
  // then a tap like the others, and dropped with its release.
  InputCollector input;
  const std::vector<Keys> told = Play(input, "A+ A- A+ " + Repeat("B+ B-", 10'000) + "A- C+ C-", 40);
  std::vector<Keys> expected{Parse("A~"), Parse("")};
  for (int press = 0; press < 6; ++press) expected.insert(expected.end(), {Parse("B~"), Parse("")});
  expected.insert(expected.end(), {Parse("C~"), Parse("")});
  expected.resize(40);
  EXPECT_EQ(told, expected);

  // Once it has drained, a press is told at once.
  EXPECT_EQ(Play(input, "C+ | C- |", 3), (std::vector{Parse("C"), Parse("-C"), Parse("")}));
}

// The gamepad's buttons come through the same queue, and losing focus lets go of every key in turn.
TEST(InputCollector, GamepadButtonsWaitAlikeAndReleaseAllLetsGoOfWaitingPresses) {
  const KeyCode button = JoystickButton(0);
  KeySet buttonSet;
  buttonSet.Add(button);
  InputCollector input;
  input.HoldKeys(buttonSet, buttonSet);
  input.HoldKeys({}, buttonSet);
  input.HoldKeys(buttonSet, buttonSet);
  input.PressKey(Letter('A'));
  input.ReleaseAll();
  EXPECT_EQ(Step(input), (Keys{buttonSet, buttonSet}));
  EXPECT_EQ(Step(input), Keys{});
  EXPECT_EQ(Step(input), (Keys{buttonSet, {}}));
  EXPECT_EQ(Step(input), (Keys{buttonSet, {}}));
  Keys last = Step(input);
  EXPECT_EQ(last.held, Parse("A").held);
  EXPECT_EQ(last.released, buttonSet | Parse("-A").released);
  EXPECT_EQ(Step(input), Keys{});
}

// Whether a snapshot tells nothing but what the one before it left held: no press, release, move, text or back key.
bool IsQuiet(const InputSnapshot& snapshot, const InputSnapshot& before) {
  const bool isStill = std::ranges::all_of(
      snapshot.touches, [](const TouchInput& touch) { return touch.phase == TouchPhase::Stationary; });
  const MouseInput& mouse = snapshot.mouse;
  const TextInput& text = snapshot.text;
  return snapshot.releasedKeys.IsEmpty() && snapshot.heldKeys == before.heldKeys - before.releasedKeys && isStill &&
         !mouse.pressed && !mouse.released && mouse.position == before.mouse.position &&
         snapshot.horizontalAxis == before.horizontalAxis && snapshot.verticalAxis == before.verticalAxis &&
         text.committed.empty() && text.backspaceCount == 0 && !text.done &&
         text.composition == before.text.composition && !snapshot.backKey;
}

// New hands take over from the last once the collector says that it has told all it took in: from then on nothing
// that came before comes out, and it says so within the bound, whatever piled up.
TEST(InputCollector, TellsWhenAllThatItTookInHasComeOut) {
  using Step = std::function<void()>;  // Takes a snapshot before what is to be told.
  const std::pair<const char*, std::function<void(InputCollector&, const Step&)>> cases[]{
      {"taps in a stall",
       [](InputCollector& input, const Step&) {
         for (int tap = 0; tap < 5; ++tap) {
           input.PressKey(Letter('A'));
           input.ReleaseKey(Letter('A'));
         }
       }},
      {"a key held, pressed at a time",
       [](InputCollector& input, const Step&) { input.PressKey(Letter('A'), InputCollector::Time(40)); }},
      {"two clicks within a step",
       [](InputCollector& input, const Step&) {
         for (int click = 0; click < 2; ++click) {
           input.MoveMouse({10 + 10 * click, 10});
           input.PressMouse();
           input.ReleaseMouse();
         }
       }},
      {"a button held, let go of and pressed again within a step",
       [](InputCollector& input, const Step& step) {
         input.PressMouse();
         step();
         input.ReleaseMouse();
         input.PressMouse();
       }},
      {"the pointer moved",
       [](InputCollector& input, const Step&) {
         input.MoveMouse({30, 40});
       }},
      {"two taps of a finger within a step",
       [](InputCollector& input, const Step&) {
         for (int tap = 0; tap < 2; ++tap) {
           input.BeginTouch(1, {10, 10});
           input.EndTouch(1);
         }
       }},
      {"a finger put down",
       [](InputCollector& input, const Step&) {
         input.BeginTouch(1, {10, 10});
       }},
      {"a resting finger moved",
       [](InputCollector& input, const Step& step) {
         input.BeginTouch(1, {10, 10});
         step();
         input.MoveTouch(1, {20, 20});
       }},
      {"the stick pushed and let go of within a step",
       [](InputCollector& input, const Step&) {
         input.SetAxes(1, -1);
         input.SetAxes(0, 0);
       }},
      {"text typed, taken back, converted and finished",
       [](InputCollector& input, const Step&) {
         input.Type("ab");
         input.Backspace();
         input.Backspace();
         input.Backspace();
         input.Compose("か");
         input.FinishTyping();
       }},
      {"a conversion begun", [](InputCollector& input, const Step&) { input.Compose("か"); }},
      {"the back key", [](InputCollector& input, const Step&) { input.PressBackKey(); }},
      {"everything let go of at once after a stall",
       [](InputCollector& input, const Step&) {
         input.PressKey(Letter('A'));
         input.ReleaseKey(Letter('A'));
         input.PressKey(Letter('A'));
         input.PressKey(JoystickButton(0));
         input.BeginTouch(1, {10, 10});
         input.EndTouch(1);
         input.BeginTouch(1, {20, 20});
         input.PressMouse();
         input.SetAxes(1, 0);
         input.Compose("か");
         input.ReleaseAll();
       }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    InputCollector input;
    InputSnapshot last = input.TakeSnapshot();
    ASSERT_TRUE(input.HasToldEverything());
    make(input, [&] { last = input.TakeSnapshot(); });
    EXPECT_FALSE(input.HasToldEverything());
    bool hasToldEverything = false;
    for (int step = 0; step < 20; ++step) {
      hasToldEverything = hasToldEverything || input.HasToldEverything();
      if (step == 16 && !hasToldEverything) ADD_FAILURE() << "not told within the bound";
      InputSnapshot snapshot = input.TakeSnapshot();
      if (hasToldEverything && !IsQuiet(snapshot, last)) ADD_FAILURE() << "a change came out in step " << step;
      last = std::move(snapshot);
    }
  }
}

KeySet Only(KeyCode key) {
  KeySet set;
  set.Add(key);
  return set;
}

// What the snapshots tell of one key, checked against the player's changes of it as the collector took them in. The
// collector may drop taps that wait, a press with its release, and tells the rest in order, each within sixteen steps
// of the step it came in; which taps went it does not say, so every account of them that fits so far is kept.
class KeyAccount {
 public:
  static constexpr int Bound = 16;

  void Take(bool down, int step, int order) { changes.push_back({down, step, order}); }
  bool IsDown() const { return !changes.empty() && changes.back().down; }

  // A change told in snapshot `told`: the least and the greatest order among the player's changes that it may be, or
  // nothing where it can be none of them.
  std::optional<std::pair<int, int>> Tell(bool down, int told) {
    std::vector<int> next;
    for (const int last : lasts) {
      ForEachNext(last, told, [&](int index) {
        const Change& change = changes[index];
        if (change.down == down && change.takenIn <= told && told < change.takenIn + Bound) next.push_back(index);
      });
    }
    std::ranges::sort(next);
    next.erase(std::unique(next.begin(), next.end()), next.end());
    lasts = std::move(next);
    if (lasts.empty()) return std::nullopt;
    return std::pair(changes[lasts.front()].order, changes[lasts.back()].order);
  }
  // Whether every change that the snapshots until `told` had to tell was told or could have been dropped.
  bool IsUpTo(int told) {
    std::size_t kept = 0;
    for (const int last : lasts) {
      if (IsUpTo(last, told)) lasts[kept++] = last;
    }
    lasts.resize(kept);
    return kept > 0;
  }
  // Whether the change told last may have come while the snapshot `told` was the next, and so have been told at once.
  bool MayHaveComeIn(int told) const {
    return std::ranges::any_of(lasts, [&](int last) { return last >= 0 && changes[last].takenIn == told; });
  }

 private:
  struct Change {
    bool down;
    int takenIn;  // The number of the next snapshot when it came.
    int order;    // Among every key's changes.
  };

  // Each change that may be told after `last`: the next, or, after a release, a later one where the taps between may
  // have been dropped, their releases having come.
  template <typename Visit>
  void ForEachNext(int last, int told, Visit visit) const {
    const int count = static_cast<int>(changes.size());
    int index = last + 1;
    if (last >= 0 && changes[last].down) {
      if (index < count) visit(index);
      return;
    }
    for (; index < count; index += 2) {
      visit(index);
      if (!IsTap(index, told)) return;
    }
  }
  bool IsTap(int index, int told) const {
    return changes[index].down && index + 1 < static_cast<int>(changes.size()) && changes[index + 1].takenIn <= told;
  }
  bool IsUpTo(int last, int told) const {
    const int count = static_cast<int>(changes.size());
    int index = last + 1;
    if (last >= 0 && changes[last].down) return index >= count || told < changes[index].takenIn + Bound - 1;
    for (; index < count && changes[index].takenIn + Bound - 1 <= told; index += 2) {
      if (!IsTap(index, told)) return false;
    }
    return true;
  }

  std::vector<Change> changes;
  std::vector<int> lasts{-1};  // The player's change that each account has told last, in order.
};

// One random run of presses, releases and holds of keys and gamepad buttons, with stalls, losses of focus and times of
// every kind, checked snapshot by snapshot. Gives what went wrong, with the run's script, or nothing.
std::optional<std::string> PlayRandomRun(unsigned seed) {
  std::mt19937 random(seed);
  const auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(random) < percent; };
  const auto upTo = [&](std::int64_t most) { return std::uniform_int_distribution<std::int64_t>(0, most)(random); };
  // Seven keys and buttons, so that the presses of all of them held at once always fit in the bound; in the order in
  // which letting go of every key lets go of them.
  struct Key {
    KeyCode code;
    KeySet set;
    char name;
    bool isButton;
    KeyAccount account;
    bool isToldDown = false;
  };
  std::vector<Key> keys;
  KeySet buttons;
  for (int no = 0; no < 3; ++no) {
    keys.push_back({JoystickButton(no), Only(JoystickButton(no)), static_cast<char>('0' + no), true, {}});
    buttons.Add(JoystickButton(no));
  }
  for (const char letter : std::string("ABCD")) {
    keys.push_back({Letter(letter), Only(Letter(letter)), letter, false, {}});
  }

  InputCollector input;
  // The run's script: "A+@40" presses A at 40 ms, "A-" lets go of it with no time, "*" lets go of every key, "|" takes
  // a step. Written out only for a run that fails.
  struct Word {
    char name;
    char change;
    std::optional<InputCollector::Time> at;
  };
  std::vector<Word> script;
  int order = 0;
  // The greatest of the least orders that the changes told in earlier snapshots may have: every later one comes after.
  int orderFloor = -1;
  bool lastWasQuiet = true;
  std::uint32_t clock = chance(30) ? 0xFFFF'FFFFU - static_cast<std::uint32_t>(upTo(20'000))
                                   : static_cast<std::uint32_t>(upTo(0xFFFF'FFFF));
  std::optional<InputCollector::Time> lastTime;
  bool hadToldEverything = false;  // Since the last change was taken in.

  const auto timeNow = [&]() -> std::optional<InputCollector::Time> {
    const std::int64_t now = clock;
    switch (upTo(9)) {
      case 0:
      case 1: return std::nullopt;
      case 2: return lastTime;
      case 3: return InputCollector::Time(now - upTo(5'000));
      case 4: return InputCollector::Time(now + upTo(0x7FFF'FFFF));
      case 5: return InputCollector::Time(now - upTo(0x7FFF'FFFF));
      case 6: return InputCollector::Time(now + 0x1'0000'0000);
      default: return InputCollector::Time(now);
    }
  };
  const auto record = [&](Key& key, bool down, std::optional<InputCollector::Time> at, int step) {
    key.account.Take(down, step, order++);
    script.push_back({key.name, down ? '+' : '-', at});
  };
  const auto change = [&](int step) {
    hadToldEverything = false;
    if (chance(8)) {
      script.push_back({'*', ' ', {}});
      for (Key& key : keys) {
        if (key.account.IsDown()) record(key, false, std::nullopt, step);
      }
      input.ReleaseAll();
      return;
    }
    Key& key = keys[upTo(static_cast<std::int64_t>(keys.size()) - 1)];
    const bool down = !key.account.IsDown();
    lastTime = timeNow();
    record(key, down, lastTime, step);
    if (key.isButton) {
      KeySet held;
      for (const Key& button : keys) {
        if (button.isButton && button.account.IsDown()) held = held | button.set;
      }
      input.HoldKeys(held, buttons, lastTime);
    } else {
      down ? input.PressKey(key.code, lastTime) : input.ReleaseKey(key.code, lastTime);
    }
  };
  const auto fail = [&](const std::string& what, int step) {
    std::string words;
    for (const auto& [name, change, at] : script) {
      words += fmt::format("{}{}{} ", name, change, at ? fmt::format("@{}", at->count()) : "");
      if (change == ' ') words.pop_back();
    }
    return fmt::format("seed {}: {} in snapshot {}, after\n{}", seed, what, step, words);
  };

  constexpr int PlaySteps = 40;
  for (int step = 0; step < PlaySteps + KeyAccount::Bound + 1; ++step) {
    if (step < PlaySteps && chance(8)) {
      for (std::int64_t made = 1 + upTo(30); made > 0; --made) {  // A stall.
        change(step);
        clock += static_cast<std::uint32_t>(upTo(chance(10) ? 5'000 : 100));
      }
    } else if (step < PlaySteps) {
      for (std::int64_t made = chance(30) ? 1 + upTo(1) : 0; made > 0; --made) change(step);
    }
    clock += 16 + static_cast<std::uint32_t>(upTo(1));
    script.push_back({'|', ' ', {}});

    hadToldEverything = hadToldEverything || input.HasToldEverything();
    const InputSnapshot snapshot = input.TakeSnapshot();
    bool quiet = true;
    int least = std::numeric_limits<int>::max();
    for (Key& key : keys) {
      const bool held = !(snapshot.heldKeys & key.set).IsEmpty();
      const bool released = !(snapshot.releasedKeys & key.set).IsEmpty();
      if (!key.isToldDown && !held && released) return fail(fmt::format("{} let go of while up", key.name), step);
      const bool pressed = !key.isToldDown && held;
      for (const bool down : {true, false}) {
        if (down ? !pressed : !released) continue;
        quiet = false;
        const std::optional<std::pair<int, int>> orders = key.account.Tell(down, step);
        if (!orders) {
          return fail(fmt::format("{} {} later than the bound or out of turn", key.name, down ? "pressed" : "let go"),
                      step);
        }
        if (orders->second <= orderFloor) {
          return fail(fmt::format("{} told before a change that came earlier", key.name), step);
        }
        least = std::min(least, orders->first);
        if (down && !lastWasQuiet && !key.account.MayHaveComeIn(step)) {
          return fail(fmt::format("{} pressed after a waiting change with no quiet step", key.name), step);
        }
      }
      key.isToldDown = held && !released;
      if (!key.account.IsUpTo(step)) return fail(fmt::format("{} is not told within the bound", key.name), step);
    }
    if (least != std::numeric_limits<int>::max()) orderFloor = std::max(orderFloor, least);
    if (hadToldEverything && !quiet) return fail("a change came out after everything had been told", step);
    lastWasQuiet = quiet;
  }
  if (!hadToldEverything) return fail("the end of the waiting is not told", PlaySteps + KeyAccount::Bound);
  for (const Key& key : keys) {
    if (key.account.IsDown() != key.isToldDown) {
      return fail(fmt::format("{} is not as the player left it", key.name), PlaySteps + KeyAccount::Bound);
    }
  }
  return std::nullopt;
}

// Thousands of random runs, each checked against what must hold of any: nothing comes out later than the bound after it
// came, so no key acts for longer than that after the player let go of it or the window lost the keyboard; a key that
// the player still holds is held; presses come out in turn, each one that waited after a quiet step; and once the
// collector says that it has told everything, no change comes out until the next is taken in. A run that fails is
// printed with its seed and its script.
TEST(InputCollector, RandomRunsKeepTheBoundTheOrderAndTheHeldKeys) {
  int failed = 0;
  for (unsigned seed = 1; seed <= 2000 && failed < 3; ++seed) {
    if (const std::optional<std::string> fault = PlayRandomRun(seed)) {
      ADD_FAILURE() << *fault;
      ++failed;
    }
  }
}

}  // namespace
}  // namespace dolgaran

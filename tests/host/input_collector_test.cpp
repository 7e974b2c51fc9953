#include "host/input_collector.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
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
    if (word.size() > 3) at = InputCollector::Time(std::stoi(word.substr(3)));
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

}  // namespace
}  // namespace dolgaran

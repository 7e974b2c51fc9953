/*
 * Keeps the records of an automatic run while other code drives it. After each step AfterStep
 * notes a screen that has begun to take input, adds the state to a running hash every few frames,
 * and fails the run if too long has passed without progress. Distinct things met, counts and
 * reported values share one map, so a key must not serve two purposes.
 */
#include "autoplay/playthrough.h"

#include <fmt/core.h>

#include <filesystem>
#include <utility>

namespace dolgaran::autoplay {
namespace {

// A difference between two runs lasts, so looking now and then finds it and keeps long runs quick.
constexpr int DigestInterval = 10;

// The view points into the value and must not outlive it. Padding bytes would get into the hash,
// so the type should have none.
template <typename Value>
std::string_view BytesOf(const Value& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

Playthrough::Playthrough(int seed, std::string shotFolder)
    : MenuPlayer(static_cast<std::uint64_t>(seed)), seed(seed), shotFolder(std::move(shotFolder)) {
  // The parameter of the same name has been moved from, so the member must be named through this.
  if (!this->shotFolder.empty()) std::filesystem::create_directories(this->shotFolder);
}

bool Playthrough::Meet(const std::string& kind, const std::string& name) {
  if (!met.emplace(kind, name).second) return false;
  ++figures[kind];
  Shoot(kind + '-' + name);
  return true;
}

void Playthrough::Shoot(std::string_view name) {
  // The seventh picture, for area 3, is named 0007-areas-3.png.
  if (TakesShots()) Screenshot(fmt::format("{}/{:04}-{}.png", shotFolder, ++shotCount, name));
}

void Playthrough::ExpectMet(const std::string& kind, int count) {
  if (figures[kind] != count) Fail(fmt::format("met {} {}, not {}", figures[kind], kind, count));
}

std::string Playthrough::ResultLine() const {
  std::string line = fmt::format("result=ok frames={} hash={:016x}", Frame(), hash);
  // The map is sorted by key, so the figures of two runs line up.
  for (const auto& [key, value] : figures) line += fmt::format(" {}={}", key, value);
  return line;
}

void Playthrough::WaitForInputToComeOut() {
  WaitUntil([this] { return input.HasToldEverything(); }, "the input held back to come out");
}

void Playthrough::AfterStep() {
  // Clearing the flag during a fade makes the next screen count as progress, even if its kind has
  // been met before.
  if (!TakesInput()) {
    isScreenMet = false;
  } else if (!std::exchange(isScreenMet, true)) {
    Meet("screens", std::string(ScreenName(CurrentScreenKbn())));
    NoteProgress();
    audio.sounds.clear();  // Or a long run would grow without end.
  }
  if (Frame() % DigestInterval == 0) DigestState();
  // With the default limit of 18000 and the last progress at frame 100, the run fails at frame
  // 18101.
  if (Frame() - lastProgress > stallLimit) Fail(fmt::format("stalled for {} frames", stallLimit));
}

// The state is the save record and all that is on view.
void Playthrough::DigestState() {
  Digest(Property().saveData.GetBytes());
  CollectDrawItems(root, items);
  for (const DrawItem& item : items) {
    Digest(BytesOf(item.position));
    Digest(BytesOf(item.source));
    Digest(item.text);
  }
}

// FNV-1a.
void Playthrough::Digest(std::string_view bytes) {
  // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and the
  // hash would differ between platforms.
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
}

}  // namespace dolgaran::autoplay

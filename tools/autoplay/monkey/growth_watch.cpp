#include "autoplay/monkey/growth_watch.h"

#include <fmt/core.h>
#include <malloc.h>

// The address sanitizer brings its own allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace dolgaran::autoplay {
namespace {

constexpr int FramesBetweenLooks = 120;
constexpr int KiB = 1024;

int CountObjects(const Node& node) {
  int count = 1;
  for (const auto& child : node.children) count += CountObjects(*child);
  return count;
}

std::size_t CountHeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace

void GrowthWatch::Watch() {
  if (!game.TakesInput()) {
    atScreenStart.reset();
  } else if (!atScreenStart) {
    atScreenStart = Measure();
  } else if (game.Frame() % FramesBetweenLooks == 0) {
    game.audio.sounds.clear();
    Compare(*atScreenStart, {.objects = 200, .bytes = 256 * KiB});  // Room for a ranking board.
  }
}

void GrowthWatch::CheckAtRest() {
  game.Property().optionData = {};
  game.Property().TakeOptionSaveFailure();
  game.StartAt(ScreenKbn::Option);
  game.device.log.clear();
  game.device.shares.clear();
  game.device.openedLinks.clear();
  game.http.posts.clear();
  if (game.http.openRequests > 0) game.Fail("a request has outlived its screen");

  atScreenStart.reset();
  if (!atRest) atRest = Measure();
  // The run's own books take a little, and the allocator keeps some freed blocks on its books.
  Compare(*atRest, {.objects = 0, .bytes = 384 * KiB});
  game.Report("growth-kib", (Measure().bytes - atRest->bytes) / KiB);
}

// The renderer's caches would drown the game's own memory.
GrowthWatch::Holdings GrowthWatch::Measure() const {
  return {CountObjects(*game.root.children.front()),
          game.TakesShots() ? 0 : static_cast<std::int64_t>(CountHeapBytes())};
}

void GrowthWatch::Compare(Holdings before, Holdings slack) const {
  const Holdings now = Measure();
  if (now.objects > before.objects + slack.objects || now.bytes > before.bytes + slack.bytes) {
    game.Fail(fmt::format("{} objects in {} bytes have grown to {} in {}", before.objects, before.bytes, now.objects,
                          now.bytes));
  }
}

}  // namespace dolgaran::autoplay

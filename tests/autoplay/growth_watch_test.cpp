/*
 * Checks that the watch throws when memory or nodes pile up, both while frames run and at a check
 * at rest, and stays quiet otherwise.
 */
#include "autoplay/monkey/growth_watch.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace dolgaran::autoplay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::size_t MiB = 1 << 20;

auto HasGrown() { return ThrowsMessage<std::runtime_error>(HasSubstr("have grown")); }

class GrowthWatchTest : public testing::Test {
 protected:
  void WatchFrames(int frames) {
    for (; frames > 0; --frames) {
      game.Step();
      watch.Watch();
    }
  }

  Playthrough game{1, ""};
  // Must stay declared after game, which it is built from.
  GrowthWatch watch{game};
};

TEST_F(GrowthWatchTest, FailsAScreenThatGathersMemoryOrObjects) {
  watch.CheckAtRest();
  WatchFrames(240);

  std::vector<char> hoard(MiB, 'x');
  EXPECT_THAT([&] { WatchFrames(120); }, HasGrown());
  hoard = {};
  // Assigning an empty list keeps the vector's capacity, so without this the megabyte would still
  // be held during the next frames.
  hoard.shrink_to_fit();
  WatchFrames(120);

  Node& screen = *game.root.children.front();
  for (int count = 0; count < 250; ++count) screen.children.push_back(std::make_unique<Node>(NodeKbn::Panel, &screen));
  EXPECT_THAT([&] { WatchFrames(120); }, HasGrown());
}

TEST_F(GrowthWatchTest, FailsWhatIsStillHeldBackAtRest) {
  watch.CheckAtRest();
  game.JumpTo(ScreenKbn::Map);
  WatchFrames(200);
  // Must pass without throwing, so that the failure below comes from the hoard alone.
  watch.CheckAtRest();

  const std::vector<char> hoard(MiB, 'x');
  EXPECT_THAT([&] { watch.CheckAtRest(); }, HasGrown());
}

}  // namespace
}  // namespace dolgaran::autoplay

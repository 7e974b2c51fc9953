/*
 * Drives the hero's life gauge on its own and then the status display inside a running fight, and
 * checks both by what they leave on screen. A gauge has no name in the draw list, so the helpers
 * pick its bars out by their exact top left corner and reduce them to colour and width. The gauge
 * test calls the gauge's frame function itself, while the display tests let the dojo step whole
 * frames, so their frame counts are those of play.
 */
#include <gmock/gmock.h>

#include "stage/status/status_manager.h"
#include "support/dojo.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Point HeroBar{156, 28};
constexpr Point EnemyBar{188, 72};
constexpr Point EnemyFace{154, 60};

// A bar drained to zero width is dropped as well, so an emptied gauge and a hidden one both give
// an empty list.
std::vector<DrawItem> ItemsAt(const HeadlessHost& host, Point corner) {
  std::vector<DrawItem> items = host.VisibleItems();
  std::erase_if(items, [corner](const DrawItem& item) { return item.position != corner || item.size.x == 0; });
  return items;
}

// The colours and widths of a gauge's bars, from the lowest up.
std::vector<std::pair<Color, float>> Bars(const HeadlessHost& host, Point corner) {
  std::vector<std::pair<Color, float>> bars;
  for (const DrawItem& item : ItemsAt(host, corner)) bars.emplace_back(item.color, item.size.x);
  return bars;
}

TEST(LifeGauge, ShowsLayersAndStopsExactlyOnTheLife) {
  HeadlessHost host;
  PowerGaugeManager gauge({156, 28, 300, 18});
  gauge.InitDraw(250, host.view);
  // The upper bar stands for the last 50 of 250 life: at 100 life to a layer, 50 / 100 * 300 = 150
  // px.
  EXPECT_THAT(Bars(host, HeroBar), ElementsAre(Pair(Color{0, 1, 0.5F}, 300), Pair(Colors::Blue, 150)));

  const auto run = [&gauge](int life, int frames) {
    while (frames-- > 0) gauge.Loop(life);
    return gauge.GetCurrentPower();
  };
  gauge.SetPowerDamage(10);
  EXPECT_EQ(run(240, 1), 247.75F);
  gauge.SetPowerRecovery(30);
  EXPECT_EQ(run(270, 1), 251.75F) << "a heal takes over from a drain";
  // From 251.75 there are 18.25 left to climb, which is no whole number of steps of 4 like the one
  // before, so the exact 270 shows that the last step is cut short.
  EXPECT_EQ(run(270, 20), 270);
  gauge.SetPowerDamage(400);
  // Life far below zero still leaves the gauge at 0, with only the red bar under the layers.
  EXPECT_EQ(run(-130, 20), 0);
  EXPECT_THAT(Bars(host, HeroBar), ElementsAre(Pair(Colors::Red, 300)));
}

// Every line and the frame move with the bar, and keep their sizes.
TEST(LifeGauge, MovesAsAWhole) {
  HeadlessHost host;
  PowerGaugeManager gauge({156, 28, 300, 18});
  gauge.InitDraw(150, host.view);
  const auto boxes = [&host] {
    std::vector<Box> list;
    for (const DrawItem& item : host.VisibleItems()) list.push_back(item.Place(item.size));
    return list;
  };
  std::vector<Box> expected = boxes();
  // The corner goes from (156, 28) to (100, 200), which is 56 to the left and 172 down.
  for (Box& box : expected) box = {box.left - 56, box.top + 172, box.right - 56, box.bottom + 172};
  gauge.SetPosition(100, 200);
  EXPECT_EQ(boxes(), expected);
}

TEST(StatusDisplay, TheEnemyGaugeFitsItsTargetAndHidesAfterAHundredFrames) {
  Dojo game(DojoSetup{.dummies = {{.life = 60}, {.place = {700, 400}, .life = 100}}});
  StatusManager& status = game.World().status;
  EXPECT_THAT(Bars(game, EnemyBar), IsEmpty());

  status.UpdatePowerGauge(game.Foe(1));
  EXPECT_EQ(ItemsAt(game, EnemyFace).size(), 1) << "the very first target has its face too";
  EXPECT_THAT(Bars(game, EnemyBar), ElementsAre(Pair(Colors::Yellow, 268)));

  status.UpdateDamageEnemyPowerGauge(game.Foe(0), 10);
  game.Foe(0).SetPower(50);
  game.Step(4);
  // Red marks the target's own maximum, 60 of the 100 that fill 268 px: 160.8, cut to 160. Yellow
  // is still on its way from 60 to 50 and has reached 52.
  EXPECT_THAT(Bars(game, EnemyBar),
              ElementsAre(Pair(Colors::Red, 160), Pair(Colors::Yellow, testing::FloatEq(268 * 0.52F))));
  EXPECT_EQ(ItemsAt(game, EnemyFace).size(), 1);

  game.Step(96);
  // These 96 frames and the 4 before make the hundred, and the gauge still shows; the next step
  // hides it.
  EXPECT_EQ(Bars(game, EnemyBar).back().second, 134);
  game.Step();
  EXPECT_THAT(Bars(game, EnemyBar), IsEmpty());
  EXPECT_THAT(ItemsAt(game, EnemyFace), IsEmpty());
}

TEST(StatusDisplay, ABuffLasts750FramesOfPlay) {
  constexpr Point QuickBar{481, 67};
  Dojo game(DojoSetup{});
  StatusManager& status = game.World().status;
  status.GaugeQuickMax();
  game.Step(375);
  EXPECT_THAT(Bars(game, QuickBar), ElementsAre(Pair(Colors::Yellow, 76)));
  // This call must not use up a frame of the buff: 375 + 374 leaves it one, and the step after
  // that ends it.
  status.GaugeCountLoop(game.Hero(), /*isCountUp=*/false);
  game.Step(374);
  EXPECT_TRUE(status.IsQuick());
  game.Step();
  EXPECT_FALSE(status.IsQuick());
  EXPECT_THAT(Bars(game, QuickBar), IsEmpty());
}

}  // namespace
}  // namespace dolgaran

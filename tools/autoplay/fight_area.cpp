#include "autoplay/fight_area.h"

#include <fmt/core.h>

#include <string>

#include "autoplay/fight_bot.h"

namespace dolgaran::autoplay {
namespace {

constexpr int FramesBetweenShots = 331;  // No round number, so that the pictures do not fall in step with a pattern.
constexpr int BannerInFrames = 150;      // By then a START or CLEAR banner has come in whole.

// Pictures of the banners, which come and go between the regular ones.
class BannerShots {
 public:
  void Step(const ScreenMain& screen, Playthrough& game, const std::string& area) {
    const ImageStringKbn kbn = screen.GetStringsManager().GetImageStringKbn();
    framesInState = kbn == last ? framesInState + 1 : 0;
    last = kbn;
    if (kbn == ImageStringKbn::Start && framesInState == BannerInFrames) game.Shoot(fmt::format("banner-{}", area));
    if (kbn == ImageStringKbn::TotalPoint && framesInState == 0) game.Shoot(fmt::format("tally-{}", area));
  }

 private:
  ImageStringKbn last = ImageStringKbn::Normal;
  int framesInState = 0;
};

}  // namespace

void FightArea(Playthrough& game, const std::function<void(ScreenMain&, KeySet&)>& beforeFrame) {
  auto& screen = game.CurrentScreen<ScreenMain>();
  const std::string area = std::to_string(screen.GetStageKbn());
  game.Meet("areas", area);

  FightBot bot(screen);
  BannerShots bannerShots;
  for (int frame = 1; !screen.IsFade(); ++frame) {
    KeySet keys = bot.Decide();
    if (beforeFrame) beforeFrame(screen, keys);
    game.SetKeys(keys);
    game.Step();
    if (frame % FramesBetweenShots == 0) game.Shoot(fmt::format("fight-{}-{}", area, frame));
    bannerShots.Step(screen, game, area);
    if (bot.IsGettingSomewhere()) game.NoteProgress();
  }
  game.Shoot(fmt::format("fight-{}-end", area));  // The way out: a door, or the banner of a cleared stage.

  game.SetKeys({});
  game.WaitUntil([&] { return game.TakesInput(); }, "the screen after area " + area);
}

}  // namespace dolgaran::autoplay

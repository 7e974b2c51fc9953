#include "autoplay/fight_area.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "autoplay/fight_bot.h"

namespace dolgaran::autoplay {
namespace {

constexpr int FramesBetweenShots = 331;  // No round number, so that the pictures do not fall in step with a pattern.
constexpr int LatestMoveShot = 16;       // For a move whose blows come late, or that has none of its own.
constexpr int BannerInFrames = 150;      // By then a START or CLEAR banner has come in whole.

// The hero's moves worth a picture, by the name they are met under: throws and special moves.
std::string_view MoveName(HeroActionKbn action) {
  using enum HeroActionKbn;
  switch (action) {
    case Throws: return "throw";
    case AttackThrows: return "attack-throw";
    case JumpThrows: return "jump-throw";
    case SkillCommon1: return "common1";
    case SkillCommon2: return "common2";
    case SkillShin1: return "shin1";
    case SkillShin2: return "shin2";
    case SkillGi1: return "gi1";
    case SkillGi2: return "gi2";
    case SkillTai1: return "tai1";
    case SkillTai2: return "tai2";
    case SkillTai2Next1: return "tai2-slam";
    case SkillTai2Next2: return "tai2-wheel";
    default: return {};
  }
}

// Each move once in a run, at its first blow.
void ShootMove(Playthrough& game, const MyCharacter& hero) {
  const std::string_view name = MoveName(hero.GetActionKbn());
  const bool isMoment = hero.CurrentFrame().attackPower > 0 || hero.GetActionCount() == LatestMoveShot;
  if (!name.empty() && isMoment) game.Meet("moves", std::string(name));
}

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
  game.WaitForInputToComeOut();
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
    ShootMove(game, screen.GetCharacterManager().GetFight().myChara);
    if (frame % FramesBetweenShots == 0) game.Shoot(fmt::format("fight-{}-{}", area, frame));
    bannerShots.Step(screen, game, area);
    if (bot.IsGettingSomewhere()) game.NoteProgress();
  }
  game.Shoot(fmt::format("fight-{}-end", area));  // The way out: a door, or the banner of a cleared stage.

  game.SetKeys({});
  game.WaitUntil([&] { return game.TakesInput(); }, "the screen after area " + area);
}

}  // namespace dolgaran::autoplay

/*
 * Offers game money for watching a video. The amount is fixed at construction from the chapter's
 * stage table, and the button stays disabled until NotifyReady says that a video can be shown.
 * NotifyFinish then pays into the save data and reports through Tell, which fills and opens the
 * dialog built by InitDrawDialog.
 */
#include "screens/map/reward_offer.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "stagedata/stage_tables.h"

namespace dolgaran {
namespace {

constexpr int RewardMoneyDrops = 3;  // A video pays as much as this many of the stage's richest drops.

constexpr ButtonLayout RewardButton{.label = "準備中", .position = {640, 132}, .kbn = ButtonKbn::Middle};
constexpr Point ExplanationPosition{640, 188};
constexpr int ExplanationLineHeight = 28;
constexpr int ExplanationTextSize = 18;
constexpr int DialogTextSize = 20;

}  // namespace

RewardOffer::RewardOffer(GameProperty& property, int chapter)
    : gameProperty(property),
      amount(RewardMoneyDrops * GetStageTable(chapter).money.max),
      rewardConfirmDialog(property) {}

void RewardOffer::InitDraw(Canvas canvas) {
  rewardButton = SpriteButton(RewardButton, canvas, gameProperty);
  rewardButton.SetDisable();
  gameProperty.adsManager.RegisterRewardListener(*this);
  // Picks up a video that was ready before this listener registered, instead of waiting for a
  // later notice.
  if (gameProperty.adsManager.IsRewardReady()) NotifyReady();

  Point position = ExplanationPosition;
  for (const std::string& line :
       DialogLines{"※動画を最後まで", "視聴すると", "ゲーム内 所持金", fmt::format("+ {} 円", amount)}) {
    Utility::DrawTextLeft(line, ExplanationTextSize, position, canvas);
    position.y += ExplanationLineHeight;
  }
}

void RewardOffer::InitDrawDialog(Canvas canvas) {
  rewardConfirmDialog.InitDraw({"", ""}, DialogTextSize, DialogButtons::Ok, DialogBackdrop::Dark, canvas);
}

void RewardOffer::NotifyFinish() {
  // A reference into the save data, so the assignment below is the payment itself and the dialog
  // shows the new total.
  int& money = gameProperty.saveData.money;
  // Stops at the limit: with 200 left to it, an amount of 1500 raises the money by 200.
  money = std::min(money + amount, SaveData::MoneyLimit);
  Tell({fmt::format("{} 円をGetしました", amount), fmt::format("所持金　{} 円", money)});
}

void RewardOffer::NotifyReady() {
  rewardButton.SetButtonString("動画視聴");
  rewardButton.SetEnable();
}

void RewardOffer::Tell(const DialogLines& lines) {
  rewardConfirmDialog.SetText(lines);
  rewardConfirmDialog.OpenDialog();
}

}  // namespace dolgaran

#pragma once

#include "frame/ads_manager.h"
#include "frame/widgets/sprite_dialog.h"

namespace dolgaran {

// The map's offer of money for watching a video: its button, the words under it, and the dialog that tells the result.
class RewardOffer final : private IAdsRewardListener {
 public:
  RewardOffer(GameProperty& property, int chapter);

  void InitDraw(Canvas canvas);
  void InitDrawDialog(Canvas canvas);

  SpriteButton& Button() { return rewardButton; }
  SpriteDialog& Dialog() { return rewardConfirmDialog; }

 private:
  void NotifyFinish() override;
  void NotifySkip() override { Tell({"動画がSkipされました"}); }
  void NotifyFailed() override { Tell({"動画視聴に失敗しました"}); }
  void NotifyReady() override;

  void Tell(const DialogLines& lines);

  GameProperty& gameProperty;
  int amount;
  SpriteButton rewardButton;
  SpriteDialog rewardConfirmDialog;
};

}  // namespace dolgaran

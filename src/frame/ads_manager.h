#pragma once

#include <string_view>

#include "host/ad_service.h"

namespace dolgaran {

// Hears what becomes of the rewarded video.
class IAdsRewardListener {
 public:
  virtual void NotifyFinish() = 0;
  virtual void NotifySkip() = 0;
  virtual void NotifyFailed() = 0;
  virtual void NotifyReady() = 0;

 protected:
  ~IAdsRewardListener() = default;
};

// The game's side of the advertising service. Asking for an advert that is not ready does nothing.
class AdsManager final : private IAdServiceListener {
 public:
  AdsManager(AdService& adService, std::string_view gameId);
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  // A listener lasts until the next screen change.
  void RegisterRewardListener(IAdsRewardListener& listener) { iAdsRewardListener = &listener; }
  void ClearRewardListener() { iAdsRewardListener = nullptr; }

  bool IsRewardReady() const { return isRewardReady; }
  void RewardShow();

  void BannerShow();
  void BannerHide() { service.HideBanner(/*destroy=*/false); }
  void BannerDestroy() { service.HideBanner(/*destroy=*/true); }

 private:
  void OnAdReady(std::string_view placementId) override;
  void OnAdFinished(std::string_view placementId, AdResult result) override;

  AdService& service;
  IAdsRewardListener* iAdsRewardListener = nullptr;
  bool isRewardReady = false;
};

}  // namespace dolgaran

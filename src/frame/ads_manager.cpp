/*
 * Passes the game's wishes to the advertising service, and the service's news of the rewarded
 * video to the registered listener. News of other placements is dropped, as is a result that
 * arrives while nobody listens.
 */
#include "frame/ads_manager.h"

namespace dolgaran {

AdsManager::AdsManager(AdService& adService, std::string_view gameId) : service(adService) {
  // The members are already set here, so the service may call back from within Initialize.
  service.Initialize(gameId, *this);
}

void AdsManager::RewardShow() {
  if (service.IsReady(RewardPlacementId)) service.ShowVideo(RewardPlacementId);
}

void AdsManager::BannerShow() {
  if (service.IsReady(BannerPlacementId)) service.ShowBanner();
}

void AdsManager::OnAdReady(std::string_view placementId) {
  if (placementId != RewardPlacementId) return;
  // Set before the listener is told, so a listener that asks IsRewardReady() at once gets true.
  isRewardReady = true;
  if (iAdsRewardListener) iAdsRewardListener->NotifyReady();
}

void AdsManager::OnAdFinished(std::string_view placementId, AdResult result) {
  if (placementId != RewardPlacementId || !iAdsRewardListener) return;
  switch (result) {
    case AdResult::Failed: return iAdsRewardListener->NotifyFailed();
    case AdResult::Skipped: return iAdsRewardListener->NotifySkip();
    case AdResult::Finished: return iAdsRewardListener->NotifyFinish();
  }
}

}  // namespace dolgaran

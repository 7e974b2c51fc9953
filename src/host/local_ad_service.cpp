/*
 * Serves adverts out of local resources, with a banner image and an Interlude as the video.
 * Initialize must come first, since without a listener no video starts. The listener is called
 * only from Step, which reports readiness once and later the result of each video that ends.
 */
#include "host/local_ad_service.h"

#include <utility>

namespace dolgaran {

void LocalAdService::Initialize(std::string_view /*gameId*/, IAdServiceListener& newListener) {
  listener = &newListener;
}

bool LocalAdService::IsReady(std::string_view placementId) const {
  return listener && (placementId == BannerPlacementId || placementId == RewardPlacementId);
}

void LocalAdService::ShowVideo(std::string_view placementId) {
  if (listener && placementId == RewardPlacementId && !interlude) interlude.emplace(layer, resources);
}

void LocalAdService::ShowBanner() {
  if (!banner) {
    const Texture picture = resources.LoadTexture("Image/advert/banner");
    banner = layer.CreateImage(picture, {0, 0, picture->width, picture->height}, PivotTopCenter);
    banner.ChangePosition({ScreenWidth / 2, 0});
  }
  banner.SetActive(true);
}

void LocalAdService::HideBanner(bool destroy) {
  banner.SetActive(false);
  if (destroy) banner.Destroy();
}

bool LocalAdService::Step(const InputSnapshot& input) {
  if (listener && !std::exchange(readinessReported, true)) {
    listener->OnAdReady(BannerPlacementId);
    listener->OnAdReady(RewardPlacementId);
  }
  if (!interlude) return false;

  if (const std::optional<AdResult> result = interlude->Step(input)) {
    // Cleared before the listener is told, so that it may start another video from within
    // OnAdFinished: ShowVideo ignores a request while one is running.
    interlude.reset();
    listener->OnAdFinished(RewardPlacementId, *result);
  }
  return true;
}

}  // namespace dolgaran

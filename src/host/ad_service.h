#pragma once

#include <string_view>

#include "host/input.h"

namespace dolgaran {

inline constexpr std::string_view BannerPlacementId = "banner";
inline constexpr std::string_view RewardPlacementId = "rewardedVideo";

enum class AdResult { Failed, Skipped, Finished };

class IAdServiceListener {
 public:
  virtual void OnAdReady(std::string_view placementId) = 0;
  virtual void OnAdFinished(std::string_view placementId, AdResult result) = 0;

 protected:
  ~IAdServiceListener() = default;
};

// An advertising service: a banner at the top centre of the view, and a video that takes the whole of it.
class AdService {
 public:
  virtual ~AdService() = default;

  // The listener hears from the service only during Step.
  virtual void Initialize(std::string_view gameId, IAdServiceListener& listener) = 0;
  // False until the service has been initialised.
  virtual bool IsReady(std::string_view placementId) const = 0;
  virtual void ShowVideo(std::string_view placementId) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner(bool destroy) = 0;

  // Runs before each step of the game. True while a video has the view and the input: the game then stands still.
  virtual bool Step(const InputSnapshot& input) = 0;
};

}  // namespace dolgaran

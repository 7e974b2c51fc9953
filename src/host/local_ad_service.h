#pragma once

#include <optional>

#include "host/ad_service.h"
#include "host/interlude.h"

namespace dolgaran {

// Adverts without an advertising network: the game's own banner and interlude, which are always ready.
class LocalAdService final : public AdService {
 public:
  // The layer lies above the game's.
  LocalAdService(Canvas layer, Resources& resources) : layer(layer), resources(resources) {}

  void Initialize(std::string_view gameId, IAdServiceListener& newListener) override;
  bool IsReady(std::string_view placementId) const override;
  void ShowVideo(std::string_view placementId) override;
  void ShowBanner() override;
  void HideBanner(bool destroy) override;
  bool Step(const InputSnapshot& input) override;

 private:
  Canvas layer;
  Resources& resources;
  IAdServiceListener* listener = nullptr;
  bool readinessReported = false;
  Image banner;
  std::optional<Interlude> interlude;
};

}  // namespace dolgaran

#pragma once

#include <array>
#include <optional>

#include "host/ad_service.h"
#include "host/object.h"

namespace dolgaran {

// The few seconds of animation that stand in for a rewarded video. It removes its objects when it is destroyed.
class Interlude {
 public:
  Interlude(Canvas layer, Resources& resources);
  ~Interlude();
  Interlude(const Interlude&) = delete;
  Interlude& operator=(const Interlude&) = delete;

  // Gives the result in the step in which it ends.
  std::optional<AdResult> Step(const InputSnapshot& input);

 private:
  static constexpr int SparkleCount = 14;

  void Animate();
  bool IsSkipped(const InputSnapshot& input) const;

  Canvas canvas;
  Image poster;
  std::array<Text, SparkleCount> sparkles;
  Panel progressBar;
  Text countdown;
  int frame = 0;
};

}  // namespace dolgaran

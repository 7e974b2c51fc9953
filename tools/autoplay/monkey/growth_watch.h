#pragma once

#include <cstdint>
#include <optional>

#include "autoplay/playthrough.h"

namespace dolgaran::autoplay {

// Fails a run in which objects or memory pile up, be it on one screen or from one screen to the next.
class GrowthWatch {
 public:
  explicit GrowthWatch(Playthrough& playthrough) : game(playthrough) {}

  // Call it once a frame.
  void Watch();
  // Goes to a screen that is always the same, where no more may be held than the first time.
  void CheckAtRest();

 private:
  struct Holdings {
    int objects = 0;
    std::int64_t bytes = 0;
  };

  Holdings Measure() const;
  void Compare(Holdings before, Holdings slack) const;

  Playthrough& game;
  std::optional<Holdings> atRest;
  std::optional<Holdings> atScreenStart;
};

}  // namespace dolgaran::autoplay

#pragma once

#include <span>
#include <vector>

#include "host/object.h"

namespace dolgaran {

// The flash where a blow lands.
class SpriteHitEffect {
 public:
  SpriteHitEffect(std::span<const int> cellNumbers, Point point, const Texture& effectSheet, Canvas canvas);

  // One step; false once the flash is over and its picture gone.
  bool Loop();

 private:
  std::span<const int> imageNo;
  Image hitEffectImage;
  int hitEffectCount = 0;
};

// The running flashes. A fight stands still for as long as there is one: that is the hit stop.
class HitEffectList {
 public:
  HitEffectList(Texture effectSheet, Canvas effectCanvas);

  // Each flash is centred on a point of the view.
  void AddFull(Point point);
  void AddShort(Point point);
  // A brief hit stop with nothing to see.
  void AddEmpty();

  void Loop();
  bool IsEmpty() const { return effects.empty(); }

 private:
  Texture sheet;
  Canvas canvas;
  std::vector<SpriteHitEffect> effects;
};

}  // namespace dolgaran

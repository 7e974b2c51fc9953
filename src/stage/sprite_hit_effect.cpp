/*
 * Plays a flash by stepping through a table of cell numbers, one entry a step, fading it as it
 * goes. The list picks the table for each kind of blow and drops a flash in the step its table
 * runs out. A flash holds only a view of its table, which is why the tables are constants that
 * outlive it.
 */
#include "stage/sprite_hit_effect.h"

#include <array>
#include <utility>

#include "stage/effect_cells.h"
#include "stage/sprite_character.h"

namespace dolgaran {
namespace {

// One cell a step, so a pattern's length is also the length of its hit stop.
constexpr std::array HitEffectImageNo{5, 5, 5, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4};
constexpr std::array HitEffectShortImageNo{5, 5, 0, 0, 1, 1, 2, 2, 3, 4};
constexpr std::array HitEffectNonImageNo{6, 6, 6, 6, 6};

constexpr float StartAlpha = 0.75F;

}  // namespace

SpriteHitEffect::SpriteHitEffect(std::span<const int> cellNumbers, Point point, const Texture& effectSheet,
                                 Canvas canvas)
    : imageNo(cellNumbers),
      hitEffectImage(canvas.CreateImage(effectSheet, SheetRect(HitEffectImageRect[imageNo.front()]), PivotCenter)) {
  hitEffectImage.ChangePosition(point);
}

bool SpriteHitEffect::Loop() {
  const int length = static_cast<int>(imageNo.size());
  // The constructor already shows entry 0, so the count moves on first. The ten-entry table is
  // over in the tenth call.
  if (++hitEffectCount == length) {
    hitEffectImage.Destroy();
    return false;
  }
  hitEffectImage.SetRawImageRect(SheetRect(HitEffectImageRect[imageNo[hitEffectCount]]));
  // Over ten steps the alpha falls from 0.70 to 0.30, so a flash ends while still visible.
  hitEffectImage.SetAlpha(StartAlpha - hitEffectCount / (2.0F * length));
  return true;
}

HitEffectList::HitEffectList(Texture effectSheet, Canvas effectCanvas)
    : sheet(std::move(effectSheet)), canvas(std::move(effectCanvas)) {}

void HitEffectList::AddFull(Point point) { effects.emplace_back(HitEffectImageNo, point, sheet, canvas); }

void HitEffectList::AddShort(Point point) { effects.emplace_back(HitEffectShortImageNo, point, sheet, canvas); }

void HitEffectList::AddEmpty() { effects.emplace_back(HitEffectNonImageNo, Point{}, sheet, canvas); }

void HitEffectList::Loop() {
  // The test also advances the flash, and erase_if applies it exactly once to each.
  std::erase_if(effects, [](SpriteHitEffect& effect) { return !effect.Loop(); });
}

}  // namespace dolgaran

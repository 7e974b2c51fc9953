#pragma once

#include <span>

#include "host/object.h"
#include "stage/character_image_data.h"
#include "stage/character_image_range.h"
#include "stage/direction.h"
#include "stage/pattern.h"

namespace dolgaran {

// The base of everything that walks, flies or fights: a picture with its shadow, a foot point, a facing, life, and a
// place in a pattern. It has no frame step of its own; each kind of actor drives it.
class SpriteCharacter {
 public:
  SpriteCharacter(const SpriteCharacter&) = delete;
  SpriteCharacter& operator=(const SpriteCharacter&) = delete;
  virtual ~SpriteCharacter() = default;

  // The foot point. The hero's x is measured from the view's left edge, everybody else's from the area's.
  float GetX() const { return cX; }
  float GetY() const { return cY; }
  DirectionKbn GetDirectionKbn() const { return directionKbn; }

  int GetCurrentPower() const { return power; }
  int GetMaxPower() const { return maxPower; }
  int GetOffence() const { return offence; }
  int GetDefence() const { return defence; }
  bool IsSurvival() const { return power > 0; }
  bool IsLost() const { return lostFlg; }
  void SetPower(int value) { power = value; }

  int GetActionCount() const { return actionCount; }
  int GetCharaPatternImageNo() const { return charaPaternImageNo[actionCount]; }
  const CharacterImageData& CurrentFrame() const { return imageData[GetCharaPatternImageNo()]; }
  // What the pattern has in store that many frames from now; null if it ends before.
  const CharacterImageData* FrameAhead(int frames) const;
  const CharacterImageRange& CellOf(const CharacterImageData& frame) const { return imageRange[frame.imageNo]; }
  const CharacterImageRange& CurrentCell() const { return CellOf(CurrentFrame()); }
  int GetHitRangeWidth() const { return CurrentCell().Reach(); }
  AttackDownKbn GetAttackDownKbn() const { return CurrentFrame().attackDownKbn; }

  // What the current frame does to a hero with that defence, whose defence buff may be running.
  int GetDamageValue(bool isDefence, int enemyDefence) const;
  void SetAttackHitFlag(bool flag) { attackHitFlag = flag; }

  void SetImageActive(bool active);
  void SetImageSortNo(int sortNo) { image.SetSiblingIndex(sortNo); }

 protected:
  SpriteCharacter() = default;

  void StartPattern(PatternEntries pattern) {
    charaPaternImageNo = pattern;
    actionCount = 0;
  }

  // Both cut the current cell from the sheet. An actor who casts no shadow simply never makes one.
  void InitImage(const Texture& texture, Canvas canvas);
  void InitShadow(const Texture& texture, Canvas canvas);

  // Shows the current cell with its anchor at that x of the view, that high above the actor's depth line.
  void DrawAt(float viewX, int height);

  Image image;
  Image shadowImage;
  int power = 0;
  int maxPower = 0;
  int offence = 0;
  int defence = 0;
  float cX = 0;
  float cY = 0;  // The depth: the line of the floor that the actor stands on.
  PatternEntries charaPaternImageNo;
  int actionCount = 0;
  float quick = 0;       // Pixels a frame.
  bool lostFlg = false;  // Knocked out and gone from play.
  std::span<const CharacterImageRange> imageRange;
  std::span<const CharacterImageData> imageData;
  DirectionKbn directionKbn = DirectionKbn::Right;
  JumpDirectionKbn jumpDirectionKbn = JumpDirectionKbn::Vertical;
  bool attackHitFlag = false;  // The hero's current swing has hit this actor already.
  int invincibilityCount = 0;
};

// A cell's rectangle on its sheet.
constexpr Rect SheetRect(const CharacterImageRange& cell) {
  return {cell.imageX, cell.imageY, cell.width, cell.height};
}

}  // namespace dolgaran

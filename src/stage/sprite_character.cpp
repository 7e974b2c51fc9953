/*
 * Draws an actor and its shadow from one sheet cell and works out the damage of its current frame.
 * InitImage and InitShadow cut the first picture from the current cell, so the pattern must be
 * started before them; DrawAt then places both each frame.
 */
#include "stage/sprite_character.h"

#include <algorithm>

namespace dolgaran {
namespace {

// A shadow is the actor's own picture: black, squashed, and hung upside down from its feet.
constexpr Color ShadowColor = Colors::Black.WithAlpha(0.3F);
constexpr float ShadowSquash = 0.25F;
constexpr float ShadowOverlap = 15;
constexpr float FirstShadowOverlap = 10;  // Until the actor is first placed.

constexpr int DefenceBuffDivisor = 3;

}  // namespace

const CharacterImageData* SpriteCharacter::FrameAhead(int frames) const {
  const int entry = actionCount + frames;
  // The last entry is the end marker and is left out. Looking past it gives null even for a
  // looping pattern, as the count is not wrapped.
  return entry < Length(charaPaternImageNo) - 1 ? &imageData[charaPaternImageNo[entry]] : nullptr;
}

// A twentieth of the offence gets through any defence.
int SpriteCharacter::GetDamageValue(bool isDefence, int enemyDefence) const {
  // With offence 40, defence 20 and attack power 2 this is (40 - 10) * 2 + 2 = 62, or 20 for a
  // defender. The division drops fractions, so an offence below 20 adds nothing.
  const int damage = std::max(0, (offence - enemyDefence / 2) * CurrentFrame().attackPower) + offence / 20;
  return isDefence ? damage / DefenceBuffDivisor : damage;
}

void SpriteCharacter::SetImageActive(bool active) {
  image.SetActive(active);
  shadowImage.SetActive(active);
}

void SpriteCharacter::InitImage(const Texture& texture, Canvas canvas) {
  image = canvas.CreateImage(texture, SheetRect(CurrentCell()), PivotTopLeft);
  image.ChangePosition({cX, cY});
}

void SpriteCharacter::InitShadow(const Texture& texture, Canvas canvas) {
  shadowImage = canvas.CreateImage(texture, SheetRect(CurrentCell()), PivotTopLeft);
  // A provisional place based on the height of the whole sheet; DrawAt replaces it using the cell.
  shadowImage.ChangePosition({cX, cY + texture->height / 4 - FirstShadowOverlap});
  shadowImage.ChangeObjectScale(1, -ShadowSquash);
  shadowImage.SetColor(ShadowColor);
}

void SpriteCharacter::DrawAt(float viewX, int height) {
  const CharacterImageRange& cell = CurrentCell();
  const int facing = DirectionScale(directionKbn);
  // The pivot is the top left corner, and a facing of -1 mirrors the picture around it. With axisX
  // 16 and viewX 100 the corner is at 84 facing right and at 116 facing left.
  const float x = viewX - cell.axisX * facing;

  image.SetRawImageRect(SheetRect(cell));
  image.ChangeObjectScale(facing, 1);
  image.ChangePosition({x, cY - cell.height + cell.axisY - height});

  shadowImage.SetRawImageRect(SheetRect(cell));
  shadowImage.ChangeObjectScale(facing, -ShadowSquash);
  // The negative scale makes the shadow reach upward from this point, to 15 pixels above cY. The
  // height is left out, so the shadow stays on the floor while the actor is in the air.
  shadowImage.ChangePosition({x, cY + cell.height * ShadowSquash - ShadowOverlap});
}

}  // namespace dolgaran

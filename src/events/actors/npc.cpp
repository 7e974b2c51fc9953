/*
 * Plays one scene actor's motions frame by frame: a setter picks a pattern from the NpcKind, Loop
 * advances it and moves the actor, and the picture is redrawn at the scene position less the
 * view's. A motion that the kind lacks changes nothing, because StartMotion returns before it
 * touches any state. Once a pattern has ended, Loop does nothing more until a setter moves the
 * count off the end.
 */
#include "events/actors/npc.h"

#include "stage/enemy_jump_data.h"

namespace dolgaran {
namespace {

// Pixels a frame.
constexpr int StepX = 5;
constexpr int StepY = 4;

}  // namespace

Npc::Npc(const NpcKind& npcKind, Point position, DirectionKbn direction) : kind(npcKind) {
  cX = position.x;
  cY = position.y;
  directionKbn = direction;
  imageRange = kind.cells;
  imageData = kind.records;
  SetNpcPatternNormal();
}

void Npc::InitDraw(const Texture& sheet, float stageX, Canvas charaCanvas, Canvas shadowCanvas) {
  if (!sheet) return;
  if (kind.hasShadow) InitShadow(sheet, shadowCanvas);
  InitImage(sheet, charaCanvas);
  UpdateDrawPosition(stageX);
}

void Npc::Loop(float stageX) {
  if (IsPatternEnd()) return;
  ++actionCount;
  // The step may have landed on the end marker, which is no frame that Move could read.
  if (IsPatternEnd()) return;

  Move();
  if (jumpCount > 0 && SmallArc[++jumpCount] == PatternEnd) jumpCount = 0;
  UpdateDrawPosition(stageX);
}

void Npc::SetNpcPatternWalkUp() {
  if (StartMotion(kind.walk, Travel::Walk)) depthStep = -StepY;
}

void Npc::SetNpcPatternWalkDown() {
  if (StartMotion(kind.walk, Travel::Walk)) depthStep = StepY;
}

void Npc::SetNpcPatternKnockDown() {
  if (StartMotion(kind.knockDown, Travel::KnockedBack)) jumpCount = 1;
}

void Npc::SetPatternEnd() {
  GoToLastFrame();
  jumpCount = 0;
}

void Npc::SetDirectionKbn(DirectionKbn direction, float stageX) {
  directionKbn = direction;
  GoToLastFrame();
  UpdateDrawPosition(stageX);
}

void Npc::AdjustImagePosition(float moveX) {
  image.AddPositionX(moveX);
  shadowImage.AddPositionX(moveX);
}

bool Npc::StartMotion(PatternEntries pattern, Travel newTravel) {
  if (pattern.empty()) return false;
  StartPattern(pattern);
  travel = newTravel;
  return true;
}

void Npc::Move() {
  int steps = travel == Travel::Walk ? 1 : CurrentFrame().moveKbn;
  // A frame whose moveKbn is 0 thus slides the actor 5 pixels backward, and one with 1 holds it in
  // place.
  if (travel == Travel::KnockedBack) --steps;
  cX += steps * StepX * DirectionScale(directionKbn);
  if (travel == Travel::Walk) cY += depthStep;
}

void Npc::UpdateDrawPosition(float stageX) { DrawAt(cX - stageX, SmallArc[jumpCount]); }

}  // namespace dolgaran

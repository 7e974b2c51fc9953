#pragma once

#include "events/actors/npc_kind.h"
#include "stage/sprite_character.h"

namespace dolgaran {

// An actor of a scene, person or prop. It never fights: the script starts its motions, and it moves only while an
// action line is current. At the end of a motion it holds the last frame.
class Npc : public SpriteCharacter {
 public:
  Npc(const NpcKind& npcKind, Point position, DirectionKbn direction);

  // Without a sheet the actor plays its part unseen.
  void InitDraw(const Texture& sheet, float stageX, Canvas charaCanvas, Canvas shadowCanvas);
  void Loop(float stageX);

  // A motion that the actor lacks leaves it as it is.
  void SetNpcPatternNormal() { StartMotion(kind.normal); }
  void SetNpcPatternWalk() { StartMotion(kind.walk, Travel::Walk); }
  void SetNpcPatternWalkUp();
  void SetNpcPatternWalkDown();
  void SetNpcPatternAttack1() { StartMotion(kind.attack1); }
  void SetNpcPatternAttack2() { StartMotion(kind.attack2); }
  void SetNpcPatternKnockDown();
  void SetNpcPatternStandup() { StartMotion(kind.standUp); }
  // Goes to the motion's last frame.
  void SetPatternEnd();

  // A turn cuts the running motion short.
  void SetDirectionKbn(DirectionKbn direction, float stageX);
  // Keeps the picture in its place in the scene when the view scrolls.
  void AdjustImagePosition(float moveX);

  bool IsPatternEnd() const { return GetCharaPatternImageNo() == PatternEnd; }
  bool IsHitAttack() const { return !IsPatternEnd() && GetAttackDownKbn() != AttackDownKbn::NotAttack; }

 private:
  enum class Travel { ByFrame, Walk, KnockedBack };

  bool StartMotion(PatternEntries pattern, Travel newTravel = Travel::ByFrame);
  void GoToLastFrame() { actionCount = Length(charaPaternImageNo) - 2; }
  void Move();
  void UpdateDrawPosition(float stageX);

  const NpcKind& kind;
  Travel travel = Travel::ByFrame;
  int depthStep = 0;  // Outlasts its walk: once an actor has walked up or down, so do all its later walks.
  int jumpCount = 0;  // The place in the knock-down's arc; 0 on the ground.
};

}  // namespace dolgaran

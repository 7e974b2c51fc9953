#pragma once

#include <memory>
#include <span>
#include <vector>

#include "stage/boss_ko_logic.h"
#include "stage/enemy_kind.h"
#include "stage/fight.h"
#include "stage/items/sprite_item.h"
#include "stage/position_kbn.h"
#include "stage/projectiles/fly_item.h"
#include "stage/sprite_character.h"

namespace dolgaran {

enum class EnemyActionKbn {
  Normal,
  Walk,
  Back,
  WeakDamage,
  StrongDamage,
  KnockDown,
  ThrowsDown,
  JumpKnockDown,
  Bound,
  StandUp,
  Hold,  // The six hold poses, from here to HoldBound.
  Hold2,
  HoldUp1,
  HoldUp2,
  HoldDown,
  HoldBound,
  Ko,
  Attack1,
  Attack2,
  Sliding,
  Rush,
  RushPrepare,
  UpAvoid,
  DownAvoid,
  Jump,
  UpJump,
  DownJump,
  StrongDown,
  JumpThrowsEnd,
};

// One turn of an enemy's cycle: how long it waits, where, and what a boss does after the wait.
struct WaitSlot {
  int wait = 0;
  PositionKbn spot = PositionKbn::RightOver;
  bool strikes = false;  // Uses its special attack instead of chasing and charging.
};

// What sets one enemy apart from the others of its kind: its place in the area, its strength and the luck of its draws.
struct EnemySetup {
  int startActionX = 0;  // It enters when the view's left edge gets here.
  PositionKbn position = PositionKbn::RightCenter;
  int depth = StageActionRangeCenter;
  bool startAttackFlg = false;
  int life = 0;
  int offence = 0;
  int defence = 0;
  int experience = 0;
  bool isAllKo = false;  // Its knock-out ends the fight.
  SpriteItem dropItem{};
  std::vector<WaitSlot> waitSlots{};
  int waitCount = 0;
};

// A fighter of the other side. It waits unseen for the view to reach it, enters from one side, and from then on plays
// patterns, moves by their frames and lets its routine choose the next. The work is split over three files: enemy.cpp
// has the frame step, enemy_hits.cpp what the hero does to it, enemy_ai.cpp the routines.
class Enemy : public SpriteCharacter {
 public:
  Enemy(const EnemyKind& enemyKind, EnemySetup setup);

  virtual void InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                        Canvas shadowCanvas);
  void RegisterBossKoLogic(IBossKoLogic& logic) { bossKoLogic = &logic; }

  void Loop(Fight& fight);
  // The step during a hit stop, in which only the hit shake goes on.
  void HitEffectLogic(float stageX);
  // Pins the hero on a grab frame.
  void HoldLogic(float stageX, MyCharacter& myChara) const;
  // Launches the projectile on a throw frame.
  void AddFlyItem(Fight& fight);

  // Tries the hero's current frame on this enemy; true on a hit.
  bool HitDamageLogic(Fight& fight);
  // Tries the other enemies that fly as thrown bodies on this one.
  void ThrowAttackHitLogic(int damageValue, Fight& fight);
  // Whether a rectangle of the area touches this enemy's body.
  bool HitJudge(int x, int y, int width, int height) const;

  // The hold poses: at a point of the area, lifted by `addY`, in the hands of a hero who faces `direction`.
  void SetPatternHold(int x, int y, int addY, DirectionKbn direction);
  void SetPatternHoldStrong(int x, int y, int addY, DirectionKbn direction);
  void SetPatternHoldFaceDown(int x, int y, int addY, DirectionKbn direction);
  void SetPatternHoldFaceUp(int x, int y, int addY, DirectionKbn direction);
  void SetPatternHoldUpsideDown(int x, int y, int addY, DirectionKbn direction);
  void SetPatternHoldBound(int x, int y, int addY, DirectionKbn direction);
  void InitHoldY() { holdY = 0; }
  // Thrown over the back of a hero who faces `direction`.
  void SetPatternThrowsDown(DirectionKbn direction);
  // Hits the ground after a throw or a slam. Only a release can be its knock-out.
  void SetThrowsAfter(int damage, DirectionKbn direction, JumpDirectionKbn jumpDirection, bool isRelease, Fight& fight);

  virtual void SetPatternNormal();
  void SetPatternKnockDown();
  // Knocked out of the air, to fly toward `direction`.
  void SetPatternJumpKnockDown(DirectionKbn direction);
  // Knocked down where it is, as the hero revives.
  void DownLogic();
  // Its boss has fallen: so does it, for no experience.
  void KnockOutWithBoss();
  // Gone without ever entering.
  void Lost();

  void SetActive(bool active);
  bool GetActive() const { return activeFlg; }
  bool IsInPlay() const { return activeFlg && !lostFlg; }
  const EnemyKind& GetKind() const { return kind; }
  EnemyActionKbn GetActionKbn() const { return actionKbn; }
  std::span<const WaitSlot> GetWaitSlots() const { return waitSlots; }
  int GetImageNo() const { return kind.look.imageNo; }
  int GetExp() const { return experience; }
  int GetCatchHoldX() const { return static_cast<int>(cX); }
  int GetCatchHoldY() const { return static_cast<int>(cY); }
  // Of the bottom of its picture above its depth line.
  int GetJumpHeight() const;
  // Whether it is low enough for the hero to jump over.
  bool IsJumpThroughHeight() const;
  bool IsInvincible() const { return invincibilityCount > 0 || allInvincibilityCount > 0; }
  bool IsThrowsInvincible() const { return IsActionStandUp() || allInvincibilityCount > 0; }
  bool IsActionStandUp() const { return actionKbn == EnemyActionKbn::StandUp; }
  bool IsActionBound() const { return actionKbn == EnemyActionKbn::Bound; }
  bool IsSliding() const { return actionKbn == EnemyActionKbn::Sliding; }
  bool IsHold() const { return actionKbn >= EnemyActionKbn::Hold && actionKbn <= EnemyActionKbn::HoldBound; }

 protected:
  enum class JumpArcKbn { Small, Normal, Throws, Large };
  enum class XMoveKbn { Neutral, Walk, Back };
  enum class YMoveKbn { Neutral, Up, Down };

  // Called once, on the frame it enters the view.
  virtual void SetBike(Fight&) {}
  // The decision, once a frame after the movement.
  virtual void EnemyActionPattern(Fight& fight);
  // Called at the moment its power reaches 0.
  virtual void KoLogic(Fight& fight);
  virtual void Flinch(EnemyActionKbn action, PatternEntries pattern) { StartAction(action, pattern); }
  // Called whenever it loses its footing: knocked down, flung or grabbed.
  virtual void SetEnemyNormal() {}

  void StartAction(EnemyActionKbn action, PatternEntries pattern);
  void JumpAhead(JumpArcKbn arc);
  void SetPatternAttack1();
  void SetPatternAttack2() { StartAction(EnemyActionKbn::Attack2, kind.patterns.attack2); }
  void SetPatternRushPrepare() { StartAction(EnemyActionKbn::RushPrepare, kind.patterns.rushPrepare); }
  // The three walks. Neutral leaves the walk's course in depth as it was.
  void SetPatternWalk(YMoveKbn lane = YMoveKbn::Neutral);
  void SetPatternBack(YMoveKbn lane = YMoveKbn::Neutral);
  void SetPatternChangeLane(YMoveKbn lane);
  void JumpTowardCenterRow();
  // How far in depth a dodge takes it in a frame: twice as far as a walk.
  float GetDodgeStep() const { return quick * 2 / 3; }

  // The vocabulary of the routines; `hero` is the hero's foot point in the area.
  static Point HeroPoint(const Fight& fight);
  // Counts the wait. True when this is a frame for a decision, for which it has then turned to the hero.
  bool ReadyToDecide(Point hero);
  const WaitSlot& CurrentSlot() const { return waitSlots[waitTimeNo]; }
  // Whether it should hold back: its wait is not over, or the hero is down.
  bool IsWaiting(const Fight& fight) const;
  void NextWaitSlot();
  // The way to the hero's lane; Neutral once within the tolerance.
  YMoveKbn LaneOf(Point hero, int tolerance) const;
  bool IsWithin(Point hero, int distance) const;
  bool IsOutOfReach(Point hero, int distance) const;
  void RunAcrossArea(bool isRider, Fight& fight);

  const EnemyKind kind;
  int allInvincibilityCount = 0;  // While it blinks, nothing hits or grabs it.
  bool attackRunFlg = false;      // Closing in: a walk in depth stops at the hero's.

 private:
  // Added to the invincibility of a fall, so that no blow gets in between its pattern and the next.
  static constexpr int HandOverFrames = 2;

  // enemy.cpp
  bool TryEnter(Fight& fight);
  void PlaceOutsideView(const StageManager& stage, int margin);
  void StartAttack(Point hero);
  void CountDownInvincibility();
  void PatternEndLogic(Fight& fight);
  void MoveOnGround(float heroDepth);
  void MoveByWalk(float heroDepth);
  void MoveInAir(GameProperty& gameProperty);
  float GetJumpStepX() const;
  PatternEntries GetJumpArc() const;
  void StartInvincibleAction(EnemyActionKbn action, PatternEntries pattern, int extraFrames = 0);
  void StartJump(EnemyActionKbn action);
  void StartRush(PatternEntries pattern, Point target, float depthBias = 0);
  void SetPatternSliding() { StartAction(EnemyActionKbn::Sliding, kind.patterns.sliding); }
  void SetPatternBound();
  void UpdateDrawPosition(float stageX);

  // enemy_hits.cpp
  bool CanBeHitBy(const MyCharacter& myChara) const;
  bool IsInReachOf(const MyCharacter& myChara, float stageX) const;
  bool IsHitByBody(const Enemy& body) const;
  bool TakeDamage(int damage, Fight& fight);
  void HitLogic(AttackDownKbn attackDownKbn, DirectionKbn direction, Fight& fight);
  void FlyOff(EnemyActionKbn action, PatternEntries pattern, DirectionKbn direction, int arcStart);
  void StartHold(EnemyActionKbn action, PatternEntries pattern, Point place, int lift, DirectionKbn facing);

  // enemy_ai.cpp
  void Decide(const Melee& routine, Point hero, Fight& fight);
  void Decide(const Charge& routine, Point hero, Fight& fight);
  void Decide(const Sidestep& routine, Point hero, Fight& fight);
  void Decide(const JumpIn& routine, Point hero, Fight& fight);
  void Decide(const SlideIn& routine, Point hero, Fight& fight);
  void Decide(const Hop& routine, Point hero, Fight& fight);
  void Decide(const KeepAway& routine, Point hero, Fight& fight);
  void Decide(const Stalk& routine, Point hero, Fight& fight);
  void Decide(const RunAcross&, Point, Fight& fight) { RunAcrossArea(false, fight); }
  void CountWait();
  bool ReadyToAttack(Point hero, int spotDistance, const Fight& fight);
  static YMoveKbn PassingLane(float heroDepth);
  void SetLocationPosition(Point hero, int distance);
  bool CloseIn(Point hero, int distance, int tolerance);
  bool CloseInForRunUp(Point hero, int distance, int tolerance);
  bool IsAt(Point hero, int distance, int depthDistance) const;
  bool IsFacedBy(const MyCharacter& myChara, Point hero) const;
  bool LeaveCorner(Point hero, int crowding, const StageManager& stage);
  void Hover(const Stalk& routine, Point hero, const Fight& fight);
  void Chase(const Stalk& routine, Point hero, const Fight& fight);
  void Circle(const Stalk& routine, Point hero, const Fight& fight);
  void AvoidSkillCommon2(Point hero);
  void EnemyBossActionAwayBack(Point hero, const StageManager& stage);
  void StepInDepth(YMoveKbn lane, float step);
  void KeepWalking();

  int startActionX;
  bool appearanceFlg;  // Enters from the right.
  bool startAttackFlg;
  bool isAllKo;
  int experience;
  SpriteItem dropItem;
  std::unique_ptr<FlyItem> flyItem;
  IBossKoLogic* bossKoLogic = nullptr;

  std::vector<WaitSlot> waitSlots;
  std::size_t waitTimeNo = 0;
  int waitCount;

  bool activeFlg = false;
  EnemyActionKbn actionKbn = EnemyActionKbn::Normal;
  XMoveKbn xMoveKbn = XMoveKbn::Neutral;
  YMoveKbn yMoveKbn = YMoveKbn::Neutral;
  float searchY = 0;  // A charge's step in depth.
  JumpArcKbn jumpArcKbn = JumpArcKbn::Small;
  int jumpCount = 0;  // 0 on the ground.
  int holdY = 0;      // How high the hero holds it.
  int shakeValue = 0;
};

}  // namespace dolgaran

/*
 * Builds, while compiling, the two heroes' tables of frame records, which nothing changes
 * afterwards. A record pairs a cell, the picture to show, with what goes with it: what the hero is
 * ready for, a blow, a move, or the way an enemy is held. The same names index both tables, and
 * the second starts as a copy of the first before setting some records anew. A change to the first
 * hero's record therefore reaches the second hero too, unless the second table sets that record
 * itself.
 */
#include "player/hero_frames.h"

#include <algorithm>

namespace dolgaran {

using namespace hero_frame;

// The function is called on the spot and its result is a constant, so an index past the end of the
// array stops the build instead of writing elsewhere. Records are set by name, so the order of the
// lines here follows the moves and carries no meaning of its own.
constexpr std::array<CharacterImageData, FirstHeroRecordCount> MyCharacter1CharaImageData = [] {
  std::array<CharacterImageData, FirstHeroRecordCount> records;

  // Standing and walking.
  records[Stance] = Cell(0).Ready();
  records[Sway1] = Cell(1).Ready();
  records[Sway2] = Cell(2).Ready();
  records[Sway3] = Cell(3).Ready();
  records[Step1] = Cell(4).Ready();
  records[Step2] = Cell(5).Ready();
  records[Step3] = Cell(6).Ready();
  // The last step shows cell 0 again, the stance's own, so the walk runs through cells 4, 5, 6 and
  // 0.
  records[Step4] = Cell(0).Ready();

  // Jumps, rolls and somersaults.
  records[TakeOff] = Cell(26);
  records[Rise] = Cell(27).Ready(AttackReadyKbn::JumpAttack);
  records[Tuck] = Cell(28).Ready(AttackReadyKbn::JumpAttack);
  records[Crouch] = Cell(22);
  records[Airborne] = Cell(27).Ready(AttackReadyKbn::JumpAttack);
  records[Landing] = Cell(26);
  records[Flip1] = Cell(61).Ready(AttackReadyKbn::JumpAttack);
  records[Flip2] = Cell(62).Ready(AttackReadyKbn::JumpAttack);
  records[Flip3] = Cell(63).Ready(AttackReadyKbn::JumpAttack);
  // The same picture as Tuck, but without its readiness for a jump attack: a roll that used Tuck
  // instead would bring that readiness along.
  records[RollStart] = Cell(28);
  records[Roll1] = Cell(23);
  records[Roll2] = Cell(24);
  records[Roll3] = Cell(25);

  // The jab and the straight.
  records[JabWindUp] = Cell(8);
  // One picture may need several records, since what goes with it belongs to the record and not to
  // the cell. The jab shows cell 8 for the wind-up, the swish and the way back, and cell 9 for the
  // hit and after it; only JabHit carries the blow, and only JabOut and JabBack are ready for a
  // combo.
  records[JabSwish] = Cell(8).Ready(AttackReadyKbn::Sound);
  records[JabHit] = Cell(9).Hits(1, AttackDownKbn::Normal);
  records[JabOut] = Cell(9).Ready(AttackReadyKbn::Combo);
  records[JabBack] = Cell(8).Ready(AttackReadyKbn::Combo);
  records[StraightWindUp1] = Cell(10);
  records[StraightWindUp2] = Cell(11);
  records[StraightSwish] = Cell(11).Ready(AttackReadyKbn::Sound);
  records[StraightHit] = Cell(12).Hits(2, AttackDownKbn::Strong);
  records[StraightOut] = Cell(12).Ready(AttackReadyKbn::Combo);
  records[StraightBack] = Cell(11).Ready(AttackReadyKbn::Combo);

  // The spinning kick that ends a combo, and its stronger forms.
  records[Spin1] = Cell(13);
  records[SpinSwish] = Cell(13).Ready(AttackReadyKbn::Sound);
  records[Spin2] = Cell(14);
  records[Spin3] = Cell(15);
  // The three forms share cell 16 and differ in the blow alone: 3 here, 4 for Tai and 5 for Gi,
  // which also has the Skill kind in place of Down. KickOut keeps the picture without any blow.
  records[KickHit] = Cell(16).Hits(3, AttackDownKbn::Down);
  records[TaiKickHit] = Cell(16).Hits(4, AttackDownKbn::Down);
  records[GiKickHit] = Cell(16).Hits(5, AttackDownKbn::Skill);
  records[KickOut] = Cell(16);
  records[Spin4] = Cell(17);
  records[Spin5] = Cell(18);

  // Kicks out of a jump ahead and out of a hop on the spot.
  records[FlyingKick] = Cell(29).Moves(HeroMoveKbn::Move);
  records[FlyingKickSwish] = Cell(29).Ready(AttackReadyKbn::Sound);
  records[FlyingKickHit] = Cell(30).Hits(2, AttackDownKbn::Down).Moves(HeroMoveKbn::Move);
  records[HopKick] = Cell(29);
  records[HopKickSwish] = Cell(29).Ready(AttackReadyKbn::Sound);
  // The same cell as FlyingKickHit, with a blow of 4 instead of 2 and no move ahead.
  records[HopKickHit] = Cell(30).Hits(4, AttackDownKbn::Down);

  // The grab, with the knee and the finishing kick.
  records[Grab] = Cell(31).Ready().Holds(HoldKbn::Normal, 30, 2);
  records[KneeWindUp] = Cell(32).Holds(HoldKbn::Normal, 60, 2);
  // The hold is set for the wind-up only; the hit and the two records after it set none.
  records[KneeHit] = Cell(33).Hits(2, AttackDownKbn::Strong);
  records[KneeOut] = Cell(33);
  records[KneeBack] = Cell(32);
  records[Finish1] = Cell(64).Holds(HoldKbn::Normal, 50, 2);
  records[Finish2] = Cell(65).Holds(HoldKbn::Normal, 50, 2);
  records[Finish3] = Cell(66).Holds(HoldKbn::Normal, 50, 2);
  records[FinishHit] = Cell(67).Hits(3, AttackDownKbn::Down);
  records[FinishOut] = Cell(67);
  records[Finish4] = Cell(68);
  records[Finish5] = Cell(69);

  // The Tai style's grab, with the headbutt and the carry.
  records[TaiGrab] = Cell(34).Ready().Holds(HoldKbn::Normal, 20, 12);
  records[ButtWindUp1] = Cell(39).Holds(HoldKbn::Normal, 50, 2);
  records[ButtWindUp2] = Cell(40).Holds(HoldKbn::Normal, 50, 2);
  records[ButtHit] = Cell(41).Hits(2, AttackDownKbn::Strong);
  records[ButtOut] = Cell(41);
  // The way back runs through the wind-up's cells in reverse, 40 and then 39, but without the hold
  // that ButtWindUp1 and ButtWindUp2 have.
  records[ButtBack1] = Cell(40);
  records[ButtBack2] = Cell(39);
  records[Carry1] = Cell(35).Ready().Holds(HoldKbn::Normal, 20, 28);
  records[Carry2] = Cell(36).Ready().Holds(HoldKbn::Normal, 20, 24);
  records[Carry3] = Cell(37).Ready().Holds(HoldKbn::Normal, 20, 28);
  records[Carry4] = Cell(38).Ready().Holds(HoldKbn::Normal, 20, 24);

  // The shoulder throw.
  records[Throw1] = Cell(42).Holds(HoldKbn::Strong, 2, 20);
  records[ThrowOver] = Cell(44).Holds(HoldKbn::FaceDown, -24, 0);
  // The throw's blow sits in this record, with a strength of 0; Throw3 shows the same cell without
  // it.
  records[Throw2] = Cell(43).Hits(0, AttackDownKbn::Throws);
  records[Throw3] = Cell(43);
  records[Throw4] = Cell(44);

  // The suplex, and the throws that are built on it.
  records[Seize] = Cell(31).Holds(HoldKbn::Normal, 30, 2);
  records[PickUp] = Cell(22).Holds(HoldKbn::FaceUpReverse, 20, -4);
  records[Heave] = Cell(34).Holds(HoldKbn::Strong, 32, 12);
  records[Lift] = Cell(45).Holds(HoldKbn::FaceUp, 0, 120);
  // Lift with a change of direction added. The hold repeats Lift's, 0 and 120, so a change to one
  // is needed in the other if the enemy is to stay put between them.
  records[LiftAbout] = Cell(45).Moves(HeroMoveKbn::DirectionChange).Holds(HoldKbn::FaceUp, 0, 120);
  records[Arch] = Cell(46).Holds(HoldKbn::Bound, -100, 10);
  records[ArchFull] = Cell(46).Holds(HoldKbn::UpsideDown, -160, 0);
  records[Slam] = Cell(46).Hits(3, AttackDownKbn::AttackThrows);
  records[TaiSlam] = Cell(46).Hits(4, AttackDownKbn::AttackThrows);
  records[WheelSlam] = Cell(46).Hits(5, AttackDownKbn::AttackThrows);
  records[GrabJump] = Cell(47).Holds(HoldKbn::Normal, 30, 30);
  records[PileDrive] = Cell(48).Holds(HoldKbn::UpsideDown, -100, -20);
  records[Wheel1] = Cell(71).Holds(HoldKbn::UpsideDown, -60, -20);
  records[Wheel2] = Cell(70).Holds(HoldKbn::FaceUpReverse, -24, 24);

  // Being hit.
  records[Flinch] = Cell(49);
  records[HardFlinch] = Cell(50);
  records[Falling] = Cell(51);
  records[Bouncing] = Cell(52);
  records[Lying] = Cell(53);
  records[GetUp1] = Cell(54);
  records[GetUp2] = Cell(55);

  // Special moves: whirling kicks.
  records[WhirlHit] = Cell(16).Hits(1, AttackDownKbn::Skill);
  records[TurnAbout] = Cell(58).Moves(HeroMoveKbn::DirectionChange);
  records[Turn1] = Cell(58);
  records[Turn2] = Cell(59);
  records[TurnKickHit] = Cell(60).Hits(1, AttackDownKbn::Skill);
  records[SpinAbout] = Cell(13).Moves(HeroMoveKbn::DirectionChange);

  // Special moves: dashes and flurries.
  records[BlowWindUp1] = Cell(19);
  records[BlowWindUp2] = Cell(20);
  records[BlowSwish] = Cell(20).Ready(AttackReadyKbn::Sound);
  records[BlowHit] = Cell(21).Hits(1, AttackDownKbn::Normal);
  records[Lunge] = Cell(56);
  records[LungeSwish] = Cell(56).Ready(AttackReadyKbn::Sound);
  records[Dash] = Cell(56).Moves(HeroMoveKbn::MoveHighSpeed);
  records[DashHit] = Cell(56).Hits(2, AttackDownKbn::Down).Moves(HeroMoveKbn::MoveHighSpeed);
  records[LungeHit] = Cell(56).Hits(2, AttackDownKbn::Strong);
  records[FlurryKickHit] = Cell(16).Hits(1, AttackDownKbn::Strong);
  records[FlurryTurnKickHit] = Cell(60).Hits(1, AttackDownKbn::Normal);
  records[DashKickHit] = Cell(16).Hits(3, AttackDownKbn::Skill);
  records[BarrageKickHit] = Cell(16).Hits(2, AttackDownKbn::Skill);
  records[SpinLeap] = Cell(13).Moves(HeroMoveKbn::Jump);

  // Special moves: the rising kick, the dive and the travelling storm of kicks.
  records[RisingKickHit] = Cell(56).Hits(8, AttackDownKbn::StrongDown);
  // The cells of Flip1 to Flip3 backwards, 63, 62 and 61, and without their readiness for a jump
  // attack.
  records[BackFlip1] = Cell(63);
  records[BackFlip2] = Cell(62);
  records[BackFlip3] = Cell(61);
  records[DiveHit] = Cell(30).Hits(4, AttackDownKbn::Skill).Moves(HeroMoveKbn::Move);
  records[StormSwish] = Cell(13).Moves(HeroMoveKbn::Move).Ready(AttackReadyKbn::Sound);
  // The storm repeats the spinning kick's cells, 13 to 18, with a move ahead on each record. Its
  // hit is as strong as KickHit, 3, but of the Skill kind.
  records[Storm1] = Cell(13).Moves(HeroMoveKbn::Move);
  records[Storm2] = Cell(14).Moves(HeroMoveKbn::Move);
  records[Storm3] = Cell(15).Moves(HeroMoveKbn::Move);
  records[StormHit] = Cell(16).Hits(3, AttackDownKbn::Skill).Moves(HeroMoveKbn::Move);
  records[StormOut] = Cell(16).Moves(HeroMoveKbn::Move);
  records[Storm4] = Cell(17).Moves(HeroMoveKbn::Move);
  records[Storm5] = Cell(18).Moves(HeroMoveKbn::Move);
  return records;
}();

constexpr std::array<CharacterImageData, SecondHeroRecordCount> MyCharacter2CharaImageData = [] {
  std::array<CharacterImageData, SecondHeroRecordCount> records;
  // The copy has to come first: made after the lines below, it would put the first hero's records
  // back over them. It also needs this table to be at least as long as the first.
  std::ranges::copy(MyCharacter1CharaImageData, records.begin());

  // Lighter punches, and a landing that slides on.
  records[StraightHit] = Cell(12).Hits(1, AttackDownKbn::Strong);
  // Setting a record replaces the whole of it, so whatever should stay from the first hero is
  // written out again, as the high-speed move of DashHit is below. Here the strength stays 1 and
  // only the kind changes, from Normal to Strong.
  records[BlowHit] = Cell(21).Hits(1, AttackDownKbn::Strong);
  records[FlurryKickHit] = Cell(16).Hits(1, AttackDownKbn::Normal);
  records[DashHit] = Cell(56).Hits(3, AttackDownKbn::Down).Moves(HeroMoveKbn::MoveHighSpeed);
  records[RisingKickHit] = Cell(56).Hits(5, AttackDownKbn::StrongDown);
  // JabPause and StraightPause are set in this table alone, as are ArchOver and the Rush records
  // further down. They show the cells of the hits, 9 and 12, without a blow.
  records[JabPause] = Cell(9);
  records[StraightPause] = Cell(12);
  records[Landing] = Cell(26).Moves(HeroMoveKbn::Move);

  // Throws go over the shoulder rather than overhead.
  records[Throw1] = Cell(42).Holds(HoldKbn::Strong, 30, 20);
  // Here the enemy is still held in Throw2, and the blow of the throw comes one record later, in
  // Throw3. The two lines belong together: with the first hero's Throw2 left in place, both
  // records would carry that blow.
  records[Throw2] = Cell(43).Holds(HoldKbn::FaceDown, 20, 40);
  records[Throw3] = Cell(44).Hits(0, AttackDownKbn::Throws);
  records[ThrowOver] = Cell(44).Holds(HoldKbn::FaceDown, 0, 40);
  records[Seize] = Cell(19).Holds(HoldKbn::Strong, 88, 2);
  // Unlike the first hero's pair, Lift and LiftAbout hold the enemy differently here: Strong at 20
  // and 0, then FaceUp at 0 and 0.
  records[Lift] = Cell(45).Holds(HoldKbn::Strong, 20, 0);
  records[LiftAbout] = Cell(45).Moves(HeroMoveKbn::DirectionChange).Holds(HoldKbn::FaceUp, 0, 0);
  records[ArchOver] = Cell(46).Holds(HoldKbn::FaceDown, 0, 50);
  records[Arch] = Cell(46).Holds(HoldKbn::UpsideDownReverse, -60, 10);
  records[ArchFull] = Cell(46).Holds(HoldKbn::UpsideDownReverse, -80, 0);
  records[PileDrive] = Cell(48).Holds(HoldKbn::UpsideDownReverse, -60, -20);

  // The advancing rush of the Shin style.
  records[RushStraight] = Cell(11).Moves(HeroMoveKbn::Move);
  records[RushStraightHit] = Cell(12).Hits(3, AttackDownKbn::Strong).Moves(HeroMoveKbn::Move);
  records[RushBlow] = Cell(20).Moves(HeroMoveKbn::Move);
  records[RushBlowHit] = Cell(21).Hits(3, AttackDownKbn::Strong).Moves(HeroMoveKbn::Move);
  records[RushTurnKick] = Cell(56).Moves(HeroMoveKbn::Move);
  records[RushTurnKickHit] = Cell(60).Hits(3, AttackDownKbn::Normal).Moves(HeroMoveKbn::Move);
  records[RushLeap] = Cell(22).Moves(HeroMoveKbn::Jump);
  // The rush ends weaker than this hero's own RisingKickHit, 4 against 5, with the same cell and
  // kind of blow.
  records[RushRisingKickHit] = Cell(56).Hits(4, AttackDownKbn::StrongDown);
  return records;
}();

}  // namespace dolgaran

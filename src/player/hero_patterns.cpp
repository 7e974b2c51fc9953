/*
 * Spells out both heroes' animations as compile-time tables of frame records. Short phrases in the
 * unnamed namespace are joined or repeated into the long special moves, and the second hero starts
 * as a copy of the first with some animations replaced. The hero's step code moves on one entry a
 * frame until the end mark, so the run lengths here decide how long an action lasts, when it hits
 * and when it sounds. The tables are constexpr yet visible to other files because the included
 * header declares them extern.
 */
#include "player/hero_patterns.h"

#include "player/hero_frames.h"

namespace dolgaran {

using namespace hero_frame;

namespace {

// Phrases that the long special moves are made of.
constexpr PatternEntries WhirlKick = Pattern<SpinSwish, Run{Spin2, 2}, Run{Spin3, 2}, WhirlHit, KickOut, Spin4, Spin5>;
// WhirlKick with SpinLeap added after the swish and the spin drawn out: 11 entries against 9.
constexpr PatternEntries LeapingWhirlKick =
    Pattern<SpinSwish, SpinLeap, Run{Spin2, 2}, Spin3, Spin2, Spin3, WhirlHit, KickOut, Spin4, Spin5>;
// A Swish record stays a single entry because the step code asks for the swing's sound on every
// frame that shows one. The two FlurryTurnKickHit entries form one unbroken run, so the enemies'
// hit flags are not cleared between them.
constexpr PatternEntries TurnKick = Pattern<LungeSwish, Lunge, Run{FlurryTurnKickHit, 2}, Run{Lunge, 2}>;
constexpr PatternEntries StormKick =
    Pattern<StormSwish, Storm1, Run{Storm2, 2}, Run{Storm3, 2}, StormHit, StormOut, Run{Storm4, 2}, Run{Storm5, 2}>;
// A second Storm1 stands where StormKick has its swish, so both last 12 entries but this one asks
// for no swing sound.
constexpr PatternEntries SilentStormKick =
    Pattern<Run{Storm1, 2}, Run{Storm2, 2}, Run{Storm3, 2}, StormHit, StormOut, Run{Storm4, 2}, Run{Storm5, 2}>;
// Opens on the hit itself, so a wind-up through Storm3 has to be joined in front of it. The hit is
// then held out for 15 entries of StormOut and KickOut before the leg comes down.
constexpr PatternEntries StormEnd =
    Pattern<StormHit, Run{StormOut, 5}, Run{KickOut, 10}, Run{Storm4, 2}, Run{Storm5, 2}>;
// LiftAbout turns the hero on each ground frame that shows it, so it must stay a single entry; a
// second one would turn the hero straight back.
constexpr PatternEntries SlamAndTurn = Pattern<ArchFull, Slam, LiftAbout>;
constexpr PatternEntries WheelTurn = Pattern<Run{Heave, 2}, Run{Lift, 2}, Run{Arch, 2}, Run{Wheel1, 2}, Run{Wheel2, 2}>;
// One swing takes 26 entries, against 12 for FastSwing. Both end on Arch, so either can be
// followed by PileDrive or by another swing.
constexpr PatternEntries SlowSwing = Pattern<Run{Throw1, 8}, Run{Throw2, 6}, Run{Throw4, 6}, Run{Arch, 6}>;
constexpr PatternEntries FastSwing = Pattern<Run{Throw1, 3}, Run{Throw2, 3}, Run{Throw4, 3}, Run{Arch, 3}>;
// Stops on the kick's hitting entry and leaves the recovery to whoever joins it: skillGi1 adds 6
// entries after the first pass and 12 after the second.
constexpr PatternEntries DashAndSpin = Pattern<Run{BlowWindUp1, 2}, Run{BlowWindUp2, 2}, Run{DashHit, 12},
                                               Run{Spin1, 2}, Run{Spin2, 2}, Run{Spin3, 2}, GiKickHit>;

// The Shin style's dance: three flurries, each faster than the last, and then up into the air.
constexpr PatternEntries SlowFlurry =
    Pattern<Run{BlowWindUp1, 3}, BlowSwish, Run{BlowWindUp2, 2}, Run{BlowHit, 6}, StraightSwish,
            Run{StraightWindUp2, 3}, Run{StraightHit, 8}, SpinSwish, Spin1, Run{Spin2, 2}, Run{Spin3, 2},
            Run{FlurryKickHit, 2}, Run{KickOut, 2}, Run{Spin4, 2}, Run{Spin5, 2}, StraightSwish,
            Run{StraightWindUp2, 3}, Run{StraightHit, 6}>;
// Takes 33 entries, where SlowFlurry takes 48 and FastestFlurry 10.
constexpr PatternEntries QuickFlurry =
    Pattern<Run{BlowWindUp1, 3}, Run{LungeHit, 3}, Run{BlowWindUp1, 2}, BlowSwish, BlowWindUp2, Run{BlowHit, 4},
            StraightSwish, Run{StraightWindUp2, 2}, Run{StraightHit, 5}, SpinSwish, Spin2, Spin3, FlurryKickHit,
            KickOut, Spin4, Spin5, StraightSwish, StraightWindUp2, Run{StraightHit, 2}>;
constexpr PatternEntries FastestFlurry = Pattern<Run{BlowWindUp1, 2}, Run{LungeHit, 2}, BlowSwish, BlowWindUp2, BlowHit,
                                                 StraightSwish, StraightWindUp2, StraightHit>;
// Comes to 160 entries in all, with a 6-entry TurnKick leading into each flurry. Changing a phrase
// above changes the dance of both heroes.
constexpr PatternEntries Dance =
    Joined<TurnKick, SlowFlurry, TurnKick, QuickFlurry, TurnKick, FastestFlurry, WhirlKick, LeapingWhirlKick, WhirlKick,
           WhirlKick, WhirlKick, Pattern<Run{Airborne, 3}, Stance>>;

}  // namespace

// Must stay above the second hero's table, which reads this one while it is itself being built at
// compile time.
constexpr HeroPatterns MyCharacter1Patterns = [] {
  HeroPatterns patterns;
  // Loops every 100 entries. The closing 20 of Stance run on into the opening 10, so the hero
  // stands still for 30 frames between sways.
  patterns.normal = Pattern<Run{Stance, 10}, Run{Sway1, 6}, Run{Sway2, 6}, Run{Sway3, 50}, Run{Sway2, 4}, Run{Sway1, 4},
                            Run{Stance, 20}>;
  patterns.walk = Pattern<Run{Step1, 6}, Run{Step2, 8}, Run{Step3, 6}, Run{Step4, 8}>;
  // The 38 entries match the 38 heights of HeroJump::BigArc, and jumpVertical adds up to the same
  // number. Keep the sums level when shifting frames from one pose to another.
  patterns.jump = Pattern<Run{TakeOff, 4}, Run{Rise, 10}, Run{Tuck, 4}, Run{Flip1, 5}, Run{Flip2, 5}, Run{Flip3, 5},
                          Run{Landing, 5}>;
  patterns.jumpVertical = Pattern<Run{TakeOff, 4}, Run{Airborne, 24}, Run{TakeOff, 10}>;
  // Lasts 40 entries, longer than the whole big arc, so the landing ends the kick. A pattern that
  // ran out in mid-air would send the hero to the normal stance, which also stops the jump.
  patterns.jumpAttack =
      Pattern<Run{FlyingKick, 2}, FlyingKickSwish, Run{FlyingKick, 3}, Run{FlyingKickHit, 6}, Run{FlyingKick, 28}>;
  patterns.jumpAttackVertical =
      Pattern<Run{HopKick, 2}, HopKickSwish, Run{HopKick, 3}, Run{HopKickHit, 9}, Run{HopKick, 25}>;
  patterns.rolling = Pattern<Run{RollStart, 4}, Run{Roll1, 5}, Run{Roll2, 5}, Run{Roll3, 5}, Run{TakeOff, 4}>;
  // Restarts at its end for as long as the grab lasts. The grab's limit of 100 frames makes that
  // two passes at most if nothing interrupts it.
  patterns.catch1 = Pattern<Run{Grab, 50}>;
  patterns.catch2 = Pattern<Run{TaiGrab, 50}>;
  patterns.catchWalk = Pattern<Run{Carry1, 4}, Run{Carry2, 8}, Run{Carry3, 4}, Run{Carry4, 8}>;
  patterns.catchJump = Pattern<Run{GrabJump, 38}>;
  patterns.catchAttack1 = Pattern<Run{KneeWindUp, 2}, KneeHit, Run{KneeOut, 2}, Run{KneeBack, 2}>;
  patterns.catchAttack2 =
      Pattern<Run{ButtWindUp1, 2}, Run{ButtWindUp2, 2}, ButtHit, ButtOut, Run{ButtBack1, 2}, Run{ButtBack2, 2}>;
  patterns.catchAttackFinish = Pattern<Run{Finish1, 2}, Run{Finish2, 2}, Run{Finish3, 2}, Run{FinishHit, 2},
                                       Run{FinishOut, 2}, Run{Finish4, 3}, Run{Finish5, 3}>;
  patterns.catchThrows = Pattern<Run{Throw1, 10}, Run{ThrowOver, 6}, Throw2, Run{Throw3, 16}, Run{Throw4, 6},
                                 Run{GetUp1, 4}, Run{GetUp2, 4}>;
  patterns.attackThrowsShin =
      Pattern<Run{Heave, 4}, Run{Lift, 12}, Run{Arch, 4}, ArchFull, Slam, Run{GetUp2, 2}, Run{Crouch, 2}>;
  // Keeps the timing of attackThrowsShin entry for entry; the slam record is the one difference.
  patterns.attackThrowsTai =
      Pattern<Run{Heave, 4}, Run{Lift, 12}, Run{Arch, 4}, ArchFull, TaiSlam, Run{GetUp2, 2}, Run{Crouch, 2}>;
  patterns.attackThrowsGi = Pattern<Run{PickUp, 6}, Run{Heave, 6}, Run{Lift, 10}, Run{Arch, 4}, ArchFull, Slam,
                                    Run{Lying, 5}, Run{GetUp1, 8}, Run{GetUp2, 8}, Run{Crouch, 8}>;
  patterns.jumpThrows = Pattern<Run{Lift, 15}, Run{Arch, 2}, Run{PileDrive, 28}>;
  patterns.jumpThrowsBound =
      Pattern<PileDrive, Run{Tuck, 3}, Run{Roll1, 5}, Run{Roll2, 5}, Run{Roll3, 5}, Run{TakeOff, 4}>;
  // The closing 16 entries of Stance still belong to the blow: the action does not change to
  // Normal until the pattern ends, unless something else starts another one.
  patterns.attackShin1 =
      Pattern<JabWindUp, JabSwish, JabWindUp, Run{JabHit, 3}, Run{JabOut, 4}, Run{JabBack, 6}, Run{Stance, 16}>;
  patterns.attackShin2 = Pattern<Run{StraightWindUp1, 3}, StraightSwish, Run{StraightWindUp2, 2}, Run{StraightHit, 3},
                                 Run{StraightOut, 3}, Run{StraightBack, 8}, Run{Stance, 8}>;
  patterns.attackShin3 = Pattern<Spin1, SpinSwish, Spin1, Run{Spin2, 3}, Run{Spin3, 3}, Run{KickHit, 3},
                                 Run{KickOut, 3}, Run{Spin4, 4}, Run{Spin5, 4}>;
  patterns.attackTai1 = Pattern<Run{StraightWindUp1, 4}, StraightSwish, Run{StraightWindUp2, 3}, Run{StraightHit, 4},
                                Run{StraightOut, 3}, Run{StraightBack, 8}, Run{Stance, 8}>;
  patterns.attackTai2 = Pattern<StraightWindUp2, StraightSwish, StraightWindUp2, Run{StraightHit, 3},
                                Run{StraightOut, 3}, Run{StraightBack, 8}, Run{Stance, 8}>;
  patterns.attackTai3 = Pattern<Spin1, SpinSwish, Spin1, Run{Spin2, 3}, Run{Spin3, 3}, Run{TaiKickHit, 3},
                                Run{KickOut, 3}, Run{Spin4, 4}, Run{Spin5, 4}>;
  // Shares its rhythm with attackShin3 and attackTai3 as far as KickOut, 15 entries in. Each has
  // its own hitting record, and this one recovers over 14 entries instead of 8.
  patterns.attackGi = Pattern<Spin1, SpinSwish, Spin1, Run{Spin2, 3}, Run{Spin3, 3}, Run{GiKickHit, 3}, Run{KickOut, 3},
                              Run{Spin4, 6}, Run{Spin5, 8}>;
  patterns.weakDamage = Pattern<Run{Flinch, 8}>;
  patterns.strongDamage = Pattern<Run{HardFlinch, 8}>;
  // At its end a hero with life left goes on to standUp, and one without goes on to ko.
  patterns.knockDown = Pattern<Run{Falling, 20}, Run{Bouncing, 2}>;
  // Leads to bound whether the landing or the end of the pattern comes first.
  patterns.jumpKnockDown = Pattern<Run{Falling, 38}>;
  patterns.bound = Pattern<Run{Bouncing, 9}, Run{Lying, 7}, Run{Bouncing, 7}, Run{Lying, 6}>;
  patterns.standUp = Pattern<Run{Lying, 12}, Run{GetUp1, 4}, Run{GetUp2, 4}, Run{Crouch, 4}>;
  // TurnAbout and SpinAbout each turn the hero once, so the three kicks go forward, back and
  // forward, and the move ends facing the way it began.
  patterns.skillCommon1 =
      Pattern<SpinSwish, Spin2, Spin3, WhirlHit, Run{KickOut, 2}, Run{Spin4, 2}, Run{Spin5, 2}, TurnAbout, Turn1,
              Run{Turn2, 2}, TurnKickHit, Run{Lunge, 2}, SpinAbout, SpinSwish, Run{Spin2, 2}, Run{Spin3, 2}, WhirlHit,
              Run{KickOut, 2}, Run{Spin4, 2}, Run{Spin5, 2}>;
  patterns.skillCommon2 =
      Pattern<Run{BlowWindUp1, 2}, Run{BlowWindUp2, 2}, Run{DashHit, 12}, SpinSwish, Spin1, Run{Spin2, 2},
              Run{Spin3, 2}, DashKickHit, Run{KickOut, 3}, Run{Spin4, 4}, Run{Spin5, 4}>;
  // Three pairs of blow and straight, each quicker than the last at 28, 11 and 8 entries, and then
  // a spinning kick.
  patterns.skillShin1 =
      Pattern<Run{BlowWindUp1, 4}, BlowSwish, Run{BlowWindUp2, 3}, Run{BlowHit, 8}, StraightSwish,
              Run{StraightWindUp2, 3}, Run{StraightHit, 8}, BlowSwish, Run{BlowWindUp2, 2}, Run{BlowHit, 3},
              StraightSwish, StraightWindUp2, Run{StraightHit, 3}, BlowSwish, BlowWindUp2, Run{BlowHit, 2},
              StraightSwish, StraightWindUp2, Run{StraightHit, 2}, Spin1, SpinSwish, Run{Spin2, 2}, Run{Spin3, 2},
              BarrageKickHit, Run{KickOut, 2}, Run{Spin4, 2}, Run{Spin5, 2}>;
  patterns.skillShin2 = Joined<Pattern<BlowWindUp1, Run{Dash, 6}>, Dance>;
  patterns.skillGi1 = Pattern<Run{Crouch, 2}, Run{RisingKickHit, 14}, Run{BackFlip1, 6}, Run{BackFlip2, 6},
                              Run{BackFlip3, 6}, Run{Crouch, 16}>;
  // Covers the dive alone; landing switches to skillGi2Next.
  patterns.skillGi2 = Pattern<FlyingKick, FlyingKickSwish, FlyingKick, Run{DiveHit, 15}, Run{FlyingKick, 20}>;
  // Seven storm kicks in 98 entries: six full ones make 72, then a 6-entry wind-up runs into the
  // 20 of StormEnd.
  patterns.skillGi2Next =
      Joined<Repeated<StormKick, 6>, Pattern<StormSwish, Storm1, Run{Storm2, 2}, Run{Storm3, 2}>, StormEnd>;
  // Four slams, each ending in a turn, so the hero faces the starting way again for the final
  // throw. With their slams the rounds take 30, 26, 11 and 11 entries.
  patterns.skillTai1 = Joined<Pattern<Seize, JabWindUp, Run{Heave, 6}, Run{Lift, 16}, Run{Arch, 3}>, SlamAndTurn,
                              Pattern<Run{PickUp, 4}, Run{Heave, 6}, Run{Lift, 10}, Run{Arch, 3}>, SlamAndTurn,
                              Pattern<Run{PickUp, 2}, Run{Heave, 2}, Run{Lift, 2}, Run{Arch, 2}>, SlamAndTurn,
                              Pattern<Run{PickUp, 2}, Run{Heave, 2}, Run{Lift, 2}, Run{Arch, 2}>, SlamAndTurn,
                              Pattern<Run{Throw1, 6}, Run{ThrowOver, 3}, Throw2, Run{Throw3, 24}, Run{Throw4, 6},
                                      Run{GetUp1, 4}, Run{GetUp2, 4}>>;
  patterns.skillTai1Prepare = Pattern<Run{JabWindUp, 3}>;
  patterns.skillTai2Prepare = Pattern<Run{StraightWindUp2, 3}>;
  // Landing, not the end of the pattern, moves the skill on to skillTai2Next1. The long PileDrive
  // run holds the pose until then; if it ran out in the air, the skill would drop to the normal
  // stance.
  patterns.skillTai2 = Pattern<Run{Heave, 4}, Run{Lift, 3}, Run{Arch, 3}, Run{Wheel1, 3}, Run{Wheel2, 3}, Run{Lift, 3},
                               Run{Arch, 3}, Run{PileDrive, 52}>;
  patterns.skillTai2Next1 = Pattern<PileDrive, Run{PickUp, 4}, Run{Heave, 4}, Run{Lift, 10}, Run{Arch, 4}, ArchFull,
                                    WheelSlam, Run{PickUp, 2}>;
  // One PickUp, four turns of 10 entries and the final drop make 79 entries. The skill arc started
  // with it lands after 57 steps, during the PileDrive run, so there is pose to spare.
  patterns.skillTai2Next2 = Joined<Pattern<PickUp>, Repeated<WheelTurn, 4>,
                                   Pattern<Run{Heave, 2}, Run{Lift, 2}, Run{Arch, 2}, Run{PileDrive, 32}>>;
  // The hero lies for these 60 frames before being marked as lost.
  patterns.ko = Pattern<Run{Lying, 60}>;
  patterns.hold = Pattern<Run{Flinch, 10}>;
  patterns.revival = Pattern<Run{Airborne, 15}, Run{TakeOff, 6}>;
  return patterns;
}();

// Begins as a full copy, so whatever is not replaced below, such as walking, rolling, being hurt
// and skillCommon1, follows each change made to the first hero.
constexpr HeroPatterns MyCharacter2Patterns = [] {
  HeroPatterns patterns = MyCharacter1Patterns;
  patterns.catchThrows = Pattern<Run{Throw1, 8}, Run{Throw2, 6}, Throw3, Run{Throw4, 14}>;
  patterns.attackThrowsShin =
      Pattern<Run{Heave, 4}, Run{Lift, 11}, Run{ArchOver, 6}, Run{Arch, 4}, ArchFull, Slam, Run{Throw4, 4}>;
  patterns.attackThrowsTai =
      Pattern<Run{Heave, 4}, Run{Lift, 11}, Run{ArchOver, 6}, Run{Arch, 4}, ArchFull, TaiSlam, Run{Throw4, 4}>;
  patterns.attackThrowsGi =
      Pattern<Run{PickUp, 6}, Run{Heave, 6}, Run{Lift, 11}, Run{ArchOver, 5}, Run{Arch, 4}, ArchFull, Slam,
              Run{GetUp2, 2}, Run{Lying, 9}, Run{GetUp1, 9}, Run{GetUp2, 10}, Run{Crouch, 10}>;
  patterns.jumpThrows = Pattern<Run{Throw1, 6}, Run{Throw2, 6}, Run{Arch, 6}, Run{PileDrive, 28}>;
  patterns.attackShin1 = Pattern<JabWindUp, JabSwish, Run{JabHit, 2}, Run{JabOut, 3}, Run{JabBack, 5}, Run{Stance, 16}>;
  // Two punches in one attack, BlowHit and then StraightHit, each with its own swish.
  patterns.attackShin2 =
      Pattern<BlowWindUp1, BlowSwish, Run{BlowWindUp2, 2}, Run{BlowHit, 2}, StraightSwish, StraightWindUp2,
              Run{StraightHit, 2}, Run{StraightOut, 2}, Run{StraightBack, 2}, Run{Stance, 8}>;
  patterns.attackTai1 = Pattern<Run{StraightWindUp1, 5}, StraightWindUp2, StraightSwish, Run{StraightWindUp2, 2},
                                Run{StraightHit, 4}, Run{StraightOut, 4}, Run{StraightBack, 8}, Run{Stance, 8}>;
  patterns.attackTai2 =
      Pattern<BlowWindUp1, BlowSwish, BlowWindUp1, Run{BlowWindUp2, 3}, Run{BlowHit, 3}, StraightSwish,
              Run{StraightWindUp2, 2}, Run{StraightHit, 3}, Run{StraightOut, 3}, Run{StraightBack, 3}, Run{Stance, 8}>;
  // A long crouching start of 18 entries, then seven separate hitting runs. The Pause and KickOut
  // entries keep repeated Hit records apart; without them two hits would merge into one longer
  // run.
  patterns.attackGi =
      Pattern<Run{TakeOff, 18}, JabSwish, JabWindUp, JabHit, JabPause, JabHit, JabPause, Run{JabWindUp, 2},
              StraightSwish, StraightWindUp2, StraightHit, StraightPause, StraightHit, Run{StraightPause, 2},
              Run{StraightWindUp2, 2}, Spin1, SpinSwish, Run{Spin2, 2}, Run{Spin3, 2}, FlurryKickHit, KickOut,
              FlurryKickHit, KickOut, WhirlHit, Run{Spin4, 4}, Run{Spin5, 8}>;
  // Taken from the first hero's table by name, so it does not depend on where this table replaces
  // its own skillGi1.
  patterns.skillCommon2 = MyCharacter1Patterns.skillGi1;
  // Three rushing strikes of 6 entries each, a storm kick at one entry a pose, then the rising
  // kick and back flips: 64 entries.
  patterns.skillShin1 =
      Pattern<Run{RushStraight, 2}, Run{RushStraightHit, 2}, Run{RushStraight, 2}, Run{RushBlow, 2},
              Run{RushBlowHit, 2}, Run{RushBlow, 2}, Run{RushTurnKick, 2}, Run{RushTurnKickHit, 2},
              Run{RushTurnKick, 2}, Storm1, Storm2, Storm3, StormHit, StormOut, Storm4, Storm5, RushLeap, Crouch,
              Run{RushRisingKickHit, 14}, Run{BackFlip1, 5}, Run{BackFlip2, 5}, Run{BackFlip3, 5}, Run{Crouch, 8}>;
  patterns.skillShin2 = Joined<Pattern<BlowWindUp1>, Dance>;
  patterns.skillGi1 = Joined<DashAndSpin, Pattern<Run{KickOut, 2}, Run{Spin4, 2}, Run{Spin5, 2}>, DashAndSpin,
                             Pattern<Run{KickOut, 4}, Run{Spin4, 4}, Run{Spin5, 4}>>;
  // Lasts 98 entries like the first hero's skillGi2Next, but without swing sounds.
  patterns.skillGi2 =
      Joined<Repeated<SilentStormKick, 6>, Pattern<Run{Storm1, 2}, Run{Storm2, 2}, Run{Storm3, 2}>, StormEnd>;
  // Keeps to four slams, and so four turns, like the first hero's. The fourth round goes from
  // Throw2 straight to the slam without the Arch run.
  patterns.skillTai1 =
      Joined<Pattern<Seize, JabWindUp, Run{Heave, 6}, Run{Throw1, 6}, Run{Throw2, 6}, Run{Arch, 6}>, SlamAndTurn,
             Pattern<Run{PickUp, 4}, Run{Heave, 6}, Run{Lift, 4}, Run{Throw1, 4}, Run{Throw2, 4}, Run{Arch, 4}>,
             SlamAndTurn,
             Pattern<Run{PickUp, 2}, Run{Heave, 2}, Run{Lift, 2}, Run{Throw1, 2}, Run{Throw2, 2}, Run{Arch, 2}>,
             SlamAndTurn, Pattern<Run{PickUp, 2}, Run{Heave, 2}, Run{Lift, 2}, Run{Throw1, 2}, Run{Throw2, 2}>,
             SlamAndTurn, Pattern<Run{Throw1, 6}, Throw2, Run{Throw3, 24}, Run{Throw4, 18}>>;
  patterns.skillTai2Prepare = Pattern<Run{FlyingKick, 3}>;
  patterns.skillTai2 = Joined<SlowSwing, Pattern<Run{PileDrive, 28}, Run{Stance, 2}>>;
  patterns.skillTai2Next1 = Pattern<PileDrive, Run{Heave, 3}, Run{Lift, 11}, Run{ArchOver, 6}, Run{Arch, 4}, ArchFull,
                                    TaiSlam, Run{Throw4, 4}, PileDrive, Run{Stance, 2}>;
  patterns.skillTai2Next2 =
      Joined<SlowSwing, Repeated<FastSwing, 3>, Pattern<Run{PileDrive, 28}>, SlowSwing, Pattern<Run{PileDrive, 28}>>;
  // Must follow the assignment of skillGi2 above; any earlier it would copy the first hero's dive.
  patterns.skillGi2Next = patterns.skillGi2;
  return patterns;
}();

}  // namespace dolgaran

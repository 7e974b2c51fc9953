/*
 * Checks how far, how long and with what blow the event actors move, by running single actors
 * without a scene. A motion is set on an actor, PlayOut steps it until its pattern ends, and the
 * totals are compared with fixed numbers. Scripts rely on these numbers for their timing, so a
 * change here shifts scenes.
 */
#include "events/actors/npc.h"

#include <gtest/gtest.h>

#include "events/actors/npc_kinds.h"

namespace dolgaran {
namespace {

using namespace npc;

// hitFrame counts from 1, so 0 means that no blow landed; with several hits it would hold the
// last.
struct Played {
  int frames = 0;
  float moveX = 0;
  int hitFrame = 0;
  int hits = 0;
};

// Needs a pattern that ends, or the loop never does. A motion already under way is counted from
// where it stands.
Played PlayOut(Npc& actor) {
  Played played;
  const float startX = actor.GetX();
  while (!actor.IsPatternEnd()) {
    actor.Loop(0);
    ++played.frames;
    if (!actor.IsHitAttack()) continue;
    ++played.hits;
    played.hitFrame = played.frames;
  }
  played.moveX = actor.GetX() - startX;
  return played;
}

// The scripts are staged by these numbers, and half of them come from the fighters' frame records.
TEST(Npc, MotionsKeepTheirLengthDistanceAndBlow) {
  const struct {
    const NpcKind& kind;
    void (Npc::*motion)();
    int frames;
    float ahead;
    int hitFrame;
  } cases[]{
      {Npc01, &Npc::SetNpcPatternWalk, 26, 125, 0},       {Npc21, &Npc::SetNpcPatternWalk, 28, 135, 0},
      {Npc00, &Npc::SetNpcPatternAttack1, 20, 0, 0},      {Npc00, &Npc::SetNpcPatternAttack2, 21, 0, 7},
      {Npc05, &Npc::SetNpcPatternAttack1, 14, 0, 4},      {Npc05, &Npc::SetNpcPatternAttack2, 26, 0, 8},
      {Npc08, &Npc::SetNpcPatternKnockDown, 30, -145, 0}, {Npc11, &Npc::SetNpcPatternStandup, 6, 75, 0},
      {Npc14, &Npc::SetNpcPatternAttack1, 90, 1335, 0},   {Npc17, &Npc::SetNpcPatternAttack1, 17, 0, 0},
      {Npc18, &Npc::SetNpcPatternKnockDown, 28, -135, 0}, {Npc22, &Npc::SetNpcPatternAttack1, 64, 630, 8},
      {Npc23, &Npc::SetNpcPatternAttack1, 18, 5, 7},      {Npc28, &Npc::SetNpcPatternAttack1, 14, 0, 5},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    Npc actor(expected.kind, {500, 400}, DirectionKbn::Left);
    (actor.*expected.motion)();
    const Played played = PlayOut(actor);
    EXPECT_EQ(played.frames, expected.frames);
    // The actor faces left, so ahead is negative x: a walk of 125 gives -125, and a fall of -145
    // throws it 145 to the right.
    EXPECT_EQ(played.moveX, -expected.ahead);
    EXPECT_EQ(played.hitFrame, expected.hitFrame);
    EXPECT_LE(played.hits, 1);
  }
}

// Npc01 has neither a knock-down nor an attack, so both calls leave the walk running and its first
// frame moves 5 px. After the turn the pattern ends within one frame, without another step.
TEST(Npc, ATurnCutsAWalkShortAndALackingMotionDoesNot) {
  Npc actor(Npc01, {0, 400}, DirectionKbn::Right);
  actor.SetNpcPatternWalk();
  actor.SetNpcPatternKnockDown();
  actor.SetNpcPatternAttack1();
  actor.Loop(0);
  EXPECT_EQ(actor.GetX(), 5);

  actor.SetDirectionKbn(DirectionKbn::Left, 0);
  EXPECT_EQ(PlayOut(actor).frames, 1);
  EXPECT_EQ(actor.GetX(), 5);
}

// Both walks together cover 200 px of depth, though only the first was asked to go down.
TEST(Npc, AWalkDownCarriesOverToLaterWalks) {
  Npc actor(Npc01, {0, 300}, DirectionKbn::Right);
  actor.SetNpcPatternWalkDown();
  PlayOut(actor);
  actor.SetNpcPatternWalk();
  PlayOut(actor);
  EXPECT_EQ(actor.GetY(), 500);
}

}  // namespace
}  // namespace dolgaran

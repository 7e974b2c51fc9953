#pragma once

#include <deque>
#include <map>

#include "host/key_code.h"
#include "host/random.h"
#include "stage/screen_main.h"

namespace dolgaran::autoplay {

// A player for one area. It sees what a sharp-eyed person would, and answers with the keyboard: it dodges blows that
// are about to land, fights the nearest enemy, picks up what drops, and walks on to the door.
class FightBot {
 public:
  explicit FightBot(const ScreenMain& actionScreen);

  // The keys to hold in the next frame. Ask once a frame.
  KeySet Decide();
  // Whether an enemy has lost life, come or gone since the frame before.
  bool IsGettingSomewhere() const { return framesWithoutEffect == 0; }

 private:
  // Each of these tells whether it found something to do.
  bool Defend();
  bool UseItem();
  bool WorkOnHeldEnemy();
  bool Attack();
  bool BreakStalemate(const Enemy& target);
  bool TrySpecialMove(const Enemy& target);
  bool Collect();
  void Advance();

  const SpriteCharacter* FindThreat() const;
  bool IsAboutToHit(const SpriteCharacter& attacker) const;
  const Enemy* ChooseTarget() const;
  void Approach(const Enemy& target);
  bool IsBetterGrabbed(const Enemy& enemy) const;
  bool IsBeyondBounds(float areaX) const;
  bool IsInStrikingRange(const Enemy& enemy) const;
  int CountWindUpFrames() const;
  int CountEnemiesWithin(float distance) const;
  void Remember();

  // From the hero's foot point to somebody else's.
  Point OffsetTo(const SpriteCharacter& other) const;
  Point VelocityOf(const SpriteCharacter& other) const;
  float HeroAreaX() const;
  bool IsReady() const { return hero.CurrentFrame().attackReady == AttackReadyKbn::ActionOk; }

  void Hold(KeyKbn key);
  // A button acts only when freshly pressed, so this leaves it up for a frame if it was down.
  void Tap(KeyKbn key);
  void Steer(Point offset, Point tolerance);

  const ScreenMain& screen;
  const Fight& fight;
  const MyCharacter& hero;
  KeySet keys;
  KeySet lastKeys;
  std::deque<KeySet> command;  // The rest of a special move's command.
  std::map<const SpriteCharacter*, Point> lastPlace;
  std::map<const SpriteItem*, int> framesSpentOn;
  int blowsInGrab = 0;
  int enemyLife = 0;
  int framesWithoutEffect = 0;
  int framesToStandStill = 0;
  RandomSource whim{1};  // Its own dice: the game's must not be touched.
};

}  // namespace dolgaran::autoplay

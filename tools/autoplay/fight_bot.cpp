#include "autoplay/fight_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "autoplay/command_keys.h"
#include "stage/enemy.h"

namespace dolgaran::autoplay {
namespace {

// Where the hero's blows land. Enemies wait until they are within 16 in depth, so the edge of this lane is safest.
constexpr float NearestStrike = 12;
constexpr float FarthestStrike = 118;
constexpr float StrikeLane = 21;

// An enemy's blow reaches the hero's body from this much further off, with a little to spare.
constexpr Point DangerMargin{62, 36};
constexpr int LookAheadFrames = 4;

constexpr int EscapeEnergy = 100;  // The level-1 move, which is always kept in hand.
constexpr int WorthASpecialMove = 45;
constexpr int PatienceWithPickup = 240;
constexpr int PatienceWithEnemy = 300;

bool Hurts(const CharacterImageData& frame) {
  return frame.attackDownKbn >= AttackDownKbn::Normal && frame.attackDownKbn <= AttackDownKbn::DownHitAttack;
}

bool IsFighting(const Enemy& enemy) { return enemy.IsInPlay() && enemy.IsSurvival(); }

KeyKbn KeyToward(float offsetX) { return offsetX > 0 ? KeyKbn::Right : KeyKbn::Left; }

}  // namespace

FightBot::FightBot(const ScreenMain& actionScreen)
    : screen(actionScreen), fight(screen.GetCharacterManager().GetFight()), hero(fight.myChara) {}

KeySet FightBot::Decide() {
  lastKeys = std::exchange(keys, {});
  if (!command.empty()) {
    keys = command.front();
    command.pop_front();
  } else if (screen.GetStringsManager().IsPossibleInputKey() && !screen.GetCharacterManager().IsPaused()) {
    if (!(Defend() || UseItem() || WorkOnHeldEnemy() || Attack() || Collect())) Advance();
  }
  Remember();
  return keys;
}

// A roll is free, but needs the hero's feet; the level-1 move breaks out of anything.
bool FightBot::Defend() {
  const SpriteCharacter* threat = hero.IsInvincibility() ? nullptr : FindThreat();
  if (!threat || hero.GetJumpHeight() > 0) return false;

  const bool canAfford = hero.GetEnergy() >= EscapeEnergy;
  if (canAfford && (!IsReady() || (hero.GetEnergy() > EnergyMax / 2 && CountEnemiesWithin(FarthestStrike) > 0))) {
    Tap(KeyKbn::ActionSkill);
  } else if (IsReady()) {
    Hold(threat->GetY() < StageActionRangeCenter ? KeyKbn::Down : KeyKbn::Up);
    Tap(KeyKbn::ActionJump);
  }
  return true;
}

const SpriteCharacter* FightBot::FindThreat() const {
  for (const Enemy* enemy : fight.enemyList) {
    if (!enemy->IsInPlay()) continue;
    // A charge's first frame already hurts, so the end of its wind-up is the last warning.
    const Point offset = OffsetTo(*enemy);
    const bool isAboutToCharge = enemy->GetActionKbn() == EnemyActionKbn::RushPrepare && !enemy->FrameAhead(2) &&
                                 std::abs(offset.x) < FarthestStrike + DangerMargin.x;
    if (isAboutToCharge || IsAboutToHit(*enemy)) return enemy;
  }
  for (const FlyItem* flyItem : fight.flyItemList) {
    if (IsAboutToHit(*flyItem)) return flyItem;
  }
  return nullptr;
}

bool FightBot::IsAboutToHit(const SpriteCharacter& attacker) const {
  const Point offset = OffsetTo(attacker);
  if (std::abs(offset.y) > DangerMargin.y) return false;

  const float speed = std::abs(VelocityOf(attacker).x);
  const float heroAhead = -offset.x * DirectionScale(attacker.GetDirectionKbn());
  for (int frames = 1; frames <= LookAheadFrames; ++frames) {
    const CharacterImageData* frame = attacker.FrameAhead(frames);
    if (!frame) break;
    const float reach = attacker.CellOf(*frame).Reach() + DangerMargin.x + speed * frames;
    if (Hurts(*frame) && heroAhead > -DangerMargin.x && heroAhead < reach) return true;
  }
  return false;
}

bool FightBot::UseItem() {
  const SaveData& save = fight.gameProperty.saveData;
  const auto item = static_cast<ItemKbn>(save.itemSetKbn);
  const bool isNeeded = IsRecoveryItem(item) ? hero.GetCurrentPower() < hero.GetMaxPower() / 3
                                             : IsEnergyRecoveryItem(item) && hero.GetEnergy() < EscapeEnergy;
  if (!isNeeded || save.item[Index(item)] == 0 || !hero.IsSurvival()) return false;
  Tap(KeyKbn::ActionItem);
  return true;
}

// Two knees and a throw; or the throw at once, at whoever else is near.
bool FightBot::WorkOnHeldEnemy() {
  if (hero.IsCatchAttack()) return true;
  if (hero.GetActionKbn() != HeroActionKbn::Catch && hero.GetActionKbn() != HeroActionKbn::CatchWalk) {
    blowsInGrab = 0;
    return false;
  }
  if (lastKeys.Contains(KeyFor(KeyKbn::ActionAttack, fight.gameProperty.optionData.keys))) return true;

  if (++blowsInGrab > 2 || CountEnemiesWithin(2 * FarthestStrike) > 1) Hold(KeyToward(ScreenWidth / 2 - hero.GetX()));
  Tap(KeyKbn::ActionAttack);
  return true;
}

bool FightBot::Attack() {
  const Enemy* target = ChooseTarget();
  if (!target) return false;
  if (framesWithoutEffect > PatienceWithEnemy && BreakStalemate(*target)) return true;

  const Point offset = OffsetTo(*target);
  const bool isFacing = offset.x * DirectionScale(hero.GetDirectionKbn()) > 0;
  if (!IsInStrikingRange(*target) || IsBetterGrabbed(*target)) {
    Approach(*target);
  } else if (!isFacing) {
    Hold(KeyToward(offset.x));
  } else if (!target->IsInvincible() && !TrySpecialMove(*target)) {
    if (IsReady() || hero.CurrentFrame().attackReady == AttackReadyKbn::Combo) Tap(KeyKbn::ActionAttack);
  }
  return true;
}

// Two fighters who each react the same way every time can dance for ever. Hesitating breaks the step, and the level-1
// move catches what is too quick or too high for a punch.
bool FightBot::BreakStalemate(const Enemy& target) {
  const Point offset = OffsetTo(target);
  const bool isNear = std::abs(offset.x) < FarthestStrike && std::abs(offset.y) < DangerMargin.y;
  if (isNear && !target.IsInvincible() && hero.GetEnergy() >= EscapeEnergy) {
    Tap(KeyKbn::ActionSkill);
    return true;
  }
  if (framesToStandStill == 0 && whim.Random(0, 60) == 0) framesToStandStill = whim.Random(5, 90);
  if (framesToStandStill == 0) return false;
  --framesToStandStill;
  return !IsInStrikingRange(target);
}

// One kind steps aside from a first blow, and anybody on his feet can answer the Gi style's slow one.
bool FightBot::IsBetterGrabbed(const Enemy& enemy) const {
  if (enemy.GetActionKbn() > EnemyActionKbn::Back || enemy.IsInvincible()) return false;
  return std::holds_alternative<Sidestep>(enemy.GetKind().routine) || hero.GetStyleKbn() == StyleKbn::Gi;
}

// The nearest, unless it is down or out of bounds and another is not.
const Enemy* FightBot::ChooseTarget() const {
  const Enemy* target = nullptr;
  float lowestCost = std::numeric_limits<float>::max();
  for (const Enemy* enemy : fight.enemyList) {
    if (!IsFighting(*enemy)) continue;
    const Point offset = OffsetTo(*enemy);
    const float cost = std::abs(offset.x) + 2 * std::abs(offset.y) + (enemy->IsInvincible() ? ScreenWidth / 2 : 0) +
                       (IsBeyondBounds(enemy->GetX()) ? ScreenWidth : 0);
    if (cost < lowestCost) {
      target = enemy;
      lowestCost = cost;
    }
  }
  return target;
}

void FightBot::Approach(const Enemy& target) {
  const Point offset = OffsetTo(target);
  // It will not come into view while the hero stands at the edge.
  if (IsBeyondBounds(target.GetX())) {
    const float lure = offset.x > 0 ? ScreenWidth / 4 : ScreenWidth * 3 / 4;
    return Steer({lure - hero.GetX(), 0}, {StrikeLane, 0});
  }
  if (std::abs(offset.x) < NearestStrike) return Hold(KeyToward(ScreenWidth / 2 - hero.GetX()));

  const bool isInLane = std::abs(offset.y) <= StrikeLane;
  Steer(offset, {isInLane && !target.IsInvincible() ? 0 : FarthestStrike, StrikeLane});
}

// Past the stop point, or behind a view that does not scroll back, by more than a blow reaches.
bool FightBot::IsBeyondBounds(float areaX) const {
  const StageManager& stage = fight.stage;
  const int forward = DirectionScale(stage.GetDirectionKbn());
  const float rearEdge = stage.GetStageX() + (stage.IsDirectionRight() ? 0 : ScreenWidth);
  return (areaX - stage.GetCurrentStopX()) * forward > FarthestStrike ||
         (!stage.IsPossibleBack() && (rearEdge - areaX) * forward > FarthestStrike);
}

// Where it will be when a blow begun now lands.
bool FightBot::IsInStrikingRange(const Enemy& enemy) const {
  Point offset = OffsetTo(enemy);
  offset.x += VelocityOf(enemy).x * CountWindUpFrames();
  return std::abs(offset.x) >= NearestStrike && std::abs(offset.x) <= FarthestStrike &&
         std::abs(offset.y) <= StrikeLane;
}

int FightBot::CountWindUpFrames() const { return hero.GetStyleKbn() == StyleKbn::Shin ? 3 : 9; }

// The style's best ground move that leaves an escape in hand.
bool FightBot::TrySpecialMove(const Enemy& target) {
  if (target.GetCurrentPower() < WorthASpecialMove || !IsReady()) return false;

  const auto [level1, level2, level3, level4] = StyleSkills(hero.GetStyleKbn());
  for (const SkillKbn skill : {level4, level3}) {
    const SpecialMove& move = hero.GetSpecialMoves()[skill];
    if (move.startsInAir || hero.GetEnergy() < move.energyValue + 2 * EscapeEnergy) continue;

    const bool isRightHand = hero.GetDirectionKbn() == DirectionKbn::Right;
    const auto frames = CommandKeys(isRightHand ? move.command : move.otherCommand, fight.gameProperty.optionData.keys);
    command.assign(frames.begin(), frames.end());
    return true;
  }
  return false;
}

// A pickup that cannot be taken, for a full stock or for where it lies, is given up after a while.
bool FightBot::Collect() {
  for (const SpriteItem* item : fight.itemList) {
    if (IsBeyondBounds(item->GetX()) || ++framesSpentOn[item] > PatienceWithPickup) continue;
    Steer({item->GetX() - HeroAreaX(), item->GetBottomY() - hero.GetY()}, {40, StrikeLane});
    return true;
  }
  return false;
}

void FightBot::Advance() {
  const StageManager& stage = fight.stage;
  if (!stage.IsLastStopX() || stage.IsNullNextStage()) {
    // Wait for the fallen: some still drop something.
    const bool isAnybodyLeft = std::ranges::any_of(fight.enemyList, &Enemy::IsInPlay);
    if (!isAnybodyLeft) Steer({DirectionScale(stage.GetDirectionKbn()), 0}, {});
    return;
  }

  // A door in the back wall is entered from the back row; one at the end from the front row, where the wall is
  // furthest.
  if (stage.GetInKbn() == InKbn::Up) {
    Steer({stage.GetInX() - HeroAreaX(), -1}, {StrikeLane, 0});
  } else {
    Steer({stage.GetInKbn() == InKbn::Right ? 1 : -1, 1}, {});
  }
}

int FightBot::CountEnemiesWithin(float distance) const {
  return static_cast<int>(std::ranges::count_if(fight.enemyList, [&](const Enemy* enemy) {
    return IsFighting(*enemy) && std::abs(OffsetTo(*enemy).x) <= distance;
  }));
}

void FightBot::Remember() {
  int life = 0;
  for (const Enemy* enemy : fight.enemyList) life += enemy->GetCurrentPower();
  framesWithoutEffect = std::exchange(enemyLife, life) == life ? framesWithoutEffect + 1 : 0;

  // Nothing moves in a hit stop, and the speeds from before it still hold.
  if (screen.GetCharacterManager().IsPaused()) return;
  for (const Enemy* enemy : fight.enemyList) lastPlace[enemy] = {enemy->GetX(), enemy->GetY()};
  for (const FlyItem* flyItem : fight.flyItemList) lastPlace[flyItem] = {flyItem->GetX(), flyItem->GetY()};
}

Point FightBot::OffsetTo(const SpriteCharacter& other) const {
  return {other.GetX() - HeroAreaX(), other.GetY() - hero.GetY()};
}

Point FightBot::VelocityOf(const SpriteCharacter& other) const {
  const auto last = lastPlace.find(&other);
  return last == lastPlace.end() ? Point{} : Point{other.GetX(), other.GetY()} - last->second;
}

float FightBot::HeroAreaX() const { return hero.GetX() + fight.stage.GetStageX(); }

void FightBot::Hold(KeyKbn key) { keys.Add(KeyFor(key, fight.gameProperty.optionData.keys)); }

void FightBot::Tap(KeyKbn key) {
  if (!lastKeys.Contains(KeyFor(key, fight.gameProperty.optionData.keys))) Hold(key);
}

void FightBot::Steer(Point offset, Point tolerance) {
  if (std::abs(offset.x) > tolerance.x) Hold(KeyToward(offset.x));
  if (std::abs(offset.y) > tolerance.y) Hold(offset.y > 0 ? KeyKbn::Down : KeyKbn::Up);
}

}  // namespace dolgaran::autoplay

// The camera: it drifts to keep the hero in the middle of the view, as far as the stop points let it.
#include <algorithm>

#include "stage/character_manager.h"
#include "stage/stage_manager.h"

namespace dolgaran {
namespace {

constexpr int ViewCenterX = ScreenWidth / 2;
constexpr int ScrollLag = 16;  // A frame makes up this fraction of the hero's distance from the middle.
constexpr int EdgeMargin = 10;

}  // namespace

void CharacterManager::ScreenAdjustX() {
  if (fight.stage.IsDirectionRight()) {
    FollowRightward();
  } else {
    FollowLeftward();
  }
}

void CharacterManager::FollowRightward() {
  const StageManager& stage = fight.stage;
  const bool isAtStop = stage.GetStageX() > stage.GetCurrentStopX() - ScreenWidth - EdgeMargin;
  myChara->SetX(std::min(myChara->GetX(), stage.GetCurrentStopX() - stage.GetStageX()));
  if (stage.IsPossibleBack()) {
    if (!ScrollTowardStart() && !isAtStop) ScrollTowardEnd();
    return;
  }
  myChara->SetX(std::max(myChara->GetX(), 0.0F));
  if (isAtStop) return ShowStopPoint();
  ScrollTowardEnd();
}

void CharacterManager::FollowLeftward() {
  const StageManager& stage = fight.stage;
  const bool isAtStop = stage.GetStageX() < stage.GetCurrentStopX() + EdgeMargin;
  myChara->SetX(std::max(myChara->GetX(), stage.GetCurrentStopX() - stage.GetStageX()));
  if (stage.IsPossibleBack()) {
    if (isAtStop || !ScrollTowardStart()) ScrollTowardEnd();
    return;
  }
  myChara->SetX(std::min<float>(myChara->GetX(), ScreenWidth));
  if (isAtStop) return ShowStopPoint();
  ScrollTowardStart();
}

// To the left, where the area's x starts. False when the view has no reason or no room to go that way.
bool CharacterManager::ScrollTowardStart() {
  if (fight.stage.GetStageX() <= EdgeMargin || myChara->GetX() >= ViewCenterX) return false;
  Scroll();
  return true;
}

void CharacterManager::ScrollTowardEnd() {
  const int lastStageX = fight.stage.GetStageWidth() - ScreenWidth - EdgeMargin;
  if (fight.stage.GetStageX() < lastStageX && myChara->GetX() > ViewCenterX) Scroll();
}

void CharacterManager::Scroll() {
  StageManager& stage = fight.stage;
  const int step = (static_cast<int>(myChara->GetX()) - ViewCenterX) / ScrollLag;
  stage.ScrollBy(step);
  myChara->SetX(myChara->GetX() - step);

  if (stage.IsNullNextStage()) return;
  if (stage.IsDirectionRight()) {
    goImage.ChangeGoRight();
  } else {
    goImage.ChangeGoLeft();
  }
}

void CharacterManager::ShowStopPoint() {
  if (fight.stage.IsLastStopX()) {
    goImage.SetActive(false);
  } else {
    goImage.ChangeBattleMark();
  }
}

}  // namespace dolgaran

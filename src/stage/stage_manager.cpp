/*
 * Holds the view onto one area and decides how far the hero may go in it. Kills release the stop
 * points one by one, and only after the last does the far end become the limit and the door open.
 * Scenery, walls and door are placed in area coordinates; adding stageX to an x of the view gives
 * the area's x. InitDraw has to come before Loop and FadeBackGround, which use the backdrop it
 * makes.
 */
#include "stage/stage_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "frame/game_property.h"
#include "frame/widgets/frame_text.h"
#include "player/my_character.h"
#include "stage/backdrops/backdrop.h"
#include "stage/enemy.h"
#include "stage/key_state_table.h"

namespace dolgaran {
namespace {

constexpr Point PositionStageName{400, 432};
constexpr int StageNameSize = 24;
constexpr int EarthquakeDecay = 2;

constexpr int InY = 220;
// Indexed by InKbn, so the order must stay Up, Down, Right, Left.
constexpr std::array InItemKbnList{ItemKbn::InUp, ItemKbn::InDown, ItemKbn::InRight, ItemKbn::InLeft};
constexpr float SideDoorMargin = 32;
constexpr float UpDoorHalfWidth = 48;
constexpr float UpDoorDepth = 386;

constexpr Point PositionGoRight{600, 448};
constexpr Point PositionGoLeft{200, 448};

// The walls slant: every pixel nearer is a pixel more room.
float WallDistance(int inset, float depth) {
  constexpr int Clearance = 10;
  // An inset of 100 gives 110 at the far row and 70 at 40 pixels nearer. Far enough forward it
  // turns negative, and the limit then lies outside the area.
  return inset > 0 ? inset - (depth - StageActionRangeOver) + Clearance : 0;
}

}  // namespace

// An area that runs left starts with the view at its right end. The setup is declared before
// stageX, so it is already filled when the direction is read from it.
StageManager::StageManager(StageSetup stageSetup)
    : setup(std::move(stageSetup)),
      stageX(IsDirectionRight() ? setup.layout.stageStartX
                                : setup.stageWidth - setup.layout.stageStartX - ScreenWidth) {}

// Defined here because the header only declares Enemy and Backdrop, and the unique pointers need
// the full types to delete them.
StageManager::~StageManager() = default;

void StageManager::AddEnemy(std::unique_ptr<Enemy> enemy) { stageEnemyList.push_back(std::move(enemy)); }

std::span<const std::unique_ptr<Enemy>> StageManager::GetStageEnemyList() const { return stageEnemyList; }

void StageManager::InitDraw(GameProperty& gameProperty, Canvas mainCanvas) {
  backCanvas = mainCanvas.CreateCanvas();
  backdrop = DrawBackdrop(setup.scenery, stageX, gameProperty.host.resources, backCanvas);
}

void StageManager::InitStageNameDraw(Canvas mainCanvas) const {
  FrameText(setup.stageName, StageNameSize, PositionStageName, mainCanvas);
}

void StageManager::Loop() {
  earthquake = std::max(0, earthquake - EarthquakeDecay);
  // The sign flips in each frame to shake the view: a value of 10 set before the first frame gives
  // -8, 6, -4, 2, 0.
  DrawLoop(quakeFlg ? -earthquake : earthquake);
  quakeFlg = !quakeFlg;
}

void StageManager::DrawLoop(int eq) { backdrop->DrawLoop(stageX, eq); }

void StageManager::FadeBackGround() { backdrop->Fade(); }

float StageManager::GetStageEdgeStopX(float viewX, float depth) const {
  const float left = WallDistance(GetLeftWall(), depth);
  const float right = setup.stageWidth - WallDistance(GetRightWall(), depth);
  if (stageX + viewX < left) return left - stageX;
  if (stageX + viewX > right) return right - stageX;
  return viewX;
}

int StageManager::GetCurrentStopX() const {
  if (!IsLastStopX()) return setup.stops[stopCount].x;
  return IsDirectionRight() ? setup.stageWidth : 0;
}

bool StageManager::UpdateStopX(int enemyKillCount) {
  // The test for the last stop comes first, as it keeps the index inside the list. An area without
  // stops counts as released from the start and gets no true from here.
  if (IsLastStopX() || enemyKillCount < setup.stops[stopCount].killCount) return false;
  ++stopCount;
  return IsLastStopX();
}

int StageManager::GetInX() const {
  return IsDirectionRight() ? setup.stageWidth - setup.door.inAdjustX : setup.door.inAdjustX;
}

bool StageManager::ExitJudgement(const MyCharacter& myChara, const KeyStateTable& keys) const {
  // A last blow can leave the power below 0, and such a hero must not be carried into the next area.
  if (IsNullNextStage() || !IsLastStopX() || !myChara.IsSurvival()) return false;

  // Negative to the left of the door, positive to the right. With the door at 1840, a hero at 1809
  // is at -31 and can already leave by holding Right.
  const float pastDoor = stageX + myChara.GetX() - GetInX();
  switch (setup.door.inKbn) {
    case InKbn::Left: return pastDoor < SideDoorMargin && keys.IsHeld(KeyKbn::Left);
    case InKbn::Right: return pastDoor > -SideDoorMargin && keys.IsHeld(KeyKbn::Right);
    case InKbn::Up:
      return std::abs(pastDoor) < UpDoorHalfWidth && myChara.GetY() < UpDoorDepth && keys.IsHeld(KeyKbn::Up);
    case InKbn::Down: break;
  }
  return false;
}

std::optional<SpriteItem> StageManager::GetInImage(GameProperty& gameProperty, Canvas mainCanvas) const {
  if (IsNullNextStage()) return std::nullopt;
  SpriteItem door(GetInX(), InY, InItemKbnList[static_cast<std::size_t>(setup.door.inKbn)]);
  // The door stands in the area and needs stageX to be placed in the view; the arrow below is
  // given a place in the view itself.
  door.InitDraw(stageX, gameProperty, mainCanvas);
  door.CancelJump();
  door.SetActive(false);
  return door;
}

SpriteItem StageManager::GetGoImage(GameProperty& gameProperty, Canvas mainCanvas) const {
  const Point position = IsDirectionRight() ? PositionGoRight : PositionGoLeft;
  SpriteItem arrow(position.x, position.y, IsDirectionRight() ? ItemKbn::GoRight : ItemKbn::GoLeft);
  arrow.InitDraw(PivotCenter, gameProperty, mainCanvas);
  arrow.CancelJump();
  if (IsNullNextStage()) arrow.ChangeBattleMark();
  return arrow;
}

}  // namespace dolgaran

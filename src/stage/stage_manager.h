#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "frame/constants.h"
#include "host/object.h"
#include "stage/backdrops/scenery.h"
#include "stage/character_image_range.h"
#include "stage/items/sprite_item.h"
#include "stage/position_kbn.h"
#include "stage/stage_kbn.h"
#include "stage/stage_layout.h"

namespace dolgaran {

class Backdrop;
class Enemy;
class GameProperty;
class KeyStateTable;
class MyCharacter;

// Everything that makes an area what it is. A story scene needs only the first four.
struct StageSetup {
  Scenery scenery{};
  int stageWidth = 0;
  StageLayout layout{};
  std::vector<Texture> enemyTexture{};
  std::span<const FacePoint> enemyFaceImagePositionList{};
  std::string_view stageName{};
  bool startStringFlg = false;  // Opens with the START banner.
  std::span<const StopPoint> stops{};
  ExitDoor door{};
};

// One scrolling section of a stage: its scenery and the view onto it, its walls, stop points and exit, and its enemies.
class StageManager {
 public:
  explicit StageManager(StageSetup stageSetup);
  virtual ~StageManager();

  // Enemies join the fight in the order they are added.
  void AddEnemy(std::unique_ptr<Enemy> enemy);
  std::span<const std::unique_ptr<Enemy>> GetStageEnemyList() const;
  int GetMaxEnemy() const { return setup.layout.maxEnemy; }
  const std::vector<Texture>& GetEnemyTexture() const { return setup.enemyTexture; }
  std::span<const FacePoint> GetEnemyFaceImagePositionList() const { return setup.enemyFaceImagePositionList; }

  void InitDraw(GameProperty& gameProperty, Canvas mainCanvas);
  void InitStageNameDraw(Canvas mainCanvas) const;
  // One frame of the earthquake and the scenery.
  void Loop();
  void SetEarthQuakeValue(int value) { earthquake = value; }
  void ViewBackground() { backCanvas.SetActive(true); }
  void HideBackground() { backCanvas.SetActive(false); }
  void FadeBackGround();

  // The area x of the view's left edge.
  float GetStageX() const { return stageX; }
  void ScrollBy(float x) { stageX += x; }
  int GetStageWidth() const { return setup.stageWidth; }
  DirectionKbn GetDirectionKbn() const { return setup.layout.directionKbn; }
  bool IsDirectionRight() const { return GetDirectionKbn() == DirectionKbn::Right; }
  bool IsPossibleBack() const { return setup.layout.isPossibleBack; }
  bool GetStartStringFlg() const { return setup.startStringFlg; }

  // How far the end walls stand in, at the far row.
  int GetLeftWall() const { return IsDirectionRight() ? setup.layout.startWall : setup.layout.farWall; }
  int GetRightWall() const { return IsDirectionRight() ? setup.layout.farWall : setup.layout.startWall; }
  // Keeps an x of the view between the end walls at that depth.
  float GetStageEdgeStopX(float viewX, float depth) const;

  // Once every stop point is released, the last stop is the area's far end.
  int GetCurrentStopX() const;
  bool IsLastStopX() const { return stopCount == setup.stops.size(); }
  // Releases at most one stop point. True when that was the last: time to show the door, or the CLEAR banner.
  bool UpdateStopX(int enemyKillCount);

  int GetNextStageKbn() const { return setup.door.nextStageKbn; }
  bool IsNullNextStage() const { return GetNextStageKbn() == 0; }
  InKbn GetInKbn() const { return setup.door.inKbn; }
  int GetInX() const;
  // Whether the hero is going through the open door.
  bool ExitJudgement(const MyCharacter& myChara, const KeyStateTable& keys) const;
  // The door's marker, hidden; none in the last area of a stage.
  std::optional<SpriteItem> GetInImage(GameProperty& gameProperty, Canvas mainCanvas) const;
  SpriteItem GetGoImage(GameProperty& gameProperty, Canvas mainCanvas) const;

 protected:
  virtual void DrawLoop(int eq);

 private:
  StageSetup setup;
  std::vector<std::unique_ptr<Enemy>> stageEnemyList;
  Canvas backCanvas;
  std::unique_ptr<Backdrop> backdrop;
  float stageX;
  std::size_t stopCount = 0;
  int earthquake = 0;
  bool quakeFlg = true;
};

}  // namespace dolgaran

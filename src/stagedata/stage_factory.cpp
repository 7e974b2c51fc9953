/*
 * Turns a stage number into a StageManager ready to use: it finds the area, settles which enemy
 * textures to use, hands everything over in one StageSetup, then adds the enemies in list order.
 * Lookups after GetArea go by area.stageKbn, not by the argument, so they match the area that was
 * returned. Stage numbers count from 1, hence the index stageNo - 1.
 */
#include "stagedata/stage_factory.h"

#include <utility>

#include "frame/game_property.h"
#include "stage/enemy.h"
#include "stagedata/area.h"
#include "stagedata/stage_tables.h"

namespace dolgaran {

std::unique_ptr<StageManager> GetStageManager(GameProperty& gameProperty, GameModeKbn gameModeKbn, int stageKbn,
                                              int charaKbn, std::vector<Texture> textures) {
  const Area& area = GetArea(stageKbn);
  const int stageNo = ConvertStageKbn(area.stageKbn);
  const bool isFirstArea = area.stageKbn == StageStartStageKbnList[stageNo - 1];
  const SheetSet& sheets = GetEnemySheets(stageNo, charaKbn);
  // A scene hands on its own sheets. A damaged script can lead from it to an area that needs more of them.
  if (isFirstArea || textures.size() < sheets.paths.size()) {
    // Starting from empty keeps each texture at the index of its path. If three were handed on
    // where five are needed, appending would leave eight, with the wanted ones shifted by three.
    textures.clear();
    for (const char* path : sheets.paths) textures.push_back(gameProperty.LoadTexture(path));
  }

  auto stage = std::make_unique<StageManager>(StageSetup{.scenery = area.scenery,
                                                         .stageWidth = AreaWidth(area.stageKbn),
                                                         .layout = area.layout,
                                                         .enemyTexture = std::move(textures),
                                                         .enemyFaceImagePositionList = sheets.faces,
                                                         .stageName = area.name,
                                                         .startStringFlg = isFirstArea,
                                                         .stops = area.stops,
                                                         .door = area.door});
  for (const EnemyEntry& entry : area.enemies) {
    stage->AddEnemy(CreateEnemy(entry, {gameModeKbn, charaKbn}, gameProperty.host.random));
  }
  if (area.music) gameProperty.audio.PlayBGM(*area.music);
  return stage;
}

}  // namespace dolgaran

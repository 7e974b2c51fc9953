#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "enemies/enemy_factory.h"
#include "frame/audio_kbn.h"
#include "stage/backdrops/scenery.h"
#include "stage/stage_layout.h"
#include "stagedata/area_widths.h"

namespace dolgaran {

// The definition of an area.
struct Area {
  int stageKbn = 0;
  std::string_view name;
  std::optional<BgmKbn> music;  // Without one, the tune of the area before plays on.
  Scenery scenery;
  StageLayout layout;
  std::initializer_list<StopPoint> stops;  // In the order they are met.
  ExitDoor door;
  std::initializer_list<EnemyEntry> enemies;  // In the order they take the on-screen slots.
};

using AreaList = std::span<const Area* const>;

AreaList Stage1Areas();
AreaList Stage2Areas();
AreaList Stage3Areas();
AreaList Stage4Areas();
AreaList Stage5Areas();
AreaList Stage6Areas();
AreaList Stage7Areas();
AreaList Stage8Areas();
AreaList Stage9Areas();

// An unknown number gives the first area of the game.
const Area& GetArea(int stageKbn);

}  // namespace dolgaran

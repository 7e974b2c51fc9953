/*
 * Turns a screen request into the area to play and the screen that runs it. The first overload
 * settles the stage number and has the area built from the request's data, then hands both to the
 * second, which gives ScreenMain the area and a function that builds the pause menu.
 */
#include "app/action_screen.h"

#include <utility>

#include "screens/pause/sub_screen_menu.h"
#include "stage/screen_main.h"
#include "stagedata/area.h"
#include "stagedata/stage_factory.h"

namespace dolgaran {
namespace {

std::unique_ptr<PauseMenu> MakePauseMenu(GameProperty& gameProperty, MyCharacter& myChara, StatusManager& status,
                                         IScreenMenu& owner) {
  return std::make_unique<SubScreenMenu>(gameProperty, myChara, status, &owner);
}

}  // namespace

std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request) {
  // An unknown number, as a damaged script may give, stands for the first area, and its banner tells of stage 1.
  ScreenRequest known = request;
  // Throws std::bad_optional_access when the request carries no data. The reference points into
  // the copy, so the settled number reaches both the area and the screen.
  TransitionData& data = known.data.value();
  data.StageKbn = GetArea(data.StageKbn).stageKbn;
  return MakeActionScreen(gameProperty, known,
                          GetStageManager(gameProperty, static_cast<GameModeKbn>(data.Mode), data.StageKbn,
                                          data.CharacterKbn, data.EnemyTextureList));
}

std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request,
                                             std::unique_ptr<StageManager> area) {
  return std::make_unique<ScreenMain>(gameProperty, request.fadeKbn, request.data.value(), std::move(area),
                                      MakePauseMenu);
}

}  // namespace dolgaran

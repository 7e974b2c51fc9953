#include "app/action_screen.h"

#include <utility>

#include "stage/screen_main.h"
#include "stagedata/stage_factory.h"

namespace dolgaran {
namespace {

// TEMPORARY: until SubScreenMenu is there.
struct NoMenu : PauseMenu {
  using PauseMenu::PauseMenu;
  void UpdateData() override {}
  void CursorMoveLogic(Point) override {}
  void CursorSelectLogic(Point) override {}
  bool KeyDown(KeyCode) override { return false; }
  bool KeyUp(KeyCode) override { return false; }
};

std::unique_ptr<PauseMenu> MakePauseMenu(GameProperty& gameProperty, MyCharacter&, StatusManager&, IScreenMenu&) {
  return std::make_unique<NoMenu>(gameProperty);
}

}  // namespace

std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request) {
  const TransitionData& data = request.data.value();
  return MakeActionScreen(gameProperty, request,
                          GetStageManager(gameProperty, static_cast<GameModeKbn>(data.Mode), data.StageKbn,
                                          data.CharacterKbn, data.EnemyTextureList));
}

std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request,
                                             std::unique_ptr<StageManager> area) {
  return std::make_unique<ScreenMain>(gameProperty, request.fadeKbn, request.data.value(), std::move(area),
                                      MakePauseMenu);
}

}  // namespace dolgaran

/*
 * Draws and updates the status row of a fight: the hero's gauges, the buffs, the targeted enemy's
 * gauge, the numbers and the icons. The constructor takes over the values carried from the area
 * before, InitDrawGauge builds the pictures and texts, and GaugeCountLoop then moves the gauges
 * frame by frame. Hits and recoveries are reported between frames through the setters. The item
 * and belt icons show what the shared save record holds, so a caller changes the record first and
 * asks for the redraw afterwards.
 */
#include "stage/status/status_manager.h"

#include <algorithm>
#include <string>

#include "frame/game_property.h"
#include "frame/transition_data.h"
#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/items/item_cells.h"
#include "stage/stage_manager.h"
#include "stage/status/gauge_frame.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

constexpr Rect PositionPowerGauge{156, 28, 300, 18};
constexpr Rect PositionEnergyGauge{156, 48, 300, 10};
constexpr BuffGauge::Look OffenceGaugeLook{{480, 6}, Colors::Red, "攻"};
constexpr BuffGauge::Look DefenceGaugeLook{{480, 36}, Colors::Blue, "防", /*isLabelOnRight=*/true};
constexpr BuffGauge::Look QuickGaugeLook{{480, 66}, Colors::Yellow, "速"};

}  // namespace

// The property is kept by reference and has to outlive the manager. The hero's two gauges get
// their places here but are drawn only in InitDrawGauge.
StatusManager::StatusManager(GameProperty& property, const TransitionData& data)
    : gameProperty(property),
      levelLifeCount(data.LifeCount),
      stageSaveMoney(data.StageGetMoney),
      offenceGauge(data.OffenceGaugeCount),
      defenceGauge(data.DefenceGaugeCount),
      quickGauge(data.QuickGaugeCount),
      myCharaPowerGauge(PositionPowerGauge),
      myCharaEnergyGauge(PositionEnergyGauge) {}

void StatusManager::InitDrawGauge(int charaKbn, GameModeKbn gameModeKbn, const MyCharacter& myChara,
                                  const StageManager& stage, Canvas canvas) {
  // UpdatePowerGauge looks up enemy pictures through this pointer, so the stage has to stay alive
  // as long as enemies are shown.
  stageManager = &stage;
  myCharaPowerGauge.InitDraw(myChara.GetCurrentPower(), canvas);
  InitDrawNumbers(gameModeKbn, canvas);
  InitDrawFace(charaKbn, canvas);
  InitDrawIcons(canvas);
  myCharaEnergyGauge.InitDrawGauge(myChara.GetEnergy(), canvas);
  offenceGauge.InitDraw(OffenceGaugeLook, canvas);
  defenceGauge.InitDraw(DefenceGaugeLook, canvas);
  quickGauge.InitDraw(QuickGaugeLook, canvas);
  enemyPowerGauge.InitDraw(canvas);
}

void StatusManager::InitDrawNumbers(GameModeKbn gameModeKbn, Canvas canvas) {
  constexpr int TextSize = 20;
  constexpr Point PositionLabel{180, 0};
  constexpr Point PositionLevel{228, 0};
  constexpr Point PositionLife{240, 0};
  constexpr Point PositionExperience{456, 0};

  const bool isStory = gameModeKbn == GameModeKbn::Story;
  FrameText(isStory ? "Lv:" : "Life:", TextSize, PositionLabel, canvas);
  // Both numbers start empty and are filled by the setters below, which need the text objects to
  // be in place. The value stands at x 228 after "Lv:" and at 240 after the longer "Life:".
  levelLifeText = FrameNumberText("", TextSize, isStory ? PositionLevel : PositionLife, canvas);
  experienceText = FrameNumberText("", TextSize, PositionExperience, canvas);
  SetLevelLifeText(levelLifeCount);
  SetExperienceText(gameProperty.saveData.experience);
}

void StatusManager::InitDrawFace(int charaKbn, Canvas canvas) {
  constexpr Point PositionFacePanel{101, 1};
  constexpr Point FacePanelSize{54, 98};
  constexpr Point PositionFace{104, 4};
  constexpr Point PositionStyle{104, 64};

  Utility::DrawFillRect(PositionFacePanel, FacePanelSize, GaugeFrameColor, canvas);
  // charaKbn indexes the portrait list without a bounds check, so it has to be from 0 to HeroCount
  // - 1.
  Utility::DrawImageLeft(gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]), PositionFace, canvas);
  Utility::DrawRawImageLeft(gameProperty.image.style, PositionStyle, StyleImageRect[gameProperty.saveData.styleKbn],
                            canvas);
}

void StatusManager::InitDrawIcons(Canvas canvas) {
  constexpr int TextSize = 16;
  constexpr Point PositionSelectItem{672, 2};
  constexpr Point PositionTimes{678, 38};
  constexpr Point PositionStock{696, 38};
  constexpr Point PositionEquipmentBelt{672, 56};

  const auto& sheets = gameProperty.image.item;
  // The empty rectangle is only a start: ChangeSelectItem picks the cell at the end of this
  // method, once the image and its count text exist.
  selectItemImage = Utility::DrawRawImage(sheets[ImageLoader::ItemTextureNoItem], PositionSelectItem, {}, canvas);
  FrameText("x", TextSize, PositionTimes, canvas);
  selectItemCountText = FrameNumberText("", TextSize, PositionStock, canvas);
  equipmentBeltImage =
      Utility::DrawRawImage(sheets[ImageLoader::ItemTextureNoEquipment], PositionEquipmentBelt, {}, canvas);
  ChangeSelectItem();
  ChangeEquipmentBeltImage();
}

void StatusManager::GaugeCountLoop(const MyCharacter& myChara, bool isCountUp) {
  myCharaPowerGauge.Loop(myChara.GetCurrentPower());
  myCharaEnergyGauge.SetEnergy(myChara.GetEnergy());
  enemyPowerGauge.Loop();
  // The gauges above keep moving while the buffs stand still, so a pause in the countdown does not
  // freeze the display.
  if (!isCountUp) return;
  for (BuffGauge* buff : {&offenceGauge, &defenceGauge, &quickGauge}) buff->CountDown();
}

void StatusManager::SetPowerRecovery(int recoveryValue, int maxPower) {
  // Caps the recovery at what is missing on the gauge: with a maximum of 100 and the gauge at 80,
  // a recovery of 50 becomes 20. The cast drops any fraction before the subtraction.
  const int room = maxPower - static_cast<int>(myCharaPowerGauge.GetCurrentPower());
  myCharaPowerGauge.SetPowerRecovery(std::min(recoveryValue, room));
}

void StatusManager::UpdatePowerGauge(const Enemy& enemy) {
  // Before InitDrawGauge there is no stage to supply pictures, so the target stays as it was.
  if (!stageManager) return;
  const auto sheetNo = static_cast<std::size_t>(enemy.GetImageNo());
  const auto faces = stageManager->GetEnemyFaceImagePositionList();
  // A sheet number past the end of the face list gets a default FacePoint; the texture has no such
  // fallback and is fetched with at().
  enemyPowerGauge.Show(enemy, stageManager->GetEnemyTexture().at(sheetNo),
                       sheetNo < faces.size() ? faces[sheetNo] : FacePoint{});
}

void StatusManager::UpdateDamageEnemyPowerGauge(const Enemy& enemy, int damage) {
  UpdatePowerGauge(enemy);
  // The damage goes to whichever enemy the gauge shows, so the target has to be switched first.
  enemyPowerGauge.SetDamage(damage);
}

void StatusManager::SetLevelLifeText(int levelLife) {
  levelLifeCount = levelLife;
  levelLifeText.SetText(std::to_string(levelLife));
}

void StatusManager::SetExperienceText(int experience) { experienceText.SetText(std::to_string(experience)); }

void StatusManager::ChangeSelectItem() {
  const SaveData& save = gameProperty.saveData;
  selectItemImage.SetRawImageRect(ItemImageRect[save.itemSetKbn]);
  selectItemCountText.SetText(std::to_string(save.item[save.itemSetKbn]));
}

void StatusManager::ChangeEquipmentBeltImage() {
  equipmentBeltImage.SetRawImageRect(EquipmentImageRect[gameProperty.saveData.beltEquipment]);
}

void StatusManager::SwitchItem() {
  int& itemSetKbn = gameProperty.saveData.itemSetKbn;
  if (IsEnergyRecoveryItem(static_cast<ItemKbn>(itemSetKbn))) {
    // Steps through the drinks by adding 1, which relies on their ids being consecutive;
    // EnergyRecover04 wraps to EnergyRecover01. Any other item stays selected. The stock is not
    // consulted, so a drink with a count of 0 can come up.
    itemSetKbn = itemSetKbn == Index(ItemKbn::EnergyRecover04) ? Index(ItemKbn::EnergyRecover01) : itemSetKbn + 1;
  }
  ChangeSelectItem();
}

}  // namespace dolgaran

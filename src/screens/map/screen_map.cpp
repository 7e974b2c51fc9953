/*
 * Runs the town screen, where the player saves, shops, earns money from a video or leaves for the
 * next stage. One chapter number, worked out in the constructor, goes to the town picture, the
 * reward and both shops, and picks the stage to start. The touch, click and key handlers ask
 * GetOpenDialog and then GetOpenShop before the map may react. Pointer and keys meet in
 * SelectLogic, which acts on the place selected in placeButtons. A chosen style comes back through
 * TouchOkButton and leads to StartGame.
 */
#include "screens/map/screen_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "frame/utility.h"
#include "screens/common/arrow_targets.h"
#include "screens/common/menu_look.h"
#include "stage/stage_kbn.h"
#include "stage/story_flow.h"

namespace dolgaran {
namespace {

// The values index both PlaceButtonList and placeButtons, so the enum and the table must keep the
// same order.
enum SelectLocationKbn { Save, Drug, Junk, Next };

struct PlaceButton {
  ButtonLayout layout;
  std::string_view explanation;
  ArrowTargets arrows;
};

constexpr int PlaceTextSize = 18;
// In the top row the first two arrow targets lead down to Next, and the last two step right or
// left and wrap: Junk at x 500 goes on to Save at x 150, and Save goes back to Junk. The label of
// Next is blank because it depends on the chapter; InitDrawPlaceWindow fills it in.
constexpr std::array<PlaceButton, 4> PlaceButtonList{{
    {{"喫茶店", PlaceTextSize, {150, 352}, ButtonKbn::Middle}, "Saveを行える", {Next, Next, Drug, Junk}},
    {{"ドラッグストア", PlaceTextSize, {325, 352}, ButtonKbn::Middle}, "アイテムが購入可能", {Next, Next, Junk, Save}},
    {{"ジャンク屋", PlaceTextSize, {500, 352}, ButtonKbn::Middle}, "装備品が購入可能", {Next, Next, Save, Drug}},
    {{"", PlaceTextSize, {280, 408}, ButtonKbn::Large}, "次のアクションステージへ", {Drug, Drug, Junk, Save}},
}};

constexpr ButtonLayout ExitButton{.label = "Title", .position = {6, 12}, .kbn = ButtonKbn::Small};
constexpr ButtonLayout MenuButton{.label = "Menu", .position = {706, 12}, .kbn = ButtonKbn::Small};

constexpr Point TitleBarPosition{400, 2};
constexpr Point TownNamePosition{400, 14};
constexpr Point WindowViewPosition{120, 328};
constexpr Point ExplanationPosition{400, 328};

}  // namespace

// A scenarioKbn below StepsPerChapter divides to 0 and is raised to 1, while 2 * StepsPerChapter
// gives 2. The clamp also keeps chapter - 1 from going below 0 in StartGame. Members are
// initialised in the order the class declares them, so chapter must stay ahead of reward and the
// shops, which take it as an argument.
ScreenMap::ScreenMap(GameProperty& property, FadeKbn fadeKbn)
    : ScreenBase(property, fadeKbn),
      chapter(std::clamp(property.saveData.scenarioKbn / StepsPerChapter, 1, StageCount)),
      reward(property, chapter),
      myChara(property.saveData.maxPower, EnergyMax, property),
      statusManager(property, {}),
      menuScreen(property, myChara, statusManager, /*owner=*/nullptr),
      shopDrugScreen(property, DrugStoreStock(chapter)),
      shopJunkScreen(property, JunkShopStock(chapter)),
      selectStyleDialog(property, *this) {
  gameProperty.audio.PlayBGM(BgmKbn::Shop);
  gameProperty.adsManager.BannerHide();
  // The answer to the title dialog arrives at the TouchOkButton with two arguments; the one with a
  // single int serves the style dialog.
  RegisterSpriteDialog(this);
}

void ScreenMap::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  townMap.InitDraw(chapter, gameProperty, mainCanvas);
  InitDrawPlaceWindow();
  reward.InitDraw(mainCanvas);
  shopDrugScreen.InitDraw(mainCanvas);
  shopJunkScreen.InitDraw(mainCanvas);
  menuScreen.InitDraw(mainCanvas);
  selectStyleDialog.InitDraw(mainCanvas);
  exitButton = SpriteButton(ExitButton, mainCanvas, gameProperty);
  menuButton = SpriteButton(MenuButton, mainCanvas, gameProperty);
  reward.InitDrawDialog(mainCanvas);
  InitDrawTitleReturnDialog();
}

void ScreenMap::InitDrawPlaceWindow() {
  const Texture bar = gameProperty.LoadTexture("Image/explanationbar");
  Utility::DrawImage(bar, TitleBarPosition, mainCanvas);
  Utility::DrawText("鼓舞市", TextSize, TownNamePosition, mainCanvas);
  Utility::DrawImageLeft(gameProperty.LoadTexture("Image/messagewindow"), WindowViewPosition, mainCanvas);
  for (const PlaceButton& place : PlaceButtonList) placeButtons.Add(place.layout, mainCanvas, gameProperty);
  placeButtons[Next].SetButtonString(fmt::format("{}へ", TownMap::GetStageName(chapter)), PlaceTextSize);
  Utility::DrawImage(bar, ExplanationPosition, PivotCenter, mainCanvas);
  explanationText = FrameText("", TextSize, ExplanationPosition, PivotCenter, mainCanvas);
  placeButtons.InitDrawCursor(Next, mainCanvas, gameProperty);
  // The cursor and explanationText must exist by now, since this call highlights the button and
  // writes its text.
  SetStageSelectCursor(Next);
}

void ScreenMap::Loop() {
  shopDrugScreen.CommonDialogLoop();
  shopJunkScreen.CommonDialogLoop();
  menuScreen.CommonDialogLoop();
  reward.Dialog().Loop();
  selectStyleDialog.Loop();
  placeButtons.Cursor().Loop();
  townMap.Loop();
  // A key leaves the set once it is no longer down, so that its next press counts for the map
  // again.
  spentKeys = spentKeys & gameProperty.input.downKeys;
}

SpriteDialog* ScreenMap::GetOpenDialog() {
  if (selectStyleDialog.IsValidDialogControl()) return &selectStyleDialog;
  return reward.Dialog().IsValidDialogControl() ? &reward.Dialog() : nullptr;
}

SubScreenShop* ScreenMap::GetOpenShop() {
  if (shopDrugScreen.IsDialogOpen()) return &shopDrugScreen;
  return shopJunkScreen.IsDialogOpen() ? &shopJunkScreen : nullptr;
}

bool ScreenMap::Touch(Point touchPosition) {
  // Must come before the shop sees the touch, because its return button closes it on the press.
  // The flag changes only as a touch begins, so it still holds at the release, which would
  // otherwise select the map button underneath.
  if (gameProperty.input.isTouchBegin) isTouchSpent = GetOpenShop() != nullptr;
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->CursorMove(touchPosition);
  if (SubScreenShop* shop = GetOpenShop()) return shop->Touch(touchPosition);
  if (isTouchSpent) return false;
  if (!exitButton.IsWithinRange(touchPosition)) return CursorMove(touchPosition);
  OpenReturnDialog();
  return true;
}

bool ScreenMap::TouchMove(Point touchPosition) {
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->CursorMove(touchPosition);
  if (SubScreenShop* shop = GetOpenShop()) return shop->TouchMove(touchPosition);
  return CursorMove(touchPosition);
}

bool ScreenMap::TouchRelease(Point touchPosition) {
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->CursorSelect(touchPosition);
  if (SubScreenShop* shop = GetOpenShop()) return shop->TouchRelease(touchPosition);
  return !isTouchSpent && CursorSelect(touchPosition);
}

bool ScreenMap::MouseClick(Point touchPosition) {
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->CursorSelect(touchPosition);
  if (SubScreenShop* shop = GetOpenShop()) return shop->Touch(touchPosition);
  return CursorSelect(touchPosition);
}

bool ScreenMap::MouseRelease(Point touchPosition) {
  SubScreenShop* shop = GetOpenShop();
  return shop && shop->TouchRelease(touchPosition);
}

bool ScreenMap::KeyDown(KeyCode keyCode) {
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->KeyDown(keyCode);
  if (SubScreenShop* shop = GetOpenShop()) return shop->KeyDown(keyCode);
  if (menuScreen.IsDialogOpen()) {
    // Noted before the menu can close on this press, so that KeyUp does not take the release as a
    // choice of place.
    spentKeys.Add(keyCode);
    return menuScreen.KeyDown(keyCode);
  }
  // A decide key is accepted here but acts in KeyUp. During key sleep each key counts as handled,
  // so a held arrow does not race through the places.
  if (IsKeySleep() || IsDecideKey(keyCode)) return true;
  if (!IsArrowKey(keyCode)) return false;
  SetStageSelectCursor(PlaceButtonList[placeButtons.GetLocation()].arrows.For(keyCode));
  SetKeySleep();
  return true;
}

bool ScreenMap::KeyUp(KeyCode keyCode) {
  if (SpriteDialog* dialog = GetOpenDialog()) return dialog->KeyUp(keyCode);
  if (SubScreenShop* shop = GetOpenShop()) return shop->KeyUp(keyCode);
  if (menuScreen.IsDialogOpen()) return menuScreen.KeyUp(keyCode);
  if (!IsDecideKey(keyCode) || spentKeys.Contains(keyCode)) return false;
  SelectLogic();
  return true;
}

void ScreenMap::KeyNotPressed() {
  shopDrugScreen.KeyNotPressed();
  shopJunkScreen.KeyNotPressed();
  menuScreen.KeyNotPressed();
  selectStyleDialog.KeyNotPressed();
}

bool ScreenMap::CursorMove(Point position) {
  if (menuScreen.IsDialogOpen()) {
    menuScreen.CursorMoveLogic(position);
    return true;
  }
  // The first button hit ends the search, and the selected place stays as it was, as it does when
  // nothing is hit.
  for (SpriteButton* button : {&exitButton, &menuButton, &reward.Button()}) {
    button->ButtonOff();
    if (button->ButtonTouch(position)) return true;
  }
  const std::optional<int> location = placeButtons.Find(position);
  if (location) SetStageSelectCursor(*location);
  return location.has_value();
}

bool ScreenMap::CursorSelect(Point position) {
  if (menuScreen.IsDialogOpen()) {
    menuScreen.CursorSelectLogic(position);
  } else if (reward.Button().IsWithinRange(position)) {
    gameProperty.audio.PlaySound(SeKbn::Select);
    reward.Button().ButtonOff();
    gameProperty.adsManager.RewardShow();
  } else if (exitButton.IsWithinRange(position)) {
    OpenReturnDialog();
  } else if (menuButton.IsWithinRange(position)) {
    gameProperty.audio.PlaySound(SeKbn::Select);
    menuButton.ButtonOff();
    menuScreen.UpdateData();
    menuScreen.OpenDialog();
  } else if (const std::optional<int> location = placeButtons.Find(position)) {
    // SelectLogic reads the place from placeButtons, so the touched one has to be selected first.
    SetStageSelectCursor(*location);
    SelectLogic();
  } else {
    return false;
  }
  return true;
}

void ScreenMap::SetStageSelectCursor(int location) {
  placeButtons.Highlight(location);
  explanationText.SetText(PlaceButtonList[location].explanation);
}

void ScreenMap::SelectLogic() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  switch (placeButtons.GetLocation()) {
    case Save: return FadeOutBlack(ScreenKbn::Event, TransitionData::ForEvent(SaveEvent.script, SaveEvent.eventKbn));
    case Drug: return shopDrugScreen.OpenDialog();
    case Junk: return shopJunkScreen.OpenDialog();
    case Next: return selectStyleDialog.OpenDialog();
  }
}

// Reached from Touch as well as CursorSelect: a finger opens the dialog on the press, a mouse on
// the click. CursorMove may have left either button lit, so both are switched off.
void ScreenMap::OpenReturnDialog() {
  exitButton.ButtonOff();
  menuButton.ButtonOff();
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
  OpenDialog();
}

void ScreenMap::TouchOkButton(int /*no*/, std::string_view /*str*/) {
  CloseDialog();
  FadeOutBlack(ScreenKbn::Title);
}

void ScreenMap::TouchOkButton(int styleKbn) {
  gameProperty.saveData.styleKbn = styleKbn;
  StartGame();
}

void ScreenMap::StartGame() {
  gameProperty.audio.StartFadeOutBGM();
  const SaveData& save = gameProperty.saveData;
  const std::optional<StoryEvent> event = StageStartEvent(save.scenarioKbn);
  // Mode and StageKbn depend on the target screen. If a start event exists for this scenarioKbn,
  // they carry its script and eventKbn to the event screen; if not, they carry Story mode and the
  // chapter's stage to the main screen, where chapter 3 reads index 2 of the list. Energy starts
  // full either way.
  FadeOutBlack(event ? ScreenKbn::Event : ScreenKbn::Main,
               TransitionData{.Mode = event ? event->script : static_cast<int>(GameModeKbn::Story),
                              .StageKbn = event ? event->eventKbn : StageStartStageKbnList[chapter - 1],
                              .LifeCount = save.level,
                              .Power = save.maxPower,
                              .Energy = EnergyMax});
}

}  // namespace dolgaran

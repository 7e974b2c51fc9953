/*
 * Runs a list of save slots in which a pick must be confirmed before the derived panel's SlotLogic
 * acts on it. A press passes through CursorSelectLogic and SelectLogic to confirmDialog, whose OK
 * comes back through TouchOkButton with the slot number. While a dialog is shown, pointer input
 * and Loop go to it instead of the rows.
 */
#include "screens/slots/sub_screen_slots.h"

#include <fmt/format.h>

#include <array>

#include "frame/game_property.h"
#include "stage/story_flow.h"

namespace dolgaran {
namespace {

constexpr Point PositionExplanation{400, 80};
constexpr Point PositionReturn{280, 360};
constexpr Point SummaryOffset{150, 0};
constexpr std::array<Point, 3> PositionSave{{{210, 144}, {210, 216}, {210, 288}}};
constexpr std::array<std::string_view, 3> SlotNameList{"データ１", "データ２", "データ３"};
constexpr int SlotCount = SlotNameList.size();
// Rows 0 to 2 are slots, and 3 is the way out.
constexpr int ReturnRow = SlotCount;

// A record at scenarioKbn 0 counts as empty, both in the summaries and in IsValidSaveData.
bool HoldsGame(const SaveData& record) { return record.scenarioKbn != 0; }

}  // namespace

SubScreenSlots::SubScreenSlots(GameProperty& property, std::string_view headingText, std::string_view questionVerb)
    : SavePanel(property), heading(headingText), verb(questionVerb), confirmDialog(property), noticeDialog(property) {
  confirmDialog.RegisterSpriteDialog(this);
}

bool SubScreenSlots::IsValidSaveData() const {
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (HoldsGame(gameProperty.GetSaveData(slot))) return true;
  }
  return false;
}

// Both lists get the same rows in the same order, because FindRow returns an index from either and
// CursorMoveLogic highlights it in both. That is why the return row also has a button without a
// label in saveButtonList, the list that holds the cursor.
void SubScreenSlots::InitSubDraw(Canvas canvas) {
  FrameText(heading, TextSize, PositionExplanation, canvas);
  for (int slot = 0; slot < SlotCount; ++slot) {
    saveButtonList.Add({SlotNameList[slot], TextSize, PositionSave[slot], ButtonKbn::Middle}, canvas, gameProperty);
    summaryButtonList.Add({.position = PositionSave[slot] + SummaryOffset}, canvas, gameProperty);
    ShowSummary(slot, gameProperty.GetSaveData(slot));
  }
  saveButtonList.Add({.position = PositionReturn}, canvas, gameProperty);
  summaryButtonList.Add({.label = "戻る", .position = PositionReturn}, canvas, gameProperty);
  saveButtonList.InitDrawCursor(ReturnRow, canvas, gameProperty);
  confirmDialog.InitDraw({"", "よろしいですか？"}, TextSize, DialogButtons::OkCancel, DialogBackdrop::Dark, canvas);
  noticeDialog.InitDraw({"", ""}, TextSize, DialogButtons::Ok, DialogBackdrop::Dark, canvas);
}

void SubScreenSlots::ShowSummary(int slot, const SaveData& record) {
  // The division drops the step within the chapter, so a scenarioKbn above 0 but below
  // StepsPerChapter shows as STAGE 0.
  summaryButtonList[slot].SetButtonString(
      HoldsGame(record) ? fmt::format("LV {}  STAGE {}", record.level, record.scenarioKbn / StepsPerChapter)
                        : "データが存在しません");
}

void SubScreenSlots::Loop() {
  if (SpriteDialog* dialog = GetShownDialog()) dialog->Loop();
}

SpriteDialog* SubScreenSlots::GetShownDialog() {
  if (confirmDialog.IsDialogView()) return &confirmDialog;
  return noticeDialog.IsDialogView() ? &noticeDialog : nullptr;
}

std::optional<int> SubScreenSlots::FindRow(Point position) const {
  if (!IsFullSize()) return std::nullopt;
  const std::optional<int> row = saveButtonList.Find(position);
  return row ? row : summaryButtonList.Find(position);
}

bool SubScreenSlots::CursorSelectLogic(Point position) {
  if (!gameProperty.input.isTouchBegin) return false;
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->CursorSelect(position);
    return true;
  }
  // The highlight moves to the hit row first, so that GetLocation below gives that row.
  if (!CursorMoveLogic(position)) return false;
  SelectLogic(saveButtonList.GetLocation());
  return true;
}

bool SubScreenSlots::CursorMoveLogic(Point position) {
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->CursorMove(position);
    return true;
  }
  const std::optional<int> row = FindRow(position);
  if (!row) return false;
  saveButtonList.Highlight(*row);
  summaryButtonList.Highlight(*row);
  return true;
}

void SubScreenSlots::SelectLogic(int row) {
  if (row == ReturnRow) {
    gameProperty.audio.PlaySound(SeKbn::CursorMove);
    CloseDialog();
    return;
  }
  gameProperty.audio.PlaySound(SeKbn::Select);
  // The row goes out with the dialog and returns as no in TouchOkButton.
  confirmDialog.OpenDialog(row, {fmt::format("{}{}", SlotNameList[row], verb)});
}

void SubScreenSlots::TouchOkButton(int no, std::string_view /*str*/) {
  // Closed before SlotLogic, which may open the notice: GetShownDialog prefers the confirmation,
  // so leaving it open would keep input from the notice.
  confirmDialog.CloseDialog();
  SlotLogic(no);
}

}  // namespace dolgaran

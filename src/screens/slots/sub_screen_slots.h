#pragma once

#include <string_view>

#include "events/save_panel.h"
#include "frame/widgets/sprite_dialog.h"
#include "screens/common/button_list.h"

namespace dolgaran {

struct SaveData;

// The panel of the three save slots, which loading and saving share. It is worked by touch and mouse alone, and asks
// before it acts.
class SubScreenSlots : public SavePanel, private ISpriteDialog {
 public:
  // For a touch or a click. A finger that merely rests chooses nothing: the question's OK lies over the third slot.
  bool CursorSelectLogic(Point position) override;
  bool CursorMoveLogic(Point position) override;

  // Whether any slot holds a game.
  bool IsValidSaveData() const;

 protected:
  // The question is the slot's name followed by the verb.
  SubScreenSlots(GameProperty& property, std::string_view headingText, std::string_view questionVerb);

  // The player has agreed to the question about that slot.
  virtual void SlotLogic(int slot) = 0;

  void ShowSummary(int slot, const SaveData& record);
  void OpenNotice(const DialogLines& lines) { noticeDialog.OpenDialog(lines); }

 private:
  void InitSubDraw(Canvas canvas) override;
  void Loop() override;
  void TouchOkButton(int no, std::string_view str) override;

  SpriteDialog* GetShownDialog();
  std::optional<int> FindRow(Point position) const;
  void SelectLogic(int row);

  std::string_view heading;
  std::string_view verb;
  // Each row is two buttons side by side: the slot's name, and what it holds.
  ButtonList saveButtonList;
  ButtonList summaryButtonList;
  SpriteDialog confirmDialog;
  SpriteDialog noticeDialog;
};

}  // namespace dolgaran

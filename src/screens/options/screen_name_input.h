#pragma once

#include <string>
#include <string_view>

#include "screens/common/button_screen.h"

namespace dolgaran {

// Edits the nickname that the net ranking shows. While the name is not allowed, the reason stands in place of the
// return button, and only that button stores it.
class ScreenNameInput final : public ButtonScreen, private ISpriteDialog {
 public:
  ScreenNameInput(GameProperty& property, FadeKbn fadeKbn);

 private:
  enum LocationKbn { Return, Input, Output };

  void InitDraw() override;
  void FinishFade() override { buttons.AllButtonOff(); }
  void BackKey() override;
  void SelectLogic() override;
  std::optional<int> GetArrowTarget(KeyCode arrow) override;

  void TouchOkButton(int no, std::string_view str) override;
  void InputFieldEndEdit(std::string_view str) override { TouchOkButton(0, str); }

  void InitDrawRules();
  void ShowName();
  void EndLogic();

  std::string name;
  std::string rtnName;  // The other name, which the restore button swaps in.
  Text inputName;
  Text notInputName;
  Text lengthError;
  Canvas characterError;
};

}  // namespace dolgaran

#include "screens/options/screen_name_input.h"

#include <fmt/core.h>

#include <utility>

#include "frame/text_fields.h"
#include "frame/utf8_text.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr std::string_view CheckString = R"(!"#$%&'<>/;:.,@)";

// Control characters are refused too: a carriage return would break the ranking's rows apart.
bool CheckName(std::string_view name) {
  return name.find_first_of(CheckString) == std::string_view::npos && Utf8Text::IsPrintable(name);
}

bool IsTooLong(std::string_view name) { return Utf8Text::CountUtf16Units(name) > OptionData::NameMaxLength; }

bool IsAllowed(std::string_view name) { return CheckName(name) && !IsTooLong(name); }

Text DrawLine(std::string_view text, int y, Canvas canvas, Color color = Colors::White) {
  return Utility::DrawText(text, ScreenBase::TextSize, {ScreenWidth / 2, y}, canvas, color);
}

}  // namespace

ScreenNameInput::ScreenNameInput(GameProperty& property, FadeKbn fadeKbn)
    : ButtonScreen(property, fadeKbn), name(Trim(property.optionData.name)), rtnName(name) {
  RegisterSpriteDialog(this);
}

void ScreenNameInput::InitDraw() {
  Utility::DrawText("Name Input", TextSizeTitle, TitlePosition, mainCanvas);
  DrawLine("ニックネーム", 98, mainCanvas);
  inputName = DrawLine("", 128, mainCanvas);
  inputName.SetTextSize(24);
  notInputName = DrawLine("未入力", 128, mainCanvas);
  DrawLine("以下の文字は禁則文字です ", 294, mainCanvas);
  DrawLine(fmt::format(" [ {} ]", CheckString), 324, mainCanvas);
  DrawLine("ﾆｯｸﾈｰﾑはﾈｯﾄﾗﾝｷﾝｸﾞで使用されます", 360, mainCanvas);

  lengthError =
      DrawLine(fmt::format("{} 文字以内で入力してください", OptionData::NameMaxLength), 400, mainCanvas, Colors::Red);
  characterError = mainCanvas.CreateCanvas();
  DrawLine("禁則文字が入力されています", 388, characterError, Colors::Red);
  DrawLine("ニックネームを変更して下さい", 412, characterError, Colors::Red);

  buttons.Add({.label = "タイトルへ戻る", .position = ReturnPosition}, mainCanvas, gameProperty);
  buttons.Add({.position = {SpriteButton::ButtonLargeX, 166}}, mainCanvas, gameProperty);
  buttons.Add({.label = "ニックネームを戻す", .position = {SpriteButton::ButtonLargeX, 232}}, mainCanvas, gameProperty);
  buttons.InitDrawCursor(Return, mainCanvas, gameProperty);
  InitDrawInputFieldDialog(name);
  ShowName();
}

void ScreenNameInput::ShowName() {
  inputName.SetText(Utf8Text::MakePrintable(name));
  notInputName.SetActive(name.empty());
  buttons[Input].SetButtonString(name.empty() ? "ニックネームを入力" : "ニックネームを変更");
  buttons[Output].SetActive(name != rtnName);
  buttons[Return].SetActive(IsAllowed(name));
  // The two reasons share one place, so a name with both faults is told of one at a time.
  characterError.SetActive(!CheckName(name));
  lengthError.SetActive(CheckName(name) && IsTooLong(name));
}

std::optional<int> ScreenNameInput::GetArrowTarget(KeyCode arrow) {
  const std::optional<int> target = ButtonScreen::GetArrowTarget(arrow);
  if (target != Output || buttons[Output].GetActive()) return target;
  return arrow == KeyCode::UpArrow ? Input : Return;
}

void ScreenNameInput::SelectLogic() {
  if (buttons.GetLocation() == Return) return EndLogic();
  buttons.Selected().ButtonOff();
  if (buttons.GetLocation() == Input) {
    gameProperty.audio.PlaySound(SeKbn::Select);
    OpenInputFieldDialog(name);
  } else {
    gameProperty.audio.PlaySound(SeKbn::CursorMove);
    std::swap(name, rtnName);
    ShowName();
  }
}

void ScreenNameInput::TouchOkButton(int /*no*/, std::string_view str) {
  name = Trim(str);
  ShowName();
  CloseDialog();
}

void ScreenNameInput::EndLogic() {
  if (!IsAllowed(name)) return;
  OptionData& options = gameProperty.optionData;
  if (name != options.name) {
    options.name = name;
    options.registNetRankingKbn = RegistNetRankingKbn::UpdateDue;
    gameProperty.SaveOptionData();
  }
  ReturnToTitle();
}

void ScreenNameInput::BackKey() {
  if (spriteDialog.IsDialogView()) return CloseDialog();
  ReturnToTitle();
}

}  // namespace dolgaran

/*
 * Lets the player edit a nickname and stores it only when it passes the checks. A name from the
 * input dialog goes into name, and ShowName then derives from it the texts, the complaints and
 * which buttons are active. SelectLogic dispatches the three buttons: return stores through
 * EndLogic, input opens the dialog, and output swaps name with rtnName. The back key leaves
 * without storing.
 */
#include "screens/options/screen_name_input.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "frame/text_fields.h"
#include "frame/utf8_text.h"
#include "frame/utility.h"
#include "screens/common/menu_look.h"

namespace dolgaran {
namespace {

constexpr std::string_view CheckString = R"(!"#$%&'<>/;:.,@)";

constexpr int CaptionY = 98;
constexpr int NameY = 128;
constexpr int NameTextSize = 24;
// Has no label, since ShowName picks one by whether a name is set.
constexpr ButtonLayout InputButton{.position = {SpriteButton::ButtonLargeX, 166}};
constexpr ButtonLayout OutputButton{.label = "ニックネームを戻す", .position = {SpriteButton::ButtonLargeX, 232}};

// Control characters are refused too: a carriage return would break the ranking's rows apart.
bool CheckName(std::string_view name) {
  return name.find_first_of(CheckString) == std::string_view::npos && Utf8Text::IsPrintable(name);
}

// Counts UTF-16 units and not bytes: a kana is one unit though it takes three bytes in UTF-8, and
// an emoji outside the basic plane is two.
bool IsTooLong(std::string_view name) { return Utf8Text::CountUtf16Units(name) > OptionData::NameMaxLength; }

bool IsAllowed(std::string_view name) { return CheckName(name) && !IsTooLong(name); }

Text DrawLine(std::string_view text, int y, Canvas canvas, Color color = Colors::White) {
  return Utility::DrawText(text, ScreenBase::TextSize, {ScreenWidth / 2, y}, canvas, color);
}

}  // namespace

// rtnName copies name, which works because name is declared first and so is initialised first.
// Both start equal, which leaves the restore button inactive.
ScreenNameInput::ScreenNameInput(GameProperty& property, FadeKbn fadeKbn)
    : ButtonScreen(property, fadeKbn), name(Trim(property.optionData.name)), rtnName(name) {
  RegisterSpriteDialog(this);
}

void ScreenNameInput::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  Utility::DrawText("Name Input", TextSizeTitle, TitlePosition, mainCanvas);
  DrawLine("ニックネーム", CaptionY, mainCanvas);
  inputName = DrawLine("", NameY, mainCanvas);
  inputName.SetTextSize(NameTextSize);
  notInputName = DrawLine("未入力", NameY, mainCanvas);
  InitDrawRules();
  // The order must match LocationKbn, whose values index the buttons.
  for (const ButtonLayout& layout : {TitleReturnButton, InputButton, OutputButton}) {
    buttons.Add(layout, mainCanvas, gameProperty);
  }
  buttons.InitDrawCursor(Return, mainCanvas, gameProperty);
  InitDrawInputFieldDialog(name);
  // Comes last, as it sets texts and buttons that have to exist by now.
  ShowName();
}

// What a name may be, and the complaints about one that is not.
void ScreenNameInput::InitDrawRules() {
  constexpr std::array RuleY{294, 324, 360};
  constexpr int ErrorY = 400;
  constexpr int HalfLine = 12;

  DrawLine("以下の文字は禁則文字です ", RuleY[0], mainCanvas);
  DrawLine(fmt::format(" [ {} ]", CheckString), RuleY[1], mainCanvas);
  DrawLine("ﾆｯｸﾈｰﾑはﾈｯﾄﾗﾝｷﾝｸﾞで使用されます", RuleY[2], mainCanvas);

  const std::string lengthRule = fmt::format("{} 文字以内で入力してください", OptionData::NameMaxLength);
  lengthError = DrawLine(lengthRule, ErrorY, mainCanvas, Colors::Red);
  // Gives the two-line complaint a canvas of its own, so that one SetActive shows or hides both
  // lines.
  characterError = mainCanvas.CreateCanvas();
  DrawLine("禁則文字が入力されています", ErrorY - HalfLine, characterError, Colors::Red);
  DrawLine("ニックネームを変更して下さい", ErrorY + HalfLine, characterError, Colors::Red);
}

void ScreenNameInput::ShowName() {
  // The name may hold refused control characters at this point, so what is displayed is a
  // printable form while name itself stays as entered.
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
  // The restore button is skipped while it is inactive: going up passes on to the input button,
  // and any other arrow to the return button.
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
    // Swapping instead of copying makes the button undo itself: with "B" entered over "A", one
    // press gives "A" and the next gives "B" again.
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
  // Guards the store itself, whatever state the return button is in.
  if (!IsAllowed(name)) return;
  OptionData& options = gameProperty.optionData;
  // An unchanged name is neither saved nor marked for the ranking. The comparison is with the
  // stored text, so a name that differs from it just by trimming counts as changed.
  if (name != options.name) {
    options.name = name;
    options.registNetRankingKbn = RegistNetRankingKbn::UpdateDue;
    gameProperty.SaveOptionData();
  }
  ReturnToTitle();
}

void ScreenNameInput::BackKey() {
  // With the dialog open, the first press closes that and stays on the screen.
  if (spriteDialog.IsDialogView()) return CloseDialog();
  ReturnToTitle();
}

}  // namespace dolgaran

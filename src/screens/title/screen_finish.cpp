/*
 * Draws the quit question and five buttons from one table, then carries out the chosen one:
 * quitting, going back to the title, opening a link or sharing a text. The location reported by
 * the button list ties this together, since it is read both as a LocationKbn and as an index into
 * the table that the buttons were added from.
 */
#include "screens/title/screen_finish.h"

#include <array>
#include <string>

#include "frame/utility.h"
#include "screens/common/arrow_targets.h"
#include "screens/common/menu_look.h"

namespace dolgaran {
namespace {

enum LocationKbn { Ok, Cancel, Site, Review, ShareIt };

struct Entry {
  ButtonLayout layout;
  ArrowTargets arrows;
};
// Rows must stay in LocationKbn's order; swapping two would make a button run another's action and
// follow another's arrows.
constexpr std::array<Entry, 5> EntryList{{
    {{"OK", 24, {430, 132}, ButtonKbn::Middle}, {ShareIt, Site, Cancel, Cancel}},
    {{"CANCEL", 20, {220, 132}, ButtonKbn::Middle}, {ShareIt, Site, Ok, Ok}},
    {{"Corvellanサイトを開く", 18, {280, 412}}, {Cancel, Review, Ok, Cancel}},
    {{"レビューを書く", 24, {280, 268}}, {Site, ShareIt, Ok, Cancel}},
    {{"共有する", 24, {280, 340}}, {Review, Cancel, Ok, Cancel}},
}};

constexpr Point QuestionPosition{200, 72};
constexpr Point AppealPosition{224, 212};
constexpr Point NotePosition{224, 236};

constexpr std::string_view SharePictureFile = "mainicon.png";

}  // namespace

void ScreenFinish::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  Utility::DrawTextLeft("アプリを終了します。", TextSize, QuestionPosition, mainCanvas);
  Utility::DrawTextLeft("活動継続の為に以下のご協力をお願いします。", TextSize, AppealPosition, mainCanvas);
  Utility::DrawTextLeft("※以下ボタンは外部サイトに接続します", TextSize, NotePosition, mainCanvas);
  for (const Entry& entry : EntryList) buttons.Add(entry.layout, mainCanvas, gameProperty);
  // Starting on Cancel means that confirming straight away returns to the title instead of
  // quitting.
  buttons.InitDrawCursor(Cancel, mainCanvas, gameProperty);
}

std::optional<int> ScreenFinish::GetArrowTarget(KeyCode arrow) {
  return EntryList[buttons.GetLocation()].arrows.For(arrow);
}

void ScreenFinish::SelectLogic() {
  if (buttons.GetLocation() != Cancel) buttons.Selected().ButtonOff();
  switch (buttons.GetLocation()) {
    case Ok: return Quit();
    case Cancel: return ReturnToTitle();
    case Site: return gameProperty.host.device.OpenLink(gameProperty.settings.siteUrl);
    case Review: return gameProperty.host.device.OpenLink(gameProperty.settings.androidStoreUrl);
    case ShareIt: return Share();
  }
}

// Reached from OK and directly from the back key, which asks nothing further. The banner goes
// before the device is told to quit.
void ScreenFinish::Quit() {
  gameProperty.adsManager.BannerDestroy();
  gameProperty.host.device.Quit();
}

void ScreenFinish::Share() {
  const Settings& settings = gameProperty.settings;
  std::string text = "【スマホゲームアプリ】ベルトスクロールアクション「ドルガラン」\r\n";
  text += "\r\nAndroid版ダウンロードページ:\r\n" + settings.androidStoreUrl;
  text += "\r\n\r\niPhone版ダウンロードページ:\r\n" + settings.iosStoreUrl;
  // A missing picture does not stop the sharing: the text still goes out, with an empty picture
  // name.
  const bool hasPicture = gameProperty.host.files.Exists(SharePictureFile);
  gameProperty.host.device.Share(text, "", hasPicture ? SharePictureFile : "");
}

}  // namespace dolgaran

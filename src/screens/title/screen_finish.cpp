#include "screens/title/screen_finish.h"

#include <array>
#include <string>

#include "frame/utility.h"

namespace dolgaran {
namespace {

enum LocationKbn { Ok, Cancel, Site, Review, ShareIt };

// A button, and where the arrow keys lead from it.
struct Entry {
  ButtonLayout layout;
  LocationKbn up;
  LocationKbn down;
  LocationKbn right;
  LocationKbn left;
};
constexpr std::array<Entry, 5> EntryList{{
    {{"OK", 24, {430, 132}, ButtonKbn::Middle}, ShareIt, Site, Cancel, Cancel},
    {{"CANCEL", 20, {220, 132}, ButtonKbn::Middle}, ShareIt, Site, Ok, Ok},
    {{"Corvellanサイトを開く", 18, {280, 412}}, Cancel, Review, Ok, Cancel},
    {{"レビューを書く", 24, {280, 268}}, Site, ShareIt, Ok, Cancel},
    {{"共有する", 24, {280, 340}}, Review, Cancel, Ok, Cancel},
}};

constexpr std::string_view SharePictureFile = "mainicon.png";

}  // namespace

void ScreenFinish::InitDraw() {
  Utility::DrawTextLeft("アプリを終了します。", TextSize, {200, 72}, mainCanvas);
  Utility::DrawTextLeft("活動継続の為に以下のご協力をお願いします。", TextSize, {224, 212}, mainCanvas);
  Utility::DrawTextLeft("※以下ボタンは外部サイトに接続します", TextSize, {224, 236}, mainCanvas);
  for (const Entry& entry : EntryList) buttons.Add(entry.layout, mainCanvas, gameProperty);
  buttons.InitDrawCursor(Cancel, mainCanvas, gameProperty);
}

std::optional<int> ScreenFinish::GetArrowTarget(KeyCode arrow) {
  const Entry& entry = EntryList[buttons.GetLocation()];
  switch (arrow) {
    case KeyCode::UpArrow: return entry.up;
    case KeyCode::DownArrow: return entry.down;
    case KeyCode::RightArrow: return entry.right;
    default: return entry.left;
  }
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

void ScreenFinish::Quit() {
  gameProperty.adsManager.BannerDestroy();
  gameProperty.host.device.Quit();
}

void ScreenFinish::Share() {
  const Settings& settings = gameProperty.settings;
  std::string text = "【スマホゲームアプリ】ベルトスクロールアクション「ドルガラン」\r\n";
  text += "\r\nAndroid版ダウンロードページ:\r\n" + settings.androidStoreUrl;
  text += "\r\n\r\niPhone版ダウンロードページ:\r\n" + settings.iosStoreUrl;
  const bool hasPicture = gameProperty.host.files.Exists(SharePictureFile);
  gameProperty.host.device.Share(text, "", hasPicture ? SharePictureFile : "");
}

}  // namespace dolgaran

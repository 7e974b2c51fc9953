#include "screens/ranking/screen_net_ranking.h"

#include "frame/utility.h"
#include "screens/ranking/ranking_board_view.h"
#include "stage/status/status_manager.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

using RankingProtocol::ErrorKbn;

constexpr int ConnectMaxTime = 600;
constexpr Rect BodyRect{120, 174, 560, 216};
constexpr Point UpButtonPosition{620, 126};
constexpr Point DownButtonPosition{620, BodyRect.y + BodyRect.height};
constexpr TouchMargins UpDownButtonAddRect{30, 20, 30, 30};

}  // namespace

ScreenNetRanking::ScreenNetRanking(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data)
    : ScreenBase(property, fadeKbn),
      charaKbn(data.CharacterKbn),
      styleKbn(data.Mode),
      scroll(BodyRect.height, RankingRowHeight * RankingProtocol::RankingCount) {}

void ScreenNetRanking::InitDraw() {
  resultCanvas = mainCanvas.CreateCanvas();
  DrawHeader();
  connectingIndicator = SpriteButton({"接続中", TextSize, {400, 240}, ButtonKbn::Small}, mainCanvas, gameProperty);
  connectingIndicator.MoveCenterPosition();

  for (const auto& [position, kbn] :
       {std::pair{UpButtonPosition, ButtonKbn::Up}, {DownButtonPosition, ButtonKbn::Down}}) {
    buttons.Add({.position = position, .kbn = kbn, .margins = UpDownButtonAddRect}, mainCanvas, gameProperty)
        .SetActive(false);
  }
  buttons.Add({.label = "タイトルへ戻る", .position = ReturnPosition}, mainCanvas, gameProperty);
  buttons.InitDrawCursor(Return, mainCanvas, gameProperty);

  ConnectRanking();
}

void ScreenNetRanking::DrawHeader() {
  constexpr Rect TitleCharaFaceRect{0, 12, 48, 44};
  constexpr float Y = TitlePosition.y + 14;  // Its middle, so that it hangs clear of the advert.
  const Texture face = gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]);
  headerCanvas = mainCanvas.CreateCanvas();
  Utility::DrawRawImage(face, {280, Y}, PivotMiddleLeft, TitleCharaFaceRect, headerCanvas);
  Utility::DrawRawImage(gameProperty.image.style, {360, Y}, PivotMiddleLeft, StyleImageRect[styleKbn], headerCanvas);
  Utility::DrawText("Net Ranking", 24, {440, Y}, PivotMiddleLeft, headerCanvas);
}

void ScreenNetRanking::ConnectRanking() {
  const Host& host = gameProperty.host;
  const OptionData& options = gameProperty.optionData;
  if (gameProperty.settings.rankingUrl.empty()) return ShowResult(ErrorKbn::Connect);

  host.device.Log("ConnectRanking start");
  sentId = options.id == OptionData::InitId ? RankingProtocol::GetId(host.device.Now(), host.random) : options.id;
  const std::string form = RankingProtocol::BuildForm(options, sentId, host.device.PlatformName(),
                                                      OptionData::BoardIndex(charaKbn, styleKbn));
  request = host.http.PostForm(gameProperty.settings.rankingUrl, form);
}

void ScreenNetRanking::Loop() {
  if (request) WaitForReply();
  scroll.ScrollLoop();
  bodyCanvas.ChangePositionY(ScreenHeight - scroll.GetOffset());
}

void ScreenNetRanking::WaitForReply() {
  const std::optional<HttpReply> reply = request->Poll();
  if (!reply) {
    // The player is told, but the request goes on: a late reply still counts.
    if (++connectTime == ConnectMaxTime + 1) ShowResult(ErrorKbn::Connect);
    return;
  }
  request.reset();

  const RankingProtocol::Result result = RankingProtocol::ReadReply(*reply);
  // Never the reply itself: a board holds other players' ids, and an id is all it takes to pass for its owner.
  gameProperty.host.device.Log(std::holds_alternative<ErrorKbn>(result) ? "ranking return:error"
                                                                        : "ranking return:board");
  ShowResult(result);
  if (RankingProtocol::ApplyResult(result, sentId, gameProperty.optionData)) gameProperty.SaveOptionData();
}

void ScreenNetRanking::ShowResult(const RankingProtocol::Result& result) {
  const auto* board = std::get_if<RankingProtocol::Board>(&result);
  connectingIndicator.SetActive(false);
  headerCanvas.SetActive(board != nullptr);
  resultCanvas.DestroyChildren();
  if (!board) return DrawRankingError(std::get<ErrorKbn>(result), resultCanvas);

  Canvas window = resultCanvas.CreateCanvas();
  window.SetClip(BodyRect);
  bodyCanvas = window.CreateCanvas();
  DrawRankingBoard(*board, gameProperty.optionData, resultCanvas, bodyCanvas, BodyRect.y);
  for (SpriteButton& button : buttons) button.SetActive(true);
}

bool ScreenNetRanking::Touch(Point position) {
  if (bodyCanvas && Utility::CheckTouch(position, BodyRect)) {
    scroll.BeginDrag(position.y);
    return true;
  }
  if (scroll.IsScroll()) return false;
  for (SpriteButton& button : buttons) button.ButtonTouch(position);
  return true;
}

bool ScreenNetRanking::TouchMove(Point position) {
  if (scroll.IsScroll()) return false;
  if (scroll.IsDragging()) {
    scroll.Drag(position.y);
  } else {
    buttons.PressOnlyAt(position);
  }
  return true;
}

bool ScreenNetRanking::TouchRelease(Point position) {
  if (scroll.IsDragging()) return TouchCancel(position);
  if (scroll.IsScroll()) return false;
  if (buttons[Return].ButtonRelease(position)) ReturnLogic();
  for (const Button arrow : {Up, Down}) {
    if (buttons[arrow].ButtonRelease(position)) TurnPage(arrow);
  }
  return true;
}

bool ScreenNetRanking::TouchCancel(Point /*position*/) {
  if (!scroll.IsDragging()) return false;
  scroll.SlideRelease();
  return true;
}

bool ScreenNetRanking::KeyDown(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    buttons.PressOnly(Return);
    return true;
  }
  if (keyCode != KeyCode::UpArrow && keyCode != KeyCode::DownArrow) return false;
  if (IsKeySleep() || !bodyCanvas) return true;
  const Button arrow = keyCode == KeyCode::UpArrow ? Up : Down;
  buttons.PressOnly(arrow);
  TurnPage(arrow);
  SetKeySleep();
  return true;
}

bool ScreenNetRanking::KeyUp(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    ReturnLogic();
  } else if (keyCode == KeyCode::UpArrow || keyCode == KeyCode::DownArrow) {
    buttons[keyCode == KeyCode::UpArrow ? Up : Down].ButtonOff();
  } else {
    return false;
  }
  return true;
}

void ScreenNetRanking::TurnPage(Button arrow) {
  if (scroll.TurnPage(arrow == Up ? -1 : 1)) gameProperty.audio.PlaySound(SeKbn::CursorMove);
}

void ScreenNetRanking::ReturnLogic() {
  request.reset();
  ReturnToTitle();
}

}  // namespace dolgaran

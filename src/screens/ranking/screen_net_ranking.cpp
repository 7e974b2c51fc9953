/*
 * Posts one form when the screen is drawn, then polls for the answer from Loop and swaps the
 * connecting label for a board or an error. ShowResult is the single way to either, whether the
 * cause is an empty address, a timeout or a reply. The id that went out is kept in sentId until
 * the reply is applied to the options. Touches, arrows and Loop share the one offset in scroll.
 */
#include "screens/ranking/screen_net_ranking.h"

#include "frame/utility.h"
#include "screens/common/menu_look.h"
#include "screens/ranking/ranking_board_view.h"
#include "stage/status/status_manager.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

using RankingProtocol::ErrorKbn;

// Counted in passes of Loop that find no reply, not in seconds. Passes 1 to 600 just wait, and
// pass 601 shows the error.
constexpr int ConnectMaxTime = 600;
constexpr Rect BodyRect{120, 174, 560, 216};
constexpr TouchMargins UpDownButtonAddRect{30, 20, 30, 30};
constexpr ButtonLayout UpButton{.position = {620, 126}, .kbn = ButtonKbn::Up, .margins = UpDownButtonAddRect};
constexpr ButtonLayout DownButton{
    .position = {620, BodyRect.y + BodyRect.height}, .kbn = ButtonKbn::Down, .margins = UpDownButtonAddRect};
constexpr ButtonLayout ConnectingIndicator{
    .label = "接続中", .position = {ScreenWidth / 2, ScreenHeight / 2}, .kbn = ButtonKbn::Small};

}  // namespace

ScreenNetRanking::ScreenNetRanking(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data)
    : PagedScreen(property, fadeKbn, KeyCode::UpArrow, KeyCode::DownArrow),
      charaKbn(data.CharacterKbn),
      styleKbn(data.Mode),
      scroll(BodyRect.height, RankingRowHeight * RankingProtocol::RankingCount) {}

// ConnectRanking comes last because it calls ShowResult at once when the address is empty, and
// that uses the indicator and both canvases made before it.
void ScreenNetRanking::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  resultCanvas = mainCanvas.CreateCanvas();
  DrawHeader();
  connectingIndicator = SpriteButton(ConnectingIndicator, mainCanvas, gameProperty);
  connectingIndicator.MoveCenterPosition();
  InitDrawButtons(UpButton, DownButton);
  for (const Button arrow : {Previous, Next}) buttons[arrow].SetActive(false);  // Until there is a board.
  ConnectRanking();
}

void ScreenNetRanking::DrawHeader() {
  constexpr Point FacePosition{280, TitlePosition.y};
  constexpr Point StylePosition{360, TitlePosition.y};
  constexpr Point TextPosition{440, TitlePosition.y};
  constexpr int HeaderTextSize = 24;

  const Texture face = gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]);
  headerCanvas = mainCanvas.CreateCanvas();
  Utility::DrawRawImage(face, FacePosition, PivotMiddleLeft, ScoreFaceRect, headerCanvas);
  Utility::DrawRawImage(gameProperty.image.style, StylePosition, PivotMiddleLeft, StyleImageRect[styleKbn],
                        headerCanvas);
  Utility::DrawText("Net Ranking", HeaderTextSize, TextPosition, PivotMiddleLeft, headerCanvas);
}

void ScreenNetRanking::ConnectRanking() {
  const Host& host = gameProperty.host;
  const OptionData& options = gameProperty.optionData;
  if (gameProperty.settings.rankingUrl.empty()) return ShowResult(ErrorKbn::Connect);

  host.device.Log("ConnectRanking start");
  // GetId draws random digits, so a second call would give another id; the one sent is stored for
  // ApplyResult.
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
  // No reply means still waiting. The equality test draws the error once, on the pass after the
  // limit, rather than on each later one.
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

// May run twice, with the timeout's error first and a late board after it, so it clears
// resultCanvas before drawing.
void ScreenNetRanking::ShowResult(const RankingProtocol::Result& result) {
  const auto* board = std::get_if<RankingProtocol::Board>(&result);
  connectingIndicator.SetActive(false);
  headerCanvas.SetActive(board != nullptr);
  resultCanvas.DestroyChildren();
  if (!board) return DrawRankingError(std::get<ErrorKbn>(result), resultCanvas);

  // The window stays put and clips to BodyRect, while Loop moves its child bodyCanvas, so rows
  // outside the rectangle are cut off.
  Canvas window = resultCanvas.CreateCanvas();
  window.SetClip(BodyRect);
  bodyCanvas = window.CreateCanvas();
  DrawRankingBoard(*board, gameProperty.optionData, resultCanvas, bodyCanvas, BodyRect.y);
  for (SpriteButton& button : buttons) button.SetActive(true);
}

// A touch on the list is taken even during a page slide, since BeginDrag stops the slide;
// elsewhere touches are refused until it ends. bodyCanvas is empty until a board is shown, so
// nothing can be dragged before that.
bool ScreenNetRanking::Touch(Point position) {
  if (bodyCanvas && Utility::CheckTouch(position, BodyRect)) {
    scroll.BeginDrag(position.y);
    return true;
  }
  if (scroll.IsScroll()) return false;
  TouchButtons(position);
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

// A drag that ends over an arrow still ends as a drag and presses nothing.
bool ScreenNetRanking::TouchRelease(Point position) {
  if (scroll.IsDragging()) return TouchCancel(position);
  return !scroll.IsScroll() && ReleaseButtons(position);
}

bool ScreenNetRanking::TouchCancel(Point /*position*/) {
  if (!scroll.IsDragging()) return false;
  scroll.SlideRelease();
  return true;
}

// Dropping the request first keeps a late reply from being shown or applied to the options once
// the player has left.
void ScreenNetRanking::ReturnLogic() {
  request.reset();
  ReturnToTitle();
}

}  // namespace dolgaran

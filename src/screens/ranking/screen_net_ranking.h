#pragma once

#include <memory>
#include <string>

#include "frame/screen_base.h"
#include "host/http.h"
#include "screens/common/button_list.h"
#include "screens/ranking/ranking_protocol.h"
#include "screens/ranking/ranking_scroll.h"

namespace dolgaran {

// Sends the player's scores to the ranking server, and shows the board of one hero and style, or why it cannot.
class ScreenNetRanking final : public ScreenBase {
 public:
  ScreenNetRanking(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data);

 private:
  // In the order in which they claim a point. The arrows show only with a board.
  enum Button { Up, Down, Return };

  void InitDraw() override;
  void Loop() override;
  void FinishFade() override { buttons.AllButtonOff(); }
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  bool TouchCancel(Point position) override;
  bool MouseClick(Point position) override { return Touch(position); }
  bool MouseMove(Point position) override { return TouchMove(position); }
  bool MouseRelease(Point position) override { return TouchRelease(position); }
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;
  void BackKey() override { ReturnLogic(); }

  void DrawHeader();
  void ConnectRanking();
  void WaitForReply();
  void ShowResult(const RankingProtocol::Result& result);
  void TurnPage(Button arrow);
  void ReturnLogic();

  const int charaKbn;
  const int styleKbn;
  std::unique_ptr<HttpRequest> request;
  std::string sentId;
  int connectTime = 0;

  Canvas headerCanvas;
  Canvas resultCanvas;
  Canvas bodyCanvas;  // The scrolling list, once there is a board.
  SpriteButton connectingIndicator;
  ButtonList buttons;
  RankingScroll scroll;
};

}  // namespace dolgaran

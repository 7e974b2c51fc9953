#pragma once

#include <memory>
#include <string>

#include "host/http.h"
#include "screens/common/paged_screen.h"
#include "screens/ranking/ranking_protocol.h"
#include "screens/ranking/ranking_scroll.h"

namespace dolgaran {

// Sends the player's scores to the ranking server, and shows the board of one hero and style, or why it cannot.
class ScreenNetRanking final : public PagedScreen {
 public:
  ScreenNetRanking(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data);

 private:
  void InitDraw() override;
  void Loop() override;
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  bool TouchCancel(Point position) override;
  bool TurnPage(int direction) override { return scroll.TurnPage(direction); }
  void ReturnLogic() override;

  void DrawHeader();
  void ConnectRanking();
  void WaitForReply();
  void ShowResult(const RankingProtocol::Result& result);

  const int charaKbn;
  const int styleKbn;
  std::unique_ptr<HttpRequest> request;
  std::string sentId;
  int connectTime = 0;

  Canvas headerCanvas;
  Canvas resultCanvas;
  Canvas bodyCanvas;  // The scrolling list, once there is a board.
  SpriteButton connectingIndicator;
  RankingScroll scroll;
};

}  // namespace dolgaran

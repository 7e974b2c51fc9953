#pragma once

#include <optional>

#include "screens/common/button_screen.h"

namespace dolgaran {

// The best story-free score of each hero and style, each with a button to its online ranking. After a run it first
// judges that run, and shows its result above the table.
class ScreenHighscore final : public ButtonScreen {
 public:
  // With a record, a run of the hero that it names has just ended.
  ScreenHighscore(GameProperty& property, FadeKbn fadeKbn, const std::optional<TransitionData>& data);

 private:
  void InitDraw() override;
  void Loop() override;
  void SelectLogic() override;

  bool JudgementHighscore(int charaKbn);
  void ResultDraw(int charaKbn);
  void DrawHighscoreMark(int charaKbn);
  void DrawColumn(int charaKbn, int top);

  std::optional<int> resultCharaKbn;
  bool highscoreFlg = false;
  Text highscoreText;
  int highscoreViewCount = 0;
};

}  // namespace dolgaran

/*
 * Judges a finished run against the stored best, then draws a table of bests with a ranking button
 * beside each. The constructor does the judging, so the options already hold a new best when
 * InitDraw reads them. Button order carries meaning: SelectLogic works back from the cursor's
 * location to hero and style, so the boards have to be added hero by hero, and style by style
 * within each.
 */
#include "screens/shikato/screen_highscore.h"

#include <array>
#include <string>

#include "frame/utility.h"
#include "screens/common/menu_look.h"
#include "stage/status/status_manager.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

// The return button comes first in the list, then the boards in the order of their scores.
constexpr int LocationKbnReturn = 0;
constexpr int LocationKbnFirstBoard = 1;

// The x positions of one hero's half of the table. The y of its rows comes from RowY, so the
// heroes' rows line up.
struct Column {
  int faceX;
  int styleX;
  int scoreRightX;
  int buttonX;
};
constexpr std::array<Column, HeroCount> ColumnList{{{160, 44, 212, 220}, {560, 444, 612, 620}}};

constexpr int TableTop = 96;
constexpr int TableTopUnderResult = 152;
constexpr int TableBottom = 400;
constexpr int ScoreTextSize = 18;

constexpr int HighscoreTextSize = 16;
constexpr Point HighscoreAdjust{64, 20};  // From the left end of its entry, to just under the score.
constexpr int HighscoreColorChangeCount = 50;
constexpr int HighscoreViewMaxCount = 750;

// Splits the height into StyleCount + 1 parts, which leaves one above the first row for the face.
// With three styles, a top of 96 gives parts of 76 and rows at 172, 248 and 324; a top of 152
// gives parts of 62 and rows at 214, 276 and 338.
constexpr int RowY(int top, int styleKbn) { return top + (TableBottom - top) / (StyleCount + 1) * (styleKbn + 1); }

}  // namespace

ScreenHighscore::ScreenHighscore(GameProperty& property, FadeKbn fadeKbn, const std::optional<TransitionData>& data)
    : ButtonScreen(property, fadeKbn) {
  if (!data) return;
  resultCharaKbn = data->CharacterKbn;
  highscoreFlg = JudgementHighscore(data->CharacterKbn);
}

// An equal score is no record, so the same run judged twice counts once. best is a reference into
// the options, which is why SaveOptionData writes the new value, along with the mark that the
// ranking is due an update.
bool ScreenHighscore::JudgementHighscore(int charaKbn) {
  const SaveData& run = gameProperty.saveData;
  OptionData& options = gameProperty.optionData;
  int& best = options.highscore[OptionData::BoardIndex(charaKbn, run.styleKbn)];
  if (run.experience <= best) return false;
  best = run.experience;
  options.registNetRankingKbn = RegistNetRankingKbn::UpdateDue;
  gameProperty.SaveOptionData();
  return true;
}

void ScreenHighscore::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  Utility::DrawText("Highscore", TextSizeTitle, TitlePosition, mainCanvas);
  if (resultCharaKbn) ResultDraw(*resultCharaKbn);
  // highscoreFlg can be true only when the constructor got data, so resultCharaKbn has a value
  // here.
  if (highscoreFlg) DrawHighscoreMark(*resultCharaKbn);
  buttons.Add(TitleReturnButton, mainCanvas, gameProperty);
  for (int charaKbn = 0; charaKbn < HeroCount; ++charaKbn) {
    DrawColumn(charaKbn, resultCharaKbn ? TableTopUnderResult : TableTop);
  }
  buttons.InitDrawCursor(LocationKbnReturn, mainCanvas, gameProperty);
}

void ScreenHighscore::ResultDraw(int charaKbn) {
  constexpr int BaseY = 132;
  constexpr Point LabelPosition{128, BaseY};
  constexpr Point FacePosition{260, BaseY};
  constexpr Point StylePosition{332, BaseY};
  constexpr Point ScoreLabelRight{480, BaseY};
  constexpr Point ScoreRight{624, BaseY};
  constexpr Point LineStart{128, 140};
  constexpr int LineEndX = 640;
  constexpr int LineWidth = 2;
  constexpr Color LabelColor{1, 0.7F, 0.8F};

  const SaveData& run = gameProperty.saveData;
  const Texture face = gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]);
  Utility::DrawText("プレイ結果", TextSize, LabelPosition, PivotBottomLeft, mainCanvas, LabelColor);
  Utility::DrawRawImage(face, FacePosition, PivotBottomLeft, ScoreFaceRect, mainCanvas);
  Utility::DrawRawImage(gameProperty.image.style, StylePosition, PivotBottomLeft, StyleImageRect[run.styleKbn],
                        mainCanvas);
  Utility::DrawText("score", TextSize, ScoreLabelRight, PivotBottomRight, mainCanvas);
  Utility::DrawText(std::to_string(run.experience), TextSize, ScoreRight, PivotBottomRight, mainCanvas);
  Utility::DrawHorizonLine(LineStart, LineEndX, LineWidth, Colors::White, mainCanvas);
}

// The mark is drawn only after a run, so it uses the lower table top, the same that DrawColumn is
// given then.
void ScreenHighscore::DrawHighscoreMark(int charaKbn) {
  const Point entry{ColumnList[charaKbn].styleX, RowY(TableTopUnderResult, gameProperty.saveData.styleKbn)};
  highscoreText = Utility::DrawText("Highscore", HighscoreTextSize, entry + HighscoreAdjust, PivotMiddleLeft,
                                    mainCanvas, Colors::Red);
}

void ScreenHighscore::DrawColumn(int charaKbn, int top) {
  const Column& column = ColumnList[charaKbn];
  const Texture face = gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]);
  Utility::DrawRawImage(face, {column.faceX, top}, ScoreFaceRect, mainCanvas);
  for (int styleKbn = 0; styleKbn < StyleCount; ++styleKbn) {
    const int y = RowY(top, styleKbn);
    const int best = gameProperty.optionData.highscore[OptionData::BoardIndex(charaKbn, styleKbn)];
    Utility::DrawRawImage(gameProperty.image.style, {column.styleX, y}, PivotMiddleLeft, StyleImageRect[styleKbn],
                          mainCanvas);
    Utility::DrawText(std::to_string(best), ScoreTextSize, {column.scoreRightX, y}, PivotMiddleRight, mainCanvas);
    const Point corner{column.buttonX, y - SpriteButton::ButtonHeight / 2};
    buttons.Add({"NetRanking", TextSize, corner, ButtonKbn::Middle}, mainCanvas, gameProperty);
  }
}

void ScreenHighscore::Loop() {
  if (highscoreViewCount == HighscoreViewMaxCount) return;
  ++highscoreViewCount;
  // The mark switches every 50 passes: shown up to count 49, hidden from 50 to 99, and so on. At
  // the last count 750 / 50 is 15, which is odd, so it ends hidden.
  highscoreText.SetActive(highscoreViewCount / HighscoreColorChangeCount % 2 == 0);
}

void ScreenHighscore::SelectLogic() {
  if (buttons.GetLocation() == LocationKbnReturn) return ReturnToTitle();
  // With three styles, location 5 is board 4: 4 / 3 gives hero 1 and 4 % 3 gives style 1.
  const int board = buttons.GetLocation() - LocationKbnFirstBoard;
  gameProperty.audio.PlaySound(SeKbn::Select);
  FadeOutBlack(ScreenKbn::NetRanking, TransitionData::ForScore(board / StyleCount, board % StyleCount));
}

}  // namespace dolgaran

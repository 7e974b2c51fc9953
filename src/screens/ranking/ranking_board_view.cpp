/*
 * Draws the ranking screen's texts from a board already read, or an explanation when there is
 * none. DrawRankingBoard puts the player's own standing on one canvas and the rows on another,
 * stepping down by RankingRowHeight. DrawRankingError prints the lines that GetErrorLines picks
 * for the error. Nothing is kept between calls.
 */
#include "screens/ranking/ranking_board_view.h"

#include <fmt/core.h>

#include <vector>

#include "frame/text_fields.h"
#include "frame/utf8_text.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

using RankingProtocol::ErrorKbn;

constexpr int CenterX = ScreenWidth / 2;

// An empty string stands for a blank line. The views point at string literals, so they stay valid
// after the return.
std::vector<std::string_view> GetErrorLines(ErrorKbn error) {
  // clang-format off
  switch (error) {
    case ErrorKbn::Connect:
      return {"接続エラーが発生しました", "",
              "電波が届かない、またはサーバーが", "メンテナンス中の可能性があります", "",
              "時間を置いて、再度接続してください", "",
              "何日も接続できない場合はサービスが", "終了した可能性があります"};
    case ErrorKbn::Regist:
      return {"登録エラーが発生しました", "",
              "排他エラーの可能性があります", "時間を置いて再度、登録してください", "",
              "時間を置いても登録できない場合は", "サービスが終了した可能性があります"};
    case ErrorKbn::Update:
      return {"更新エラーが発生しました", "",
              "データの損失、または", "ニックネームに問題があった為、", "管理者側がデータを消去した", "可能性があります", "",
              "ニックネームを変更して", "再度、登録してください"};
    // Falls out to the general text below the switch, which also ends the function for a value
    // that matches no case.
    case ErrorKbn::Other:
      break;
  }
  return {"エラーが発生しました", "",
          "時間を置いて再度、接続して下さい", "",
          "何日も接続できない場合はサービスが", "終了した可能性があります"};
  // clang-format on
}

// A row takes two lines, rank and name above and the score 34 lower, which leaves 38 of the row's
// 72 before the next one. An empty name or score is drawn as dashes.
void DrawRow(const RankingProtocol::Row& row, Color color, int y, Canvas list) {
  constexpr int TextSize = 18;
  constexpr int RankX = 160;
  constexpr int NameX = 252;
  constexpr int NameWidth = 360;
  constexpr int ScoreRightX = 404;
  constexpr int ScoreWidth = 108;
  constexpr int ScoreLineY = 34;

  // A cell is whatever the server sent.
  const auto fit = [](std::string_view cell, int width) {
    // Unprintable characters are dealt with first, so the width is measured on the text that is
    // really drawn.
    return Utf8Text::HeadThatFits(Utf8Text::MakePrintable(cell), TextSize, width);
  };
  // The honorific is added after the cut, so it comes on top of NameWidth and is never cut off
  // itself.
  const std::string name = row.name.empty() ? "- - - - - - - - - - - - - -" : fit(row.name, NameWidth) + "さん";
  const std::string score = row.score.empty() ? "---------" : fit(row.score, ScoreWidth);
  Utility::DrawTextLeft(fmt::format("第{}位", row.rank), TextSize, {RankX, y}, list, color);
  Utility::DrawTextLeft(name, TextSize, {NameX, y}, list, color);
  Utility::DrawTextLeft("Score", TextSize, {NameX, y + ScoreLineY}, list, color);
  Utility::DrawTextRight(score, TextSize, {ScoreRightX, y + ScoreLineY}, list, color);
}

}  // namespace

void DrawRankingBoard(const RankingProtocol::Board& board, const OptionData& options, Canvas canvas, Canvas list,
                      int listTop) {
  constexpr int TextSize = 20;
  constexpr Point NamePosition{CenterX, 102};
  constexpr Point RankPosition{CenterX, 134};
  constexpr Color OwnRowColor{1, 1, 0.5F};

  // A name of nothing but blanks counts as none, and the player is then addressed as "あなた".
  const std::string_view name = Trim(options.name);
  Utility::DrawText(name.empty() ? "あなたは" : fmt::format("{}さんは", name), TextSize, NamePosition, canvas);
  // Despite its name, netCount holds the player's own rank, which ReadBoard takes from the first
  // line of the reply.
  Utility::DrawText(fmt::format("第{}位です", board.netCount), TextSize, RankPosition, canvas);

  int y = listTop;
  for (const RankingProtocol::Row& row : board.netData) {
    // The player's row is found by id, since names may repeat. With listTop 0 the rows start at 0,
    // 72, 144 and so on.
    DrawRow(row, row.id == options.id ? OwnRowColor : Colors::White, y, list);
    y += RankingRowHeight;
  }
}

void DrawRankingError(ErrorKbn error, Canvas canvas) {
  constexpr int TextSize = 21;
  constexpr int LineHeight = 24;
  constexpr int FirstLineY = 80;

  int y = FirstLineY;
  for (const std::string_view line : GetErrorLines(error)) {
    // Blank lines are drawn like the others and so keep their height: the first line is at 80, the
    // second at 104, the third at 128.
    Utility::DrawText(line, TextSize, {CenterX, y}, canvas);
    y += LineHeight;
  }
}

}  // namespace dolgaran

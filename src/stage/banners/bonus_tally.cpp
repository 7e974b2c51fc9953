/*
 * Builds the bonus table as a stack of invisible lines, brings them in one after another, and then
 * counts the total down. Appear has to be called until it returns false, and Pay after that until
 * IsPaid. The total is the last line, and Pay relies on that when it redraws the number.
 */
#include "stage/banners/bonus_tally.h"

#include <algorithm>
#include <utility>

#include "frame/utility.h"
#include "stage/banners/banner_cells.h"
#include "stage/sprite_character.h"

namespace dolgaran {
namespace {

constexpr Point BonusPosition{320, 120};
constexpr int WordRightX = 268;
constexpr int ThreeLineSpacing = 88;
constexpr int FourLineSpacing = 72;
constexpr Point UnitsOffset{280, -12};  // From the word's top-right corner.
constexpr int NumberImageWidth = 36;

constexpr int AppearSteps = 20;
constexpr int MoveSpeedScore = 3;
constexpr int PointSplit = 20;  // The total is paid in this many parts, and then the remainder.

}  // namespace

BonusTally::BonusTally(const StageBonus& bonus, const Texture& stringsSheet, Canvas canvas)
    : totalPoint(bonus.Total()), splitAcquiredPoint(totalPoint / PointSplit) {
  Utility::DrawRawImage(stringsSheet, BonusPosition, SheetRect(ImageBonusRect), AddLine(canvas).canvas);

  std::vector<std::pair<CharacterImageRange, int>> rows{{ImageVictoryRect, bonus.victory},
                                                        {ImageVitalRect, bonus.vital}};
  if (bonus.life > 0) rows.emplace_back(ImageLifeRect, bonus.life);
  rows.emplace_back(ImageTotalRect, totalPoint);

  Point corner{WordRightX, BonusPosition.y};
  for (const auto& [word, points] : rows) {
    // The life row needs tighter spacing: with it the rows lie at y 192, 264, 336 and 408, without
    // it at 208, 296 and 384.
    corner.y += bonus.life > 0 ? FourLineSpacing : ThreeLineSpacing;
    Line& line = AddLine(canvas);
    Utility::DrawRawImage(stringsSheet, corner, PivotTopRight, SheetRect(word), line.canvas);
    for (int place = 0; place < Utility::GetNumberDigit(points); ++place) {
      const Point position = corner + UnitsOffset - Point{place * NumberImageWidth, 0};
      line.digits.push_back(Utility::DrawRawImage(stringsSheet, position, Rect{}, line.canvas));
    }
    ShowNumber(line, points);
  }
}

BonusTally::Line& BonusTally::AddLine(Canvas parent) {
  lines.push_back({parent.CreateCanvas()});
  lines.back().canvas.SetAlpha(0);
  // The reference points into the vector, so it holds only until the next AddLine.
  return lines.back();
}

void BonusTally::ShowNumber(Line& line, int number) {
  int place = 0;
  for (Image& digit : line.digits) {
    // Places count from 1 at the units. Digits beyond the number's length are hidden, so 1000
    // falling to 950 loses its fourth image. No images are added here, so a number may shrink but
    // not outgrow its first length.
    digit.SetActive(++place <= Utility::GetNumberDigit(number));
    digit.SetRawImageRect(SheetRect(ImageNumberList[Utility::AskDigitNumber(number, place)]));
  }
}

bool BonusTally::Appear() {
  // Each line takes 20 calls, moving 60 pixels in all, before the next one starts.
  const auto line = std::ranges::find_if(lines, [](const Line& each) { return each.steps < AppearSteps; });
  if (line == lines.end()) return false;
  line->canvas.SetAlpha(static_cast<float>(++line->steps) / AppearSteps);
  line->canvas.AddPositionX(MoveSpeedScore);
  return true;
}

int BonusTally::Pay() {
  // A total of 1234 pays 61 twenty times and then the remaining 14. Below 20 the share would be 0
  // and the total would never run out, so it is paid at once.
  const int payment = totalPoint >= PointSplit ? splitAcquiredPoint : totalPoint;
  totalPoint -= payment;
  ShowNumber(lines.back(), totalPoint);
  return payment;
}

}  // namespace dolgaran

#include "screens/help/help_manager.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <variant>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character2.h"
#include "screens/help/help_texts.h"
#include "stage/items/sprite_item.h"

namespace dolgaran {
namespace {

constexpr Point PageTitlePosition{400, 94};
constexpr int PageDrawSpaceHeight = 18;
constexpr int FontSizeLarge = 24;
// Any larger, and each line runs into the next.
constexpr int TextSize = 18;
constexpr int FontSizeSmall = 17;

// Draws the lines one under another, and gives the y of the line that would come next.
float DrawLines(const auto& lines, Point position, Canvas canvas, int size = TextSize,
                int pitch = PageDrawSpaceHeight) {
  for (const std::string_view line : lines) {
    if (!line.empty()) Utility::DrawTextLeft(line, size, position, canvas);
    position.y += static_cast<float>(pitch);
  }
  return position.y;
}

struct TextPage {
  std::span<const std::string_view> lines;
  int x;

  void Draw(const GameProperty& /*gameProperty*/, Canvas canvas) const {
    Utility::DrawText(lines.front(), FontSizeLarge, PageTitlePosition, canvas);
    DrawLines(lines.subspan(1), {x, PageTitlePosition.y + PageDrawSpaceHeight}, canvas);
  }
};

// A picture of a fight, with numbers that the text explains.
struct GameScreenItemPage {
  void Draw(const GameProperty& gameProperty, Canvas canvas) const {
    constexpr Point PicturePosition{18, 118};
    constexpr Point TextPosition{412, 94};
    constexpr int LinePitch = 17;
    Utility::DrawImageLeft(gameProperty.LoadTexture("Image/help/help01"), PicturePosition, canvas);
    DrawLines(GameScreenItemStringList, TextPosition, canvas, FontSizeSmall, LinePitch);
  }
};

// Each marker stands in the gap that its explanation begins with.
struct MarkPage {
  void Draw(const GameProperty& gameProperty, Canvas canvas) const {
    SpriteItem(160, 120, ItemKbn::GoRight).InitDraw(PivotCenter, gameProperty, canvas);
    SpriteItem(160, 200, ItemKbn::BattleMark).InitDraw(PivotCenter, gameProperty, canvas);
    SpriteItem(160, 300, ItemKbn::InRight).InitDraw(PivotCenter, gameProperty, canvas);
    TextPage{MarkStringList, 120}.Draw(gameProperty, canvas);
  }
};

// The lines come from the hero, so they always match the commands that the hero accepts.
struct SkillCommandPage {
  CommandLines (*getCommandList)(StyleKbn);
  StyleKbn styleKbn;

  void Draw(const GameProperty& /*gameProperty*/, Canvas canvas) const {
    constexpr Point CommandPosition{260, 130};
    constexpr int NoteX = 196;
    constexpr int NoteGap = 6;  // Any more, and the last note runs into the page arrows.
    const std::string title =
        fmt::format("＜型「{}」 必殺技コマンドリスト＞", StyleNameList[static_cast<int>(styleKbn)]);
    Utility::DrawText(title, FontSizeLarge, PageTitlePosition, canvas);
    const float endY = DrawLines(getCommandList(styleKbn), CommandPosition, canvas);
    DrawLines(SkillCommandStringList, {NoteX, endY + NoteGap}, canvas);
  }
};

using Page = std::variant<TextPage, GameScreenItemPage, MarkPage, SkillCommandPage>;

constexpr int InitPageCount = 13;
constexpr auto PageList = std::to_array<Page>({
    TextPage{GameSummaryStringList, 96},
    GameScreenItemPage{},
    TextPage{OperationStringList, 216},
    TextPage{ActionBasicStringList, 164},
    TextPage{ActionDetailStringList, 120},
    TextPage{StyleStringList, 120},
    SkillCommandPage{MyCharacter::GetStyleCommandList, StyleKbn::Shin},
    SkillCommandPage{MyCharacter::GetStyleCommandList, StyleKbn::Gi},
    SkillCommandPage{MyCharacter::GetStyleCommandList, StyleKbn::Tai},
    TextPage{BeltStringList, 164},
    MarkPage{},
    TextPage{ItemStringList, 108},
    TextPage{EventStringList, 108},
    // Once the story has been finished:
    TextPage{StoryShikatoModeStringList, 120},
    TextPage{StoryShikatoItemStringList, 144},
    TextPage{ScoreStringList, 152},
    SkillCommandPage{MyCharacter2::GetStyleCommandList, StyleKbn::Shin},
    SkillCommandPage{MyCharacter2::GetStyleCommandList, StyleKbn::Gi},
    SkillCommandPage{MyCharacter2::GetStyleCommandList, StyleKbn::Tai},
});
constexpr int ClearPageCount = PageList.size();

}  // namespace

HelpManager::HelpManager(const GameProperty& property)
    : gameProperty(property),
      pageMaxCount(property.optionData.gameProgressKbn == GameProgressKbn::Init ? InitPageCount : ClearPageCount) {}

void HelpManager::DrawPages(Canvas pageAllCanvas) const {
  for (int pageNo = 0; pageNo < pageMaxCount; ++pageNo) {
    Canvas canvas = pageAllCanvas.CreateCanvas();
    canvas.ChangePositionX(static_cast<float>(pageNo * ScreenWidth));
    std::visit([&](const auto& page) { page.Draw(gameProperty, canvas); }, PageList[pageNo]);
  }
}

}  // namespace dolgaran

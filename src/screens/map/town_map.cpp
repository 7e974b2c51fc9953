#include "screens/map/town_map.h"

#include <algorithm>
#include <array>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "frame/widgets/frame_text.h"
#include "stage/items/item_cells.h"

namespace dolgaran {
namespace {

struct Place {
  std::string_view name;
  Point position;  // The left end of its name.
};

// Two places are known from the start; the rest are those of stages 1 to 9.
constexpr int FirstStagePlace = 2;
constexpr std::array<Place, FirstStagePlace + StageCount> PlaceList{{
    {"ヴェルモ道場", {456, 68}},
    {"商店街", {328, 152}},
    {"聖真面目高校", {464, 204}},
    {"中央公園", {504, 156}},
    {"商店街", {332, 152}},
    {"海岸", {532, 288}},
    {"海堂組事務所", {264, 204}},
    {"大城邸", {280, 280}},
    {"研究所", {568, 252}},
    {"ヴェルモ道場", {456, 68}},
    {"天帝タワー", {272, 76}},
}};

constexpr int PlaceOf(int chapter) { return FirstStagePlace + chapter - 1; }

constexpr Point MapImagePosition{400, 40};
constexpr Point CheckMarkOffset{-12, 0};
constexpr Point BattleMarkOffset{-24, 0};
constexpr int TextSize = 20;

// The battle mark shows for half a second, fades out, stays away a moment and fades back in.
constexpr int BlinkCount = 60;
constexpr float BattleMarkAlpha(int count) {
  constexpr int FadeCount = 10;
  constexpr int GoneFrom = 39;
  constexpr int GoneUntil = 50;
  return static_cast<float>(std::clamp(std::max(GoneFrom - count, count - GoneUntil), 0, FadeCount)) / FadeCount;
}

}  // namespace

std::string_view TownMap::GetStageName(int chapter) { return PlaceList[PlaceOf(chapter)].name; }

void TownMap::InitDraw(int chapter, const GameProperty& gameProperty, Canvas canvas) {
  const int nextPlace = PlaceOf(chapter);
  Utility::DrawImage(gameProperty.LoadTexture("Image/movemap"), MapImagePosition, canvas);
  for (int place = 0; place <= nextPlace; ++place) {
    // The story comes back to two places, and a name drawn twice a few pixels apart could not be read.
    const auto isSame = [place](const Place& later) { return later.name == PlaceList[place].name; };
    if (std::any_of(PlaceList.begin() + place + 1, PlaceList.begin() + nextPlace + 1, isSame)) continue;
    FrameText(PlaceList[place].name, TextSize, PlaceList[place].position, PivotMiddleLeft, canvas);
  }

  const Texture& sheet = gameProperty.image.item[ImageLoader::ItemTextureNoItem];
  for (int place = FirstStagePlace; place < nextPlace; ++place) {
    Utility::DrawRawImage(sheet, PlaceList[place].position + CheckMarkOffset, PivotCenter, CheckMarkRect, canvas);
  }
  battleMarkImage = Utility::DrawRawImage(sheet, PlaceList[nextPlace].position + BattleMarkOffset, PivotCenter,
                                          GetItemImageRect(ItemKbn::BattleMark), canvas);
}

void TownMap::Loop() {
  battleMarkDrawCount = (battleMarkDrawCount + 1) % BlinkCount;
  battleMarkImage.SetAlpha(BattleMarkAlpha(battleMarkDrawCount));
}

}  // namespace dolgaran

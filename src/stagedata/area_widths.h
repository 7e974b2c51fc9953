#pragma once

#include <stdexcept>

// The one home of the areas' widths: the game scrolls by them, and the painter sizes the front pictures by them.
namespace dolgaran {

// The coast road (area 401) has no single front picture: it repeats one tile.
inline constexpr int CoastTileWidth = 320;
inline constexpr int CoastTileCount = 20;

struct AreaWidthEntry {
  int stageKbn;
  int width;
};

// clang-format off
inline constexpr AreaWidthEntry AreaWidthList[] = {
    {101, 2000}, {102, 1900}, {103, 1600}, {104, 3600}, {105, 1200},
    {201, 2600}, {202, 3100}, {203, 1000},
    {301, 1900}, {302, 1400}, {303, 2500}, {304, 1000},
    {401, CoastTileWidth * CoastTileCount}, {402, 1000},
    {501, 1600}, {502, 1900}, {503, 1100},
    {601, 1200}, {602, 2500}, {603, 1800}, {604, 1900}, {605, 1100},
    {701, 3300}, {702, 3200}, {703, 3300}, {704, 1200},
    {801, 3000}, {802, 1400}, {803, 1200}, {804, 1000},
    {901, 1900}, {902, 2200}, {903, 2200}, {904, 2200}, {905, 2200}, {906, 1200},
};
// clang-format on

constexpr int AreaWidth(int stageKbn) {
  for (const AreaWidthEntry& entry : AreaWidthList) {
    if (entry.stageKbn == stageKbn) return entry.width;
  }
  throw std::out_of_range("no such area");
}

}  // namespace dolgaran

#pragma once

#include <array>

#include "frame/constants.h"

// An area's number, its stageKbn, is its stage x 100 plus its place in the stage, from 1.
namespace dolgaran {

inline constexpr std::array<int, StageCount> StageStartStageKbnList{101, 201, 301, 401, 501, 601, 701, 801, 901};

// The hero's offence and defence at the start of each stage of the story-free modes.
inline constexpr std::array<int, StageCount> ShikatoOffence{8, 17, 29, 42, 56, 71, 85, 99, 116};
inline constexpr std::array<int, StageCount> ShikatoDefence{-7, 1, 15, 31, 47, 67, 87, 111, 133};

// The stage that an area belongs to.
constexpr int ConvertStageKbn(int stageKbn) { return stageKbn / 100; }
constexpr bool IsLastStageKbn(int stageKbn) { return ConvertStageKbn(stageKbn) == StageCount; }
constexpr bool IsStageOver(int chapter) { return chapter >= StageCount; }

}  // namespace dolgaran

#pragma once

#include "stage/enemy_kind.h"

namespace dolgaran {

// What every enemy on the standard frame records does alike.
inline constexpr EnemyPatterns StandardPatterns{
    .normal = Pattern<Run{0, 5}>,
    .walk = Pattern<Run{1, 5}, Run{2, 8}, Run{3, 5}, Run{4, 8}>,
    .back = Pattern<Run{4, 8}, Run{3, 5}, Run{2, 8}, Run{1, 5}>,
    .weakDamage = Pattern<Run{5, 12}>,
    .strongDamage = Pattern<Run{6, 12}>,
    .knockDown = Pattern<Run{7, 25}>,
    .strongDown = Pattern<6, Run{8, 16}, Run{15, 5}>,
    .throwsDown = Pattern<Run{9, 6}, Run{10, 29}, 9>,
    .jumpKnockDown = Pattern<Run{7, 4}, Run{15, 29}>,
    .bound = Pattern<Run{15, 6}, Run{11, 14}, Run{15, 5}>,
    .ko = Repeated<Pattern<Run{11, 3}, Run{18, 3}>, 4>,
    .hold = Pattern<Run{5, 60}>,
    .holdStrong = Pattern<Run{6, 12}>,
    .holdFaceDown = Pattern<Run{17, 12}>,
    .holdFaceUp = Pattern<Run{12, 12}>,
    .holdUpsideDown = Pattern<Run{10, 12}>,
    .holdBound = Pattern<Run{16, 12}>,
    .standUp = Pattern<Run{11, 18}, Run{12, 4}, Run{13, 4}, Run{14, 4}>,
    .jumpThrowsEnd = Pattern<Run{10, 2}>,
};

// One turn of a roll or a somersault: four records in a row, four frames each.
template <int first>
inline constexpr PatternEntries Spin = Pattern<Run{first, 4}, Run{first + 1, 4}, Run{first + 2, 4}, Run{first + 3, 4}>;

}  // namespace dolgaran

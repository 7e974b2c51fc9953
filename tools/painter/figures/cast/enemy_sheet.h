#pragma once

#include "painter/figures/sheets/sheet.h"

namespace dolgaran::painter::figures {

// An enemy's sheet with the cells that all enemies share: 0 the stance, 1 to 4 the walk, 5 to 11 taking blows, 12 to 14
// getting up. The arms swing by `swing` degrees in the walk.
Sheet EnemySheet(const std::string& number, Cells cells, FacePoint face, const Costume& costume, const Pose& stance,
                 double swing = 8);

// Cells 18 to 26 of those who leap: rising, a somersault, a flying kick, and the somersault again as a side-step.
void DrawLeap(Sheet& sheet);
// Cells 16 to 20 of those who roll: the crouch and four turns.
void DrawRoll(Sheet& sheet);

}  // namespace dolgaran::painter::figures

/*
 * Draws the cells that enemy sheets have in common. EnemySheet fills 0 to 14 from the caller's
 * stance and a fixed run of poses; the caller then adds attacks and may redraw a shared cell.
 * DrawRoll and DrawLeap add ready-made moves to a sheet that already exists.
 */
#include "painter/figures/cast/enemy_sheet.h"

#include "painter/figures/cast/poses.h"

namespace dolgaran::painter::figures {

using namespace poses;

Sheet EnemySheet(const std::string& number, Cells cells, FacePoint face, const Costume& costume, const Pose& stance,
                 double swing) {
  Sheet sheet{"Image/main/enemycharacter" + number, cells, costume, face};
  sheet.Draw(0, {stance});
  sheet.Draw(1, Walk(stance, swing, 28));
  sheet.Draw(5, {Flinch(), DoubledOver(), UpsideDown(), KnockedFlying(), Bouncing(), FaceDown(), Lying(), SittingUp(),
                 PushingUp(), Kneeling()});
  return sheet;
}

void DrawRoll(Sheet& sheet) {
  sheet.Draw(16, {Crouch().Shifted({0, 14}, 10).Feeling(Mood::Grit)});
  sheet.Draw(17, Roll());
}

// DrawRoll ends at cell 20 and this starts at 18, so a sheet can take one of the two, not both.
void DrawLeap(Sheet& sheet) {
  sheet.Draw(18, {Airborne(), Tuck()});
  sheet.Draw(20, Somersault(3));
  sheet.Draw(23, {DivingKick()});
  sheet.Hits(23, 88);
  sheet.Repeat(24, 20, 3);
}

}  // namespace dolgaran::painter::figures

#pragma once

#include "painter/figures/rig/costume.h"

// Garments that several characters wear. costume.h explains the coordinates.
namespace dolgaran::painter::figures {

inline constexpr Color Linen = 0xf4f1ea;
inline constexpr Color Charcoal = 0x363546;  // Black cloth, light enough to show its ink and shadows.
inline constexpr Color Gold = 0xf5c038;
inline constexpr Color Steel = 0xcfdae6;
inline constexpr Color WhiteHair = 0xf0f0f4;
inline constexpr Color Skin = 0xf6c69a;
inline constexpr Color PaleSkin = 0xfbd9bd;
inline constexpr Color TannedSkin = 0xdfa06e;

// On the torso.
Marks BareChest();
Marks ShirtFolds();
// A stripe all round the body.
Mark Hoop(Color color, double bottom, double top, Marks marks = {});
Marks Belt(Color color, Color buckle = Steel);
Marks BellyWrap(Color color, double top = 52);
// Hangs open by `gap` degrees to either side, down to `hem`; `marks` lie on the cloth.
Marks OpenCoat(Color color, double gap, double hem, const Marks& marks = {});
// Buttoned, with a V open down to `neckline`.
Marks ClosedCoat(Color color, double neckline, double hem, const Marks& marks = {});
Marks CoatLining(Color color, double hem);
Marks Skirt(Color color, double waist, double hem, const Marks& marks = {});
Marks Pleats(double waist, double hem);
Marks Buttons(Color color, double bearing, double lowest, double highest, int count);
Marks StandCollar(Color color, double gap, double top = 114, const Marks& marks = {});
Marks Necktie(Color color);
Mark BowTie(Color color);
Marks Lapels(Color color, double neckline);

// On a limb.
Mark Cuff(Color color, double from, double to, double flare = 112);
// Short, puffed at the shoulder and close at the white-banded hem: a maid's or a waitress's.
Tube PuffSleeve(Color color);
// A stripe down the side.
Mark Seam(Color color, double width = 26);
Marks Wraps(Color color, double from, double to);

// On a foot.
Marks Sneakers(Color color, Color sole = Linen);
Marks Shoes(Color color);
// With a shaft that goes in Costume::leg or Tube::marks.
Marks Boots(Color color, Color sole = Charcoal);
// `tread` is the height of what it stands on.
Mark BareFoot(Color skin, double tread = -10.5, const Marks& marks = {});
Marks Sandals(Color foot, Color strap, bool clogs);

// On the head. Short hair: `crown` goes on from the temple along the brow, over the top and down the back.
Outline Hairdo(std::string_view crown);
// For Costume::faceMarks.
Mark Stubble(Color color);
Marks Glasses(Color lenses);
Mark Headband(Color color, Marks marks = {});
std::vector<Streamer> HeadbandTails(Color color, double length);
// A corkscrew curl that hangs from `top`.
Marks Ringlet(Color color, Vec top, double radius, int turns);
// The band of light on glossy hair, `height` above the eyes.
Mark Sheen(Color hair, double height = 16);

}  // namespace dolgaran::painter::figures

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "painter/figures/rig/mark.h"

namespace dolgaran::painter::figures {

// Proportions, as multiples of those of an athletic youth.
struct Build {
  double size = 1;  // Multiplies everything but the head.
  double head = 1;
  double neck = 1;  // Lengths.
  double torso = 1;
  double arms = 1;
  double legs = 1;
  double chest = 1;  // Girths.
  double waist = 1;
  double hips = 1;
  double armGirth = 1;
  double legGirth = 1;
  double hands = 1;
  double feet = 1;
  double muscle = 1;  // From 0, smooth, upward.
  double belly = 0;   // 1 is a barrel.
  double bust = 0;
  double flutter = 1;  // How freely the wind lifts loose garments: 0 for armour.
};

struct Face {
  enum class Eyes { Sharp, Round, Narrow, Sleepy, Lashed, None };

  Eyes eyes = Eyes::Sharp;  // None also leaves out the nose, mouth and ear: for machines and full masks.
  Color iris = 0x4a2a20;
  Color brows = 0x2a1a1c;
  double browWidth = 2;
  double jaw = 1;   // Width of the lower face.
  double chin = 1;  // Its length.
  double nose = 1;
  double mouth = 1;
  std::optional<Color> lips{};
};

// A sleeve or a trouser leg.
struct Tube {
  Color color{};
  double length = 0;  // 50 ends at the elbow or knee, 100 at the wrist or ankle; 0 is none.
  // The room left round the limb at its root, at the joint, below the joint and at the hem.
  std::array<double, 4> slack{1, 2, 2, 2};
  Marks marks{};
};

// Something long that hangs and follows the wind: a ponytail, a scarf, the ends of a belt.
struct Streamer {
  enum class From { Head, Back, Front };  // Back and Front are on the torso, behind the figure and before it.

  From from = From::Head;
  Vec root{};
  Color color{};
  double length = 30;
  double heading = -60;                   // Where it sets out; 0 is down, -90 behind.
  std::array<double, 3> widths{3, 4, 3};  // At the root, the middle and the end.
  bool strands = false;                   // Drawn as hair.
};

// What one character looks like. Each list of marks has its own coordinates:
//   head   pixels from the middle of the head at eye level. The skull spans x -15 to 14 and y -18 (chin) to 18; the
//   eyes
//          are at x 2 and 11, the ear at x -9, the mouth at (7, -11).
//   torso  x is degrees round the body from the breastbone, 90 the near side and 180 the spine (-150 to 290 is all of
//          it); y is 0 at the hips, 100 at the neck, and about -150 at the ankles. Solids hang loose, like a coat.
//   limb   x runs across, from -100 behind to 100 in front; y runs along, from 0 through the joint at 50 to 100.
//   hand   pixels from the wrist, x toward the knuckles and y toward the thumb.
//   foot   pixels from the ankle; the sole is at y -10.5, the toe at x 24.
struct Costume {
  Build build{};
  Color skin = 0xf6c69a;
  Face face{};

  Marks backHair{};   // head: behind the body
  Marks faceMarks{};  // head: on the skin, under the features
  Marks hair{};       // head: over everything, so also hats, glasses, masks and beards

  std::optional<Color> shirt{};  // The torso's colour; none is bare skin.
  Marks torso{};
  Marks lining{};      // torso: the inside of a long coat, behind the legs
  bool skirt = false;  // Hems follow both legs instead of falling open round them.

  Tube sleeve{};
  std::optional<Tube> farSleeve{};  // Where the two differ.
  Marks arm{};                      // limb: on the skin
  std::optional<Color> gloves{};
  Marks hand{};

  Color seat{};  // The colour of the hips.
  Tube trousers{};
  Marks leg{};  // limb: on the skin
  Marks shoe{};

  std::vector<Streamer> streamers{};
};

}  // namespace dolgaran::painter::figures

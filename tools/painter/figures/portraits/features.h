#pragma once

#include <string_view>

#include "painter/figures/rig/mark.h"

// What portraits are made of. Their coordinates are pixels from the middle of the head at eye level, y upward: the
// skull spans x -23 to 23 and y -29 to 30, the eyes are at x -7 and 15, the mouth at (5, -18), and the shoulders below
// y -36.
namespace dolgaran::painter::figures::portrait {

inline constexpr Color Teeth = 0xfffdf6;
inline constexpr Color Throat = 0x6c1828;

enum class Jaw { Soft, Firm, Long, Square, Round };

// `features` lie on the skin.
Marks Head(Color skin, Jaw jaw, const Marks& features);
Mark Neck(Color skin, double halfWidth);
// `slope` is how far below the neck the shoulders leave the picture.
Mark Shoulders(Color color, double slope, const Marks& marks = {});

struct Eye {
  Color iris;
  double height = 1;
  double slant = 0;  // How far the outer corner is raised.
  double droop = 0;  // How much of the eye the lid covers, from 0 to 1.
  double irisSize = 1;
  bool lashes = false;
};

// An eye, with whatever goes round it, is drawn about its middle, with its outer corner at x -7.
Marks Open(const Eye& eye);
Marks Shut(double arch);
Marks Brow(std::string_view path, double width, Color color);
Marks CrowsFeet();
Marks Blush();
Marks NearEye(const Marks& eye);
Marks FarEye(const Marks& eye);
Marks BothEyes(const Marks& eye);

Marks SmallNose();
Marks StraightNose();
Marks BroadNose(Color skin);

Marks ClosedMouth(std::string_view line);
// With the upper teeth showing down to `teeth`.
Mark OpenMouth(Shape shape, double teeth);

// Fine lines that part hair or fur into locks.
Marks Strands(Color hair, std::initializer_list<std::string_view> paths);
// The ring of light on glossy hair, `height` above the eyes.
Marks Gloss(Color hair, double height);

}  // namespace dolgaran::painter::figures::portrait

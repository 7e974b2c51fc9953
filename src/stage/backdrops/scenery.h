#pragma once

#include <string_view>
#include <variant>

#include "stage/pattern.h"

// What lies behind the figures of an area or of a story scene. An empty path means no such picture.
namespace dolgaran {

// Copies of one picture side by side, at a quarter of the view's speed.
struct FarLayer {
  std::string_view path{};
  int copies = 1;
  int startX = 0;
  int shakeDivisor = 4;
};

// A small looping animation set into the scenery. Its sheet has the frames side by side or stacked, according to which
// of the two sizes is given.
struct AnimatedPiece {
  std::string_view path{};
  int x = 0;
  int y = 0;
  int frameWidth = 0;
  int frameHeight = 0;
  PatternEntries frames{};
  bool onBack = false;  // Belongs to the back picture: behind the front, at half speed.
};

// The usual scenery. From the rear: rear, far, back, front, overlay.
struct Layers {
  std::string_view front{};  // The floor and whatever stands on it; as wide as the area.
  std::string_view back{};   // At half speed.
  int backShakeDivisor = 2;
  FarLayer far{};
  std::string_view rear{};     // Neither scrolls nor shakes.
  std::string_view overlay{};  // Half transparent; moves with the front.
  AnimatedPiece piece{};
};

// The coast road: a tiled front before a moonlit sea.
struct NightCoast {};

// The plaza by the sea. Only its front scrolls.
struct SeaPlaza {
  std::string_view far = "Image/background/bg04022";
};

// The top of the tower, with a veil of stars that drifts through it and fades on cue.
struct CosmicRoom {
  float startAlpha = 0;
  float endAlpha = 0;
  bool veilScrolls = true;  // Moves with the front besides drifting.
};

using Scenery = std::variant<Layers, NightCoast, SeaPlaza, CosmicRoom>;

}  // namespace dolgaran

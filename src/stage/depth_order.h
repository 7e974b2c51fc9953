#pragma once

#include <vector>

namespace dolgaran {

class SpriteCharacter;
class SpriteItem;
struct Fight;

// Stacks a fight's pictures: what stands lower on the floor is drawn in front, and the hero in front of anything at
// the same depth.
class DepthOrder {
 public:
  void Apply(const Fight& fight);

 private:
  // One of the two pointers is set.
  struct Drawable {
    float depth;
    SpriteCharacter* character = nullptr;
    SpriteItem* item = nullptr;
  };

  // Behind whatever is lower, and in front of its equals.
  void Insert(Drawable drawable);

  std::vector<Drawable> drawables;  // Kept only to spare an allocation a frame.
};

}  // namespace dolgaran

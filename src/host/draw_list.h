#pragma once

#include <string>
#include <vector>

#include "host/node.h"

namespace dolgaran {

// A rectangle by its edges. Mirroring puts left beyond right, or top beyond bottom.
struct Box {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Box&) const = default;
};

// One visible image, panel or text, with all that it inherits from its canvases applied. In view coordinates.
struct DrawItem {
  NodeKbn kbn = NodeKbn::Panel;
  Point position;
  Pivot pivot;
  Point size;
  Point scale;
  float rotation = 0;
  Color color;
  Color addColor;
  Box clip;
  Texture texture;
  Rect source;
  std::string text;
  int textSize = 0;
  bool italic = false;

  // Where content of that size lies, before any rotation.
  Box Place(Point contentSize) const;

  bool operator==(const DrawItem&) const = default;
};

// Replaces the list by what the tree shows, from back to front. Hidden and off-view objects are left out.
void CollectDrawItems(const Node& root, std::vector<DrawItem>& items);

}  // namespace dolgaran

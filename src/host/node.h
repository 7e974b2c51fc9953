#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "host/geometry.h"
#include "host/resources.h"

namespace dolgaran {

enum class NodeKbn { Canvas, Image, Panel, Text };

// One object of the tree that a host draws, parents before children and earlier children first. Renderers read
// nodes; the game changes them only through the handles of object.h.
struct Node {
  explicit Node(NodeKbn nodeKbn, Node* parentNode = nullptr);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const NodeKbn kbn;
  bool active = true;

  // Where the pivot lies on the parent canvas. A canvas's own pivot is its bottom-left corner: its point (0, 480).
  Point position;
  Pivot pivot = PivotTopCenter;
  Point size;          // Of an image or a panel; a text is as large as its string.
  Point scale{1, 1};   // About the pivot; a negative factor mirrors.
  float rotation = 0;  // Of an image: degrees anticlockwise about the pivot.

  Color color = Colors::White;     // Multiplies. A canvas hands only its alpha down to its children.
  Color addColor = Colors::Black;  // Added to an image's pixels.

  Texture texture;
  Rect source;  // The part of the texture shown. It may leave the picture, whose edge pixels then go on.

  std::string text;  // UTF-8; '\n' starts a new row, and rows are aligned left.
  int textSize = 0;
  bool italic = false;

  std::optional<Rect> clip;  // Of a canvas, in its own coordinates: its children show only inside.

  Node* const parent;
  std::vector<std::unique_ptr<Node>> children;

  // What handles hold: it points to this node until the node is destroyed, and to nothing after.
  const std::shared_ptr<Node*> link;
};

}  // namespace dolgaran

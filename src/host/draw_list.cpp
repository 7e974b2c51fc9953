/*
 * Flattens the tree of nodes into a list ready for drawing. Collect walks down from the root, and
 * each canvas combines its own place, scale, alpha and clip with what it was given before handing
 * them to its children. Other nodes become one item each, if their alpha is above 0 and CanShow
 * accepts them.
 */
#include "host/draw_list.h"

#include <algorithm>

namespace dolgaran {
namespace {

// What a canvas hands down to its children.
struct Inheritance {
  Point origin;
  Point scale{1, 1};
  float alpha = 1;
  Box clip{0, 0, ScreenWidth, ScreenHeight};

  Point ToView(Point point) const { return {origin.x + point.x * scale.x, origin.y + point.y * scale.y}; }
};

// Sorts the edges of the second box, which may be mirrored; the first must be upright. Boxes that
// do not meet give left beyond right or top beyond bottom, which IsEmpty catches.
Box Intersection(const Box& upright, const Box& box) {
  return {std::max(upright.left, std::min(box.left, box.right)), std::max(upright.top, std::min(box.top, box.bottom)),
          std::min(upright.right, std::max(box.left, box.right)),
          std::min(upright.bottom, std::max(box.top, box.bottom))};
}

bool IsEmpty(const Box& box) { return !(box.left < box.right && box.top < box.bottom); }

bool CanShow(const DrawItem& item) {
  if (item.scale.x == 0 || item.scale.y == 0) return false;
  if (item.kbn == NodeKbn::Text) return !item.text.empty() && item.textSize > 0;
  if (item.kbn == NodeKbn::Image && (!item.texture || item.source.width <= 0 || item.source.height <= 0)) return false;
  // Place ignores rotation, so a turned item is kept without the clip test.
  return item.rotation != 0 || !IsEmpty(Intersection(item.clip, item.Place(item.size)));
}

void Collect(const Node& node, const Inheritance& parent, std::vector<DrawItem>& items) {
  // An alpha of 0.5 in a canvas of 0.5 gives 0.25; at 0 the whole branch is skipped.
  const float alpha = parent.alpha * node.color.a;
  if (alpha <= 0) return;
  const Point position = parent.ToView(node.position);
  const Point scale{parent.scale.x * node.scale.x, parent.scale.y * node.scale.y};

  if (node.kbn != NodeKbn::Canvas) {
    DrawItem item{.kbn = node.kbn,
                  .position = position,
                  .pivot = node.pivot,
                  .size = node.size,
                  .scale = scale,
                  .rotation = node.rotation,
                  .color = node.color.WithAlpha(alpha),
                  .addColor = node.addColor,
                  .clip = parent.clip,
                  .texture = node.texture,
                  .source = node.source,
                  .text = node.text,
                  .textSize = node.textSize,
                  .italic = node.italic};
    if (CanShow(item)) items.push_back(std::move(item));
    return;
  }

  // A canvas's position is its bottom-left corner, so its origin lies one scaled screen height
  // above.
  Inheritance own{{position.x, position.y - ScreenHeight * scale.y}, scale, alpha, parent.clip};
  if (node.clip) {
    const Point from = own.ToView({node.clip->x, node.clip->y});
    const Point to = own.ToView({node.clip->x + node.clip->width, node.clip->y + node.clip->height});
    own.clip = Intersection(parent.clip, {from.x, from.y, to.x, to.y});
    if (IsEmpty(own.clip)) return;
  }
  for (const auto& child : node.children) {
    if (child->active) Collect(*child, own, items);
  }
}

}  // namespace

Box DrawItem::Place(Point contentSize) const {
  const float width = contentSize.x * scale.x;
  const float height = contentSize.y * scale.y;
  const float left = position.x - pivot.x * width;
  // The pivot's y counts from the bottom: at 0, a height of 40 and a position of 300 give top 260
  // and bottom 300.
  const float top = position.y - (1 - pivot.y) * height;
  return {left, top, left + width, top + height};
}

void CollectDrawItems(const Node& root, std::vector<DrawItem>& items) {
  items.clear();
  Collect(root, {}, items);
}

}  // namespace dolgaran

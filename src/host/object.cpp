/*
 * Turns calls on handles into changes to the node tree. Each call looks its node up afresh through
 * the shared link, so once the node is gone setters do nothing and getters return a default.
 * Canvases append new nodes to their own children and hand back handles to them; the parent's list
 * owns the nodes, and its order is the drawing order that the sibling methods rearrange.
 */
#include "host/object.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/node.h"

namespace dolgaran {
namespace {

// The node must have a parent, since this reads the parent's list; callers rule out a root first.
auto FindAmongSiblings(Node& node) {
  return std::ranges::find(node.parent->children, &node, &std::unique_ptr<Node>::get);
}

// The reference stays good when the list grows, because the list moves only the owning pointers
// and not the nodes.
Node& AddChild(Node& parent, NodeKbn kbn, Pivot pivot) {
  Node& child = *parent.children.emplace_back(std::make_unique<Node>(kbn, &parent));
  child.pivot = pivot;
  return child;
}

}  // namespace

Object::Object(Node& node) : link(node.link) {}

void Object::SetActive(bool active) {
  if (Node* node = Get()) node->active = active;
}

bool Object::IsActive() const { return Get() && Get()->active; }

void Object::ChangePosition(Point position) {
  if (Node* node = Get()) node->position = position;
}

void Object::ChangePositionX(float x) { ChangePosition({x, GetPositionY()}); }

void Object::ChangePositionY(float y) { ChangePosition({GetPositionX(), y}); }

void Object::AddPosition(Point offset) { ChangePosition(GetPosition() + offset); }

Point Object::GetPosition() const { return Get() ? Get()->position : Point{}; }

void Object::SetPivot(Pivot pivot) {
  if (Node* node = Get()) node->pivot = pivot;
}

void Object::ChangeObjectScale(float scaleX, float scaleY) {
  if (Node* node = Get()) node->scale = {scaleX, scaleY};
}

Point Object::GetScale() const { return Get() ? Get()->scale : Point{1, 1}; }

void Object::SetColor(Color color) {
  if (Node* node = Get()) node->color = color;
}

void Object::SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

Color Object::GetColor() const { return Get() ? Get()->color : Colors::White; }

void Object::SetSiblingIndex(int index) {
  Node* node = Get();
  if (!node || !node->parent) return;
  auto& siblings = node->parent->children;
  const auto from = FindAmongSiblings(*node);
  // The list holds at least this node, so the upper bound is never below 0. A negative index means
  // the bottom.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating keeps the others in order. With A B C D, A sent to 2 gives B C A D; D sent to 1 gives
  // A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Erasing the owning pointer destroys the node with its whole subtree, and handles to any of them
// turn empty. A root has no parent and stays.
void Object::Destroy() {
  Node* node = Get();
  if (node && node->parent) node->parent->children.erase(FindAmongSiblings(*node));
}

// Overwrites a size given earlier by SetSize, so stretching a cut-out has to come after choosing
// it.
void Image::SetRawImageRect(Rect rect) {
  if (Node* node = Get()) {
    node->source = rect;
    node->size = {rect.width, rect.height};
  }
}

Rect Image::GetRawImageRect() const { return Get() ? Get()->source : Rect{}; }

void Image::SetTexture(Texture texture) {
  if (Node* node = Get()) node->texture = std::move(texture);
}

void Image::SetSize(Point size) {
  if (Node* node = Get()) node->size = size;
}

Point Image::GetSize() const { return Get() ? Get()->size : Point{}; }

void Image::SetAddColor(Color color) {
  if (Node* node = Get()) node->addColor = color;
}

void Image::SetRotation(float degreesAnticlockwise) {
  if (Node* node = Get()) node->rotation = degreesAnticlockwise;
}

void Panel::SetSize(Point size) {
  if (Node* node = Get()) node->size = size;
}

Point Panel::GetSize() const { return Get() ? Get()->size : Point{}; }

void Text::SetText(std::string_view text) {
  if (Node* node = Get()) node->text = text;
}

void Text::SetTextSize(int size) {
  if (Node* node = Get()) node->textSize = size;
}

void Text::SetItalic(bool italic) {
  if (Node* node = Get()) node->italic = italic;
}

Canvas Canvas::CreateCanvas() { return Get() ? Canvas(AddChild(*Get(), NodeKbn::Canvas, PivotBottomLeft)) : Canvas(); }

Image Canvas::CreateImage(Texture texture, Rect rect, Pivot pivot) {
  if (!Get()) return {};
  Image image(AddChild(*Get(), NodeKbn::Image, pivot));
  image.SetTexture(std::move(texture));
  image.SetRawImageRect(rect);
  return image;
}

Panel Canvas::CreatePanel(Point size, Pivot pivot) {
  if (!Get()) return {};
  Panel panel(AddChild(*Get(), NodeKbn::Panel, pivot));
  panel.SetSize(size);
  // A node starts out white, so a panel needs its black set here.
  panel.SetColor(Colors::Black);
  return panel;
}

Text Canvas::CreateText(std::string_view text, int size, Pivot pivot) {
  if (!Get()) return {};
  Text label(AddChild(*Get(), NodeKbn::Text, pivot));
  label.SetText(text);
  label.SetTextSize(size);
  return label;
}

void Canvas::SetClip(Rect clip) {
  if (Node* node = Get()) node->clip = clip;
}

// The canvas itself stays, and its handle can go on creating objects.
void Canvas::DestroyChildren() {
  if (Node* node = Get()) node->children.clear();
}

}  // namespace dolgaran

#pragma once

#include <memory>
#include <string_view>

#include "host/color.h"
#include "host/geometry.h"
#include "host/resources.h"

namespace dolgaran {

struct Node;

// A handle to something drawn. Its canvas owns the thing itself, so handles are copied and dropped freely, and one
// that is empty or whose object has been destroyed does nothing.
class Object {
 public:
  Object() = default;
  explicit Object(Node& node);

  explicit operator bool() const { return Get() != nullptr; }

  void SetActive(bool active);
  bool IsActive() const;

  void ChangePosition(Point position);
  void ChangePositionX(float x);
  void ChangePositionY(float y);
  void AddPosition(Point offset);
  void AddPositionX(float addX) { AddPosition({addX, 0}); }
  void AddPositionY(float addY) { AddPosition({0, addY}); }
  Point GetPosition() const;
  float GetPositionX() const { return GetPosition().x; }
  float GetPositionY() const { return GetPosition().y; }

  void SetPivot(Pivot pivot);
  void ChangeObjectScale(float scaleX, float scaleY);
  Point GetScale() const;

  void SetColor(Color color);
  void SetAlpha(float alpha);
  Color GetColor() const;

  // Moves the object to that place in its canvas's drawing order; an index past the end means on top.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  void Destroy();

 protected:
  Node* Get() const { return link ? *link : nullptr; }

 private:
  std::shared_ptr<Node*> link;
};

// A whole picture, or a cut-out of a sheet.
class Image : public Object {
 public:
  using Object::Object;

  // Shows another rectangle of the sheet at that rectangle's size; the pivot stays where it is.
  void SetRawImageRect(Rect rect);
  Rect GetRawImageRect() const;
  void SetTexture(Texture texture);
  void SetSize(Point size);
  Point GetSize() const;
  void SetAddColor(Color color);
  void SetRotation(float degreesAnticlockwise);
};

// A filled rectangle.
class Panel : public Object {
 public:
  using Object::Object;

  void SetSize(Point size);
  Point GetSize() const;
};

// A string in the game's font.
class Text : public Object {
 public:
  using Object::Object;

  void SetText(std::string_view text);
  void SetTextSize(int size);
  void SetItalic(bool italic);
};

// A drawing layer: what is made on it later lies above what was made earlier. A new canvas shares its parent's
// coordinates and stands at (0, 480), so placing it at (x, 480) shifts its children sideways only.
class Canvas : public Object {
 public:
  using Object::Object;

  Canvas CreateCanvas();
  Image CreateImage(Texture texture, Rect rect, Pivot pivot);
  Panel CreatePanel(Point size, Pivot pivot);
  Text CreateText(std::string_view text, int size, Pivot pivot);

  void SetClip(Rect clip);
  void DestroyChildren();
};

}  // namespace dolgaran

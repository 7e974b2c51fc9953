#pragma once

#include "screens/common/button_list.h"

namespace dolgaran {

// One page of the pause menu: a canvas of its own, and buttons of which the last leaves the page.
class MenuPage {
 public:
  explicit MenuPage(GameProperty& property) : gameProperty(property) {}
  virtual ~MenuPage() = default;

  // Draws it hidden.
  void InitDraw(Canvas parent) {
    canvas = parent.CreateCanvas();
    InitPageDraw();
    SetActive(false);
  }
  void SetActive(bool active) { canvas.SetActive(active); }
  // Reads afresh all that it shows.
  virtual void UpdateData() = 0;

  // Selects the button under the point, if there is one.
  virtual bool Hover(Point position) { return buttons.Hover(position); }
  int GetLocation() const { return buttons.GetLocation(); }
  bool IsReturnSelected() const { return GetLocation() == buttons.GetCount() - 1; }
  SpriteButton& Selected() { return buttons.Selected(); }

 protected:
  static constexpr int TextSize = 20;

  virtual void InitPageDraw() = 0;

  GameProperty& gameProperty;
  Canvas canvas;
  ButtonList buttons;
};

}  // namespace dolgaran

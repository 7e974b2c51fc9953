#pragma once

#include <string>
#include <string_view>

#include "host/input.h"
#include "host/object.h"

namespace dolgaran {

class Device;

// A one-line text-entry field. Typing always goes on at the end of the text.
class InputField {
 public:
  InputField(std::string_view initialText, int fontSize, Point center, Canvas canvas, Device& inputDevice);
  ~InputField();
  InputField(const InputField&) = delete;
  InputField& operator=(const InputField&) = delete;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view newText);

  bool IsFocused() const { return isFocused; }
  void SetFocus(bool focus);
  bool IsWithinRange(Point position) const;

  // Takes one frame's typing while the field has the focus.
  void Loop(const TextInput& typed);

 private:
  void Draw(std::string_view composition = {});

  Device& device;
  const Rect area;
  const int textSize;
  Text label;
  Text placeholder;
  std::string text;
  bool isFocused = false;
  int caretCount = 0;
};

}  // namespace dolgaran

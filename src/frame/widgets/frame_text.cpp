/*
 * Keeps three copies of one text in step, so that the shifted black ones form an outline. Every
 * change goes to all the layers except the colour, which only the last one takes. That last layer
 * has offset 0 and thus also stands for the position of the whole.
 */
#include "frame/widgets/frame_text.h"

#include <cstddef>

#include "frame/utility.h"

namespace dolgaran {
namespace {

// Each layer's offset from the text's position, on both axes.
constexpr std::array AdjustValue{-1, 2, 0};

}  // namespace

FrameText::FrameText(std::string_view text, int textSize, Point position, Pivot pivot, Canvas canvas, Color color) {
  // All layers start out black at the same spot; the two calls below colour the last one and
  // spread them out.
  for (Text& layer : frameText) layer = Utility::DrawText(text, textSize, position, pivot, canvas, Colors::Black);
  SetColor(color);
  ChangePosition(position);
}

FrameText::FrameText(std::string_view text, int textSize, Point position, Canvas canvas, Color color)
    : FrameText(text, textSize, position, Constants::InitTextPivot, canvas, color) {}

void FrameText::SetText(std::string_view text) {
  for (Text& layer : frameText) layer.SetText(text);
}

void FrameText::SetTextSize(int size) {
  for (Text& layer : frameText) layer.SetTextSize(size);
}

void FrameText::SetColor(Color color) { frameText.back().SetColor(color); }

void FrameText::SetTrance(float trance) {
  for (Text& layer : frameText) layer.SetAlpha(trance);
}

void FrameText::SetActive(bool active) {
  for (Text& layer : frameText) layer.SetActive(active);
}

void FrameText::ChangePosition(Point position) {
  for (std::size_t layer = 0; layer < frameText.size(); ++layer) {
    // At (100, 50) the layers lie at (99, 49), (102, 52) and (100, 50). The last offset must stay
    // 0: AddPosition starts from the last layer's position and would otherwise drift with each
    // call.
    frameText[layer].ChangePosition(position + Point{AdjustValue[layer], AdjustValue[layer]});
  }
}

void FrameText::Destroy() {
  for (Text& layer : frameText) layer.Destroy();
}

}  // namespace dolgaran

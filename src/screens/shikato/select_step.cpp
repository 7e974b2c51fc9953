/*
 * Switches a question between its lit and grey looks. Disabling depends on isSelect, which has to
 * be set before the step is left and which Enable clears.
 */
#include "screens/shikato/select_step.h"

namespace dolgaran {

void SelectStep::Enable() {
  label.SetColor(Colors::White);
  for (SpriteButton& button : buttons) button.SetEnable();
  for (Image& picture : pictures) picture.SetColor(Colors::White);
  buttons.Cursor().SetActive(true);
  isSelect = false;
}

void SelectStep::Disable() {
  label.SetColor(Colors::Gray);
  for (SpriteButton& button : buttons) button.SetDisable();
  for (Image& picture : pictures) picture.SetColor(Colors::Gray);
  buttons.Cursor().SetActive(false);
  // All is grey by now; an answered step lights its chosen button and picture again.
  if (!isSelect) return;
  buttons.Selected().SetEnable();
  if (!pictures.empty()) pictures[buttons.GetLocation()].SetColor(Colors::White);
}

}  // namespace dolgaran

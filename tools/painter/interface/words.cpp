// The sheets of lettering: the banners' words and digits, and the three fighting styles.
#include <string>

#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "stage/banners/banner_cells.h"
#include "stage/status/style_cells.h"

namespace dolgaran::painter {
namespace {

// Digits stand this far apart, though their cells are wider.
constexpr double DigitPitch = 36;

struct Word {
  const char* text;
  // The word's place on the sheet. The lettering is stretched to fill it, so the cell, not the
  // font, decides the proportions.
  CharacterImageRange cell;
  Enamel enamel;
};

constexpr Word Words[] = {
    {"STAGE", ImageStageRect, SilverEnamel},  {"START", ImageStartRect, FireEnamel},
    {"CLEAR", ImageClearRect, IceEnamel},     {"BONUS", ImageBonusRect, FireEnamel},
    {"VICTORY", ImageVictoryRect, IceEnamel}, {"VITAL", ImageVitalRect, LimeEnamel},
    {"LIFE", ImageLifeRect, RoseEnamel},      {"TOTAL", ImageTotalRect, FireEnamel},
};

// Fills `box` with leaning, raised letters, ink and all.
void PaintWord(Canvas& canvas, const std::string& text, const Rect& box, const Enamel& enamel) {
  // Both follow the box's height, so large and small words look equally heavy: a box 56 high gets
  // about 1.6 and 3.7.
  const double weight = box.height / 36;
  const double depth = box.height / 15;
  // The 100 is only a working size, since the letters are stretched to the face afterwards.
  const Path letters = Text(text, {}, 100, Align::Center, 4).Transformed(Transform{}.Skew(Slant));
  // Leaves room for the raised side at the right and bottom, and for the ink all round. Of a box
  // 56 high, about 41 is left for the letters.
  const Rect face =
      Rect{box.x, box.y, box.width - depth * 0.6, box.height - depth}.Inset(weight + box.height / 16 + 0.5);
  Lettering(canvas, Stretched(letters, face), enamel, weight, depth);
}

void PaintBannerWords(Canvas& canvas) {
  for (const Word& word : Words) PaintWord(canvas, word.text, Box(word.cell), word.enamel);
  for (int digit = 0; digit < 10; ++digit) {
    // Digits are stretched to their box as well, so the 1 gets a narrower one; at 41 wide it would
    // come out far too broad.
    const Rect box = Rect::Around(Box(ImageNumberList[digit]).Center(), digit == 1 ? 30 : DigitPitch + 5, 56);
    PaintWord(canvas, std::to_string(digit), box, FireEnamel);
  }
}

void PaintStyles(Canvas& canvas) {
  constexpr struct {
    const char* name;
    Color color;
  } Styles[] = {{"心", 0x2c6ce0}, {"技", 0x1c9c58}, {"体", 0xd8342c}};
  // The cells decide how often this runs, and the styles are matched by position, so Styles needs
  // an entry for each cell, in the same order.
  for (std::size_t i = 0; i < StyleImageRect.size(); ++i) {
    InCell(canvas, Box(StyleImageRect[i]), [&] {
      const Color color = Styles[i].color;
      const Path plate = CutCorners(Rect::Around({}, 42, 28), 7);
      canvas.Inked(plate, Paint::Vertical(-14, 14, color.Light(0.1), color.Shade(0.45)), 2);
      canvas.Stroke(plate, Brass, 1.3, Corners::Sharp);
      canvas.Inked(Text(Styles[i].name, {}, 23), White, 1.6, color.Shade(0.8));
    });
  }
}

}  // namespace

void AddWords(Gallery& gallery) {
  gallery.Add("Image/main/strings", 500, 294, PaintBannerWords);
  gallery.Add("Image/main/stylestrings", 152, 32, PaintStyles);
}

}  // namespace dolgaran::painter

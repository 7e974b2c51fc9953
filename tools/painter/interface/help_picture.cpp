// The action screen in small, put together from the game's own pictures, with the numbers that the help page explains.
#include <string>

#include "enemies/enemy_cells.h"
#include "frame/widgets/button_cells.h"
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "player/my_character_image_data.h"
#include "stage/items/item_cells.h"
#include "stage/status/style_cells.h"

namespace dolgaran::painter {
namespace {

constexpr int Width = 384;
constexpr int Height = 230;
constexpr CharacterImageRange Stance = MyCharacterImageData::MyCharacter1CharaImageRange[0];
constexpr Color GaugeFrame = 0xbfbfbf;

// A number's badge, and the thing that it points at; both on the full-size screen.
struct CallOut {
  Vec badge;
  Vec target;
};

// The position in this list is the number on the badge: PaintCallOuts counts from 1, so an entry
// put in the middle renumbers those after it and parts them from the help text.
constexpr CallOut CallOuts[] = {
    {{214, 246}, {280, 280}}, {{402, 136}, {402, 42}}, {{560, 136}, {560, 76}},  {{664, 150}, {672, 96}},
    {{580, 246}, {516, 280}}, {{250, 140}, {250, 84}}, {{400, 384}, {400, 434}}, {{610, 322}, {586, 432}},
    {{752, 124}, {752, 58}},  {{48, 124}, {48, 58}},
};

void Piece(Canvas& canvas, const Canvas& sheet, const Rect& cell, Vec corner, double opacity = 1) {
  canvas.Draw(sheet, cell, {corner.x, corner.y, cell.width, cell.height}, opacity);
}

void Caption(Canvas& canvas, const char* text, Vec at, double size, Align align = Align::Center) {
  canvas.Inked(Text(text, at, size, align), White, 2, Black);
}

// The shadow goes first, under the feet. With the origin then at `foot`, the cell is placed so
// that its axisX column and bottom edge meet there. A `facing` of -1 mirrors it about that column,
// so the feet stay put.
void Fighter(Canvas& canvas, const Canvas& sheet, CharacterImageRange cell, Vec foot, double facing) {
  canvas.Fill(Path::Ellipse(foot, 52, 10), Black.Alpha(0.35));
  canvas.Transformed(Transform::At(foot).Scale(facing, 1), [&] {
    Piece(canvas, sheet, Box(cell), {-cell.axisX, -cell.height});
  });
}

// The frame stands 4 out from the bar. The empty colour covers the full width and `full` goes over
// its left part: a share of 0.8 on a bar of 300 fills 240. The share is not clamped, so keep it
// between 0 and 1.
void Gauge(Canvas& canvas, const Rect& bar, double share, Color full, Color empty) {
  canvas.Fill(bar.Inset(-4), GaugeFrame);
  canvas.Inked(bar, empty, 1.5, Black);
  canvas.Fill(Rect{bar.x, bar.y, bar.width * share, bar.height}, full);
}

void PaintStatus(Canvas& canvas, const Gallery& gallery, const Canvas& enemySheet) {
  Gauge(canvas, {156, 28, 300, 18}, 0.8, 0xffeb04, 0xff0000);
  Gauge(canvas, {156, 50, 300, 8}, 0.6, 0x4060ff, Black);
  Gauge(canvas, {188, 72, 140, 16}, 0.5, 0xffeb04, 0xff0000);
  Piece(canvas, enemySheet, {Enemy0101Face.x, Enemy0101Face.y, 36, 42}, {154, 60});
  // Goes after the gauges: the frames of the upper two begin at x 152, and this panel covers their
  // ends up to 155, so that panel and frames merge into one grey shape.
  canvas.Fill(Rect{101, 1, 54, 98}, GaugeFrame);
  canvas.Draw(gallery.Load("Image/main/facesmall1"), {104, 4});
  Piece(canvas, gallery.Load("Image/main/stylestrings"), Box(StyleImageRect[0]), {104, 64});
  Caption(canvas, "Lv:  3", {166, 13}, 20, Align::Left);
  Caption(canvas, "120", {456, 13}, 20, Align::Right);

  constexpr struct {
    const char* name;
    Vec label;
    Color color;
  } Buffs[] = {{"攻", {476, 18}, 0xff0000}, {"防", {636, 48}, 0x0000ff}, {"速", {476, 78}, 0xffeb04}};
  for (const auto& buff : Buffs) {
    // Bar and line take their height from the label and have a fixed x. Changing label.x moves
    // just the letter, which is how 防 stands at the right end and the other two at the left.
    canvas.Fill(Rect{481, buff.label.y - 11, 120, 14}, buff.color);
    canvas.Inked(Rect{480, buff.label.y + 4, 152, 2}, White, 1, Black);
    Caption(canvas, buff.name, buff.label, 24);
  }
  Piece(canvas, gallery.Load("Image/main/equipment"), Box(GetEquipmentImageRect(EquipmentKbn::Belt01)), {650, 56});
  const Canvas items = gallery.Load("Image/main/item");
  Piece(canvas, items, Box(GetItemImageRect(ItemKbn::Recover01)), {657, 2});
  Caption(canvas, "x1", {686, 48}, 16);
  Piece(canvas, items, Box(GetItemImageRect(ItemKbn::GoRight)), {548, 430});
  Caption(canvas, "聖真面目高校　校門", {400, 448}, 24);
}

void PaintControls(Canvas& canvas, const Canvas& sheet) {
  constexpr double PadOpacity = 0.75;
  constexpr struct {
    ButtonKbn kbn;
    Vec corner;
    const char* label;
  } Buttons[] = {
      {ButtonKbn::Small, {6, 12}, "Title"},       {ButtonKbn::Small, {706, 12}, "Menu"},
      {ButtonKbn::Action, {590, 360}, "A"},       {ButtonKbn::Action, {675, 410}, "B"},
      {ButtonKbn::Action, {660, 300}, "C"},       {ButtonKbn::Action, {740, 340}, "D"},
      {ButtonKbn::CrosskeyRight, {116, 364}, ""}, {ButtonKbn::CrosskeyLeft, {30, 364}, ""},
      {ButtonKbn::CrosskeyUp, {90, 304}, ""},     {ButtonKbn::CrosskeyDown, {90, 389}, ""},
  };
  for (const auto& button : Buttons) {
    const Rect cell = Box(GetButtonCells(button.kbn).normal);
    Piece(canvas, sheet, cell, button.corner, button.kbn == ButtonKbn::Small ? 1 : PadOpacity);
    // `corner` is the cell's top left, so adding half the cell's size finds its middle. The
    // opacity applies to the button alone and leaves the label solid.
    Caption(canvas, button.label, button.corner + Vec{cell.width, cell.height} / 2, 22);
  }
  Piece(canvas, sheet, Box(CrosskeyCenterImageRect), {84, 357}, PadOpacity);
}

void PaintCallOuts(Canvas& canvas) {
  int number = 1;
  for (const auto& [badge, target] : CallOuts) {
    // Half the base of the pointer, at right angles to its direction. From (402, 136) to (402, 42)
    // the direction is (0, -1), so the base runs from x 390 to 414. Badge and target must differ,
    // or there is no direction to take.
    const Vec side = (target - badge).Unit().Perpendicular() * 12;
    canvas.Inked(Path::Circle(badge, 24) + Path::Polygon({badge - side, target, badge + side}), Vermilion, 4, White);
    canvas.Fill(FittedText(std::to_string(number++), Rect::Around(badge, 38, 36)), White);
  }
}

void PaintHelpPicture(Canvas& canvas, const Gallery& gallery) {
  // Inside this transform, coordinates are those of the full-size screen. The 1.0 makes the
  // division a floating-point one; in whole numbers a scale below 1 would become 0.
  canvas.Transformed(Transform{}.Scale(1.0 * Width / ScreenWidth, 1.0 * Height / ScreenHeight), [&] {
    canvas.Draw(gallery.Load("Image/background/bg0101"));
    canvas.Fill(Rect{0, 0, ScreenWidth, ScreenHeight}, Night.Alpha(0.2));
    const Canvas enemySheet = gallery.Load("Image/main/enemycharacter0101");
    Fighter(canvas, enemySheet, Enemy0101Cells[0], {496, 420}, -1);
    Fighter(canvas, gallery.Load("Image/main/mycharacter"), Stance, {304, 420}, 1);
    PaintStatus(canvas, gallery, enemySheet);
    PaintControls(canvas, gallery.Load("Image/button"));
    PaintCallOuts(canvas);
  });
  // Outside the transform, so the border is 2 wide in the finished picture and does not shrink
  // with the screen.
  canvas.Stroke(canvas.Bounds(), Brass, 2);
}

}  // namespace

void AddHelpPicture(Gallery& gallery) {
  // The painting keeps a reference to the gallery, which must outlive it.
  gallery.Add("Image/help/help01", Width, Height, [&gallery](Canvas& canvas) { PaintHelpPicture(canvas, gallery); });
}

}  // namespace dolgaran::painter

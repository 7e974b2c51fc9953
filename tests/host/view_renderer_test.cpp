/*
 * Draws small scenes through a ViewRenderer into a window on a virtual display, reads the pixels
 * back and compares chosen points with expected colours. The fixture paints its own test pictures
 * into a temporary folder, which then serves as the data folder, and takes the driver and the
 * window's size from the test's parameter. A test hangs nodes under the shared canvas, calls Draw
 * and then asks Shows or At, which read the copy that Draw made. Points are given in the view's
 * coordinates and a Letterbox turns them into window pixels, so the same numbers serve at each
 * size.
 */
#include "host/sdl/render/view_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/object.h"
#include "support/virtual_display.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace dolgaran {
namespace {

constexpr Uint32 Red = 0xFF0000;
constexpr Uint32 Green = 0x00FF00;
constexpr Uint32 Blue = 0x0000FF;
constexpr Uint32 White = 0xFFFFFF;
// Also marks the empty cell in PaintSheet, and is what a point shows where nothing was drawn.
constexpr Uint32 Black = 0;
constexpr Uint32 Grey = 0x333333;

// The sheet is a row of cells, 20 x 20 each: red, green, nothing, white, blue.
constexpr Rect Cells(int first, int count = 1) { return {20 * first, 0, 20 * count, 20}; }

struct Screen {
  const char* driver;
  int width;
  int height;
};

// GoogleTest finds this through the parameter's type and prints software_800 instead of the raw
// bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.driver << '_' << screen.width; }

// Each test runs in software and on OpenGL, both pixel for pixel and enlarged, and must see the same view.
class ViewRendererTest : public testing::TestWithParam<Screen> {
 protected:
  ViewRendererTest() {
    // The hint must be set before the renderer is made. SDL takes it as a wish and may settle for
    // another driver, which the check of info.name then reports.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().driver);
    window.reset(Require(SDL_CreateWindow("", 0, 0, GetParam().width, GetParam().height, 0), "open a window"));
    renderer.reset(Require(SDL_CreateRenderer(window.get(), -1, 0), "make a renderer"));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    EXPECT_STREQ(info.name, GetParam().driver);
    std::filesystem::create_directory(folder.Path() + "/Font");
    // The temporary folder replaces the usual data folder, so text would find no font there
    // without this link.
    std::filesystem::create_symlink(DataFolder().Locate(FontPath, "ttf"),
                                    folder.Path() + '/' + std::string(FontPath) + ".ttf");
    PaintSheet();
    view.emplace(renderer.get(), data);
  }

  // The hint holds for the whole process, so it is taken back lest a later test inherit this
  // driver.
  ~ViewRendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  void PaintSheet() {
    const SurfaceHandle sheet(SDL_CreateRGBSurfaceWithFormat(0, 100, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int x = 0; const Uint32 color : {Red, Green, Black, White, Blue}) {
      // The exchange hands out the old x and moves on, so the cells start at 0, 20, 40, 60 and 80.
      const SDL_Rect cell{std::exchange(x, x + 20), 0, 20, 20};
      // SDL_FillRect writes the value as it is, without blending. The colours carry no alpha of
      // their own, so a visible cell needs 0xFF added and the empty one stays wholly zero.
      SDL_FillRect(sheet.get(), &cell, color == Black ? 0 : color | 0xFF000000);
    }
    IMG_SavePNG(sheet.get(), (folder.Path() + "/sheet.png").c_str());

    // A layer of 200 x 100 that spans several squares of the renderer's coverage: clear, solid red, half-seen green.
    const SurfaceHandle layer(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect solid{64, 0, 64, 100};
    const SDL_Rect half{128, 0, 72, 100};
    SDL_FillRect(layer.get(), nullptr, 0);
    SDL_FillRect(layer.get(), &solid, Red | 0xFF000000);
    // An alpha of 0x80 is about a half, so over blue this part shows as 0x008080.
    SDL_FillRect(layer.get(), &half, Green | 0x80000000);
    IMG_SavePNG(layer.get(), (folder.Path() + "/layer.png").c_str());
  }

  // The result still refers to the node in the tree: tests turn, tint or scale it after the call,
  // and the next Draw shows it.
  Image AddImage(Rect source, Point position, Pivot pivot = PivotTopLeft) {
    Image image = canvas.CreateImage(data.LoadTexture("sheet"), source, pivot);
    image.ChangePosition(position);
    return image;
  }

  static Panel AddPanel(Canvas parent, Rect rect, Color color) {
    Panel panel = parent.CreatePanel({rect.width, rect.height}, PivotTopLeft);
    panel.ChangePosition({rect.x, rect.y});
    panel.SetColor(color);
    return panel;
  }

  // Gives what the view reports, whether anything changed, and refreshes pixels in either case. A
  // test that calls view->Draw directly leaves the older copy in place.
  bool Draw() {
    const bool changed = view->Draw(root);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), letterbox.width * 4);
    return changed;
  }

  // The mask drops the alpha byte, so that results compare with the plain colours above. An x
  // beyond the window's width would land in the next row instead of failing; only an index past
  // the end throws.
  Uint32 At(Point point) const {
    const Point pixel = letterbox.ToPixels(point);
    return pixels.at(static_cast<int>(pixel.y) * letterbox.width + static_cast<int>(pixel.x)) & White;
  }

  // Renderers round differently.
  testing::AssertionResult Shows(Point point, Uint32 color) const {
    // Red, green and blue are compared apart, each with a tolerance of 4, so 0x7F0000 passes for
    // 0x800000.
    for (const int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>(At(point) >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) > 4) {
        return testing::AssertionFailure() << point.x << ", " << point.y << " shows " << std::hex << At(point);
      }
    }
    return testing::AssertionSuccess();
  }

#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler graphicsDriversLeak;
#endif
  // The order of the members matters. The display must be there before SDL's video starts, and the
  // window before its renderer; destruction runs backwards, so the view goes before the renderer
  // it draws with, and the renderer before the window.
  Letterbox letterbox{GetParam().width, GetParam().height};
  std::vector<Uint32> pixels = std::vector<Uint32>(letterbox.width * letterbox.height);
  VirtualDisplay display{letterbox.width, letterbox.height};
  Subsystem video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window;
  RendererHandle renderer;
  TemporaryFolder folder;
  DataFolder data{folder.Path()};
  std::optional<ViewRenderer> view;
  Node root{NodeKbn::Canvas};
  Canvas canvas{root};
};

TEST_P(ViewRendererTest, PlacesMirrorsTurnsAndTintsPictures) {
  // The picture is 40 x 20 and hangs from the middle of its lower edge, so it covers 80 to 120
  // across and 80 to 100 down: red left of 100, green right of it, nothing at 101 down.
  AddImage(Cells(0, 2), {100, 100}, PivotBottomCenter);
  AddImage(Cells(0, 2), {200, 100}).ChangeObjectScale(-1, 1);
  // A positive angle turns against the clock on the screen: what ran to the right of the pivot now
  // runs upwards, red first and green above it.
  AddImage(Cells(0, 2), {300, 100}).SetRotation(90);
  AddImage(Cells(3), {400, 100}).SetColor({1, 0.5F, 0, 0.5F});
  Image flashing = AddImage(Cells(1, 2), {500, 100});
  // The added colour makes green 0xFFFF80 but must not show in the empty cell, which the mirroring
  // puts on the left, at 460 to 480.
  flashing.SetAddColor({1, 0, 0.5F});
  flashing.ChangeObjectScale(-1, 1);
  Draw();

  const std::pair<Point, Uint32> expected[] = {
      {{81, 81}, Red},  {{118, 98}, Green}, {{100, 101}, Black},    {{190, 110}, Red},      {{170, 110}, Green},
      {{310, 90}, Red}, {{310, 70}, Green}, {{410, 110}, 0x804000}, {{490, 110}, 0xFFFF80}, {{470, 110}, Black}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
}

TEST_P(ViewRendererTest, KeepsEdgesCleanAndExtendsThemBeyondThePicture) {
  AddPanel(canvas, {0, 200, 800, 200}, Colors::White);
  AddImage(Cells(1), {0, 0}).ChangeObjectScale(8, 8);
  // The empty cell meets the white one at 160 across, over a white panel. Were the empty cell's
  // black mixed in while enlarging, the points from 152 to 167 would turn dark.
  AddImage(Cells(2, 2), {0, 220}).ChangeObjectScale(8, 8);
  // The source starts 30 left of the sheet and 10 above it, and ends 30 and 10 beyond it. The
  // outermost pixels must fill those margins: red from 400 to 430, blue from 530 to 560, and
  // nothing after that.
  AddImage({-30, -10, 160, 40}, {400, 0});
  Draw();

  EXPECT_TRUE(Shows({0.5, 80}, Green)) << "the red cell bleeds in";
  EXPECT_TRUE(Shows({159.5, 80}, Green)) << "the empty cell bleeds in";
  for (int x = 152; x < 168; ++x) EXPECT_TRUE(Shows({x, 300}, White)) << "a dark fringe";
  const std::pair<Point, Uint32> expected[] = {
      {{401, 1}, Red}, {{448, 20}, Red}, {{452, 38}, Green}, {{558, 38}, Blue}, {{561, 20}, Black}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
}

TEST_P(ViewRendererTest, CanvasesShiftScaleFadeAndClipTheirChildren) {
  AddPanel(canvas, {-500, -500, 2000, 2000}, Colors::Blue);
  Canvas layer = canvas.CreateCanvas();
  // A canvas is placed by its lower left corner while its children count from the top, so 480 down
  // means no shift. The red panel thus starts at 120, 20, and the clip ends it at 150 across.
  layer.ChangePosition({100, 480});
  layer.SetClip({0, 0, 50, 50});
  layer.SetAlpha(0.5F);
  AddPanel(layer, {20, 20, 100, 100}, Colors::Red);
  Canvas small = canvas.CreateCanvas();
  // Scaling also keeps the lower left corner in place, so the green panel shrinks to 0 to 400
  // across and 240 to 480 down.
  small.ChangeObjectScale(0.5F, 0.5F);
  AddPanel(small, {0, 0, 800, 480}, Colors::Green);
  Draw();

  const std::pair<Point, Uint32> expected[] = {{{121, 21}, 0x800080}, {{118, 21}, Blue},  {{151, 30}, Blue},
                                               {{398, 242}, Green},   {{402, 242}, Blue}, {{398, 238}, Blue}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
  // The blue panel reaches 500 beyond the view, yet must not paint over the bars. The first pixel
  // is therefore grey wherever the view does not start in the window's corner.
  EXPECT_EQ(pixels.front() & White, letterbox.origin == Point{} ? Blue : Grey);
}

TEST_P(ViewRendererTest, TextEndsAtItsPivotAndIsSharp) {
  canvas.CreateText("■■", 40, PivotMiddleRight).ChangePosition({400, 240});
  canvas.CreateText("■\n■", 40, PivotTopLeft).ChangePosition({0, 0});
  Draw();

  const std::pair<Point, Uint32> expected[] = {{{340, 240}, White}, {{380, 240}, White}, {{318, 240}, Black},
                                               {{401, 240}, Black}, {{20, 28}, White},   {{20, 88}, White}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
  const auto row = pixels.begin() + letterbox.height / 2 * letterbox.width;
  // Counts neither the black ground, nor the bars at 0x33, nor full white, which leaves the
  // half-covered pixels at the edges of the squares. Two squares have four such edges.
  const auto isBlurred = [](Uint32 pixel) { return (pixel & 0xFF) > 0x33 && (pixel & 0xFF) < 0xF0; };
  EXPECT_LE(std::count_if(row, row + letterbox.width, isBlurred), 4) << "more than a pixel for each edge";
}

// A string far too long for one picture shows what the view can of it, as a shorter one that runs out of view does.
TEST_P(ViewRendererTest, StringsTooLongForOnePictureShowAllThatFitsOfThem) {
  const auto repeated = [](std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  const auto draw = [&](int kana, int lines) {
    canvas.DestroyChildren();
    canvas.CreateText(repeated("あ", kana), 22, PivotTopLeft).ChangePosition({272, 104});
    Text mirrored = canvas.CreateText(repeated("あ", kana), 22, PivotTopLeft);
    mirrored.ChangePosition({528, 20});
    mirrored.ChangeObjectScale(-1, 1);
    canvas.CreateText(repeated("W W\n", lines), 22, PivotTopLeft).ChangePosition({600, 250});
    Draw();
    // This returns a copy, so the next drawing does not overwrite the picture kept for comparison.
    return pixels;
  };
  const std::vector<Uint32> shown = draw(20000, 1000);
  // Two blank pictures would be equal as well, so the long strings must first be seen to show
  // something.
  EXPECT_GT(std::ranges::count_if(shown, [](Uint32 pixel) { return (pixel & White) == White; }), 1000);
  EXPECT_TRUE(shown == draw(26, 12));

  // One that ends at its pivot is placed by its whole width, and shows from the view's edge up to that end.
  canvas.DestroyChildren();
  canvas.CreateText(repeated("W", 2000), 22, PivotTopRight).ChangePosition({500, 200});
  Draw();
  const auto inked = [&](float left) {
    for (float x = left; x < left + 10; x += 0.5F) {
      // Half steps keep the search from striding over thin strokes where a unit of the view covers
      // more than one pixel.
      for (float y = 200; y < 224; y += 0.5F) {
        if ((At({x, y}) & 0xFF) > 0xC0) return true;
      }
    }
    return false;
  };
  for (const float left : {0, 100, 250, 400, 488}) EXPECT_TRUE(inked(left)) << left;
  EXPECT_FALSE(inked(502));
}

// Layers are copied square by square where that is faster, and tinted ones are made ready beforehand.
TEST_P(ViewRendererTest, LayersWithHolesShowWhatLiesBehindThem) {
  AddPanel(canvas, {0, 0, 800, 480}, Colors::Blue);
  const auto addLayer = [&](Point position) {
    Image layer = canvas.CreateImage(data.LoadTexture("layer"), {0, 0, 200, 100}, PivotTopLeft);
    layer.ChangePosition(position);
    return layer;
  };
  addLayer({100, 300});
  addLayer({600, 300}).ChangeObjectScale(-1, 1);
  // Half of the alpha everywhere: solid red over blue gives 0x800080, and the half-seen green
  // falls to a quarter, 0x0040C0.
  addLayer({100, 100}).SetColor(Colors::White.WithAlpha(0.5F));

  const std::pair<Point, Uint32> expected[] = {{{120, 350}, Blue}, {{200, 350}, Red},      {{260, 350}, 0x008080},
                                               {{580, 350}, Blue}, {{500, 350}, Red},      {{440, 350}, 0x008080},
                                               {{120, 150}, Blue}, {{200, 150}, 0x800080}, {{260, 150}, 0x0040C0}};
  for (const char* draw : {"first", "again"}) {
    // Nothing in the scene changes between the rounds, so it is the reset that makes the second
    // one draw anew.
    view->Reset();
    Draw();
    for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << draw;
  }
}

TEST_P(ViewRendererTest, RedrawingOnlyWhatChangedGivesTheSamePicture) {
  AddPanel(canvas, {0, 0, 400, 480}, Colors::Gray);
  // The picture lies across the grey panel's edge at 400 and beneath the veil, so a change to it
  // must restore several layers at once.
  Image mover = AddImage(Cells(0, 5), {380, 100}, PivotCenter);
  Text label = canvas.CreateText("0", 30, PivotTopLeft);
  Panel veil = AddPanel(canvas, {350, 50, 100, 100}, Colors::Blue.WithAlpha(0.5F));
  Draw();
  EXPECT_FALSE(view->Draw(root));

  const std::function<void()> changes[] = {[&] {
                                             // The changes build on one another in this order. The
                                             // shorter label must clear what the longer one left,
                                             // and the mover is destroyed last because earlier
                                             // steps still use it.
                                             mover.AddPosition({30.5, 7});
                                           },
                                           [&] { mover.SetRotation(30); },
                                           [&] { label.SetText("12345"); },
                                           [&] { label.SetText("1"); },
                                           [&] { mover.SetAsLastSibling(); },
                                           [&] { veil.SetActive(false); },
                                           [&] { mover.Destroy(); }};
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(Draw());
    // Kept before the full redraw, which overwrites pixels. Both come from the same renderer, so
    // they must match exactly, without the tolerance of Shows.
    const std::vector<Uint32> patched = pixels;
    view->Reset();
    Draw();
    EXPECT_TRUE(patched == pixels) << "change " << &change - changes;
  }
}

// The view is 5 to 3, which neither 1024 x 768 nor 1920 x 1080 is, so these two also cover the
// bars, above and below or at the sides.
INSTANTIATE_TEST_SUITE_P(, ViewRendererTest,
                         testing::Values(Screen{"software", 800, 480}, Screen{"software", 1024, 768},
                                         Screen{"opengl", 800, 480}, Screen{"opengl", 1920, 1080}));

}  // namespace
}  // namespace dolgaran

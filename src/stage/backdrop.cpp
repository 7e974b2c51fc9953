/*
 * Builds a stage's scenery from its description and moves it every frame. DrawBackdrop picks the
 * class; its constructor adds the pictures from rear to front and places them for the starting
 * view, and DrawLoop then places them again. Positions are computed afresh from stageX, so only
 * the animation, drift and fade counters carry over between frames. Distant layers move by a
 * fraction of stageX, which gives depth, and the earthquake offset is added on top without
 * building up.
 */
#include "stage/backdrop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/constants.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

using Utility::DrawImageLeft;

// Copies start one texture width apart. The returned images are handles for later changes;
// dropping them, as DrawSky does, leaves the pictures on the canvas.
std::vector<Image> DrawRow(Canvas canvas, const Texture& texture, int copies, Point start = {}) {
  std::vector<Image> row;
  for (int i = 0; i < copies; ++i) row.push_back(DrawImageLeft(texture, start + Point{i * texture->width, 0}, canvas));
  return row;
}

void DrawSky(Canvas canvas, const Texture& texture) {
  constexpr int SkyCopies = 3;
  DrawRow(canvas, texture, SkyCopies);
}

// A layer rests at y = ScreenHeight, not 0, so the shake is added to that; passing y alone would
// displace the layer by a whole view height.
void Shift(Canvas canvas, float x, int y) { canvas.ChangePosition({x, ScreenHeight + y}); }

// A view-wide cut-out that slides over a picture.
class Window {
 public:
  // LayeredBackdrop calls Show and SetAlpha on windows whose layer is absent, so a default Image
  // has to accept both.
  Window() = default;
  Window(const Texture& texture, Canvas canvas)
      : image(DrawImageLeft(texture, {}, canvas)), pictureHeight(texture->height) {
    Show(0, 0);
  }

  // Shaken upward, it runs past the picture's last row, which is repeated: no gap opens under the floor.
  void Show(float x, int y) {
    // With y = 10 the cut starts at row 10 and keeps the full height, ending 10 rows past the
    // picture. With y = -10 it starts 10 rows above the picture and is 10 taller, so it still ends
    // at the last row.
    image.SetRawImageRect({static_cast<int>(x), y, ScreenWidth, pictureHeight - std::min(y, 0)});
  }

  Image image;

 private:
  int pictureHeight = 0;
};

// The strip of wave crests that rolls toward the shore.
class Wave {
 public:
  // Must be assigned a built wave before Loop, because Show reads the size of the texture.
  Wave() = default;
  Wave(int y, float alpha, Resources& resources, Canvas canvas)
      : texture(resources.LoadTexture("Image/background/bg0401waveanime")),
        image(DrawImageLeft(texture, {0, y}, canvas)) {
    image.SetAlpha(alpha);
    Show(0);
  }

  void Loop(float x, int eq) {
    waveY = (waveY + 1) % WaveLoopCount;
    image.ChangePositionX(x);
    Show(eq);
  }

 private:
  static constexpr int WaveLoopCount = 48;

  void Show(int eq) {
    // Without a shake the cut's top row falls from 24 (waveY 0) to 0 (waveY 47), one row every two
    // frames, and then jumps back. Subtracting y from the height keeps the cut's lower edge on the
    // picture's last row.
    const int y = (eq + WaveLoopCount - waveY) / 2;
    image.SetRawImageRect({0, y, texture->width, texture->height - y});
  }

  Texture texture;
  Image image;
  int waveY = 0;
};

// Stacks optional layers around a front picture that must exist. Against the view, the far layer
// moves at a quarter of the speed, the back at half, and the front and overlay at full speed.
class LayeredBackdrop : public Backdrop {
 public:
  LayeredBackdrop(const Layers& scenery, float stageX, Resources& resources, Canvas canvas) : layers(scenery) {
    if (!layers.rear.empty()) DrawSky(canvas, resources.LoadTexture(layers.rear));
    if (!layers.far.path.empty()) {
      farCanvas = canvas.CreateCanvas();
      DrawRow(farCanvas, resources.LoadTexture(layers.far.path), layers.far.copies, {layers.far.startX, 0});
    }
    if (!layers.back.empty()) back = Window(resources.LoadTexture(layers.back), canvas);
    // A piece on the back goes in before the front picture, which can cover it; otherwise it goes
    // in after the front and before the overlay.
    if (layers.piece.onBack) DrawPiece(resources, canvas);
    front = Window(resources.LoadTexture(layers.front), canvas);
    if (!layers.piece.onBack) DrawPiece(resources, canvas);
    if (!layers.overlay.empty()) overlay = Window(resources.LoadTexture(layers.overlay), canvas);
    overlay.image.SetAlpha(OverlayAlpha);
    Place(stageX, 0);
  }

  void DrawLoop(float stageX, int eq) override {
    // The counter advances before the test, so PatternEnd is replaced by the first frame and never
    // drawn. The pattern must contain that mark, or the index would run off its end. Without a
    // sheet the frames are not read.
    if (pieceSheet && layers.piece.frames[++animeCount] == PatternEnd) animeCount = 0;
    Place(stageX, eq);
  }

 private:
  static constexpr float OverlayAlpha = 0.5F;

  void DrawPiece(Resources& resources, Canvas canvas) {
    if (layers.piece.path.empty()) return;
    pieceSheet = resources.LoadTexture(layers.piece.path);
    pieceImage = DrawImageLeft(pieceSheet, {layers.piece.x, layers.piece.y}, canvas);
  }

  void Place(float stageX, int eq) {
    // At stageX 400 the far layer stands at -100, while the back's cut starts at 200 and the
    // front's at 400. Both shake divisors are used even when their layer is absent, so neither may
    // be 0.
    Shift(farCanvas, -stageX / 4, eq / layers.far.shakeDivisor);
    back.Show(stageX / 2, eq / layers.backShakeDivisor);
    front.Show(stageX, eq);
    overlay.Show(stageX, eq);
    if (pieceSheet) PlacePiece(stageX, eq);
  }

  void PlacePiece(float stageX, int eq) {
    const AnimatedPiece& piece = layers.piece;
    const int frame = piece.frames[animeCount];
    const int width = piece.frameWidth > 0 ? piece.frameWidth : pieceSheet->width;
    const int height = piece.frameHeight > 0 ? piece.frameHeight : pieceSheet->height;
    // A frame size of 0 means the whole sheet in that direction and no step along it. With
    // frameHeight 96 and frameWidth 0, frame 2 starts at (0, 192). A shake of 6 makes that row 198
    // and the height 90, which stops the next frame from showing below.
    pieceImage.SetRawImageRect({frame * piece.frameWidth, frame * piece.frameHeight + eq, width, height - eq});
    pieceImage.ChangePositionX(piece.x - (piece.onBack ? stageX / 2 : stageX));
  }

  Layers layers;
  Canvas farCanvas;
  Window back;
  Window front;
  Window overlay;
  Texture pieceSheet;
  Image pieceImage;
  int animeCount = 0;
};

class NightCoastBackdrop : public Backdrop {
 public:
  NightCoastBackdrop(const NightCoast&, float stageX, Resources& resources, Canvas canvas) {
    DrawSky(canvas, resources.LoadTexture("Image/background/bgc02"));
    moonImage = Utility::DrawImage(resources.LoadTexture("Image/background/bg04014"), MoonInit, canvas);

    seaCanvas = canvas.CreateCanvas();
    const std::array seas{resources.LoadTexture("Image/background/bg04012"),
                          resources.LoadTexture("Image/background/bg04013")};
    for (int strip = 0; const int seaNo : BackgroundSeaNo) {
      // Each strip is placed by its own width, so the strips join up only if both sea pictures are
      // equally wide.
      DrawImageLeft(seas[seaNo], {strip++ * seas[seaNo]->width, 0}, seaCanvas);
    }
    wave = Wave(WaveInitY, WaveAlpha, resources, seaCanvas);

    roadCanvas = canvas.CreateCanvas();
    const Texture road = resources.LoadTexture("Image/background/bg0401");
    for (Image& tile : DrawRow(roadCanvas, road, FrontCount, {0, ScreenHeight - road->height})) {
      tile.SetRawImageRect({0, 0, road->width, road->height + ShakeRoom});
    }
    Place(stageX, 0);
  }

  void DrawLoop(float stageX, int eq) override {
    wave.Loop(stageX / 2, eq);  // Undoes the sea's scrolling: the strip is only as wide as the view.
    Place(stageX, eq);
  }

 private:
  static constexpr int FrontCount = 20;
  static constexpr int ShakeRoom = 40;  // Road below the view, for an earthquake to lift into it.
  static constexpr std::array BackgroundSeaNo{0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
  static constexpr Point MoonInit{760, 80};
  static constexpr float MoonRise = 50;
  static constexpr int WaveInitY = 220;
  static constexpr float WaveAlpha = 0.75F;

  void Place(float stageX, int eq) {
    // The moon crosses the sky in an arc as the road goes by.
    const int degrees = static_cast<int>(stageX) / 30;
    // At stageX 2700 the angle is 90 degrees, so the moon stands 50 above its start and about 386
    // to the left. It takes no part in the shake.
    moonImage.ChangePosition(MoonInit - Point{stageX / 7, MoonRise * Constants::MathSin(degrees)});
    Shift(seaCanvas, -stageX / 2, eq / 2);
    Shift(roadCanvas, -stageX, eq);
  }

  Image moonImage;
  Canvas seaCanvas;
  Wave wave;
  Canvas roadCanvas;
};

class SeaPlazaBackdrop : public Backdrop {
 public:
  SeaPlazaBackdrop(const SeaPlaza& scenery, float stageX, Resources& resources, Canvas canvas) {
    DrawImageLeft(resources.LoadTexture(scenery.far), {}, canvas);
    // The window is needed only for its view-sized cut. The picture outlives it and, with nothing
    // left to move it, stays still behind the wave.
    Window(resources.LoadTexture("Image/background/bg04021"), canvas).image.ChangePositionY(WaveInitY);
    wave = Wave(WaveInitY, WaveAlpha, resources, canvas);
    front = Window(resources.LoadTexture("Image/background/bg0402"), canvas);
    front.Show(stageX, 0);
  }

  void DrawLoop(float stageX, int eq) override {
    wave.Loop(0, eq);
    front.Show(stageX, eq);
  }

 private:
  static constexpr int WaveInitY = 228;
  static constexpr float WaveAlpha = 0.5F;

  Wave wave;
  Window front;
};

class CosmicBackdrop : public LayeredBackdrop {
 public:
  CosmicBackdrop(const CosmicRoom& scenery, float stageX, Resources& resources, Canvas canvas)
      : LayeredBackdrop(Room, stageX, resources, canvas),
        cosmic(scenery),
        veil(resources.LoadTexture("Image/background/bg09062")),
        veilCanvas(canvas.CreateCanvas()),
        veilImages(DrawRow(veilCanvas, veil, VeilCopies)) {
    ShowFade();
  }

  void DrawLoop(float stageX, int eq) override {
    LayeredBackdrop::DrawLoop(stageX, eq);
    backLoopCount = (backLoopCount + 1) % veil->width;
    // The drift wraps after exactly one picture width, where the next identical copy has taken the
    // first one's place, so no jump is seen.
    Shift(veilCanvas, -backLoopCount - (cosmic.veilScrolls ? stageX : 0), eq);
    // At 0 the fade has not begun, and at MaxAlphaCount it is complete. The drift above goes on in
    // either case.
    if (alphaCount == 0 || alphaCount == MaxAlphaCount) return;
    ++alphaCount;
    ShowFade();
  }

  // Taking the maximum starts an idle fade but leaves a running or finished one where it is, so
  // repeated calls are harmless.
  void Fade() override { alphaCount = std::max(alphaCount, 1); }

 private:
  static constexpr Layers Room{.front = "Image/background/bg0906",
                               .piece = {.path = "Image/background/bg0906anime",
                                         .x = 400,
                                         .frameHeight = 96,
                                         .frames = Pattern<Run{0, 9}, Run{1, 9}, Run{2, 9}, Run{3, 9}>}};
  static constexpr int VeilCopies = 5;
  static constexpr int MaxAlphaCount = 50;

  void ShowFade() {
    const float progress = static_cast<float>(alphaCount) / MaxAlphaCount;
    for (Image& image : veilImages)
      image.SetAlpha(cosmic.startAlpha + (cosmic.endAlpha - cosmic.startAlpha) * progress);
  }

  // The order of these members matters: veilImages is built from veil and veilCanvas, which must
  // be initialized first.
  CosmicRoom cosmic;
  Texture veil;
  Canvas veilCanvas;
  std::vector<Image> veilImages;
  int backLoopCount = 0;
  int alphaCount = 0;  // 0 until the fade starts.
};

}  // namespace

std::unique_ptr<Backdrop> DrawBackdrop(const Scenery& scenery, float stageX, Resources& resources, Canvas canvas) {
  if (const auto* coast = std::get_if<NightCoast>(&scenery)) {
    return std::make_unique<NightCoastBackdrop>(*coast, stageX, resources, canvas);
  }
  if (const auto* plaza = std::get_if<SeaPlaza>(&scenery)) {
    return std::make_unique<SeaPlazaBackdrop>(*plaza, stageX, resources, canvas);
  }
  if (const auto* room = std::get_if<CosmicRoom>(&scenery)) {
    return std::make_unique<CosmicBackdrop>(*room, stageX, resources, canvas);
  }
  // Anything not matched above must be Layers, or std::get throws; a new kind of scenery needs its
  // own branch before this.
  return std::make_unique<LayeredBackdrop>(std::get<Layers>(scenery), stageX, resources, canvas);
}

}  // namespace dolgaran

/*
 * Draws two seaside backdrops: one whose sky, sea and road move at different rates, and one where
 * only the front scrolls. Each constructor draws from rear to front, because later pictures cover
 * earlier ones, and places the scrolling layers for the first frame. After that, each DrawLoop
 * call advances the wave strip by one frame and then moves the layers to the view's position and
 * shake.
 */
#include "stage/backdrops/sea_backdrops.h"

#include <array>

#include "frame/constants.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int WaveLoopCount = 48;
constexpr Point MoonInit{760, 80};

}  // namespace

WaveStrip::WaveStrip(int top, float alpha, Resources& resources, Canvas canvas)
    : texture(resources.LoadTexture("Image/background/bg0401waveanime")),
      image(Utility::DrawImageLeft(texture, {0, top}, canvas)) {
  image.SetAlpha(alpha);
  Show(0);
}

void WaveStrip::Loop(float x, int eq) {
  waveY = (waveY + 1) % WaveLoopCount;
  image.ChangePositionX(x);
  Show(eq);
}

void WaveStrip::Show(int eq) {
  // waveY runs from 0 to 47, so without a shake y falls from 24 to 0, one row every two frames:
  // waveY 1 and 2 give 23, 3 gives 22. Cutting fewer rows off the top moves the crests down the
  // screen. At the wrap y jumps from 0 back to 24, which goes unseen only if the picture repeats
  // every 24 rows.
  const int y = (eq + WaveLoopCount - waveY) / 2;
  image.SetRawImageRect({0, y, texture->width, texture->height - y});
}

NightCoastBackdrop::NightCoastBackdrop(float stageX, Resources& resources, Canvas canvas) {
  DrawStillSky(resources.LoadTexture("Image/background/bgc02"), canvas);
  moonImage = Utility::DrawImage(resources.LoadTexture("Image/background/bg04014"), MoonInit, canvas);
  seaCanvas = canvas.CreateCanvas();
  DrawSea(resources);
  roadCanvas = canvas.CreateCanvas();
  DrawRoad(resources);
  Place(stageX, 0);
}

void NightCoastBackdrop::DrawSea(Resources& resources) {
  constexpr std::array BackgroundSeaNo{0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
  constexpr int WaveInitY = 220;
  constexpr float WaveAlpha = 0.75F;

  const std::array seas{resources.LoadTexture("Image/background/bg04012"),
                        resources.LoadTexture("Image/background/bg04013")};
  for (int strip = 0; const int seaNo : BackgroundSeaNo) {
    // The strip number is multiplied by the width of the picture being drawn, so both sea pictures
    // must be equally wide to join without gaps.
    Utility::DrawImageLeft(seas[seaNo], {strip++ * seas[seaNo]->width, 0}, seaCanvas);
  }
  wave = WaveStrip(WaveInitY, WaveAlpha, resources, seaCanvas);
}

void NightCoastBackdrop::DrawRoad(Resources& resources) {
  constexpr int FrontCount = 20;
  constexpr int ShakeRoom = 40;  // Road below the view, for an earthquake to lift into it.

  const Texture road = resources.LoadTexture("Image/background/bg0401");
  for (Image& tile : DrawPictureRow(road, FrontCount, {0, ScreenHeight - road->height}, roadCanvas)) {
    tile.SetRawImageRect({0, 0, road->width, road->height + ShakeRoom});
  }
}

void NightCoastBackdrop::DrawLoop(float stageX, int eq) {
  wave.Loop(stageX / 2, eq);  // Undoes the sea's scrolling: the strip is only as wide as the view.
  Place(stageX, eq);
}

// The moon crosses the sky in an arc as the road goes by.
void NightCoastBackdrop::Place(float stageX, int eq) {
  constexpr int RoadPerDegree = 30;
  constexpr float RoadPerMoonPixel = 7;
  constexpr float MoonRise = 50;

  // Whole degrees, so the moon's height changes once per 30 units of road while its x moves
  // steadily. At stageX 2700 it stands at 90 degrees: 50 above its start and about 386 to the
  // left.
  const int degrees = static_cast<int>(stageX) / RoadPerDegree;
  moonImage.ChangePosition(MoonInit - Point{stageX / RoadPerMoonPixel, MoonRise * Constants::MathSin(degrees)});
  ShiftLayer(seaCanvas, -stageX / 2, eq / 2);
  ShiftLayer(roadCanvas, -stageX, eq);
}

SeaPlazaBackdrop::SeaPlazaBackdrop(const SeaPlaza& scenery, float stageX, Resources& resources, Canvas canvas) {
  constexpr int WaveInitY = 228;
  constexpr float WaveAlpha = 0.5F;

  Utility::DrawImageLeft(resources.LoadTexture(scenery.far), {}, canvas);
  sea = PictureWindow(resources.LoadTexture("Image/background/bg04021"), canvas, WaveInitY);
  wave = WaveStrip(WaveInitY, WaveAlpha, resources, canvas);
  front = PictureWindow(resources.LoadTexture("Image/background/bg0402"), canvas);
  front.Show(stageX, 0);
}

void SeaPlazaBackdrop::DrawLoop(float stageX, int eq) {
  // This canvas does not scroll, so the strip stays at x 0.
  wave.Loop(0, eq);
  front.Show(stageX, eq);
}

}  // namespace dolgaran

/*
 * Plays a five-second animation in place of a video advert, which ends by itself or by a skip. The
 * constructor builds the objects on a canvas of its own and lays out frame 0. Each Step then
 * counts one frame, looks for an end and otherwise has Animate place everything afresh from the
 * frame number alone, so no motion is carried from step to step.
 */
#include "host/interlude.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dolgaran {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int Length = 5 * FramesPerSecond;
constexpr int SlideFrames = 24;
// The press that asked for the video may still be down; letting go of it must not skip.
constexpr int SkippableFrom = 30;

constexpr int StripTop = 436;
constexpr int BarHeight = 4;
constexpr int LabelSize = 20;
// Reaches the right and bottom edges of the view: 650 + 150 = 800 and 440 + 40 = 480.
// IsOnSkipButton relies on that and tests only the left and top edges.
constexpr Rect SkipButton{650, StripTop + BarHeight, 150, ScreenHeight - StripTop - BarHeight};
constexpr int LabelY = SkipButton.y + SkipButton.height / 2;
constexpr Color Gold{1, 0.84F, 0.25F};
constexpr Color Starlight{1, 1, 0.85F};

Panel Fill(Canvas canvas, Rect rect, Color color) {
  Panel panel = canvas.CreatePanel({rect.width, rect.height}, PivotTopLeft);
  panel.ChangePosition({rect.x, rect.y});
  panel.SetColor(color);
  return panel;
}

bool IsOnSkipButton(Point point) { return point.x >= SkipButton.x && point.y >= SkipButton.y; }

}  // namespace

Interlude::Interlude(Canvas layer, Resources& resources) : canvas(layer.CreateCanvas()) {
  constexpr Rect View{0, 0, ScreenWidth, ScreenHeight};
  Fill(canvas, View, Colors::Black);
  poster = canvas.CreateImage(resources.LoadTexture("Image/advert/interlude"), View, PivotTopLeft);
  for (int no = 0; no < SparkleCount; ++no) {
    sparkles[no] = canvas.CreateText("★", 24 + no % 3 * 12, PivotCenter);  // The larger ones rise faster.
    sparkles[no].SetColor(Starlight);
  }

  Fill(canvas, {0, StripTop, ScreenWidth, ScreenHeight - StripTop}, Colors::Black.WithAlpha(0.7F));
  progressBar = Fill(canvas, {0, StripTop, 0, BarHeight}, Gold);
  countdown = canvas.CreateText("", LabelSize, PivotMiddleLeft);
  countdown.ChangePosition({16, LabelY});
  Fill(canvas, SkipButton, Colors::White.WithAlpha(0.2F));
  canvas.CreateText("スキップ →", LabelSize, PivotCenter).ChangePosition({SkipButton.x + SkipButton.width / 2, LabelY});
  Animate();
}

Interlude::~Interlude() { canvas.Destroy(); }

std::optional<AdResult> Interlude::Step(const InputSnapshot& input) {
  // Tested before the skip, so a skip in frame 300 still counts as Finished.
  if (++frame >= Length) return AdResult::Finished;
  if (IsSkipped(input)) return AdResult::Skipped;
  Animate();
  return std::nullopt;
}

void Interlude::Animate() {
  // Falls from 1 to 0 and is cubed below, so the poster comes in fast and settles gently: at frame
  // 12 it is 0.5, which leaves 800 * 0.125 = 100 to go.
  const float toGo = 1 - static_cast<float>(std::min(frame, SlideFrames)) / SlideFrames;
  poster.ChangePositionX(ScreenWidth * toGo * toGo * toGo);

  // Stars rise through the poster, each in its own lane and at its own pace, swaying and twinkling.
  for (int no = 0; no < SparkleCount; ++no) {
    const float swing = std::sin(static_cast<float>(frame) / 14 + static_cast<float>(no));
    // 5 and 14 share no factor, so each star gets a lane of its own; star 1 takes lane 5, centred
    // on 11 * 800 / 28 = 314.
    const int lane = (no * 5 % SparkleCount * 2 + 1) * ScreenWidth / (2 * SparkleCount);
    const int rise = (frame * (2 + no % 3) + no * 131) % (ScreenHeight + 40);
    sparkles[no].ChangePosition({static_cast<float>(lane) + 12 * swing, ScreenHeight - rise});
    sparkles[no].SetAlpha(0.6F + 0.4F * swing);
  }

  progressBar.SetSize({ScreenWidth * frame / Length, BarHeight});
  // Rounded up, so that it shows 5 at frame 0 and still 1 at frame 299, never 0.
  countdown.SetText(fmt::format("広告　あと{}秒", (Length - frame + FramesPerSecond - 1) / FramesPerSecond));
}

// Skipping happens on a release, so that no part of the press is left over for the game.
bool Interlude::IsSkipped(const InputSnapshot& input) const {
  if (frame < SkippableFrom) return false;
  if (input.backKey || input.releasedKeys.Contains(KeyCode::Escape)) return true;
  if (input.mouse.released && IsOnSkipButton(input.mouse.position)) return true;
  return std::ranges::any_of(input.touches, [](const TouchInput& touch) {
    return touch.phase == TouchPhase::Ended && IsOnSkipButton(touch.position);
  });
}

}  // namespace dolgaran

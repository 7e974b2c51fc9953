#include "studio/mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dolgaran::studio {
namespace {

constexpr double SilenceLevel = -70;
constexpr double LongestRestSeconds = 1;
constexpr double LimitLevel = -4;
constexpr double LevelTolerance = 0.5;

// Replaces each sample with a blend of the filter's bands. The filter first hears the loop's end, so that the seam
// is treated like any other place.
template <typename Blend>
void Equalise(Samples& loop, double hertz, Blend blend) {
  Filter filter;
  filter.Tune(hertz);
  for (const float sample : std::span(loop).last(std::min<std::size_t>(SampleRate, loop.size()))) filter.Split(sample);
  for (float& sample : loop) sample = blend(sample, filter.Split(sample));
}

// Takes out rumble, and adds a little sparkle.
void ShapeTone(Samples& loop) {
  Equalise(loop, 38, [](float, Filter::Bands bands) { return bands.high; });
  Equalise(loop, 3500,
           [](float sample, Filter::Bands bands) { return sample + 0.15 * (bands.high + bands.middle / 2); });
}

// The level as the ear judges it, which makes little of deep bass.
double Loudness(Recording loop) {
  double energy = 0;
  for (Samples& channel : loop) {
    Equalise(channel, 70, [](float, Filter::Bands bands) { return bands.high; });
    energy += std::pow(Amplitude(MeanLevel(channel)), 2);
  }
  return Decibels(std::sqrt(energy / loop.size()));
}

// Ducks smoothly round each peak above the limit: quickly before it, slowly after.
void Limit(Recording& loop) {
  const float attackStep = 1.0F / SampleCount(0.005);
  const float releaseStep = 1.0F / SampleCount(0.15);
  const float limit = Amplitude(LimitLevel);
  const std::size_t length = loop[0].size();
  Samples gains(length);
  for (std::size_t index = 0; index < length; ++index) {
    gains[index] = limit / std::max({limit, std::abs(loop[0][index]), std::abs(loop[1][index])});
  }
  float gain = 1;
  for (int lap = 0; lap < 2; ++lap) {
    for (float& each : gains) each = gain = std::min(each, gain + releaseStep);
  }
  for (int lap = 0; lap < 2; ++lap) {
    for (auto each = gains.rbegin(); each != gains.rend(); ++each) *each = gain = std::min(*each, gain + attackStep);
  }
  for (Samples& channel : loop) {
    for (std::size_t index = 0; index < length; ++index) channel[index] *= gains[index];
  }
}

}  // namespace

void Master(Recording& loop) {
  for (Samples& channel : loop) {
    if (StretchLevels(channel, LongestRestSeconds).quietest < SilenceLevel) throw std::runtime_error("falls silent");
    ShapeTone(channel);
  }
  const double gain = MusicLevel - Loudness(loop);
  for (Samples& channel : loop) Amplify(channel, gain);
  Limit(loop);
  if (Loudness(loop) < MusicLevel - LevelTolerance) throw std::runtime_error("is too spiky to reach the common level");
}

}  // namespace dolgaran::studio

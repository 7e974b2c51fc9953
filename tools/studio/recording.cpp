/*
 * Measures, scales and writes float samples, and splits them into frequency bands. Levels are in
 * dB relative to an amplitude of 1, and the measuring functions need at least one sample.
 */
#include "studio/recording.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace dolgaran::studio {

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

// The floor turns silence into -180 dB instead of minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

double PeakLevel(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return Decibels(std::max(-lowest, highest));
}

double MeanLevel(std::span<const float> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return Decibels(std::sqrt(energy / samples.size()));
}

LevelRange StretchLevels(std::span<const float> samples, double seconds) {
  const std::size_t length = std::min<std::size_t>(SampleCount(seconds), samples.size());
  std::vector<double> levels;
  // Windows overlap by three quarters: one second is 44100 samples, moved on by 11025. The length
  // must be at least 4, or the step would be zero.
  for (std::size_t start = 0; start + length <= samples.size(); start += length / 4) {
    levels.push_back(MeanLevel(samples.subspan(start, length)));
  }
  const auto [quietest, loudest] = std::ranges::minmax(levels);
  return {quietest, loudest};
}

void Amplify(Samples& samples, double decibels) {
  const double gain = Amplitude(decibels);
  for (float& sample : samples) sample *= gain;
}

void WriteRaw(const Recording& recording, const std::string& file) {
  for (const Samples& channel : recording) {
    if (PeakLevel(channel) > CeilingLevel + 0.01) {
      throw std::runtime_error("would clip: it peaks at " + std::to_string(PeakLevel(channel)) + " dB");
    }
  }
  std::string bytes;
  for (std::size_t index = 0; index < recording.front().size(); ++index) {
    for (const Samples& channel : recording) {
      // The ceiling check above keeps this within 16 bits. For example, 0.5 gives 16384, written
      // as bytes 0x00 and 0x40.
      const long value = std::lround(channel[index] * 32767);
      bytes += static_cast<char>(value);
      bytes += static_cast<char>(value >> 8);
    }
  }
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) throw std::runtime_error("cannot write " + file);
}

void Filter::Tune(double hertz, double resonance) {
  // Only the coefficients change; the states carry on, so retuning mid-sound doesn't restart the
  // filter. The frequency must stay below half of SampleRate.
  slope = std::tan(std::numbers::pi * hertz / SampleRate);
  damping = 1 / resonance;
}

Filter::Bands Filter::Split(double input) {
  // Each band depends on the others within the same sample, so this solves for high first, and the
  // other two follow from it.
  const double high = (input - (damping + slope) * middleState - lowState) / (1 + slope * (damping + slope));
  const double middle = slope * high + middleState;
  const double low = slope * middle + lowState;
  middleState = middle + slope * high;
  lowState = low + slope * middle;
  // With middle scaled by damping, the three bands add up to the input.
  return {low, middle * damping, high};
}

}  // namespace dolgaran::studio

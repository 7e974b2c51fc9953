#pragma once

#include <span>
#include <string>
#include <vector>

namespace dolgaran::studio {

inline constexpr int SampleRate = 44100;

// The loudness of every tune, in dB below full scale. It leaves the mixer room for effects on top.
inline constexpr double MusicLevel = -20;
// No sample goes above this, which allows for the encoder's overshoot.
inline constexpr double CeilingLevel = -1.5;

// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;
// One channel, or left and right.
using Recording = std::vector<Samples>;

int SampleCount(double seconds);
double Amplitude(double decibels);
double Decibels(double amplitude);

double PeakLevel(std::span<const float> samples);
double MeanLevel(std::span<const float> samples);
// The mean level of the loudest and of the quietest stretch of that length.
struct LevelRange {
  double quietest;
  double loudest;
};
LevelRange StretchLevels(std::span<const float> samples, double seconds);

void Amplify(Samples& samples, double decibels);

// Writes the channels interleaved, as 16-bit little-endian samples without a header.
void WriteRaw(const Recording& recording, const std::string& file);

// A two-pole filter whose frequency may move from sample to sample.
class Filter {
 public:
  struct Bands {
    double low;
    double middle;
    double high;
  };

  void Tune(double hertz, double resonance = 0.707);
  Bands Split(double input);

 private:
  double slope = 0;
  double damping = 1;
  double middleState = 0;
  double lowState = 0;
};

}  // namespace dolgaran::studio

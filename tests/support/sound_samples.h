#pragma once

#include <span>
#include <string>
#include <vector>

namespace dolgaran {

// Stereo sound at 44,100 Hz, left and right in turn, with full scale at 1.
using SoundSamples = std::vector<float>;

// Reads 16-bit samples without a header, as the mixer puts them out.
SoundSamples ReadRawSound(const std::string& file);
SoundSamples DecodeSound(const std::string& oggFile);

double Energy(std::span<const float> samples);
// The volume at which `mix` begins with `sound`; near 0 if it does not.
double VolumeOf(std::span<const float> sound, std::span<const float> mix);

}  // namespace dolgaran

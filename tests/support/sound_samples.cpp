/*
 * Loads sounds as floats and measures by inner products how loudly one of them lies in a mix.
 */
#include "support/sound_samples.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "host/sdl/folder_files.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace dolgaran {

SoundSamples ReadRawSound(const std::string& file) {
  const std::string bytes = ReadWholeFile(file).value();
  // An odd last byte is dropped by the division.
  std::vector<std::int16_t> values(bytes.size() / sizeof(std::int16_t));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(std::int16_t));
  SoundSamples samples(values.size());
  // -32768 becomes exactly -1, and 32767 just under 1.
  std::ranges::transform(values, samples.begin(), [](std::int16_t value) { return value / 32768.0F; });
  return samples;
}

SoundSamples DecodeSound(const std::string& oggFile) {
  const TemporaryFolder folder;
  const std::string decoded = folder.Path() + "/decoded.s16";
  ChildProcess({"sox", oggFile, "--channels", "2", "--rate", "44100", decoded}).Wait();
  return ReadRawSound(decoded);
}

double Energy(std::span<const float> samples) {
  // The 0.0 makes the sum a double; a plain 0 would cut it to an integer at each step.
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

double VolumeOf(std::span<const float> sound, std::span<const float> mix) {
  // Projects the mix onto the sound: {1, 2} in {0.5, 1} gives 2.5 / 5 = 0.5. `mix` must be at
  // least as long as `sound`, which must not be silent.
  return std::inner_product(sound.begin(), sound.end(), mix.begin(), 0.0) / Energy(sound);
}

}  // namespace dolgaran

#pragma once

#include <string_view>

namespace dolgaran {

// One streamed piece of music, and any number of overlapping sounds. Volumes run from 0 to 1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // Every sound is loaded once, before it is first played, so that it starts at once.
  virtual void LoadSound(std::string_view path) = 0;
  virtual void PlaySound(std::string_view path) = 0;
  virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace dolgaran

#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "host/audio_device.h"
#include "host/sdl/data_folder.h"
#include "host/sdl/sdl_handles.h"

namespace dolgaran {

// Sound through SDL_mixer: music is streamed, sounds are decoded ahead. Without a device it plays on in silence.
class SdlAudio final : public AudioDevice {
 public:
  explicit SdlAudio(const DataFolder& data);
  ~SdlAudio() override;

  void PlayMusic(std::string_view path, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  void LoadSound(std::string_view path) override;
  void PlaySound(std::string_view path) override;
  void SetSoundVolume(float volume) override;

 private:
  const DataFolder& data;
  Subsystem subsystem{SDL_INIT_AUDIO};
  bool open;
  bool looping = false;
  Handle<Mix_Music, Mix_FreeMusic> music;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds;
};

}  // namespace dolgaran

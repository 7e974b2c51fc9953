/*
 * Plays one piece of music at a time and short sounds over it through SDL_mixer. Sounds must be
 * loaded by path before they can be played. When the device does not open, the object still works
 * but stays silent.
 */
#include "host/sdl/sdl_audio.h"

#include <cmath>

namespace dolgaran {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int VoiceCount = 16;
constexpr int AnyVoice = -1;
constexpr int Forever = -1;

// Scales 0 to 1 onto the mixer's whole steps: 0.5 gives 64 of 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(const DataFolder& data)
    : data(data), open(subsystem && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples) == 0) {
  if (open) Mix_AllocateChannels(VoiceCount);
}

SdlAudio::~SdlAudio() {
  // Music and sounds must be freed while the mixer is still open.
  music.reset();
  sounds.clear();
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::PlayMusic(std::string_view path, bool loop) {
  const std::string file = data.Locate(path, "ogg");
  looping = loop;
  if (!open) return;
  music.reset(Require(Mix_LoadMUS(file.c_str()), "load " + file));
  Mix_PlayMusic(music.get(), loop ? Forever : 0);
}

void SdlAudio::StopMusic() {
  looping = false;
  music.reset();
}

// Looping music counts as playing even without a device, until it is stopped or replaced.
bool SdlAudio::IsMusicPlaying() const { return looping || (music && Mix_PlayingMusic()); }

void SdlAudio::SetMusicVolume(float volume) {
  if (open) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::LoadSound(std::string_view path) {
  const std::string file = data.Locate(path, "ogg");
  if (open) sounds[std::string(path)].reset(Require(Mix_LoadWAV(file.c_str()), "load " + file));
}

void SdlAudio::PlaySound(std::string_view path) {
  const auto sound = sounds.find(path);
  // Without a device nothing was ever loaded, so this return also keeps the mixer calls below from
  // running.
  if (sound == sounds.end()) return;
  // With every voice busy, the oldest sound gives way.
  const int free = Mix_GroupAvailable(AnyVoice);
  Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(AnyVoice), sound->second.get(), 0);
}

void SdlAudio::SetSoundVolume(float volume) {
  if (open) Mix_Volume(AnyVoice, MixerVolume(volume));
}

}  // namespace dolgaran

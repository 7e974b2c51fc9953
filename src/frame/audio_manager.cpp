/*
 * Keeps track of which music is on, which follows it and whether it is fading, and drives the
 * audio device accordingly. Each new track goes through StartTrack, and both StopBGM and a fade
 * forget the current one. Sounds take a separate path: requests gather in one slot until PlaySound
 * empties it.
 */
#include "frame/audio_manager.h"

#include <algorithm>
#include <cstddef>

#include "frame/constants.h"
#include "frame/saves/option_data.h"
#include "host/audio_device.h"

namespace dolgaran {
namespace {

// The level indexes a table of six without a check, so it must lie between 0 and 5.
float VolumeFactor(int level) { return Constants::VolumeLevel[static_cast<std::size_t>(level)]; }

}  // namespace

AudioManager::AudioManager(AudioDevice& audioDevice, const OptionData& options)
    : device(audioDevice), optionData(options) {
  for (const std::string_view path : AudioSEPath) device.LoadSound(path);
  SetVolumeLevel();
}

void AudioManager::SetVolumeLevel() {
  const float master = VolumeFactor(optionData.volumeLevel);
  // Levels multiply: a master level of 3 and a music level of 4 give 0.6 * 0.8 = 0.48.
  bgmVolume = master * VolumeFactor(optionData.volumeBGM);
  device.SetMusicVolume(bgmVolume);
  device.SetSoundVolume(master * VolumeFactor(optionData.volumeSE));
}

void AudioManager::PlayBGM(BgmKbn bgm, std::optional<BgmKbn> nextBgm) {
  // The waiting follow-up counts as being on as well, so asking for it does not cut the first
  // track short.
  if (bgm == bgmKbn || bgm == nextBgmKbn) return;
  StopBGM();
  StartTrack(bgm, nextBgm);
}

void AudioManager::StopBGM() {
  bgmKbn = nextBgmKbn = std::nullopt;
  if (device.IsMusicPlaying()) device.StopMusic();
  if (bgmFadeCount) {
    bgmFadeCount.reset();
    // The fade has lowered the volume step by step, so it is worked out afresh from the options
    // for the next track.
    SetVolumeLevel();
  }
}

void AudioManager::StartFadeOutBGM(int fadeCount) {
  // No track is current any more, so the one that is fading can be started afresh.
  bgmKbn = nextBgmKbn = std::nullopt;
  bgmFadeCount = static_cast<float>(fadeCount);
}

void AudioManager::BgmFadeOut() {
  if (!bgmFadeCount) return;
  // The loss is a share of what is left: with a count of 20, 1.0 falls to 0.95 and then to 0.9025.
  // The music thus grows faint but plays on until StopBGM.
  bgmVolume = std::max(0.0F, bgmVolume - bgmVolume / *bgmFadeCount);
  device.SetMusicVolume(bgmVolume);
}

void AudioManager::CheckFinishedAndNextBGMPlay() {
  if (nextBgmKbn && !device.IsMusicPlaying()) StartTrack(*nextBgmKbn, std::nullopt);
}

void AudioManager::SetPlaySound(SeKbn sound) { soundKbn = std::max(soundKbn.value_or(sound), sound); }

void AudioManager::PlaySound() {
  if (soundKbn) PlaySound(*soundKbn);
}

void AudioManager::PlaySound(SeKbn sound) {
  soundKbn.reset();
  device.PlaySound(AudioSEPath[static_cast<std::size_t>(sound)]);
}

void AudioManager::StartTrack(BgmKbn bgm, std::optional<BgmKbn> nextBgm) {
  bgmKbn = bgm;
  nextBgmKbn = nextBgm;
  // A track with a follow-up must not loop, or CheckFinishedAndNextBGMPlay would never find the
  // music ended.
  device.PlayMusic(AudioBGMPath[static_cast<std::size_t>(bgm)], /*loop=*/!nextBgm);
}

}  // namespace dolgaran

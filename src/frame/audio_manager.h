#pragma once

#include <optional>

#include "frame/audio_kbn.h"

namespace dolgaran {

class AudioDevice;
struct OptionData;

// The sound player: one piece of music at a time, and sounds over it, at the options' volumes.
class AudioManager {
 public:
  static constexpr int DefaultBGMFadeCount = 20;

  AudioManager(AudioDevice& audioDevice, const OptionData& options);

  // Call after the options' volumes have changed.
  void SetVolumeLevel();

  // Loops the track, or plays it once and then loops the follow-up. A track that is already on goes on undisturbed.
  void PlayBGM(BgmKbn bgm, std::optional<BgmKbn> nextBgm = std::nullopt);
  void StopBGM();
  // From now on the music loses one part in fadeCount of its volume every frame.
  void StartFadeOutBGM(int fadeCount = DefaultBGMFadeCount);

  // The music's two steps of every frame.
  void BgmFadeOut();
  void CheckFinishedAndNextBGMPlay();

  // A fight asks for many sounds in one frame; PlaySound() then plays the most important of them.
  void SetPlaySound(SeKbn sound);
  void PlaySound();
  // Plays at once, and drops what the frame had asked for.
  void PlaySound(SeKbn sound);

 private:
  void StartTrack(BgmKbn bgm, std::optional<BgmKbn> nextBgm);

  AudioDevice& device;
  const OptionData& optionData;
  std::optional<BgmKbn> bgmKbn;
  std::optional<BgmKbn> nextBgmKbn;
  std::optional<SeKbn> soundKbn;
  std::optional<float> bgmFadeCount;  // Set while the music fades out.
  float bgmVolume = 0;
};

}  // namespace dolgaran

/*
 * Plays a generated tone through SDL's disk driver and measures the loudness of what lands in the
 * recording. The fixture makes the tone and picks the driver before a test constructs its
 * SdlAudio, and NextPeak then waits for fresh output.
 */
#include "host/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "host/sdl/folder_files.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

// The one asset is "tone": a tenth of a second at half of full scale. SDL's disk driver writes what would be heard.
class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() {
    ChildProcess({"sox", "-n", "-r", "44100", folder.Path() + "/tone.ogg", "synth", "0.1", "sine", "440", "vol", "0.5"})
        .Wait();
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  }
  ~SdlAudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  // The peak of the half second of output from just before `cause`, as a fraction of full scale.
  double NextPeak(const std::function<void()>& cause = [] {}) {
    // Half a second of two channels at 44100 Hz; at two bytes a sample, 88200 bytes.
    constexpr std::size_t SampleCount = 44100;
    // Measured before `cause` runs, so that none of its sound is missed. The recording must exist
    // already, which takes an open audio device.
    const std::size_t start = ReadWholeFile(recording)->size();
    cause();
    std::string bytes;
    while ((bytes = *ReadWholeFile(recording)).size() < start + 2 * SampleCount) SDL_Delay(20);
    std::vector<Sint16> samples(SampleCount);
    std::memcpy(samples.data(), &bytes[start], 2 * SampleCount);
    return std::ranges::max(samples) / 32767.0;
  }

  // Declared first, since the two members below are built from its path.
  TemporaryFolder folder;
  DataFolder data{folder.Path()};
  std::string recording = folder.Path() + "/heard.raw";
};

TEST_F(SdlAudioTest, LoopsMusicAtItsVolumeUntilItIsStopped) {
  SdlAudio audio(data);
  audio.SetMusicVolume(0.36F);
  audio.PlayMusic("tone", true);
  // Passes over the first half second. The tone lasts a tenth of one, so only a loop is still
  // heard in the next: 0.5 * 0.36 = 0.18.
  NextPeak();
  EXPECT_NEAR(NextPeak(), 0.18, 0.03);

  audio.PlayMusic("tone", false);
  NextPeak();
  EXPECT_FALSE(audio.IsMusicPlaying());

  audio.PlayMusic("tone", true);
  audio.StopMusic();
  // Lets output from before the stop drain; after it the silence must be exact.
  NextPeak();
  EXPECT_EQ(NextPeak(), 0);
}

TEST_F(SdlAudioTest, SoundsOverlapAtTheirOwnVolume) {
  SdlAudio audio(data);
  audio.LoadSound("tone");
  audio.SetMusicVolume(0);
  audio.SetSoundVolume(0.2F);
  // 0.5 * 0.2 = 0.1, although the music's volume is 0.
  EXPECT_NEAR(NextPeak([&] { audio.PlaySound("tone"); }), 0.1, 0.02);
  // One tone reaches about 0.1, so a peak above 0.3 takes several sounding at once.
  EXPECT_GT(NextPeak([&] {
              for (int count = 0; count < 40; ++count) audio.PlaySound("tone");
            }),
            0.3);
}

TEST_F(SdlAudioTest, PlaysOnInSilenceWithoutADevice) {
  // Replaces the fixture's choice, and so must come before the SdlAudio is made.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
  SdlAudio audio(data);
  audio.LoadSound("tone");
  audio.PlaySound("tone");
  audio.PlayMusic("tone", true);
  EXPECT_TRUE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace dolgaran

/*
 * Runs the recorder on small faulty sources and expects each to be refused, then checks the
 * encoded tunes themselves. The first test writes its sources to a temporary folder and reads the
 * recorder's output and exit code. The second decodes each tune in AudioBGMPath and compares
 * loudness and the loop's join.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "frame/audio_kbn.h"
#include "support/child_process.h"
#include "support/sound_samples.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;

const fs::path Data = fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "data");
const fs::path Record = DOLGARAN_SOURCE_DIR "/tools/studio/record";

TEST(Studio, RefusesAFaultyScoreOrRecipeAndSaysWhy) {
  // Bars hold four quarter notes under this header, so CDEF fills one and GAB falls one short.
  const std::string header = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 80\n";
  const struct {
    std::string file, text, complaint;
  } cases[] = {
      {"short_bar.abc", header + "CDEF | GAB | cBAG | C4 |\n", "time units"},
      {"short_voice.abc", header + "CDEF | C4 |\nV:2\nC4 |\n", "quarter notes long"},
      {"gap.abc", header + "CDEF | Z3 | C4 |\n", "falls silent"},
      {"loud.txt", "sine\nlevel -2\n", "would clip"},
      {"faint.txt", "sine\nlevel -15\n", "lost under the music"},
      {"late.txt", "sine at=0.05\nlevel -12\n", "starts late"},
      {"misspelt.txt", "sine lenght=1\n", "unknown setting"},
  };
  const TemporaryFolder folder;
  for (const auto& [file, text, complaint] : cases) {
    SCOPED_TRACE(file);
    const std::string source = folder.Path() + "/" + file;
    std::ofstream(source) << text;
    ChildProcess record({Record, Data / "../studio", source, source + ".ogg"});
    EXPECT_THAT(record.ReadLine(), testing::HasSubstr(complaint));
    EXPECT_EQ(record.Wait(), 1);
    EXPECT_FALSE(fs::exists(source + ".ogg"));
  }
}

TEST(Studio, TheEncodedTunesAreEquallyLoudAndLoopWithoutAGapOrClick) {
  // The two channels are interleaved, so this is 882 samples, 441 from each.
  constexpr std::size_t Moment = 2 * 441;
  std::vector<double> levels;
  for (const std::string_view path : AudioBGMPath) {
    SCOPED_TRACE(path);
    const SoundSamples tune = DecodeSound((Data / path).replace_extension("ogg"));
    levels.push_back(10 * std::log10(Energy(tune) / tune.size()));

    SoundSamples seam(tune.end() - Moment, tune.end());
    // The end of the tune now runs into its start, as in a loop, and index Moment is the first
    // sample after the join.
    seam.insert(seam.end(), tune.begin(), tune.begin() + Moment);
    EXPECT_GT(Energy(std::span(seam).first(Moment)), Moment * 1e-6);
    EXPECT_GT(Energy(std::span(seam).last(Moment)), Moment * 1e-6);
    const auto step = [&](std::size_t index) { return std::abs(seam[index] - seam[index - 2]); };
    float greatestOtherStep = 0;
    for (std::size_t index = 2; index < seam.size(); ++index) {
      // Leaves out 882 and 883, the two steps across the join, which must not be the largest.
      if (index / 2 != Moment / 2) greatestOtherStep = std::max(greatestOtherStep, step(index));
    }
    EXPECT_LT(std::max(step(Moment), step(Moment + 1)), greatestOtherStep);
  }
  EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
}

}  // namespace
}  // namespace dolgaran

/*
 * Builds a sound from a text recipe, read line by line. A line that names a wave adds a layer to
 * the mix, while drive and level work on what has been mixed so far, so the order of lines matters
 * and layers added later escape them. The random numbers start from the same default seed at each
 * call and run on from layer to layer, so a recipe gives the same sound again. Check then refuses
 * a mix that is too quiet or starts too late.
 */
#include "studio/effect.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace dolgaran::studio {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double LoudestSeconds = 0.05;
constexpr double LeastAboveMusic = 6;
constexpr double LatestStartSeconds = 0.02;
constexpr double AudibleBelowPeak = 20;

// A setting of a layer: "300", or "300>80" for one that glides over the layer's length.
struct Sweep {
  double from = 0;
  double to = from;

  // Glides by ratio, so 300>80 is about 155 at the halfway point, not 190. Both ends of a glide
  // must be other than zero and of one sign; equal ends return early, which also covers a constant
  // 0.
  double At(double progress) const { return from == to ? from : from * std::pow(to / from, progress); }
};

using Settings = std::map<std::string, Sweep>;

Settings ReadSettings(std::istream& words) {
  Settings settings = {{"at", {0}},   {"length", {0.1}}, {"attack", {0.001}}, {"decay", {40}}, {"gain", {1}},
                       {"hz", {440}}, {"band", {0}},     {"q", {1}},          {"flutter", {0}}};
  for (std::string word; words >> word;) {
    const std::size_t equals = word.find('=');
    const auto setting = settings.find(word.substr(0, equals));
    if (setting == settings.end() || equals == word.npos) throw std::runtime_error("unknown setting " + word);
    const std::size_t arrow = word.find('>');
    // std::stod stops at the '>', so this reads 300 from "300>80", and `to` equals `from` unless
    // the next line sets it.
    setting->second = {std::stod(word.substr(equals + 1))};
    if (arrow != word.npos) setting->second.to = std::stod(word.substr(arrow + 1));
  }
  return settings;
}

// A waveform's value at a phase from 0 to 1.
using Wave = double (*)(double phase, std::minstd_rand& random);

const std::map<std::string, Wave> Waves = {
    {"sine", [](double phase, std::minstd_rand&) { return std::sin(Turn * phase); }},
    {"saw", [](double phase, std::minstd_rand&) { return 1 - 2 * phase; }},
    {"square", [](double phase, std::minstd_rand&) { return std::tanh(4 * std::sin(Turn * phase)); }},
    {"noise", [](double, std::minstd_rand& random) { return 2.0 * random() / random.max() - 1; }},
};

// Rises over the attack, sinks by `decay` dB over the rest, and closes at the very end so as not to click.
double Envelope(double time, double attack, double length, double decay) {
  constexpr double ClosingShare = 0.15;
  if (time < attack) return time / attack;
  const double progress = (time - attack) / (length - attack);
  // With a decay of 40, halfway through the rest gives -20 dB. The last factor stays 1 until 0.85
  // of the rest, then falls to 0, being 0.5 at 0.925.
  return Amplitude(-decay * progress) * std::min(1.0, (1 - progress) / ClosingShare);
}

void AddLayer(Wave wave, const Settings& settings, std::minstd_rand& random, Samples& mix) {
  const double length = settings.at("length").from;
  const std::size_t start = SampleCount(settings.at("at").from);
  const std::size_t count = SampleCount(length);
  mix.resize(std::max(mix.size(), start + count));
  Filter filter;
  double phase = 0;
  double flutterPhase = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const double progress = static_cast<double>(index) / count;
    const auto now = [&](const char* name) { return settings.at(name).At(progress); };
    double value = wave(phase, random);
    if (now("band") > 0) {
      filter.Tune(now("band"), now("q"));
      value = filter.Split(value).middle;
    }
    // Swings between 0.2 and 1; a flutter of 0 leaves it at 1.
    value *= 0.6 + 0.4 * std::cos(Turn * flutterPhase);
    mix[start + index] += value * now("gain") * Envelope(progress * length, now("attack"), length, now("decay"));
    // Adding up the phase step by step, not multiplying time by hz, keeps the wave unbroken while
    // the pitch glides.
    phase = std::fmod(phase + now("hz") / SampleRate, 1);
    flutterPhase += now("flutter") / SampleRate;
  }
}

void Drive(Samples& mix, double amount) {
  for (float& sample : mix) sample = std::tanh(amount * sample);
}

void SetLevel(Samples& mix, double level) { Amplify(mix, level - StretchLevels(mix, LoudestSeconds).loudest); }

void Check(std::span<const float> mix) {
  if (StretchLevels(mix, LoudestSeconds).loudest < MusicLevel + LeastAboveMusic) {
    throw std::runtime_error("would be lost under the music");
  }
  const auto opening = mix.first(std::min<std::size_t>(SampleCount(LatestStartSeconds), mix.size()));
  if (PeakLevel(opening) < PeakLevel(mix) - AudibleBelowPeak) throw std::runtime_error("starts late");
}

}  // namespace

Samples Synthesise(const std::string& recipeFile) {
  std::ifstream recipe(recipeFile);
  std::minstd_rand random;
  Samples mix;
  for (std::string line; std::getline(recipe, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command;
    double amount = 0;
    if (!(words >> command)) continue;
    if (Waves.contains(command)) {
      AddLayer(Waves.at(command), ReadSettings(words), random, mix);
    } else if (command == "drive" && words >> amount) {
      Drive(mix, amount);
    } else if (command == "level" && words >> amount && !mix.empty()) {
      // A missing amount, or a level set on an empty mix, fails the condition and ends in the
      // error below.
      SetLevel(mix, amount);
    } else {
      throw std::runtime_error("cannot follow the line: " + line);
    }
  }
  // A recipe file that cannot be opened ends up here too, as it yields no lines.
  if (mix.empty()) throw std::runtime_error("has no layers");
  Check(mix);
  return mix;
}

}  // namespace dolgaran::studio

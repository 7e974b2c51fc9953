/*
 * Renders a MIDI file through FluidSynth into two channels of samples and makes a loop of them.
 * PlayLoop sets up settings, synth and player in that order, records a short opening to learn the
 * tune's length, then records the rest and some time beyond. FoldOntoStart mixes that surplus into
 * the beginning and cuts the recording to the tune's length.
 */
#include "studio/band.h"

#include <fluidsynth.h>

#include <memory>
#include <stdexcept>

namespace dolgaran::studio {
namespace {

constexpr int TicksPerBeat = 480;  // As abc2midi writes them.
constexpr double RingSeconds = 3;

template <typename T>
auto Own(T* object, void (*destroy)(T*)) {
  if (!object) throw std::runtime_error("cannot start FluidSynth");
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

void Configure(fluid_settings_t* settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
  // Unpacking samples is the slow part, so only those of the tune's own instruments are. A reset would load the piano.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings, "synth.reverb.width", 1);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
}

void Record(fluid_synth_t* synth, int count, Recording& recording) {
  const int start = static_cast<int>(recording[0].size());
  for (Samples& channel : recording) channel.resize(start + count);
  fluid_synth_write_float(synth, count, recording[0].data(), start, 1, recording[1].data(), start, 1);
}

double TuneSeconds(fluid_player_t* player) {
  // Whole-number division drops the spare ticks: 7690 ticks are 16 beats, and at 500000
  // microseconds a beat that is 8 seconds.
  const int beats = fluid_player_get_total_ticks(player) / TicksPerBeat;  // A few spare ticks follow the last bar.
  return beats * 1e-6 * fluid_player_get_midi_tempo(player);
}

void FoldOntoStart(Samples& samples, std::size_t length) {
  const std::size_t ring = samples.size() - length;
  for (std::size_t index = 0; index < ring; ++index) {
    // The tail fades evenly from full to nothing. The remainder lets a tail longer than the tune
    // wrap round, as with a tune of 2 seconds and a ring of 3.1. Reads stay at or past `length`
    // and writes before it, so added sound is not added again.
    samples[index % length] += samples[length + index] * (1 - static_cast<float>(index) / ring);
  }
  samples.resize(length);
}

}  // namespace

Recording PlayLoop(const std::string& midiFile, const std::string& soundFont) {
  // The three owners are destroyed in reverse: player, then synth, then settings, as each uses the
  // one before.
  const auto settings = Own(new_fluid_settings(), delete_fluid_settings);
  Configure(settings.get());
  const auto synth = Own(new_fluid_synth(settings.get()), delete_fluid_synth);
  if (fluid_synth_sfload(synth.get(), soundFont.c_str(), false) == FLUID_FAILED) {
    throw std::runtime_error("cannot load " + soundFont);
  }
  const auto player = Own(new_fluid_player(synth.get()), delete_fluid_player);
  fluid_player_add(player.get(), midiFile.c_str());
  fluid_player_play(player.get());

  // The player knows the tune's length and tempo only once it has begun.
  Recording recording(2);
  Record(synth.get(), SampleCount(0.1), recording);
  const int length = SampleCount(TuneSeconds(player.get()));
  // Also keeps FoldOntoStart from taking a remainder by zero.
  if (length <= 0) throw std::runtime_error("holds no tune");
  Record(synth.get(), length + SampleCount(RingSeconds), recording);
  for (Samples& channel : recording) FoldOntoStart(channel, length);
  return recording;
}

}  // namespace dolgaran::studio

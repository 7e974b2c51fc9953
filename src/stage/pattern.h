#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dolgaran {

// An animation: one frame-record number a frame, closed by a mark that is never drawn. Jump arcs are written the same
// way, with heights for entries.
using PatternEntries = std::span<const std::int16_t>;

inline constexpr std::int16_t PatternEnd = 999;     // The action is over.
inline constexpr std::int16_t PatternReturn = 998;  // Go on from the first entry.

// A pattern's length counts its mark: invincibility times are measured in it.
constexpr int Length(PatternEntries pattern) { return static_cast<int>(pattern.size()); }

// One entry, shown for a number of frames. A bare number stands for a run of one frame.
struct Run {
  constexpr Run(std::int16_t runEntry, std::size_t runFrames = 1) : entry(runEntry), frames(runFrames) {}

  std::int16_t entry;
  std::size_t frames;
};

namespace detail {

template <Run... runs>
inline constexpr auto Unrolled = [] {
  std::array<std::int16_t, (runs.frames + ...)> entries{};
  std::size_t next = 0;
  for (const Run& run : {runs...}) {
    for (std::size_t i = 0; i < run.frames; ++i) entries[next++] = run.entry;
  }
  return entries;
}();

template <const PatternEntries&... parts>
inline constexpr auto Concatenated = [] {
  std::array<std::int16_t, ((parts.size() - 1) + ...) + 1> entries{};
  std::size_t next = 0;
  for (const PatternEntries part : {parts...}) {
    for (const std::int16_t entry : part.first(part.size() - 1)) entries[next++] = entry;
  }
  entries.back() = PatternEnd;
  return entries;
}();

template <const PatternEntries& part, std::size_t times>
inline constexpr auto Cycled = [] {
  std::array<std::int16_t, (part.size() - 1) * times + 1> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = part[i % (part.size() - 1)];
  entries.back() = PatternEnd;
  return entries;
}();

}  // namespace detail

// Pattern<Run{25, 16}, 26, Run{27, 3}> shows record 25 for 16 frames, 26 for one and 27 for three, then ends.
template <Run... runs>
inline constexpr PatternEntries Pattern = detail::Unrolled<runs..., Run{PatternEnd}>;

// The same, but it starts over for as long as its owner keeps it.
template <Run... runs>
inline constexpr PatternEntries LoopingPattern = detail::Unrolled<runs..., Run{PatternReturn}>;

// Patterns played one after another as one: Joined<WindUp, Kick, Kick, Pattern<Run{0, 8}>>.
template <const PatternEntries&... parts>
inline constexpr PatternEntries Joined = detail::Concatenated<parts...>;

template <const PatternEntries& part, std::size_t times>
inline constexpr PatternEntries Repeated = detail::Cycled<part, times>;

}  // namespace dolgaran

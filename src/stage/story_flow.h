#pragma once

#include <array>
#include <cstddef>
#include <optional>

// When the story interrupts the map or a fight with a scene. Everything hangs on the story progress, which is
// chapter x 100 + step; the scripts move it on, and these tables only read it.
namespace dolgaran {

// What the event screen is asked to play: a transition record's mode and stage.
struct StoryEvent {
  int script = 0;
  int eventKbn = 0;  // Picks the scene: 10000 + chapter x 100 + number.

  constexpr bool operator==(const StoryEvent&) const = default;
};

inline constexpr StoryEvent OpeningEvent{0, 0};
inline constexpr StoryEvent GameOverEvent{97, 97};
inline constexpr StoryEvent SaveEvent{98, 98};
inline constexpr StoryEvent ResumeEvent{99, 99};
inline constexpr int ClosingEventKbn = 11006;  // After the staff roll.

inline constexpr int StepsPerChapter = 100;

// The scene that opens a stage: it plays when the map is left at that progress.
inline constexpr std::array<StoryEvent, 9> StageStartEventList{{
    {101, 10102},
    {202, 10203},
    {303, 10304},
    {403, 10404},
    {503, 10504},
    {606, 10607},
    {703, 10704},
    {806, 10807},
    {905, 10906},
}};

// A scene that plays on the way into an area, at the progress that is its script's number.
struct BossCheck {
  int stageKbn;
  StoryEvent event;
};

inline constexpr std::array<BossCheck, 11> BossEventList{{
    {105, {102, 10103}},
    {203, {203, 10204}},
    {304, {304, 10305}},
    {402, {404, 10405}},
    {503, {504, 10505}},
    {602, {607, 10608}},
    {605, {608, 10609}},
    {704, {704, 10705}},
    {803, {807, 10808}},
    {804, {808, 10809}},
    {906, {906, 10907}},
}};

// The scene that follows a stage's clear, by the chapter that the clear begins.
inline constexpr std::array ClearEventKbnList{0, 10101, 10201, 10301, 10401, 10501, 10601, 10701, 10801, 10901, 11001};

// Tells an event id from an area number.
constexpr bool CheckEventKbn(int number) { return number > 10000; }

constexpr std::optional<StoryEvent> StageStartEvent(int scenarioKbn) {
  for (const StoryEvent& event : StageStartEventList) {
    if (event.script == scenarioKbn) return event;
  }
  return std::nullopt;
}

constexpr std::optional<StoryEvent> BossEvent(int scenarioKbn, int nextStageKbn) {
  for (const BossCheck& check : BossEventList) {
    if (check.event.script == scenarioKbn && check.stageKbn == nextStageKbn) return check.event;
  }
  return std::nullopt;
}

// Takes the progress after the clear, the first step of the next chapter.
constexpr StoryEvent ClearEvent(int scenarioKbn) {
  const auto chapter = static_cast<std::size_t>(scenarioKbn / StepsPerChapter);
  return {scenarioKbn, chapter < ClearEventKbnList.size() ? ClearEventKbnList[chapter] : ClearEventKbnList.back()};
}

}  // namespace dolgaran

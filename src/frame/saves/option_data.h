#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "frame/constants.h"
#include "frame/saves/key_bindings.h"

namespace dolgaran {

// How much the player has unlocked: the story-free mode, then Crazy, then Hell.
enum class GameProgressKbn { Init, ClearStory, ClearHard, ClearCrazy };

enum class ViewSwitch { On, Off };

// Whether the ranking server holds the current nickname and scores.
enum class RegistNetRankingKbn { UpdateDue, Registered };

// Everything that outlives a game: settings, unlocks, best scores and the player's ranking identity.
struct OptionData {
  static constexpr int InitVolumeLevel = 3;
  static constexpr int PlayCountMax = 99'999;
  static constexpr int NameMaxLength = 15;  // In UTF-16 units.
  static constexpr std::string_view InitId = "00000000000000000000";

  static constexpr std::size_t BoardCount = HeroCount * StyleCount;
  static constexpr std::size_t BoardIndex(int charaKbn, int styleKbn) {
    return static_cast<std::size_t>(styleKbn + charaKbn * StyleCount);
  }

  std::array<int, 5 * StageCount> stageClearKbn{};  // Part of the file's layout; the game only carries it along.
  std::array<int, BoardCount> highscore{};
  std::array<int, BoardCount> playCount{};
  GameProgressKbn gameProgressKbn = GameProgressKbn::Init;
  int volumeLevel = InitVolumeLevel;
  int volumeBGM = InitVolumeLevel;
  int volumeSE = InitVolumeLevel;
  ViewSwitch timeView = ViewSwitch::On;
  ViewSwitch batteryView = ViewSwitch::On;
  KeyBindings keys;
  RegistNetRankingKbn registNetRankingKbn = RegistNetRankingKbn::UpdateDue;
  std::string id{InitId};
  std::string name;

  std::string GetBytes() const;
  // Each option stands alone: one that is missing or impossible takes its default, and the good ones are kept.
  void SetBytes(std::string_view bytes);

  bool operator==(const OptionData&) const = default;
};

}  // namespace dolgaran

#pragma once

#include <optional>

#include "frame/transition_data.h"

namespace dolgaran {

enum class ScreenKbn {
  Main,  // The fight.
  Logo,  // Leads to the title.
  Title,
  Map,
  NetRanking,
  Help,
  NameInput,
  KeyConfig,
  Option,
  Finish,
  Event,
  Endroll,
  Clear,
  StoryShikato,
  Highscore,
};

// The colour that one screen fades out to and the next fades in from.
enum class FadeKbn { Black, White };

// The screen to build next.
struct ScreenRequest {
  ScreenKbn screenKbn = ScreenKbn::Title;
  FadeKbn fadeKbn = FadeKbn::Black;
  std::optional<TransitionData> data = std::nullopt;
};

}  // namespace dolgaran

#pragma once

#include <string>
#include <vector>

namespace dolgaran {

// What an action line asks for. Any other number does nothing, which makes the line a plain pause.
enum class EventActionKbn {
  Normal,
  FaceRight,
  FaceLeft,
  Walk,
  WalkUp,
  WalkDown,
  Attack1,
  Attack2,
  KnockDownToLeft,
  KnockDownToRight,
  StandUp,  // Each actor's own special pose, whatever it shows.
  ScrollRight,
  ScrollLeft,
  FadeBackGround,
  BgmMain,
  BgmStop,
  BgmEvent3,
  BgmBoss,
  BgmStage1,
  BgmStage2,
  BgmStage3,
  BgmStage5,
  SeShock,
  BgmEvent4,
  SeSHit,
  SeStab,
  SeBike,
  SeDown,
  Show,
};

// What follows a script. A number above 10000 is the next scene's event id, and any other is an area to fight in.
enum class FinishKbn { FirstArea, Save, Map, Endroll, StoryClear };

// One line of a script: a message, or an action.
struct EventTextData {
  bool isMessageView = false;
  int characterKbn = 0;  // A message's face; an action's actor, counted from 0.
  std::string charaName;
  std::u32string message;
  EventActionKbn actionKbn = EventActionKbn::Normal;
  int messageSpeed = 0;  // An action's wait in frames; 0 waits for the actor's motion to end.
  // These two count on the last line only.
  int transitionCount = 0;  // The new story progress, if not 0; also the number of a chained scene's script.
  FinishKbn finishKbn = FinishKbn::FirstArea;

  bool operator==(const EventTextData&) const = default;
};

using EventScript = std::vector<EventTextData>;

}  // namespace dolgaran

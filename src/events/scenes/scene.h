#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "events/actors/npc_kind.h"
#include "frame/audio_kbn.h"
#include "host/geometry.h"
#include "stage/backdrops/scenery.h"
#include "stage/direction.h"

namespace dolgaran {

// How an actor is found when its scene opens.
enum class Entrance {
  Standing,
  Posed,      // At the start of its special pose.
  PoseEnded,  // On the last frame of it.
  Hidden,     // Until the script shows it.
};

// In place of a sheet number: the hero's own sheet, which no list holds.
inline constexpr int HeroSheet = -1;

struct SceneActor {
  const NpcKind& kind;
  Point position;  // Area x, and depth.
  DirectionKbn direction;
  int imageNo;  // Its sheet's place in the scene's list.
  Entrance entrance = Entrance::Standing;
};

// The stage that a script plays on.
struct Scene {
  int eventKbn = 0;
  std::span<const std::string_view> sheets{};  // If empty, those of the scene or area before.
  Scenery scenery{};
  int startX = 0;
  bool isFarFromStart = false;    // The far layer begins at the view's left edge, not at the area's.
  std::optional<BgmKbn> music{};  // Without it, what is playing goes on...
  bool stopsMusic = false;        // ...unless this is set.
  bool hasRedLight = false;
  std::initializer_list<SceneActor> actors{};  // In the order by which scripts count them.
};

// Any id without a scene of its own gives the opening's. The story progress decides who is in the cafe.
const Scene& FindScene(int eventKbn, int scenarioKbn);

}  // namespace dolgaran

#pragma once

#include <optional>
#include <vector>

#include "frame/saves/option_data.h"
#include "frame/saves/save_data.h"
#include "host/http.h"
#include "host/random.h"
#include "host/resources.h"
#include "stage/story_flow.h"

// Records drawn from all that the game's readers accept, with a taste for the ends of each range.
namespace dolgaran::autoplay {

SaveData AnySave(RandomSource& dice);
OptionData AnyOptions(RandomSource& dice);
// A board or an error code, as a sound server would send it.
std::string AnyRankingBody(RandomSource& dice);
// Or a damaged one, a failure, or for the time being none.
std::optional<HttpReply> AnyRankingReply(RandomSource& dice);

// Every script that there is, with the scene that it is written for.
std::vector<StoryEvent> ListStoryEvents(Resources& resources);

}  // namespace dolgaran::autoplay

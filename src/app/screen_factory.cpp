/*
 * Maps the kind in a request to a new screen object and passes the fade on to it. Screens differ
 * in how they treat the request's optional data: some need it, one takes a default, and some never
 * see it.
 */
#include "app/screen_factory.h"

#include "app/action_screen.h"
#include "events/screen_event.h"
#include "screens/ending/screen_clear.h"
#include "screens/ending/screen_endroll.h"
#include "screens/help/screen_help.h"
#include "screens/map/screen_map.h"
#include "screens/options/screen_key_config.h"
#include "screens/options/screen_name_input.h"
#include "screens/options/screen_option.h"
#include "screens/ranking/screen_net_ranking.h"
#include "screens/shikato/screen_highscore.h"
#include "screens/shikato/screen_shikato_select.h"
#include "screens/slots/sub_screen_save.h"
#include "screens/title/screen_finish.h"
#include "screens/title/screen_title.h"

namespace dolgaran {

std::unique_ptr<ScreenBase> FactoryScreen(GameProperty& gameProperty, const ScreenRequest& request) {
  const FadeKbn fadeKbn = request.fadeKbn;
  switch (request.screenKbn) {
    case ScreenKbn::Main: return MakeActionScreen(gameProperty, request);

    case ScreenKbn::Event:
      // An event without data gets a default TransitionData instead of failing. The save menu is
      // made here, and its ownership passes to the event screen.
      return std::make_unique<ScreenEvent>(gameProperty, fadeKbn, request.data.value_or(TransitionData{}),
                                           std::make_unique<SubScreenSave>(gameProperty));

    case ScreenKbn::Map: return std::make_unique<ScreenMap>(gameProperty, fadeKbn);
    // The data is required here, as for Endroll and Clear: value() throws std::bad_optional_access
    // if the request came without it.
    case ScreenKbn::NetRanking: return std::make_unique<ScreenNetRanking>(gameProperty, fadeKbn, request.data.value());
    case ScreenKbn::Help: return std::make_unique<ScreenHelp>(gameProperty, fadeKbn);
    case ScreenKbn::NameInput: return std::make_unique<ScreenNameInput>(gameProperty, fadeKbn);
    case ScreenKbn::KeyConfig: return std::make_unique<ScreenKeyConfig>(gameProperty, fadeKbn);
    case ScreenKbn::Option: return std::make_unique<ScreenOption>(gameProperty, fadeKbn);
    case ScreenKbn::Finish: return std::make_unique<ScreenFinish>(gameProperty, fadeKbn);
    case ScreenKbn::Endroll: return std::make_unique<ScreenEndroll>(gameProperty, fadeKbn, request.data.value());
    case ScreenKbn::Clear: return std::make_unique<ScreenClear>(gameProperty, fadeKbn, request.data.value());
    case ScreenKbn::StoryShikato: return std::make_unique<ScreenShikatoSelect>(gameProperty, fadeKbn);
    // Passes the optional itself, so a request without data does not throw here.
    case ScreenKbn::Highscore: return std::make_unique<ScreenHighscore>(gameProperty, fadeKbn, request.data);
    // These kinds, like a number that matches no case, end at the title screen after the switch.
    case ScreenKbn::Logo:
    case ScreenKbn::Title: break;
  }
  return std::make_unique<ScreenTitle>(gameProperty, fadeKbn);
}

}  // namespace dolgaran

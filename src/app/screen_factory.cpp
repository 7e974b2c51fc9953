#include "app/screen_factory.h"

#include "screens/shikato/screen_highscore.h"
#include "screens/shikato/screen_shikato_select.h"
#include "screens/title/screen_title.h"

namespace dolgaran {

std::unique_ptr<ScreenBase> FactoryScreen(GameProperty& gameProperty, const ScreenRequest& request) {
  const FadeKbn fadeKbn = request.fadeKbn;
  // TEMPORARY: a screen that is not built yet leads to the title. Replace its `break` by a `return`.
  switch (request.screenKbn) {
    case ScreenKbn::Main: break;

    case ScreenKbn::Event: break;

    case ScreenKbn::Map: break;
    case ScreenKbn::NetRanking: break;
    case ScreenKbn::Help: break;
    case ScreenKbn::NameInput: break;
    case ScreenKbn::KeyConfig: break;
    case ScreenKbn::Option: break;
    case ScreenKbn::Finish: break;
    case ScreenKbn::Endroll: break;
    case ScreenKbn::Clear: break;
    case ScreenKbn::StoryShikato: return std::make_unique<ScreenShikatoSelect>(gameProperty, fadeKbn);
    case ScreenKbn::Highscore: return std::make_unique<ScreenHighscore>(gameProperty, fadeKbn, request.data);
    case ScreenKbn::Logo:
    case ScreenKbn::Title: break;
  }
  return std::make_unique<ScreenTitle>(gameProperty, fadeKbn);
}

}  // namespace dolgaran

/*
 * Draws all the credits once, below the view, then moves their canvas up by a fixed step in each
 * Loop. InitDraw has to run first, because it adds up rollHeight, which decides when the roll
 * ends. After that the screen fades to the closing event and hands on the textures it was given.
 */
#include "screens/ending/screen_endroll.h"

#include <string>

#include "frame/widgets/frame_text.h"
#include "screens/common/menu_look.h"
#include "stage/story_flow.h"

namespace dolgaran {
namespace {

constexpr Point PositionStartString{328, ScreenHeight};
constexpr int StringHeight = 48;
constexpr int ScrollSpeed = 2;

std::vector<std::string> MakeStaffRollStringList(const Settings& settings) {
  std::vector<std::string> lines{"　　Staff", "", ""};
  for (const char* role : {"Game design", "Program", "Scenario", "Graphics", "Music composer", "Sound effect"}) {
    // Three lines a role, so the list has 3 + 6 * 3 + 2 = 23 lines.
    lines.insert(lines.end(), {role, "　" + settings.creditName, ""});
  }
  lines.insert(lines.end(), {"", settings.creditNotice});
  return lines;
}

}  // namespace

ScreenEndroll::ScreenEndroll(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data)
    : ScreenBase(property, fadeKbn), charaTextures(data.EnemyTextureList) {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenEndroll::InitDraw() {
  DrawTitleBackdrop(gameProperty, mainCanvas);
  scrollCanvas = mainCanvas.CreateCanvas();
  for (const std::string& line : MakeStaffRollStringList(gameProperty.settings)) {
    FrameText(line, TextSize, PositionStartString + Point{0, rollHeight}, PivotTopLeft, scrollCanvas);
    rollHeight += StringHeight;
  }
}

void ScreenEndroll::Loop() {
  scrollY += ScrollSpeed;
  // The first line starts at ScreenHeight and 23 lines of 48 make 1104, so the canvas must climb
  // ScreenHeight + 1104 for the last line to pass the top.
  if (scrollY <= ScreenHeight + rollHeight) {
    scrollCanvas.AddPositionY(-ScrollSpeed);
    return;
  }
  const int scriptNo = gameProperty.saveData.scenarioKbn;
  FadeOutBlack(ScreenKbn::Event, TransitionData::ForEvent(scriptNo, ClosingEventKbn, charaTextures));
}

}  // namespace dolgaran

// Plays the story's own scripts over their scenes, and holds them to the rules of good staging.

#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "events/actors/npc_kinds.h"
#include "events/script_reader.h"
#include "scene_player.h"
#include "stagedata/stage_tables.h"
#include "support/sheet_checks.h"

namespace dolgaran {
namespace {

using namespace npc;

// The face that a speaker's lines must show, and the actor kinds that count as this speaker when
// the test looks for him on stage.
struct Role {
  int face;
  std::vector<const NpcKind*> actors;
};

// Anyone else is an extra, with the blank face.
const std::map<std::string, Role> Cast{
    {"天太郎", {1, {&Npc00, &Npc01}}},
    {"冥", {2, {&Npc03, &Npc32}}},
    {"マスター", {3, {&Npc06}}},
    {"小春", {4, {&Npc08}}},
    {"権じい", {5, {&Npc05}}},
    {"厳山", {6, {&Npc02}}},
    {"蓮", {7, {&Npc04}}},
    {"堅井", {8, {&Npc10}}},
    {"眼鏡の少年", {8, {&Npc10}}},
    {"麗華", {9, {&Npc11}}},
    {"犬飼", {10, {&Npc13}}},
    {"猪狩", {11, {&Npc22}}},
    {"椿", {12, {&Npc23}}},
    {"トビ", {13, {&Npc26}}},
    {"ダルマ", {14, {&Npc27}}},
    {"海堂", {15, {&Npc17}}},
    {"胡蝶", {16, {&Npc30}}},
    {"轟", {17, {&Npc29}}},
    {"天帝", {18, {&Npc33}}},
    {"天帝（蓮）", {18, {&Npc33}}},
    {"音無博士", {19, {&Npc12}}},
};

// Who is meant to be heard from out of view, by script.
const std::set<std::pair<int, std::string>> VoicesOff{
    {10, "天太郎"}, {102, "小春"}, {202, "猪狩"},   {600, "小春"}, {600, "厳山"},     {601, "トビ"},
    {603, "胡蝶"},  {605, "トビ"}, {605, "ダルマ"}, {605, "椿"},   {704, "音無博士"}, {803, "犬飼"},
    {905, "トビ"},  {905, "猪狩"}, {905, "天太郎"}, {1000, "冥"},
};

// An action that needs frames of its own is allowed only if the kind has them. The others pass if
// their code lies between Normal and Show, so the order of the enumeration matters here.
bool HasMotion(const NpcKind& kind, EventActionKbn action) {
  using enum EventActionKbn;
  switch (action) {
    case Walk:
    case WalkUp:
    case WalkDown: return !kind.walk.empty();
    case Attack1: return !kind.attack1.empty();
    case Attack2: return !kind.attack2.empty();
    case KnockDownToLeft:
    case KnockDownToRight: return !kind.knockDown.empty();
    case StandUp: return !kind.standUp.empty();
    default: return action >= Normal && action <= Show;
  }
}

// As wide as the front picture, but for the coast road, whose tiles make one view.
int SceneryWidth(const Scenery& scenery, Resources& resources) {
  if (const auto* layers = std::get_if<Layers>(&scenery)) return resources.LoadTexture(layers->front)->width;
  if (std::holds_alternative<SeaPlaza>(scenery)) return resources.LoadTexture("Image/background/bg0402")->width;
  if (std::holds_alternative<CosmicRoom>(scenery)) return resources.LoadTexture("Image/background/bg0906")->width;
  return ScreenWidth;
}

// Watch is the core: it checks the script and the sheets of the scene now showing, and then plays
// it through message by message. Open starts a scene, and Fight takes the place of a battle by
// opening whatever scene would come next. The list of watched scenes and the sheet of each kind
// build up over a whole test, so that scenes can be compared with one another.
class Story : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    font = TTF_OpenFont(game.data.Locate(FontPath, "ttf").c_str(), 22);
    ASSERT_NE(font, nullptr);
  }

  void TearDown() override {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  // Plays the scene that is showing to its end.
  void Watch() {
    game.WaitForScreen(ScreenKbn::Event);
    const StoryEvent event = game.Screen().GetStoryEvent();
    const Scene& scene = FindScene(event.eventKbn, game.Property().saveData.scenarioKbn);
    // The script is read a second time here, apart from the screen, so that its lines can be
    // checked as a whole before they are played.
    const EventScript script = ReadEventFile(game.data, event.script, scene.actors.size());
    watched.push_back(event);
    SCOPED_TRACE(ScriptPath(event.script));
    CheckLines(script, scene);
    CheckSheets(scene);

    const int stageWidth = SceneryWidth(scene.scenery, game.data);
    EXPECT_EQ(game.Stage().GetStageWidth(), stageWidth);
    const int lastViewX = stageWidth - ScreenWidth;
    bool haveActorsMoved = false;
    while (const EventTextData* line = game.Screen().GetCurrentLine()) {
      // Poses are judged only once an action has run; the ones a scene opens with are left alone.
      haveActorsMoved |= !line->isMessageView;
      // The view may go left of 0 only in scenes that start far from the start of their stage, and
      // then no further than their own starting point.
      EXPECT_GE(game.Stage().GetStageX(), scene.isFarFromStart ? scene.startX : 0);
      EXPECT_LE(game.Stage().GetStageX(), lastViewX);
      // Each pass either turns a complete page or lets one frame go by, until the script has no
      // current line.
      if (game.Screen().IsWaitMode()) {
        CheckSpeakerIsInView(*line, event.script, scene);
        if (haveActorsMoved) CheckActorsAreAtRest();
        game.Press(KeyCode::Return);
      } else {
        game.Step();
      }
    }
  }

  void CheckLines(const EventScript& script, const Scene& scene) const {
    EXPECT_TRUE(script.front().isMessageView && script.back().isMessageView);
    std::set<int> walkers;
    for (int number = 0; const EventTextData& line : script) {
      SCOPED_TRACE(testing::Message() << "line " << ++number);
      if (line.isMessageView) {
        CheckText(line.message);
        // Actors freeze while a message shows, so whoever began to walk must have been set back to
        // Normal by an earlier line.
        EXPECT_THAT(walkers, testing::IsEmpty()) << "a walk must end with code 0";
        EXPECT_EQ(line.characterKbn, Cast.contains(line.charaName) ? Cast.at(line.charaName).face : 0);
      } else {
        // The index is within the list, because reading the script with the number of actors has
        // already refused others.
        EXPECT_TRUE(HasMotion(std::data(scene.actors)[line.characterKbn].kind, line.actionKbn));
        using enum EventActionKbn;
        // Takes in WalkUp as well, which relies on the three walks standing side by side in the
        // enumeration.
        if (line.actionKbn >= Walk && line.actionKbn <= WalkDown) walkers.insert(line.characterKbn);
        if (line.actionKbn == Normal) walkers.erase(line.characterKbn);
      }
    }
  }

  void CheckText(const std::u32string& message) const {
    Typewriter typewriter(message);
    typewriter.SkipMessage();
    EXPECT_FALSE(message.empty());
    // The last row takes whatever is left over, so a message that is too long shows up here as
    // more than 17 characters.
    EXPECT_LE(typewriter.GetRows().back().size(), Typewriter::LineStringLengthMax);
    // A blank second row comes from a line break right after a full first row, which has already
    // wrapped by itself.
    EXPECT_FALSE(typewriter.GetRows()[1] == std::u32string(Typewriter::LineStringLengthMax, U'　'));
    for (const std::u32string& row : typewriter.GetRows()) {
      for (const char32_t character : row) {
        EXPECT_NE(character, Typewriter::ChangingLineChar);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, character)) << "no glyph " << static_cast<int>(character);
      }
    }
  }

  // A wrong sheet number shows as an actor who changes sheets from one scene to another.
  void CheckSheets(const Scene& scene) {
    const std::vector<Texture>& sheets = game.Stage().GetEnemyTexture();
    for (const SceneActor& actor : scene.actors) {
      if (actor.imageNo == HeroSheet) continue;
      const Picture& sheet = *sheets.at(actor.imageNo);
      // The first scene with a kind records its sheet, and later scenes are compared with that
      // entry, since try_emplace leaves an existing one as it is.
      EXPECT_EQ(sheetOfKind.try_emplace(&actor.kind, sheet.path).first->second, sheet.path);
      for (const CharacterImageRange& cell : actor.kind.cells) ExpectOnSheet(sheet, cell);
    }
  }

  void CheckSpeakerIsInView(const EventTextData& line, int scriptNo, const Scene& scene) {
    const auto role = Cast.find(line.charaName);
    bool isSpeakerInView = false;
    // Runs in step with the scene's actors, so it has to advance for each of them, whether or not
    // the actor is the speaker.
    auto npc = game.Stage().GetNpcList().begin();
    for (const SceneActor& actor : scene.actors) {
      constexpr float Margin = 30;
      const float viewX = npc->GetX() - game.Stage().GetStageX();
      const bool isSpeaker = role != Cast.end() && std::ranges::count(role->second.actors, &actor.kind) > 0;
      const bool isOnFloor = npc->GetY() >= 380 && npc->GetY() <= ScreenHeight;
      // In view means at least 30 px inside either edge, with y between 380 and the foot of the
      // screen.
      isSpeakerInView |= isSpeaker && viewX >= Margin && viewX <= ScreenWidth - Margin && isOnFloor;
      ++npc;
    }
    // Extras, scenes with no actors and the voices listed above are let off.
    if (role == Cast.end() || scene.actors.size() == 0 || VoicesOff.contains({scriptNo, line.charaName})) return;
    EXPECT_TRUE(isSpeakerInView) << line.charaName;
  }

  // Actors freeze during a message, so none may be in mid-motion. Record 0 is standing still.
  void CheckActorsAreAtRest() {
    for (const Npc& npc : game.Stage().GetNpcList())
      EXPECT_TRUE(npc.IsPatternEnd() || npc.GetCharaPatternImageNo() == 0);
  }

  void Open(StoryEvent event, std::vector<Texture> sheets = {}) {
    game.JumpTo(ScreenKbn::Event, TransitionData::ForEvent(event.script, event.eventKbn, std::move(sheets)));
  }

  // Stands in for a fight that goes on from that area: up to the next scene within the stage, or to its clear.
  void Fight(int stageKbn) {
    int& progress = game.Property().saveData.scenarioKbn;
    const int stageNo = ConvertStageKbn(stageKbn);
    // The progress must already belong to the chapter of this stage, or the next scene would be
    // looked up in the wrong one.
    ASSERT_EQ(stageNo, progress / StepsPerChapter);
    // Tries the later areas in order: from 402 in stage 4 these are 403 to 409. The first with a
    // scene is opened with the stage's sheets; if there is none, the stage counts as cleared and
    // the progress moves to the next chapter.
    for (int area = stageKbn + 1; area < stageNo * 100 + 10; ++area) {
      if (const std::optional<StoryEvent> event = BossEvent(progress, area)) {
        std::vector<Texture> sheets;
        for (const char* path : GetEnemySheets(stageNo, 0).paths) sheets.push_back(game.data.LoadTexture(path));
        return Open(*event, sheets);
      }
    }
    progress = (stageNo + 1) * StepsPerChapter;
    Open(ClearEvent(progress));
  }

  ScenePlayer game;
  TTF_Font* font = nullptr;
  std::vector<StoryEvent> watched;
  std::map<const NpcKind*, std::string> sheetOfKind;
};

TEST_F(Story, LeadsThroughEverySceneOnceToItsEnd) {
  constexpr std::size_t SceneCount = 73;
  // A reference, so that the loop sees each change the scenes and Fight make to the progress.
  const int& progress = game.Property().saveData.scenarioKbn;
  Open(OpeningEvent);
  // The bound on the number of scenes ends the test even if the story should run in a circle.
  while (progress != SaveData::ScenarioKbnClearStory && watched.size() <= SceneCount) {
    Watch();
    // Copied, because opening the next scene replaces the request that NextScreen refers to.
    const ScreenRequest next = game.NextScreen();
    if (next.screenKbn == ScreenKbn::Map) Open(StageStartEvent(progress).value());
    if (next.screenKbn == ScreenKbn::Main) Fight(next.data->StageKbn);
    if (next.screenKbn == ScreenKbn::Endroll) Open({progress, ClosingEventKbn}, next.data->EnemyTextureList);
  }

  EXPECT_EQ(game.CurrentScreenKbn(), ScreenKbn::Title);
  EXPECT_EQ(watched.size(), SceneCount);
  for (int previous = -1; const StoryEvent& event : watched) {
    // Strictly rising numbers also mean that no scene came twice; together with the count, each of
    // the 73 was seen once.
    EXPECT_GT(event.eventKbn, std::exchange(previous, event.eventKbn));
    EXPECT_EQ(FindScene(event.eventKbn, 0).eventKbn, event.eventKbn);
  }
  EXPECT_EQ(sheetOfKind.size(), 34U) << "every actor but the hero in battle has a sheet, and a part";
  EXPECT_THAT(game.device.log, testing::IsEmpty());
}

TEST_F(Story, TheCafeScriptsSuitTheCafeWithAndWithoutKoharu) {
  // The number of actors depends on the progress: three at 101, four from the samples 202 and 799,
  // three again at 806 and four at 905.
  for (const auto& [progress, actorCount] : {std::pair{101, 3U}, {202, 4U}, {799, 4U}, {806, 3U}, {905, 4U}}) {
    for (const StoryEvent event : {GameOverEvent, SaveEvent, ResumeEvent}) {
      // Set before the scene opens, since both the screen and the checks in Watch choose the scene
      // by it.
      game.Property().saveData.scenarioKbn = progress;
      Open(event);
      Watch();
      EXPECT_EQ(game.Stage().GetNpcList().size(), actorCount);
      EXPECT_EQ(game.Property().saveData.scenarioKbn, progress);
      // The save script ends with its panel open and asks for no other screen, so waiting for one
      // here would fail.
      if (event == SaveEvent) {
        EXPECT_TRUE(game.Screen().IsSaving());
      } else {
        EXPECT_EQ(game.NextScreen().screenKbn, ScreenKbn::Map);
      }
    }
  }
}

}  // namespace
}  // namespace dolgaran

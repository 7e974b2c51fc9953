/*
 * Plays the whole story from a new game back to the title and checks that nothing on the way was
 * left out. StoryPlayer looks at the current screen, lets one handler deal with it and waits for
 * the next screen to take input. It remembers the last scene, to check the order, and which half
 * of a town visit comes next. PlayStory then compares the areas and scenes met with their full
 * counts.
 */
#include <fmt/core.h>

#include <string>

#include "autoplay/commands.h"
#include "autoplay/errands.h"
#include "autoplay/fight_area.h"
#include "events/screen_event.h"

namespace dolgaran::autoplay {
namespace {

constexpr int AreaCount = 36;
constexpr int SceneCount = 73;
constexpr int DefeatLimit = 60;
constexpr int StaffRollPatience = 60 * 60;

// Plays whatever screen the story leads to, until that is the title.
class StoryPlayer {
 public:
  explicit StoryPlayer(Playthrough& playthrough) : game(playthrough) {}

  void PlayToTheEnd() {
    while (game.CurrentScreenKbn() != ScreenKbn::Title) {
      switch (game.CurrentScreenKbn()) {
        case ScreenKbn::Event: WatchScene(); break;
        case ScreenKbn::Map: VisitTown(); break;
        case ScreenKbn::Main: Fight(); break;
        case ScreenKbn::Endroll: game.WaitForScreen(ScreenKbn::Event, StaffRollPatience); break;
        default: game.Fail("the story has left its road");
      }
      game.WaitUntil([this] { return game.TakesInput(); }, "the next screen");
    }
  }

 private:
  void WatchScene() {
    const ScreenEvent& screen = game.CurrentScreen<ScreenEvent>();
    const StoryEvent event = screen.GetStoryEvent();
    game.WaitUntil([&] { return screen.IsWaitMode(); }, "the scene's first message");
    if (event == GameOverEvent) {
      if (game.Count("defeats") > DefeatLimit) game.Fail("the hero loses again and again");
    } else if (event != SaveEvent) {
      MeetScene(event);
    }

    // The reading ends when the screen is being left or a save is asked for. TakesInput stands
    // first, so that the screen is not consulted once the change has begun.
    game.ReadUntil([&] { return !game.TakesInput() || screen.IsSaving(); });
    if (!game.TakesInput()) return;
    // The chapter picks the file and wraps round after the last one: with three files, chapter 4
    // would go to index 1.
    SaveGame(game, game.Save().scenarioKbn / StepsPerChapter % GameProperty::SaveDataFile.size());
    game.ReadUntil(ScreenKbn::Map);
  }

  // Scripts and scenes are both numbered in the order of the road, so with none missing this pins the whole order.
  void MeetScene(StoryEvent event) {
    const bool hasOwnScene = FindScene(event.eventKbn, game.Save().scenarioKbn).eventKbn == event.eventKbn;
    // A gap passes here, scene 6 after scene 4 for instance, and only shows in the count of scenes
    // at the end.
    if (!hasOwnScene || event.script <= lastScene.script || event.eventKbn <= lastScene.eventKbn) {
      game.Fail(fmt::format("script {} plays in scene {}, after script {} in scene {}", event.script, event.eventKbn,
                            lastScene.script, lastScene.eventKbn));
    }
    lastScene = event;
    game.Meet("scenes", std::to_string(event.eventKbn));
  }

  // Every return to town takes two turns: the shops and the cafe, then the way out.
  void VisitTown() {
    // The exchange hands back the old value and flips it: the first visit gets false and goes
    // shopping, the second gets true and sets out, the third starts over.
    if (std::exchange(isPrepared, !isPrepared)) return game.SetOut(static_cast<int>(StyleKbn::Shin));
    GoShopping(game);
    WearBestGear(game);
    game.TapText("喫茶店");
  }

  void Fight() {
    FightArea(game, [this](ScreenMain& screen, KeySet&) { TendWounds(game, screen); });
  }

  Playthrough& game;
  StoryEvent lastScene{-1, -1};
  bool isPrepared = false;
};

}  // namespace

void PlayStory(Playthrough& game, Arguments& arguments) {
  arguments.ExpectEnd();
  game.OpenTitleMenu();
  game.TapText("ゲーム　スタート");
  game.WaitForScreen(ScreenKbn::Event);

  StoryPlayer(game).PlayToTheEnd();
  game.ExpectMet("areas", AreaCount);
  game.ExpectMet("scenes", SceneCount);
  game.Report("level", game.Save().level);

  game.WaitForText("STORY SHIKATO MODE");
  game.Shoot("story-finished");
  game.OpenTitleMenu();
  game.WaitForText("Story Shikato Mode");
}

}  // namespace dolgaran::autoplay

/*
 * Plays the game with random input for at least a given number of frames. Each outing brings the
 * game to rest for the growth check, fills in random records, jumps to some screen and lets
 * MonkeyHands step the game frame by frame, while this code counts what happens; PlayOn then has
 * to finish the screen that the outing ended on. The hands and the choice of records share one
 * random source, so an extra draw anywhere changes the rest of the run.
 */
#include <array>
#include <limits>
#include <utility>

#include "autoplay/commands.h"
#include "autoplay/monkey/any_record.h"
#include "autoplay/monkey/growth_watch.h"
#include "autoplay/monkey/play_on.h"
#include "events/screen_event.h"
#include "stagedata/area_widths.h"
#include "support/mutation.h"

namespace dolgaran::autoplay {
namespace {

constexpr int FramesToMeetEveryScreen = 100'000;

// A run is a row of outings. Each starts somewhere in the game with new records, goes wherever random input takes it,
// and ends by showing that the game can still go on from there.
class Monkey {
 public:
  explicit Monkey(Playthrough& playthrough) : game(playthrough) {
    game.settings.siteUrl = game.settings.androidStoreUrl = "https://site.test/";
    game.settings.rankingUrl = "https://ranking.test/";
  }

  void MakeOuting() {
    game.Count("outings");
    // A game that has quit must be started again, or the loop below would end before its first
    // frame. Otherwise one outing in eight restarts.
    if (game.device.hasQuit || OneIn(8, dice)) RestartOnNewFiles();
    // Has to come before StartAnywhere, since it resets the options and moves to another screen,
    // which would undo the random start.
    growthWatch.CheckAtRest();

    int frames = StartAnywhere();
    const ScreenKbn start = game.CurrentScreenKbn();
    while (frames > 0 && !game.device.hasQuit) {
      // All roads lead to the title, so time spent elsewhere than planned runs out faster.
      frames -= game.CurrentScreenKbn() == start ? 1 : 3;
      if (OneIn(FramesPerUpset, dice)) UpsetMachine();
      hands.Play();
      // Random input need not get anywhere, so each of its frames counts as progress. Stalls are
      // left for PlayOn and the waits to find.
      game.NoteProgress();
      growthWatch.Watch();
      KeepBooks();
    }
    PlayOn(game, hands);
    hands.LetGo();
    game.WaitUntil([this] { return !game.ShowsPicture("Image/advert/interlude"); }, "the advert to end");
  }

 private:
  static constexpr int FramesPerUpset = 200;

  void RestartOnNewFiles() {
    // One file in four is damaged before it is written. The files must be in place before the game
    // starts.
    const auto put = [this](std::string_view file, const std::string& bytes) {
      game.files.Put(file, OneIn(4, dice) ? Mutate(bytes, dice) : bytes);
    };
    put(GameProperty::OptionDataFile, AnyOptions(dice).GetBytes());
    for (const std::string_view slot : GameProperty::SaveDataFile) put(slot, AnySave(dice).GetBytes());
    game.Start();
  }

  // What is drawn here stays in force until the next upset, which may well be in a later outing.
  void UpsetMachine() {
    game.files.failWrites = OneIn(4, dice);
    game.http.reply = AnyRankingReply(dice);
    // A level from 0 to 100, or in one case of four none at all.
    game.device.batteryLevel = OneIn(4, dice) ? std::nullopt : std::optional(dice.Random(0, 101));
    if (!game.audio.musicLoops) game.audio.music.clear();
  }

  // Gives the frames that are worth spending there.
  int StartAnywhere() {
    game.Property().optionData = AnyOptions(dice);
    game.Property().image.ChangeMyCharacter(0);
    game.Save() = AnySave(dice);
    // Of the draws 0 to 5, one leads to a scene, one to the map, two to a menu and two to a fight.
    switch (dice.Random(0, 6)) {
      case 0: StartInScene(); return dice.Random(1, 1000);
      case 1: game.JumpTo(ScreenKbn::Map); return dice.Random(1, 2000);
      case 2:
      case 3: StartInMenu(); return dice.Random(1, 1000);
      default: StartInFight(); return dice.Random(1, 4000);
    }
  }

  // In turn, so that a short run also meets them all.
  void StartInMenu() {
    constexpr int First = static_cast<int>(ScreenKbn::Title);
    constexpr int Count = static_cast<int>(ScreenKbn::Highscore) - First + 1;
    const auto screenKbn = static_cast<ScreenKbn>(First + menuStarts++ % Count);
    // An event screen needs a script to play, which the score data below would not give it.
    if (screenKbn == ScreenKbn::Event) return StartInScene();
    game.JumpTo(screenKbn, TransitionData::ForScore(dice.Random(0, HeroCount), game.Save().styleKbn));
  }

  void StartInScene() {
    const StoryEvent event = AnyOf(storyEvents, dice);
    game.JumpTo(ScreenKbn::Event, TransitionData::ForEvent(event.script, event.eventKbn));
  }

  void StartInFight() {
    const int area = AnyOf(AreaWidthList, dice).stageKbn;
    // ConvertStageKbn counts stages from 1, the table below from 0.
    const int stageIndex = ConvertStageKbn(area) - 1;
    const bool isStory = OneIn(2, dice);
    const int hero = isStory ? 0 : dice.Random(0, HeroCount);
    game.Property().image.ChangeMyCharacter(hero);
    // An even match lasts longest.
    SaveData& save = game.Save();
    // The divisor is 1 or 2, so a table entry of 100 gives an offence of 100 or 50. One fight in
    // four keeps the random offence of the record.
    if (!OneIn(4, dice)) save.offence = ShikatoOffence[stageIndex] / dice.Random(1, 3);
    if (!isStory) save.scenarioKbn = (stageIndex + (OneIn(2, dice) ? 0 : StageCount + 1)) * StepsPerChapter;

    // The power is drawn from 1 to the record's maxPower and the energy from 0 to EnergyMax, both
    // ends included. Outside the story the mode is at least 1, as 0 is the story's.
    game.JumpTo(ScreenKbn::Main, {{.Mode = isStory ? 0 : dice.Random(1, static_cast<int>(GameModeKbn::Hell) + 1),
                                   .StageKbn = area,
                                   .CharacterKbn = hero,
                                   .LifeCount = isStory ? save.level : dice.Random(0, 6),
                                   .Power = dice.Random(1, save.maxPower + 1),
                                   .Energy = dice.Random(0, EnergyMax + 1)}});
  }

  // The result line tells how much of the game the run has really played.
  void KeepBooks() {
    // Money that falls from 500 to 300 has been spent. The old amount is replaced before the early
    // return, so that a drop during a fade, such as one from a new record, is not taken for a
    // purchase afterwards.
    const bool hasSpent = std::exchange(money, game.Save().money) > money;
    if (!game.TakesInput()) return;
    switch (game.CurrentScreenKbn()) {
      case ScreenKbn::Main: return KeepBooks(game.CurrentScreen<ScreenMain>());
      case ScreenKbn::Map: return CountStart("purchases", hasSpent);
      case ScreenKbn::Event:
        game.Meet("scenes", std::to_string(game.CurrentScreen<ScreenEvent>().GetStoryEvent().script));
        return;
      default: return;
    }
  }

  void KeepBooks(const ScreenMain& screen) {
    const MyCharacter& hero = screen.GetCharacterManager().GetFight().myChara;
    game.Meet("areas", std::to_string(screen.GetStageKbn()));
    if (!screen.IsMenuOpen() && !screen.IsDialogView()) game.Count("fight-frames");
    CountStart("pauses", screen.IsMenuOpen());
    CountStart("grabs", hero.GetActionKbn() == HeroActionKbn::Catch);
    CountStart("specials", hero.IsHitSkillAttack());
  }

  void CountStart(const std::string& what, bool isGoingOn) {
    // Counts beginnings, not frames: off, on, on, off, on makes two. The exchange must stay on the
    // left of the &&, or the flag would not be cleared when the thing ends.
    if (!std::exchange(wasGoingOn[what], isGoingOn) && isGoingOn) game.Count(what);
  }

  Playthrough& game;
  // The game is seeded with the plain number, so its complement gives the monkey a stream of its
  // own. The members below are built from game and dice and must stay declared after them.
  RandomSource dice{~static_cast<std::uint64_t>(game.Seed())};
  MonkeyHands hands{game, dice};
  GrowthWatch growthWatch{game};
  const std::vector<StoryEvent> storyEvents = ListStoryEvents(game.data);
  std::map<std::string, bool> wasGoingOn;
  int money = 0;
  int menuStarts = 0;
};

}  // namespace

void PlayMonkey(Playthrough& game, Arguments& arguments) {
  // The last outing is played to its end and so runs past the limit. Half the range of int leaves
  // room for that in the frame counter.
  const std::optional<int> frames = arguments.TakeOption("--frames", 1, std::numeric_limits<int>::max() / 2);
  if (!frames) throw UsageError("--frames is missing");
  arguments.ExpectEnd();

  Monkey monkey(game);
  while (game.Frame() < *frames) monkey.MakeOuting();
  // A shorter run may miss a screen by mere chance, so it is not held to this.
  if (*frames >= FramesToMeetEveryScreen) game.ExpectMet("screens", ScreenKindCount);
}

}  // namespace dolgaran::autoplay

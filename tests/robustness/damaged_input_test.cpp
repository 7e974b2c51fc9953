// Feeds damaged input to each reader, and plays on from a sample of what it accepts. Best run under the sanitizers.
// For a longer or another run: DOLGARAN_MUTATIONS=1000000 DOLGARAN_SEED=2 build/sanitize/test-robustness

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "autoplay/fight_area.h"
#include "autoplay/monkey/any_record.h"
#include "autoplay/monkey/play_on.h"
#include "events/screen_event.h"
#include "frame/text_fields.h"
#include "screens/ranking/ranking_protocol.h"
#include "support/mutation.h"
#include "support/own_scripts.h"
#include "support/strange_files.h"

namespace dolgaran::autoplay {
namespace {

// An unset variable gives the fallback. A value that does not begin with a number, or does not fit
// an int, makes std::stoi throw.
int Setting(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : fallback;
}

// Each test hands Feed a maker of sound input, a reader that judges the damaged bytes, and a way
// to play on with them. One game serves all the inputs of a test, so what one play leaves behind
// is there for the next, and each play has to set up the files, record or screen that it depends
// on.
class DamagedInput : public testing::Test {
 protected:
  using Bytes = const std::string&;

  // `read` tells whether the reader accepted the bytes. Playing takes far longer, and gets one input in so many.
  void Feed(const std::function<std::string()>& makeSound, const std::function<bool(Bytes)>& read,
            const std::function<void(Bytes)>& play, int inputsPerPlay) {
    const int inputs = Setting("DOLGARAN_MUTATIONS", 10'000);
    int plays = 0;
    // Stops at the first failure, so the message names the input that caused it and later ones
    // cannot bury it.
    for (int no = 0; no < inputs && !HasFailure(); ++no) {
      const std::string bytes = Mutate(makeSound(), dice);
      // Every input is read, but plays are rationed by the running number. With 10,000 inputs and
      // 2000 per play, the first accepted input is played, the next one from number 2000 on, and
      // so on up to five plays. Refusals only put a play off, as a later accepted input catches
      // up. The check after the loop asks for at least half, here three.
      EXPECT_NO_THROW(if (read(bytes) && plays <= no / inputsPerPlay) {
        ++plays;
        play(bytes);
      });
      if (HasFailure()) FAIL() << "input " << no << ": " << testing::PrintToString(bytes);
    }
    EXPECT_GE(2 * plays, inputs / inputsPerPlay) << "too little gets past the reader";
  }

  // Random input, after which the game must still be able to go on.
  void FoolAbout(int frames) {
    for (; frames > 0; --frames) hands.Play();
    PlayOn(game, hands);
    // Random input may have quit the game, and the same game has to go on with the next input.
    game.device.hasQuit = false;
  }

  void ReadScenes() {
    while (game.CurrentScreenKbn() == ScreenKbn::Event || game.CurrentScreenKbn() == ScreenKbn::Endroll) {
      PlayOn(game, hands);
    }
  }

  void VisitShops() {
    for (const char* shop : {"ドラッグストア", "ジャンク屋"}) {
      game.Choose(shop);
      // Works for any purse and any stock, since the offer to buy and the refusals are all closed
      // by OK.
      game.Choose(BuyButton(0));
      while (game.ShowsText("OK")) game.Choose("OK");
      game.Choose("戻る");
    }
  }

  void PageThroughMenu() {
    game.ChooseInTurn({"Menu", "アイテムを使用する", "Topへ戻る", "装備を変更する", "Topへ戻る", "戻る"});
  }

  // With help, or most records would never see the clear.
  void ClearStage() {
    ReadScenes();
    const ScreenMain& first = game.CurrentScreen<ScreenMain>();
    game.WaitUntil([&] { return first.GetStringsManager().IsPossibleInputKey(); }, "the stage's banner to go");
    PageThroughMenu();
    while (game.CurrentScreenKbn() == ScreenKbn::Main) {
      // Each area gets a fresh FightHelp, which the lambda owns and may change from call to call.
      // The hero is healed by the full maximum before the help acts, so a record with little power
      // can get through too.
      FightArea(game, [help = FightHelp()](ScreenMain& screen, KeySet& keys) mutable {
        MyCharacter& hero = screen.GetCharacterManager().GetFight().myChara;
        hero.RecoveryPower(hero.GetMaxPower());
        help(screen, keys);
      });
      ReadScenes();
    }
  }

  // The order of these three matters: dice takes its seed from game, and hands needs both.
  // Inverting the bits gives the dice a seed other than the game's, yet one setting repeats the
  // whole run.
  Playthrough game{Setting("DOLGARAN_SEED", 1), ""};
  RandomSource dice{~static_cast<std::uint64_t>(game.Seed())};
  MonkeyHands hands{game, dice};
};

TEST_F(DamagedInput, ASlotIsTakenWholeOrNotAtAllAndAnyThatIsTakenCanBePlayed) {
  const auto read = [](Bytes bytes) {
    SaveData save;
    const bool isAccepted = save.SetBytes(bytes);
    // An accepted slot must give back the very bytes it was read from, though more may follow them
    // in the input. A refused one must leave the record at its defaults, with nothing half filled
    // in.
    EXPECT_TRUE(isAccepted ? bytes.starts_with(save.GetBytes()) : save == SaveData{});
    // A record with scenarioKbn 0 may be accepted, but is not played, because play expects the
    // loaded game to lead to the map.
    return isAccepted && save.scenarioKbn != 0;
  };
  const auto play = [this](Bytes bytes) {
    game.files.Put(GameProperty::SaveDataFile[0], bytes);
    game.files.Put(GameProperty::OptionDataFile, "");
    game.OpenTitleMenu();
    game.ChooseInTurn({"ゲーム　ロード", "データ１", "OK"});
    game.ReadUntil(ScreenKbn::Map);
    VisitShops();
    PageThroughMenu();
    game.SetOut(dice.Random(0, StyleCount));
    ClearStage();
  };
  Feed([this] { return AnySave(dice).GetBytes(); }, read, play, 2000);
}

TEST_F(DamagedInput, OptionsAlwaysComeOutFitToBeStoredAndUsed) {
  const auto read = [](Bytes bytes) {
    OptionData options;
    OptionData reloaded;
    options.SetBytes(bytes);
    reloaded.SetBytes(options.GetBytes());
    EXPECT_TRUE(reloaded == options);
    // Options are never refused, so the rule is another: whatever is made of the bytes must come
    // back equal after being stored and read once more. All inputs count as accepted, which makes
    // 20 plays in a run of 10,000.
    return true;
  };
  const auto play = [this](Bytes bytes) {
    game.files.Put(GameProperty::OptionDataFile, bytes);
    game.Start();
    using enum ScreenKbn;
    const ScreenKbn screenKbn = AnyOf(std::array{Option, KeyConfig, NameInput, StoryShikato, Highscore, Main}, dice);
    game.StartAt(screenKbn, TransitionData{});
    FoolAbout(200);
  };
  Feed([this] { return AnyOptions(dice).GetBytes(); }, read, play, 500);
}

TEST_F(DamagedInput, AScriptIsRefusedOrPlaysAndLeadsSomewhere) {
  // Holds the sound texts, loaded before play first overwrites a script, so excerpts are not cut
  // from damaged ones.
  std::vector<std::pair<StoryEvent, std::string>> scripts;
  for (const StoryEvent event : ListStoryEvents(game.data)) {
    scripts.emplace_back(event, *game.data.LoadText(ScriptPath(event.script)));
  }
  const OwnScripts ownScripts(game.data);

  // A few lines from anywhere in a script, and its last, which says what follows.
  StoryEvent event;
  // Also sets event, by which read and play find the scene. That holds because Feed calls the
  // three in turn for each input.
  const auto makeExcerpt = [&] {
    const auto& script = AnyOf(scripts, dice);
    event = script.first;
    const std::vector<std::string_view> lines = Split(Trim(script.second), '\n');
    std::string excerpt;
    for (int count = dice.Random(0, 4); count > 0; --count) excerpt.append(AnyOf(lines, dice)) += '\n';
    return excerpt.append(lines.back());
  };
  // A ScriptError is a proper refusal, and so is a script without content. Any other exception
  // passes through and fails the test in Feed.
  const auto read = [&](Bytes text) {
    try {
      return !ParseScript(text, "script", FindScene(event.eventKbn, event.script).actors.size()).empty();
    } catch (const ScriptError&) {
      return false;
    }
  };
  const auto play = [&](Bytes text) {
    ownScripts.Write(event.script, text);
    game.Save() = {.scenarioKbn = event.script};
    game.StartAt(ScreenKbn::Event, TransitionData::ForEvent(event.script, event.eventKbn));
    // A script may rightly wait for years.
    for (int taps = 0; taps < 100 && game.TakesInput(); ++taps) game.Press(KeyCode::Return);
    game.WaitUntil([this] { return game.TakesInput(); }, "the next screen");
    // After 100 taps the script may still be running, which is enough. Only one that has led to
    // another screen is played on from there.
    if (game.CurrentScreenKbn() != ScreenKbn::Event) PlayOn(game, hands);
  };
  Feed(makeExcerpt, read, play, 100);
}

TEST_F(DamagedInput, ARankingReplyIsAnErrorOrABoardThatCanBeShown) {
  game.settings.rankingUrl = "https://ranking.test/";
  const auto read = [](Bytes body) {
    return std::holds_alternative<RankingProtocol::Board>(RankingProtocol::ReadReply({HttpOutcome::Ok, body}));
  };
  const auto play = [this](Bytes body) {
    game.http.reply = {HttpOutcome::Ok, body};
    game.StartAt(ScreenKbn::NetRanking, TransitionData{});
    game.WaitForText("位です");
    // At 50 plays in a run of 10,000, this draws about five boards.
    if (OneIn(10, dice)) game.Render();
    FoolAbout(60);
  };
  Feed([this] { return AnyRankingBody(dice); }, read, play, 200);
}

// In place of the options, two slots and the opening's script; the first slot holds a game, so the load panel shows.
TEST_F(DamagedInput, WhatIsNoFileOfTheGamesReadsAsDamagedAndIsLeftAsItWas) {
  const OwnScripts ownScripts(game.data);
  const auto saved = [this](std::string_view name) { return (game.files.Folder() + '/').append(name); };
  const std::string files[] = {saved(GameProperty::OptionDataFile), saved(GameProperty::SaveDataFile[1]),
                               saved(GameProperty::SaveDataFile[2]), ownScripts.File(0)};
  game.PutSlot(0, {.scenarioKbn = 301, .level = 12});
  for (const StrangeFile kind : StrangeFiles) {
    SCOPED_TRACE(NameOf(kind));
    std::vector<std::string> fingerprints;
    // The fingerprints are taken before the game sees the files and compared once it is back at
    // the title, so a game that repaired, replaced or removed one of them would be found out.
    for (const std::string& file : files) {
      MakeStrangeFile(kind, file);
      fingerprints.push_back(Fingerprint(file));
    }
    // The log is expected to hold exactly one line for each kind, so what earlier kinds left must
    // go first.
    game.device.log.clear();

    game.OpenTitleMenu();
    game.Choose("ゲーム　ロード");
    // The sound slot must still load beside the damaged ones: scenarioKbn 301 shows as stage 3.
    EXPECT_TRUE(game.ShowsText("LV 12  STAGE 3"));
    EXPECT_EQ(std::ranges::count(game.VisibleTexts(), "データが存在しません"), 2);
    // An empty slot starts a new game, and a script that cannot be read leads back to the title.
    game.ChooseInTurn({"データ２", "OK"});
    game.WaitUntil([this] { return game.CurrentScreenKbn() == ScreenKbn::Event; }, "the opening");
    game.WaitForScreen(ScreenKbn::Title);
    EXPECT_THAT(game.device.log, testing::ElementsAre(testing::HasSubstr("Data/Event/0/0: ")));
    EXPECT_EQ(game.Property().optionData, OptionData{});

    for (std::size_t no = 0; no < std::size(files); ++no) EXPECT_EQ(Fingerprint(files[no]), fingerprints[no]);
  }
}

}  // namespace
}  // namespace dolgaran::autoplay

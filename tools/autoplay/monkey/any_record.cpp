/*
 * Draws random save records, option records and ranking replies, mostly within the limits that the
 * record types themselves declare, and lists the scenes that can be played. Every choice comes
 * from the caller's dice, so the same seed gives the same records as long as the draws keep their
 * number and order. The small helpers at the top decide how often the ends of a range and small
 * amounts turn up.
 */
#include "autoplay/monkey/any_record.h"

#include <fmt/core.h>

#include <array>

#include "events/script_reader.h"
#include "frame/saves/digit_file.h"
#include "screens/ranking/ranking_protocol.h"
#include "support/mutation.h"

namespace dolgaran::autoplay {
namespace {

constexpr int LastProgress = (StageCount + 2) * StepsPerChapter - 1;
constexpr std::array Names{"", " ", "冥", "Player One", "あいうえおかきくけこさしすせそ", "ﾄﾞﾙｶﾞﾗﾝ😀", "{} %s&="};

// Both ends included.
int Within(int min, int max, RandomSource& dice) {
  // A quarter of the draws go to the two ends. From 0 to 9, each end comes up with a chance of 1/8
  // + 3/40 = 1/5, and every other number with 3/40. Random leaves out its upper bound, hence the
  // max + 1.
  if (OneIn(4, dice)) return OneIn(2, dice) ? min : max;
  return dice.Random(min, max + 1);
}

template <typename Kbn>
Kbn UpTo(Kbn last, RandomSource& dice) {
  // Any whole number from 0 to last can come out, so an enum passed here should have no gaps.
  return static_cast<Kbn>(Within(0, static_cast<int>(last), dice));
}

// Small numbers are as likely as large ones.
int AnyAmount(int max, RandomSource& dice) { return OneIn(2, dice) ? UpTo(max, dice) : max >> dice.Random(0, 28); }

int AnyProgress(RandomSource& dice) {
  // The draw is 0 to 3, so each case has a quarter: the start of a stage, a boss scene, the step
  // after a boss scene, or any step at all.
  switch (dice.Random(0, 4)) {
    case 0: return AnyOf(StageStartEventList, dice).script;
    case 1: return AnyOf(BossEventList, dice).event.script;
    case 2: return AnyOf(BossEventList, dice).event.script + 1;
    default: return UpTo(LastProgress, dice);
  }
}

}  // namespace

SaveData AnySave(RandomSource& dice) {
  // Braced initializers are evaluated from left to right, so the order of the fields is also the
  // order of the draws. Moving a field changes the records that a seed gives.
  SaveData save{.scenarioKbn = AnyProgress(dice),
                .level = Within(1, LargestNumber(1), dice),
                .maxPower = Within(1, SaveData::MaxPowerLimit, dice),
                .energyRecovery = UpTo(SaveData::EnergyRecoveryLimit, dice),
                .offence = UpTo(SaveData::OffenceLimit, dice),
                .defence = UpTo(SaveData::DefenceLimit, dice),
                .experience = AnyAmount(LargestNumber(4), dice),
                .money = AnyAmount(SaveData::MoneyLimit, dice),
                .offenceEquipment = Within(SaveData::FirstFist, SaveData::FirstBody - 1, dice),
                .defenceEquipment = Within(SaveData::FirstBody, SaveData::FirstBelt - 1, dice),
                .beltEquipment = Within(SaveData::FirstBelt, SaveData::EquipmentKindCount - 1, dice),
                .itemSetKbn = UpTo(SaveData::ItemKindCount - 1, dice),
                .styleKbn = UpTo(StyleCount - 1, dice)};
  for (int& stock : save.item) stock = UpTo(SaveData::ItemStockLimit, dice);
  for (bool& isOwned : save.equipmentGet) isOwned = OneIn(2, dice);
  return save;
}

OptionData AnyOptions(RandomSource& dice) {
  OptionData options{.gameProgressKbn = UpTo(GameProgressKbn::ClearCrazy, dice),
                     .timeView = UpTo(ViewSwitch::Off, dice),
                     .batteryView = UpTo(ViewSwitch::Off, dice),
                     .registNetRankingKbn = UpTo(RegistNetRankingKbn::Registered, dice),
                     .name = AnyOf(Names, dice)};
  if (OneIn(2, dice)) options.id = RankingProtocol::GetId({.year = 2024}, dice);
  for (int& score : options.highscore) score = AnyAmount(LargestNumber(4), dice);
  for (int& count : options.playCount) count = AnyAmount(OptionData::PlayCountMax, dice);
  for (int* volume : {&options.volumeLevel, &options.volumeBGM, &options.volumeSE}) {
    *volume = UpTo<int>(Constants::VolumeLevel.size() - 1, dice);
  }
  // Three records in four keep the default keys. The others may well have one key bound to several
  // buttons.
  if (OneIn(4, dice)) {
    for (VirtualButtonKbn& button : options.keys.virtualButton) button = UpTo(VirtualButtonKbn::Invalid, dice);
    for (int& button : options.keys.gamepadButton) button = UpTo(JoystickButtonCount - 1, dice);
    for (int& key : options.keys.keyboard) key = UpTo(KeyboardKbnSpace, dice);
  }
  return options;
}

std::string AnyRankingBody(RandomSource& dice) {
  // Gives ERROR01 to ERROR05, as Random leaves out the 6.
  if (OneIn(5, dice)) return fmt::format("ERROR0{}", dice.Random(1, 6));
  std::string body = std::to_string(AnyAmount(999'999, dice));
  // The rows are numbered downwards and end at 1. There may be none, or one more than
  // RankingCount.
  for (int rows = UpTo<int>(RankingProtocol::RankingCount + 1, dice); rows > 0; --rows) {
    // Drawn ahead of the format call, because the order in which a call's arguments are evaluated
    // is not fixed, and two draws in it could swap places.
    const char* name = AnyOf(Names, dice);
    body += fmt::format("\r{:020},{},{}", rows, name, AnyAmount(LargestNumber(4), dice));
  }
  return body;
}

std::optional<HttpReply> AnyRankingReply(RandomSource& dice) {
  if (OneIn(5, dice)) return std::nullopt;
  HttpReply reply{OneIn(4, dice) ? UpTo(HttpOutcome::TooLarge, dice) : HttpOutcome::Ok, AnyRankingBody(dice)};
  if (OneIn(2, dice)) reply.body = Mutate(reply.body, dice);
  return reply;
}

std::vector<StoryEvent> ListStoryEvents(Resources& resources) {
  constexpr int SceneOfScript = 10001;
  std::vector<StoryEvent> events{OpeningEvent, GameOverEvent, SaveEvent, ResumeEvent};
  for (int script = 0; script <= LastProgress; ++script) {
    // Keeps the four events above from being listed again with a scene number worked out from
    // their script. Script 12, if not among them, gets scene 10001 + 12 = 10013.
    const bool isListed = std::ranges::count(events, script, &StoryEvent::script) > 0;
    if (!isListed && resources.LoadText(ScriptPath(script))) events.push_back({script, SceneOfScript + script});
  }
  return events;
}

}  // namespace dolgaran::autoplay

/*
 * Walks through the game's screens, panels and notices, records them as sights, and ends by
 * comparing the kinds of screen met with their full count. Tours such as TourHelp start at the
 * closed title and go back to it through OpenFromTitle and ReturnToTitle, while LoadGame puts a
 * save in a slot and opens it from the menu. The order matters: TourStory and TourUnlocks bring up
 * the notices for the mode and the difficulty that TourStoryFreeMode plays, and TourExit comes
 * last because it quits. Failing writes and the ranking's replies are set by hand on the game's
 * files and http.
 */
#include <fmt/core.h>

#include <array>
#include <string>

#include "autoplay/commands.h"
#include "autoplay/errands.h"
#include "autoplay/fight_area.h"

namespace dolgaran::autoplay {
namespace {

constexpr int HelpPageCount = 19;

// What a long game would have earned comes from the player's files; from there on all is input.
constexpr int VeteranSlot = 1;
SaveData Veteran() {
  SaveData save{.scenarioKbn = 906, .level = 48, .maxPower = 600, .offence = 250, .defence = 250, .money = 123'456};
  // TourShops depends on this: a full stock makes the drug store refuse, and the two pieces of
  // gear taken out again leave the junk shop something to sell.
  save.item.fill(SaveData::ItemStockLimit);
  save.equipmentGet.fill(true);
  save.equipmentGet[Index(EquipmentKbn::Offence07)] = save.equipmentGet[Index(EquipmentKbn::Offence09)] = false;
  return save;
}

// Something has opened, known by a text of its own.
void See(Playthrough& game, const std::string& name, std::string_view text) {
  game.WaitForText(text);
  game.Meet("sights", name);
}

// The same, and the button that closes it.
void SeeAndClose(Playthrough& game, const std::string& name, std::string_view text, std::string_view button) {
  // The text must belong to the panel alone. If the screen beneath showed it too, the check after
  // closing would fail.
  See(game, name, text);
  game.Choose(button);
  if (game.ShowsText(text)) game.Fail(name + " stays open");
}

void OpenFromTitle(Playthrough& game, std::string_view entry, ScreenKbn screenKbn) {
  game.ChooseInTurn({"please touch screen", entry});
  game.WaitForScreen(screenKbn);
}

void ReturnToTitle(Playthrough& game, std::string_view button = "タイトルへ戻る") {
  game.TapText(button);
  game.WaitForScreen(ScreenKbn::Title);
}

// The map, the scenes and the fights each ask before they are left.
void AskToLeave(Playthrough& game, const std::string& name) {
  game.Choose("Title");
  // The button's own label tells that the question is open. Cancelling it lets the tour go on from
  // the same screen.
  SeeAndClose(game, name, "CANCEL", "CANCEL");
}

void LoadGame(Playthrough& game, const SaveData& save) {
  game.PutSlot(VeteranSlot, save);
  game.OpenTitleMenu();
  game.Choose("ゲーム　ロード");
  game.Meet("sights", "load-panel");
  // Slots count from 0 and their labels from 1, so VeteranSlot is the second entry.
  game.Choose("データ２");
  See(game, "load-question", "ロードします");
  game.TapText("OK");
  game.WaitForScreen(ScreenKbn::Event);
}

void TourSettings(Playthrough& game) {
  OpenFromTitle(game, "Option", ScreenKbn::Option);
  // The failure is kept on until its notice on the title has been closed, then taken back, or
  // later saves would fail as well.
  game.files.failWrites = true;
  game.Choose(Point{400, 150});
  ReturnToTitle(game);
  game.Step(MenuPlayer::SettleFrames);
  SeeAndClose(game, "options-not-saved", "保存できませんでした", "OK");
  game.files.failWrites = false;

  OpenFromTitle(game, "KeyConfig", ScreenKbn::KeyConfig);
  ReturnToTitle(game);

  OpenFromTitle(game, "Name", ScreenKbn::NameInput);
  const auto enterName = [&game](std::string_view name) {
    game.Choose(Point{400, 190});
    // Twice the limit, so that even a name that is too long is wiped before the next is typed.
    for (int count = 0; count < 2 * OptionData::NameMaxLength; ++count) game.input.Backspace();
    game.Type(name);
    // The size is in bytes: in UTF-8 the three names have 3, 48 and 9, which gives each a sight of
    // its own.
    SeeAndClose(game, fmt::format("name-field-{}", name.size()), "CANCEL", "OK");
  };
  enterName("a@b");
  See(game, "name-forbidden", "禁則文字が入力されています");
  enterName("寿限無寿限無五劫の擦り切れ海砂利");
  See(game, "name-too-long", "文字以内で入力してください");
  enterName("天太郎");
  See(game, "name-entered", "ニックネームを戻す");
  ReturnToTitle(game);
}

void TourShops(Playthrough& game) {
  game.Choose("ドラッグストア");
  See(game, "drug-store", "絆創膏");
  game.Choose(BuyButton(0));
  SeeAndClose(game, "shop-no-room", "購入できません", "OK");
  // One press for each item on sale brings the end of the list into view.
  game.Choose(KeyCode::DownArrow, ConsumableCount);
  SeeAndClose(game, "drug-store-end", "防御力最大値アップ", "戻る");

  game.Choose("ジャンク屋");
  See(game, "junk-shop", "鉄製グローブ");
  game.Choose(BuyButton(0));
  SeeAndClose(game, "shop-question", "を購入します。", "OK");
  game.Choose(BuyButton(2));
  SeeAndClose(game, "shop-no-money", "お金が足りません", "OK");
  game.Choose("戻る");
}

void TourAdvert(Playthrough& game) {
  const auto watch = [&game] {
    game.Choose("動画視聴");
    game.Step(60);
    See(game, "advert", "広告");
  };
  // The first advert is watched until the reward, the second is skipped, and each has to end in
  // its own notice.
  watch();
  game.WaitForText("Getしました");
  SeeAndClose(game, "advert-reward", "Getしました", "OK");
  watch();
  game.Choose("スキップ");
  SeeAndClose(game, "advert-skipped", "Skipされました", "OK");
}

void TourMapMenu(Playthrough& game) {
  game.Choose("Menu");
  See(game, "map-menu", "経験値");
  game.Choose("アイテムを使用する");
  See(game, "map-items", "アイテム一覧");
  game.Choose(Cell(ItemKbn::PowerMaxUp));
  SeeAndClose(game, "stat-item", "最大体力", "戻る");
  game.ChooseInTurn({"Topへ戻る", "装備を変更する"});
  See(game, "gear", "装備一覧");
  game.Choose(Cell(EquipmentKbn::Defence08));
  SeeAndClose(game, "gear-comparison", "→", "戻る");
  game.Choose(Cell(EquipmentKbn::Belt03));
  game.Meet("sights", "belt");
  game.ChooseInTurn({"戻る", "Topへ戻る", "戻る"});
  WearBestGear(game);
}

void TourCafe(Playthrough& game) {
  game.TapText("喫茶店");
  game.WaitForScreen(ScreenKbn::Event);
  AskToLeave(game, "leave-scene");
  game.ReadUntil([&game] { return game.ShowsText("セーブするデータ"); });
  game.Meet("sights", "save-panel");
  // The first try fails on purpose and has to leave the save panel open, which SaveGame then uses
  // for the real one.
  game.files.failWrites = true;
  game.Choose("データ１");
  SeeAndClose(game, "save-question", "に保存します", "OK");
  game.Step(MenuPlayer::SettleFrames);
  SeeAndClose(game, "save-failed", "保存できませんでした", "OK");
  game.files.failWrites = false;
  SaveGame(game, 0);
  game.ReadUntil(ScreenKbn::Map);
}

void TourFightMenu(Playthrough& game) {
  const ScreenMain& screen = game.CurrentScreen<ScreenMain>();
  game.WaitUntil([&] { return screen.GetStringsManager().IsPossibleInputKey(); }, "the stage's banner to go");
  AskToLeave(game, "leave-fight");
  game.Choose("Menu");
  See(game, "fight-menu", "経験値");
  game.Choose("アイテムを使用する");
  See(game, "fight-items", "アイテム一覧");
  for (const auto& [item, name] :
       {std::pair{ItemKbn::Recover04, "medicine"}, {ItemKbn::EnergyRecover01, "drink"}, {ItemKbn::QuickUp, "buff"}}) {
    game.Choose(Cell(item));
    SeeAndClose(game, name, "使用", "戻る");
  }
  game.ChooseInTurn({"Topへ戻る", "戻る"});
}

// The town, then the last stage for the sake of the staff roll.
void TourStory(Playthrough& game) {
  LoadGame(game, Veteran());
  game.ReadUntil(ScreenKbn::Map);
  AskToLeave(game, "leave-map");
  TourShops(game);
  TourAdvert(game);
  TourMapMenu(game);
  TourCafe(game);

  game.Choose("天帝タワーへ");
  game.Choose(KeyCode::UpArrow);
  SeeAndClose(game, "styles", "型を選択してください", "戻る");
  game.SetOut(static_cast<int>(StyleKbn::Shin));
  TourFightMenu(game);
  // What remains is fights and scenes until the staff roll. Any other screen, the map for
  // instance, counts as a defeat.
  while (game.CurrentScreenKbn() != ScreenKbn::Endroll) {
    if (game.CurrentScreenKbn() == ScreenKbn::Main) {
      FightArea(game);
    } else if (game.CurrentScreenKbn() == ScreenKbn::Event) {
      game.ReadUntil([&game] { return !game.TakesInput(); });
      // Without this wait the loop could look at the scene that is just being left.
      game.WaitUntil([&game] { return game.TakesInput(); }, "the next screen");
    } else {
      game.Fail("the veteran has lost");
    }
  }
  for (int part = 1; part <= 3; ++part) {
    game.Step(200);
    game.Meet("sights", fmt::format("staff-roll-{}", part));
  }
  game.WaitForScreen(ScreenKbn::Event);
  game.ReadUntil(ScreenKbn::Title);
  game.Step(MenuPlayer::SettleFrames);
  SeeAndClose(game, "unlock-story-free", "STORY SHIKATO MODE", "OK");
}

// The title announces a difficulty when it is handed the progress of a finished run, which a slot can hold too.
void TourUnlocks(Playthrough& game) {
  for (const auto& [scenarioKbn, difficulty] :
       {std::pair{SaveData::ScenarioKbnClearHard, "CRAZY"}, {SaveData::ScenarioKbnClearCrazy, "HELL"}}) {
    LoadGame(game, {.scenarioKbn = scenarioKbn});
    // The loaded game stands in a scene, so the question that AskToLeave cancels is answered with
    // OK here. That takes the progress of the save to the title.
    game.Choose("Title");
    ReturnToTitle(game, "OK");
    game.Step(MenuPlayer::SettleFrames);
    SeeAndClose(game, fmt::format("unlock-{}", difficulty), difficulty, "OK");
  }
}

void TourHelp(Playthrough& game) {
  OpenFromTitle(game, "Help", ScreenKbn::Help);
  for (int page = 1; page <= HelpPageCount; ++page) {
    game.Meet("help", game.VisibleTexts().at(1));  // The page counter.
    game.Choose(KeyCode::RightArrow);
    game.Step(MenuPlayer::SettleFrames);
  }
  // A page that did not turn would show the same counter twice, and the count would fall short.
  game.ExpectMet("help", HelpPageCount);
  ReturnToTitle(game);
}

// Only a stage cleared on Hell shows the clear picture.
void TourStoryFreeMode(Playthrough& game) {
  constexpr int TryLimit = 30;
  // The fight can be lost, so a defeat goes back to the title for another try. The loop ends with
  // a clear or with the failure at the 30th defeat.
  for (int tries = 1;; ++tries) {
    OpenFromTitle(game, "Story Shikato Mode", ScreenKbn::StoryShikato);
    // Two presses of Return accept the hero and the style that are lit.
    game.Choose(KeyCode::Return, 2);
    game.ChooseInTurn({"Hell", "個別のステージのみ"});
    game.Meet("sights", "story-free-stages");
    game.TapText("Stage 1");
    game.WaitForScreen(ScreenKbn::Main);
    while (game.CurrentScreenKbn() == ScreenKbn::Main) FightArea(game);
    if (game.CurrentScreenKbn() == ScreenKbn::Clear) break;
    if (tries == TryLimit) game.Fail("the first stage cannot be won on Hell");
    ReturnToTitle(game);
  }
  game.Tap({400, 240});
  game.WaitForScreen(ScreenKbn::Highscore);
  game.WaitForText("プレイ結果");
  ReturnToTitle(game);
}

// The reply begins with the player's own rank, followed by rows of id, name and score. The leading
// 2 has to agree with the place of the row that carries ownId.
std::string MakeBoard(const std::string& ownId) {
  constexpr std::array Names{"冥", "Player One", "あいうえおかきくけこさしすせそ", "ﾄﾞﾙｶﾞﾗﾝ"};
  std::string board = fmt::format("2\rfirst,{},9876543\r{},天太郎,765432", Names[0], ownId);
  // Scores fall with the rank: 300000 for rank 3 with Names[3], 112500 for rank 8 with Names[0].
  // The rows from rank 6 on are there for the second page.
  for (int rank = 3; rank <= 8; ++rank) board += fmt::format("\rother,{},{}", Names[rank % 4], 900'000 / rank);
  return board;
}

void TourRanking(Playthrough& game) {
  const auto connect = [&game] {
    // With no reply set the request stays open, which keeps the connecting text on view until
    // visit hands over the answer.
    game.http.reply.reset();
    OpenFromTitle(game, "ハイスコア", ScreenKbn::Highscore);
    game.Meet("sights", "high-scores");
    game.TapText("NetRanking");
    game.WaitForScreen(ScreenKbn::NetRanking);
    game.WaitForText("接続中");
  };
  const auto visit = [&](std::string reply, const std::string& name, std::string_view text) {
    connect();
    game.http.reply = {HttpOutcome::Ok, std::move(reply)};
    See(game, name, text);
  };

  visit("31", "ranking-empty", "第31位です");
  ReturnToTitle(game);
  visit(MakeBoard(game.Property().optionData.id), "ranking-board", "第2位です");
  game.Choose(KeyCode::DownArrow);
  game.Step(MenuPlayer::SettleFrames);
  See(game, "ranking-second-page", "第6位");
  ReturnToTitle(game);

  for (const auto& [reply, heading] : {std::pair{"ERROR01", "時間を置いて再度、接続して下さい"},
                                       {"ERROR02", "接続エラー"},
                                       {"ERROR04", "登録エラー"},
                                       {"ERROR05", "更新エラー"}}) {
    visit(reply, fmt::format("ranking-{}", reply), heading);
    ReturnToTitle(game);
  }
}

void TourExit(Playthrough& game) {
  OpenFromTitle(game, "Exit", ScreenKbn::Finish);
  ReturnToTitle(game, "CANCEL");
  game.Choose("please touch screen");
  See(game, "title-menu-full", "ハイスコア");
  game.TapText("Exit");
  game.WaitForScreen(ScreenKbn::Finish);
  game.TapText("OK");
  if (!game.device.hasQuit) game.Fail("the game does not quit");
}

}  // namespace

void PlayTour(Playthrough& game, Arguments& arguments) {
  arguments.ExpectEnd();
  game.settings.rankingUrl = "https://ranking.test/";
  game.OpenTitleMenu();
  See(game, "title-menu-first", "ゲーム　スタート");

  // The menu has been opened, but OpenFromTitle first touches the closed title, so the game is
  // started again.
  game.Start();
  TourSettings(game);
  TourStory(game);
  TourUnlocks(game);
  TourHelp(game);
  TourStoryFreeMode(game);
  TourRanking(game);
  TourExit(game);
  game.ExpectMet("screens", ScreenKindCount);
}

}  // namespace dolgaran::autoplay

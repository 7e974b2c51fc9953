/*
 * Works the option, key and nickname screens by taps and keys, and checks what takes effect at
 * once and what is still there after a restart. The screens change the live options. Their return
 * button also writes them to the file, while the back key leaves without writing. Start loads the
 * file again, so a check made after it is on stored values, and one made before it on the values
 * in memory.
 */
#include <gmock/gmock.h>

#include "stage/screen_main.h"
#include "support/game_driver.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;

class SettingsScreens : public testing::Test {
 protected:
  OptionData& Options() { return game.Property().optionData; }

  // Leaves by the return button, which stores the options, and starts again so that nothing held
  // only in memory is left.
  void LeaveAndRestart() {
    game.Tap({400, 425});
    game.WaitForScreen(ScreenKbn::Title);
    game.Start();
  }

  void EnterName(std::string_view name) {
    game.Tap({400, 190});
    game.WaitForText("CANCEL");
    // Twenty is more than the longest name typed here, so what an earlier round left in the field
    // is gone before the new name goes in.
    for (int count = 0; count < 20; ++count) game.input.Backspace();
    game.Type(name);
    game.FinishTyping();
    game.Step(12);
  }

  GameDriver game;
};

TEST_F(SettingsScreens, VolumesAndSwitchesWorkAtOnceAndSurviveARestart) {
  game.StartAt(ScreenKbn::Option);
  game.Tap({400, 150});    // The master volume's top level reaches beyond its arrow.
  game.Click({130, 240});  // The gap before the music's first arrow.
  EXPECT_EQ(game.audio.musicVolume, 0);
  // With the master at its top level 5, the sound's level 3 gives 3 / 5 = 0.6. One step up, to 4,
  // gives the 0.8 below.
  EXPECT_FLOAT_EQ(game.audio.soundVolume, 0.6F);

  game.Press(KeyCode::DownArrow);  // The pointer left the cursor on the music's row.
  game.Hold({KeyCode::Return}, 100);
  EXPECT_FLOAT_EQ(game.audio.soundVolume, 0.8F) << "one step a press";
  game.Press(KeyCode::RightArrow);
  game.Press(KeyCode::Space);
  EXPECT_FALSE(game.ShowsText("%"));

  LeaveAndRestart();
  EXPECT_EQ(Options(), (OptionData{.volumeLevel = 5, .volumeBGM = 0, .volumeSE = 4, .batteryView = ViewSwitch::Off}));
  EXPECT_FLOAT_EQ(game.audio.soundVolume, 0.8F);
}

TEST_F(SettingsScreens, ABoundKeySwapsWithItsHolderAndSurvivesARestart) {
  game.StartAt(ScreenKbn::KeyConfig);
  // The cursor begins on the attack's row. Button 4 belonged to the fifth action, which gets the
  // attack's button 0 in exchange.
  game.Press(JoystickButton(4));
  game.input.BeginTouch(0, {114, 440});  // A finger resting on the pad's Down moves one row.
  game.Step(30);
  game.input.EndTouch(0);
  game.Step(2);
  // Now on the jump's row: Z was the attack's key, so the attack takes over X.
  game.Press(KeyCode::Z);
  game.Tap({780, 373});
  EXPECT_THAT(game.VisibleTexts(), testing::Contains("Escape"));

  game.Tap({515, 425});  // The return button's right end lies within the reach of pad button A.
  game.WaitForScreen(ScreenKbn::Title);
  game.StartAt(ScreenKbn::Main, TransitionData{.StageKbn = 101});
  const ScreenMain& fight = game.CurrentScreen<ScreenMain>();
  game.WaitUntil([&fight] { return fight.GetStringsManager().IsPossibleInputKey(); }, "the stage's banner to go");
  // The expected action of a key held alone. NotPress means neither attack nor jump, since pad
  // button 0 has gone to another action.
  for (const auto& [key, kbn] : {std::pair{KeyCode::X, KeyKbn::ActionAttack},
                                 {JoystickButton(4), KeyKbn::ActionAttack},
                                 {KeyCode::Z, KeyKbn::ActionJump},
                                 {JoystickButton(0), KeyKbn::NotPress}}) {
    KeySet held;
    held.Add(key);
    game.SetKeys(held);
    game.Step();
    const KeyStateTable& table = fight.GetKeyStateTable();
    EXPECT_EQ(table.IsPressed(KeyKbn::ActionAttack), kbn == KeyKbn::ActionAttack) << static_cast<int>(key);
    EXPECT_EQ(table.IsPressed(KeyKbn::ActionJump), kbn == KeyKbn::ActionJump) << static_cast<int>(key);
    // Lets go before the next key is tried, or the two would be read together.
    game.SetKeys(KeySet());
    game.Step(2);
  }

  // Restarts first, so that the bindings below are the stored ones. In the row of virtual buttons
  // the second and the fourth have changed places.
  game.Start();
  using enum VirtualButtonKbn;
  EXPECT_THAT(Options().keys.virtualButton, ElementsAre(A, D, C, B));
  EXPECT_THAT(Options().keys.gamepadButton, ElementsAre(4, 1, 2, 3, 0, 5));
  EXPECT_EQ(Options().keys.KeyboardKey(BindingKbn::Attack), KeyCode::X);
  EXPECT_EQ(Options().keys.KeyboardKey(BindingKbn::Jump), KeyCode::Z);

  game.StartAt(ScreenKbn::KeyConfig);
  game.TapText("デフォルトに戻す");
  EXPECT_EQ(Options().keys, KeyBindings());
}

TEST_F(SettingsScreens, TheBackKeyKeepsAChangeForThisRunAloneAndANameNotEvenThat) {
  game.StartAt(ScreenKbn::Option);
  game.Tap({140, 340});
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Title);
  game.StartAt(ScreenKbn::KeyConfig);
  game.Press(KeyCode::Q);
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Title);
  game.StartAt(ScreenKbn::NameInput);
  EnterName("冥");
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Title);
  // The volume and the key are still changed in memory after the back key, but the typed name was
  // dropped with its screen.
  EXPECT_EQ(Options().volumeSE, 0);
  EXPECT_EQ(Options().keys.KeyboardKey(BindingKbn::Attack), KeyCode::Q);
  EXPECT_EQ(Options().name, "");

  game.Start();
  EXPECT_EQ(Options(), OptionData());
}

TEST_F(SettingsScreens, AJapaneseNicknameIsTrimmedStoredAndDueAtTheServer) {
  game.settings.rankingUrl = "https://ranking.test/";
  Options().id = "20200101000000000111";
  Options().registNetRankingKbn = RegistNetRankingKbn::Registered;
  game.StartAt(ScreenKbn::NameInput);
  // The blank in front is a full-width one and the blank behind an ordinary one; both must go.
  EnterName("　二上天太郎 ");
  // The button swaps the typed name with the one before it: the first tap shows that no name was
  // set, and the second brings the typed one back.
  game.TapText("ニックネームを戻す");
  EXPECT_TRUE(game.ShowsText("未入力"));
  game.TapText("ニックネームを戻す");
  game.Tap({400, 425});
  game.WaitForScreen(ScreenKbn::Title);
  // Visiting the ranking shows in the posted form that the changed name turned Registered into an
  // update that is due.
  game.StartAt(ScreenKbn::NetRanking, TransitionData::ForScore(0, 0));
  ASSERT_EQ(game.http.posts.size(), 1);
  EXPECT_THAT(game.http.posts[0].form, testing::HasSubstr("&name=%E4%BA%8C%E4%B8%8A%E5%A4%A9%E5%A4%AA%E9%83%8E&"));
  EXPECT_THAT(game.http.posts[0].form, testing::EndsWith("&registkbn=2")) << "the server is to hear of the new name";

  game.Start();
  EXPECT_EQ(Options().name, "二上天太郎");
  EXPECT_EQ(Options().registNetRankingKbn, RegistNetRankingKbn::UpdateDue);
}

TEST_F(SettingsScreens, ANicknameThatIsNotAllowedBarsTheWayOut) {
  // The limit counts 16-bit units. Fifteen kana make 15 and pass, but fourteen kana and one
  // character of two units make 16 and do not.
  const std::pair<std::string, std::string> cases[] = {
      {"あいうえおかきくけこさしすせそ", "タイトルへ戻る"},
      {"あいうえおかきくけこさしすせ𠮷", "15 文字以内で入力してください"},  // Its last character is two units.
      {"a.b", "禁則文字が入力されています"},
      {"a\rb", "禁則文字が入力されています"},
  };
  game.StartAt(ScreenKbn::NameInput);
  for (const auto& [name, shown] : cases) {
    EnterName(name);
    EXPECT_TRUE(game.ShowsText(shown)) << name;
    // The way out appears for the allowed name alone; otherwise the message stands in its place.
    EXPECT_EQ(game.ShowsText("タイトルへ戻る"), shown == "タイトルへ戻る") << name;
  }
  // The last name was refused, so the keys must not get out either. Input still being taken shows
  // that the screen is not leaving, and the back key then does leave, without the name.
  game.Press(KeyCode::UpArrow);
  game.Press(KeyCode::Return);
  EXPECT_TRUE(game.TakesInput());
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Title);
  EXPECT_EQ(Options().name, "");
}

}  // namespace
}  // namespace dolgaran

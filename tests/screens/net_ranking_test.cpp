/*
 * Plays the net ranking screen against a local HTTP server, and checks the form it sends, the
 * panels it shows and the options it stores. Visit is the usual way in: Open stores `options` and
 * enters the screen, AwaitReply steps until the answer is taken, and the stored file is read back
 * into `options`, so a second Visit carries on from the first. Tests about a late, cancelled or
 * unsent request call Open themselves. The last two tests work the parser and the scroller without
 * a game.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/sdl/curl_http.h"
#include "screens/ranking/ranking_protocol.h"
#include "screens/ranking/ranking_scroll.h"
#include "support/game_driver.h"
#include "support/loopback_server.h"

namespace dolgaran {
namespace {

using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view KnownId = "20200101000000000111";
constexpr std::string_view ConnectError = "接続エラーが発生しました";
constexpr std::string_view OtherError = "エラーが発生しました";

class NetRanking : public testing::Test {
 protected:
  NetRanking() {
    game.http.realClient = &client;
    options.name = "天 &=";
    options.highscore = {10, 0, 0, 0, 54321, 0};
    options.playCount = {3, 0, 12, 0, 0, 1};
  }

  // The log is emptied first because AwaitReply counts its lines from zero.
  void Open(std::string url) {
    game.settings.rankingUrl = std::move(url);
    game.device.log.clear();
    game.PutOptions(options);
    game.Start();
    game.StartAt(ScreenKbn::NetRanking, TransitionData::ForScore(1, 1));
  }

  // The screen logs one line as it sends, and one as the answer comes.
  void AwaitReply() {
    // The server answers in real time, not in frames: without the sleep the steps could run
    // through the screen's wait limit first.
    while (game.device.log.size() < 2) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game.Step();
    }
  }

  // One visit, over real HTTP, until the screen has taken the server's answer. Leaves the stored options in `options`.
  void Visit(const httplib::Server::Handler& handler) {
    const LoopbackServer server([&](const Request& request, Response& response) {
      form = request.body;
      handler(request, response);
    });
    Open(server.Url());
    AwaitReply();
    options.SetBytes(*game.files.Read(GameProperty::OptionDataFile));
  }
  void Visit(const std::string& body) {
    Visit([body](const Request&, Response& response) { response.body = body; });
  }

  // Gives black for a text that is not in view, so a check for white or yellow fails then too.
  Color ColorOf(std::string_view text) {
    const std::vector<DrawItem> items = game.VisibleItems();
    const auto item = std::ranges::find(items, text, &DrawItem::text);
    return item == items.end() ? Colors::Black : item->color;
  }

  // Declared before `game`, which holds a pointer to it, and so destroyed after it.
  CurlHttp client;
  GameDriver game;
  OptionData options;
  std::string form;
};

TEST_F(NetRanking, RegistersThenFetchesThenUpdates) {
  Visit("2\ra,冥,900\r");
  EXPECT_THAT(options.id, testing::MatchesRegex("202404011234[0-9]{8}"));
  // The space goes out as %20, and the playcount's colons and commas as %3A and %2C. modekbn=4 is
  // the index of 54321 in `highscore`.
  EXPECT_EQ(form, "id=" + options.id +
                      "&name=%E5%A4%A9%20%26%3D&shin1=10&gi1=0&tai1=0&shin2=0&gi2=54321&tai2=0"
                      "&playcount=shin1%3A3%2Cgi1%3A0%2Ctai1%3A12%2Cshin2%3A0%2Cgi2%3A0%2Ctai2%3A1"
                      "&platform=Headless&carrier=Android&modekbn=4&registkbn=1");
  EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"天 &=さんは", "第2位です", "冥さん", "900", "---------"}));

  // Copied, since the next Visit overwrites `options`. The player's own row is known by this id:
  // its name there, 天, is not the stored 天 &=.
  const std::string id = options.id;
  Visit("2\ra,冥,900\r" + id + ",天,800\r");
  EXPECT_THAT(form, testing::AllOf(HasSubstr(id), testing::EndsWith("registkbn=0")));
  EXPECT_EQ(ColorOf("冥さん"), Colors::White);
  EXPECT_EQ(ColorOf("天さん"), (Color{1, 1, 0.5F}));
  EXPECT_THAT(game.device.log, testing::Each(testing::Not(HasSubstr(id))));

  options.registNetRankingKbn = RegistNetRankingKbn::UpdateDue;
  Visit("1");
  EXPECT_THAT(form, testing::EndsWith("registkbn=2"));
  EXPECT_EQ(options.registNetRankingKbn, RegistNetRankingKbn::Registered);
}

TEST_F(NetRanking, EachBadReplyHasItsPanelAndItsEffectOnTheFile) {
  // The defaults stand for a reply that leaves the stored id and name alone.
  struct Case {
    std::string reply;
    std::string_view panel;
    std::string_view id = KnownId;
    std::string_view name = "冥";
  };
  // 2147483648 is one more than a signed 32-bit int holds, and the last reply is two bytes longer
  // than HttpMaxReplySize.
  const Case cases[] = {
      {"ERROR01", OtherError},
      {"ERROR02", ConnectError},
      {"ERROR03", OtherError},
      {"ERROR04", "登録エラーが発生しました", OptionData::InitId},
      {"ERROR05", "更新エラーが発生しました", OptionData::InitId, ""},
      {" \r\n", ConnectError},
      {"<html>\xFF\xFE", OtherError},
      {"1\ra,b,100,d\r", OtherError},
      {"1\ra,b,2147483648\r", OtherError},
      {"1\r" + std::string(HttpMaxReplySize, 'x'), OtherError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.substr(0, 20));
    options.id = KnownId;
    options.name = "冥";
    Visit(c.reply);
    EXPECT_THAT(game.VisibleTexts(), Contains(c.panel));
    EXPECT_FALSE(game.ShowsText("Net Ranking"));
    EXPECT_EQ(options.id, c.id);
    EXPECT_EQ(options.name, c.name);
    EXPECT_EQ(options.registNetRankingKbn, RegistNetRankingKbn::UpdateDue);
  }
}

TEST_F(NetRanking, AReplyThatIsCutOffIsNoBoard) {
  Visit([](const Request&, Response& response) {
    // Promises 100 bytes, sends 7 and stops. Those 7 would read as a board of one row, so the
    // short length alone must turn the reply down.
    response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("1\ra,b,1", 7);
    });
  });
  EXPECT_TRUE(game.ShowsText(ConnectError));
  EXPECT_EQ(options.id, OptionData::InitId);
}

TEST_F(NetRanking, GarbledCellsAreCleanedAndCutToTheirRow) {
  // The escape and the line feed are dropped, and the unfinished sequence E5 A4 becomes one
  // U+FFFD. The long name is cut to 20 characters, the long score to 9.
  Visit("1\ra,\x1B冥\n\xE5\xA4,7\rb," + std::string(500, 'W') + "," + std::string(500, 'x'));
  EXPECT_THAT(game.VisibleTexts(), Contains("冥\uFFFDさん"));
  EXPECT_THAT(game.VisibleTexts(), Contains(std::string(20, 'W') + "さん"));
  EXPECT_THAT(game.VisibleTexts(), Contains(std::string(9, 'x')));
}

TEST_F(NetRanking, ASlowBoardReplacesThePanelOfTheWaitLimit) {
  std::atomic<bool> mayAnswer = false;
  const LoopbackServer server([&mayAnswer](const Request&, Response& response) {
    mayAnswer.wait(false);
    response.body = "7\ra,b,100\r";
  });
  Open(server.Url());
  // The connecting panel lasts through step 600 and gives way at the next, while the request stays
  // open.
  game.Step(600);
  EXPECT_TRUE(game.ShowsText("接続中"));
  game.Step();
  EXPECT_TRUE(game.ShowsText(ConnectError));

  // The value must change before the wake-up, as a waiter that still reads false goes back to
  // sleep.
  mayAnswer = true;
  mayAnswer.notify_all();
  AwaitReply();
  EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"Net Ranking", "第7位です"}));
  EXPECT_FALSE(game.ShowsText(ConnectError));
}

TEST_F(NetRanking, LeavingCancelsTheRequest) {
  game.http.realClient = nullptr;
  Open("http://ranking.test/");
  ASSERT_EQ(game.http.openRequests, 1);
  game.PressBack();
  EXPECT_EQ(game.http.openRequests, 0);
  game.http.reply = {HttpOutcome::Ok, "1"};
  game.WaitForScreen(ScreenKbn::Title);
  EXPECT_EQ(game.Property().optionData, options);
}

TEST_F(NetRanking, WithoutAServerTheConnectPanelShowsAtOnce) {
  Open("");
  EXPECT_TRUE(game.ShowsText(ConnectError));
  EXPECT_THAT(game.http.posts, testing::IsEmpty());
}

TEST_F(NetRanking, TheListScrollsByKeyArrowAndDrag) {
  std::string board = "1";
  for (int row = 1; row <= 40; ++row) board += "\rid,p" + std::to_string(row) + "," + std::to_string(1000 - row);
  Visit(board);
  game.Press(KeyCode::DownArrow);
  game.Step(15);
  game.Tap({640, 410});
  game.Step(15);
  // The key and the arrow together moved the list by six rows. 183 is the height of the top row,
  // and rows are 72 apart.
  EXPECT_NEAR(game.FindText("p7さん").value().y, 183, 8);

  game.input.BeginTouch(0, {400, 380});
  game.Step();
  game.input.MoveTouch(0, {400, 180});
  game.Step();
  game.input.EndTouch(0);
  game.Step(140);
  EXPECT_NEAR(game.FindText("p30さん").value().y, 183 + 2 * 72, 8) << "the fling ends at the thirtieth row";
}

TEST(RankingBoard, EqualScoresShareARank) {
  // After two scores of 800 at rank 2, 700 comes fourth. resize would pad with zeros, so the last
  // two fives come from empty rows of the board, which rank with the score that is no number.
  const auto result = RankingProtocol::ReadReply({HttpOutcome::Ok, " 7 \r,,900\r,,800\r\n,,800\r,,700\r,,none\r"});
  std::vector<int> ranks;
  for (const auto& row : std::get<RankingProtocol::Board>(result).netData) ranks.push_back(row.rank);
  ranks.resize(7);
  EXPECT_THAT(ranks, ElementsAre(1, 2, 2, 4, 5, 5, 5));
}

TEST(RankingScroll, AFlingRunsOutByOnePixelAFrame) {
  RankingScroll scroll(216, 2160);
  scroll.BeginDrag(380);
  for (const float y : {370.0F, 340.0F, 316.0F, 298.0F}) scroll.Drag(y);
  scroll.SlideRelease();
  for (int frame = 0; frame < 3; ++frame) scroll.ScrollLoop();
  // The finger travels 380 - 298 = 82 pixels, and the three frames after its release add 48, 47
  // and 46.
  EXPECT_EQ(scroll.GetOffset(), 82 + 48 + 47 + 46);
}

}  // namespace
}  // namespace dolgaran

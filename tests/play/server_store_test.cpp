/*
 * Plays the server's store against an HTTP server on loopback that answers from a table of
 * replies. The game logs in, loads the account and its customers, and reports each served
 * customer; the tests compare those requests with what the screen shows. Replies arrive in real
 * time, so the tests step the world until a condition holds instead of waiting a fixed game time.
 * Answer runs on the server's side and touches only the replies and an atomic counter.
 */
#include <atomic>
#include <thread>

#include "server/fake_account.h"
#include "server/server_link.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::HasSubstr;

// The ids are text but go into the JSON without quotes. One such as 90000000000000000000001
// doesn't fit into 64 bits, so the game must carry it unchanged into its report.
std::string CustomerRecord(const std::string& uid, const std::string& building, int toy, int count) {
  return fmt::format(
      R"({{"CustomerUID":{},"BuildingUID":{},"Type":7,"ToyID":{},"ToyCount":{},"GameUserID":77}})", uid,
      building, toy, count);
}

/// The server's store, against a real server on loopback.
class ServerStoreTest : public PlayTest {
 protected:
  void SetUp() override {
    options.settings.serverBaseURL = server.Url();
    // One customer of a building that the account lacks, and one who wishes for a toy that we do not know.
    replies["/customer/customerList"] =
        R"({"result":0,"customerList":[)" + CustomerRecord("5", "999", 1, 1) + "," +
        CustomerRecord("90000000000000000000001", kLowerFloor, 2, 2) + "," +
        CustomerRecord("90000000000000000000002", kUpperFloor, 55555, 3) + "," +
        CustomerRecord("90000000000000000000003", kLowerFloor, 1, 1) + "]}";
  }

  HttpResponse Answer(const HttpRequest& request) {
    if (request.url.starts_with("/device/token/")) return TokenReply();
    if (request.url == "/user" && request.method == "POST") return TokenReply();
    // Any other request without the token is refused with result 1, which proves that the game
    // sends it along.
    if (request.Header("Authorization") != kToken) return Ok(R"({"result":1})");
    if (request.url != "/customer/customerOneTest") return Ok(replies.at(request.url));
    // The first report is kept waiting until the second has come.
    const int report = ++reports;
    // Gives up after 10,000 waits of a millisecond, about ten seconds, so a game that sends its
    // reports one after another slows down but doesn't hang.
    for (int i = 0; i < 10'000 && reports < 2; ++i) std::this_thread::sleep_for(1ms);
    // A broken answer to the third report must not stop the run.
    if (report == 3) return Ok("{broken");
    return Ok(R"({"result":0,"currencyDic":[{"CurrencyID":101,"CurrentQNTY":5000000000}],"genCustomer":)" +
              CustomerRecord(std::to_string(100 + report), kLowerFloor, 1, 1) + "}");
  }

  bool Until(const std::function<bool()>& condition) { return StepUntil(TheGame().world, condition); }
  bool UntilTappable(const std::string& name) {
    return Until([&] { return driver->CanTap(name); });
  }
  int Count(const std::string& name) {
    // A std::function, because the lambda has to call itself for the children.
    const std::function<int(const Node&)> count = [&](const Node& node) {
      int found = node.Name() == name;
      for (const auto& child : node.Children()) found += count(*child);
      return found;
    };
    return count(TheGame().world.stage);
  }

  // Declared before the server, these exist before the first request can come and are destroyed
  // after the server has stopped.
  std::atomic<int> reports = 0;
  std::map<std::string, std::string> replies = AccountReplies();
  LoopbackServer server{[this](const HttpRequest& request) { return Answer(request); }};
};

TEST_F(ServerStoreTest, AWholeRunReportsEveryServedCustomer) {
  Driver& game = Start(scenes::kServerStore);
  const GoldAmount gold = Record().goldList;
  ASSERT_TRUE(UntilTappable("change_floor"));
  ASSERT_TRUE(Until([&] { return Count("packed_toy") > 0; }));
  // The first customer with a known building wishes for two pieces of toy 2.
  EXPECT_EQ(Count("packed_toy"), 2);
  ASSERT_TRUE(Until([&] { return game.Sees("receipt_price"); }));
  const DtToyData& toy = *TheGame().dt.FindDtToyData(2, 1);
  // Unit 0 means that the price is written as a plain number, as the next check expects.
  ASSERT_EQ(toy.sellPriceUnit, 0);
  EXPECT_EQ(game.TextOf("receipt_price_text"), std::to_string(2 * toy.sellPrice));
  EXPECT_EQ(Count("order_box"), 0);
  ASSERT_TRUE(Until([&] { return Count("coin") == 0; }));
  EXPECT_THAT(game.audio.effects, testing::Contains(testing::Pair(HasSubstr("Coin Sell"), 10)))
      << "ten coins";

  // The order upstairs is half done when the elevator gets there, and must still be served.
  game.Tap("change_floor");
  game.Tap("floor_2");
  ASSERT_TRUE(UntilTappable("farewell_back"));
  EXPECT_EQ(game.TextOf("elevator_floor"), "2F");
  EXPECT_EQ(game.TextOf("run_second"), "60");
  EXPECT_EQ(game.TextOf("mission_time"), "00:30");
  // Three customers from the list, as the one of building 999 is left out, and one that came with
  // a report's answer.
  EXPECT_EQ(game.TextOf("served_text"), "4");

  std::vector<std::string> posts;
  for (const HttpRequest& request : server.Requests()) {
    if (request.method == "POST") posts.push_back(request.body);
  }
  // The comma in the log is sent as %2C. The id is a pattern because the last customer is 101 or
  // 102, depending on which report arrived first.
  const auto report = [](const char* uid) {
    return testing::MatchesRegex(fmt::format("GameUserID=77&CustomerUID={}&ToyBoxLog=1_5%2C2_5", uid));
  };
  EXPECT_THAT(posts, testing::ElementsAre("GameUserID=77", report("90000000000000000000001"),
                                          report("90000000000000000000002"),
                                          report("90000000000000000000003"), report("10[12]")));
  // Five thousand million doesn't fit into 32 bits. The server's money goes to the server account
  // and leaves the local gold alone.
  EXPECT_EQ(TheGame().server.account.dicOwnCurrencyGold.at(101).CurrentQNTY, 5'000'000'000);
  EXPECT_EQ(Record().goldList, gold);
  game.Tap("farewell_back");
  EXPECT_EQ(TheGame().world.SceneName(), scenes::kHub);
}

TEST_F(ServerStoreTest, TheScreenSaysWhyItStoppedAndCanTryAgain) {
  const auto good = replies;
  replies["/floor"] = "nonsense";
  Driver& game = Start(scenes::kServerStore);
  // Checks the current stop, then sets up the reply that causes the next one before trying again.
  // A null path leaves every reply good, so the last retry gets through.
  const auto expectStop = [&](const char* why, const char* path, const char* nextReply) {
    ASSERT_TRUE(UntilTappable("status_retry"));
    EXPECT_THAT(game.TextOf("server_status"), HasSubstr(why));
    replies = good;
    if (path) replies[path] = nextReply;
    game.Tap("status_retry");
  };
  expectStop("can't be read", "/building", R"({"result":0,"list":[]})");
  expectStop("no branch", "/customer/customerList", R"({"result":42})");
  expectStop("code 42", nullptr, nullptr);
  EXPECT_TRUE(UntilTappable("change_floor"));
}

TEST_F(ServerStoreTest, TheTitleOffersBothRoadsOnlyWhenASettingAsks) {
  const auto startOnTitle = [&]() -> Driver& {
    // Written before the start, so that the title finds the approval in place.
    Preferences(folder.path / "preferences.json").SetInt("approval", 1);
    Driver& game = Start("", R"({"storyFlag":true})");
    game.WaitFor("tap_to_start");
    return game;
  };
  EXPECT_FALSE(startOnTitle().Sees("server_login"));
  options.settings.showServerControls = true;
  for (const auto& [button, scene] :
       {std::pair{"server_login", scenes::kStore}, {"server_create", scenes::kHub}}) {
    startOnTitle().Tap(button);
    // The server has to answer before the scene changes, hence the stepping instead of a direct
    // check.
    EXPECT_TRUE(Until([&, scene = scene] { return TheGame().world.SceneName() == scene; })) << button;
    EXPECT_EQ(TheGame().server.account.dicCostume.size(), 1);
  }
}

}  // namespace
}  // namespace quillmart

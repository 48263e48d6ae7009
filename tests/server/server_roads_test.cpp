/*
 * Runs the login and account creation roads, and single requests, against a loopback server, then
 * checks what was sent and what the account holds. Answer plays the server on the server's own
 * threads, while the roads' signals set `outcome` as the test steps the world. A test starts a
 * road, waits in Outcome, and compares the new requests from Sent with the expected lines. The
 * last three tests need no loopback server: they check gold texts, toy reservations and the
 * developer page's own login.
 */
#include "server/roads/server_roads.h"

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "server/fake_account.h"
#include "server/server_link.h"
#include "server/store/quill_mart_virtual_machine.h"
#include "server/store/view/watched_floor.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The roads, against a real server on loopback.
class ServerRoadsTest : public PlayTest {
 protected:
  // The server is already listening here, as members are built before SetUp runs. Its address has
  // to be in the options before Start builds the game.
  void SetUp() override {
    options.settings.serverBaseURL = server.Url();
    // The slashes and the space have to be escaped in paths and forms alike, so this goes out as
    // a%2F..%2Fb%20c.
    options.settings.testDeviceUuid = "a/../b c";
    Start(scenes::kDeveloper);
    scene = &TheGame().world.stage.AddChild("roads");
    roads = &scene->Add<ServerRoads>(scene->Add<HttpHelper>(TheGame().server));
    for (Signal<>* end : {&roads->loggedIn, &roads->created})
      end->Connect(*scene, [this] { outcome = "done"; });
    roads->nickNameNeeded.Connect(*scene, [this] { outcome = "nickname"; });
    roads->nickNameTaken.Connect(*scene, [this] { outcome = "taken"; });
    roads->stopped.Connect(*scene, [this](ServerTrouble) { outcome = "stopped"; });
  }

  // Acts as a small state machine. An unknown device gets 80101, a known one without a name 80202,
  // and a named one the token. Requests past the login need that token.
  HttpResponse Answer(const HttpRequest& request) {
    if (request.url.starts_with("/device/token/")) {
      // Lets a test replace the login answer whatever the state of the device is.
      if (!loginReply.empty()) return Ok(loginReply);
      // The status is not looked at.
      if (!registered) return {.status = 500, .body = R"({"result":80101})"};
      return named ? TokenReply() : Ok(R"({"result":80202})");
    }
    if (request.url == "/device") {
      registered = true;
      return Ok(R"({"result":0})");
    }
    if (request.url == "/user" && request.method == "POST") {
      // One name is refused with 80203, and any other makes the device a named one.
      named = request.FormField("NickName") != "taken";
      return named ? TokenReply() : Ok(R"({"result":80203})");
    }
    // A missing or different token gives a result other than 0, which the roads take as a reason
    // to stop.
    if (request.Header("Authorization") != kToken) return Ok(R"({"result":1})");
    // Throws for a path without a prepared reply, so a test that asks for a new path has to add
    // one.
    if (request.url != "/customer/customerOneTest") return Ok(replies.at(request.url));
    // The first of two overlapping requests is answered last.
    if (request.FormField("CustomerUID") == "1") {
      // Holds this reply until the test has handled the other one. It gives up after 5000 waits of
      // 1 ms, about five seconds, so that a lost request cannot hang the server.
      for (int i = 0; i < 5000 && !secondHandled; ++i) std::this_thread::sleep_for(1ms);
    }
    return Ok(R"({"echo":)" + *request.FormField("CustomerUID") + "}");
  }

  std::string Outcome() {
    EXPECT_TRUE(StepUntil(TheGame().world, [this] { return !outcome.empty(); }));
    // Clears the outcome as it is read, or the next wait would end at once on the old one. After a
    // timeout this returns an empty string, which matches no expected outcome.
    return std::exchange(outcome, "");
  }
  std::string LogIn() {
    roads->LoginServer();
    return Outcome();
  }
  /// The requests since the last look; a star marks those that carried a token.
  std::vector<std::string> Sent() {
    std::vector<std::string> lines;
    // `seen` lives on between calls, so each request is reported once. The list is copied from the
    // server a single time, in the loop's first part.
    for (const auto requests = server.Requests(); seen < requests.size(); ++seen) {
      const HttpRequest& request = requests[seen];
      lines.push_back((request.Header("Authorization") ? "*" : "") + request.method + " " + request.url +
                      (request.body.empty() ? "" : " " + request.body));
    }
    return lines;
  }
  PlayerManager& Account() { return TheGame().server.account; }

  // Atomic because the test's thread and the server's threads share them. The reply texts below
  // are plain, so change them only while no request is on its way.
  std::atomic<bool> registered = false, named = false, secondHandled = false;
  std::string loginReply;
  std::map<std::string, std::string> replies = AccountReplies();
  // Declared after the members that Answer reads. Members are destroyed in reverse, so the server
  // stops before those are gone.
  LoopbackServer server{[this](const HttpRequest& request) { return Answer(request); }};
  Node* scene = nullptr;
  ServerRoads* roads = nullptr;
  std::string outcome;
  size_t seen = 0;
};

// These have the form of the lines from Sent, without the star for a token.
const std::string kAskToken = "GET /device/token/a%2F..%2Fb%20c";
const std::string kRegister = "POST /device UUID=a%2F..%2Fb%20c&DeviceType=10";
const std::string kSendName = "POST /user NickName=Pomi&Locale=ko-kr&UUID=a%2F..%2Fb%20c&OffsetTime=9";

TEST_F(ServerRoadsTest, TheLoginRoadRegistersAsksForANameAndDownloadsTheAccount) {
  Log::Recorder log;
  const GoldAmount gold = Record().goldList;
  // The unknown device is registered first and only then asked for a name. The second login finds
  // it known, so it sends the token request alone.
  EXPECT_EQ(LogIn(), "nickname");
  EXPECT_THAT(Sent(), ElementsAre(kAskToken, kRegister));
  EXPECT_EQ(LogIn(), "nickname");
  EXPECT_THAT(Sent(), ElementsAre(kAskToken));

  for (const std::string name : {"taken", "Pomi"}) {
    Account().nickName = name;
    // The callback runs on success only and the refusal comes through nickNameTaken, so in both
    // rounds the outcome equals the name that was tried.
    roads->RegisterNickName([this] { outcome = "Pomi"; });
    EXPECT_EQ(Outcome(), name);
    EXPECT_EQ(Account().Token().has_value(), name == "Pomi");
  }
  EXPECT_EQ(Sent().back(), kSendName);

  ASSERT_EQ(LogIn(), "done");
  // The order counts here: the parts are downloaded one after another, and the token from the
  // naming goes along even when a token is asked for again.
  EXPECT_THAT(Sent(), ElementsAre("*" + kAskToken, "*GET /user", "*GET /currency/own", "*GET /avatar",
                                  "*GET /toy", "*GET /building", "*GET /floor", "*GET /postmail",
                                  "*GET /storefurniture", "*GET /costume"));
  ASSERT_EQ(LogIn(), "done") << "a second download replaces the first";

  const PlayerHandler& handler = TheGame().server.handler;
  EXPECT_EQ(Account().gameUserID, "77");
  EXPECT_EQ(Account().choco, 50);
  EXPECT_THAT(Account().goldList, ElementsAre(7, BigInt("98765432109876543210")));
  EXPECT_EQ(Account().dicBuilding.size(), 2);
  EXPECT_EQ(handler.FindBuildingByGroupID(1)->uid.str(), kLowerFloor);
  // This piece of furniture names its building by a bare number, while the building itself came
  // with a quoted id. A lookup that rounded the ids would also find the other building's piece.
  EXPECT_EQ(handler.GetFloorFurniture(BigInt(kUpperFloor)).size(), 1);
  EXPECT_EQ(handler.GetFloor(BigInt(kLowerFloor), 2).floorUID, 1);
  EXPECT_EQ(handler.FindToyById(3)->count, 9);
  // The download fills the server account and leaves the gold of the local save as it was.
  EXPECT_EQ(Record().goldList, gold);
  const auto lines = log.Take();
  EXPECT_THAT(lines, testing::Contains(HasSubstr("result: 80203")));
  EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr(kToken))));
}

// GameStart sends the name itself right after registering, so no outcome comes in between. On the
// second run the device is known, and the currencies are asked for as well.
TEST_F(ServerRoadsTest, TheCreationRoadSkipsTheCurrenciesForANewDevice) {
  roads->GameStart();
  EXPECT_EQ(Outcome(), "done");
  EXPECT_THAT(Sent(),
              ElementsAre(kAskToken, kRegister, kSendName, "*GET /user", "*GET /avatar", "*GET /costume"));
  roads->GameStart();
  EXPECT_EQ(Outcome(), "done");
  EXPECT_THAT(Sent(), ElementsAre("*" + kAskToken, "*" + kSendName, "*GET /user", "*GET /currency/own",
                                  "*GET /avatar", "*GET /costume"));
  // This request goes out without the token, so Answer gives result 1 and the road stops.
  roads->ContinueGame();
  EXPECT_EQ(Outcome(), "stopped");
  EXPECT_THAT(Sent(), ElementsAre("GET /costume"));
}

// Each body is wrong in its own way: empty, not JSON, cut off, of the wrong type, without a list,
// refused by its result, nested 100,000 deep, or five million blanks. The last is well formed but
// repeats a toy.
TEST_F(ServerRoadsTest, ABadReplyStopsTheRoadAndNothingElse) {
  // Skips registering and naming, so each login goes straight to the download.
  registered = named = true;
  const std::string toy = R"({"ToyUID":5,"ToyID":3,"Grade":1,"Lv":2,"Count":9})";
  for (const std::string& body : std::vector<std::string>{
           "", "<html>", R"({"result":0,"list":[{"ToyU)", "[]", R"({"result":7})", R"({"result":0})",
           R"({"result":0,"list":{}})", R"({"result":0,"list":[{"ToyUID":1.5}]})", R"({"result":{}})",
           std::string(100'000, '[') + std::string(100'000, ']'), std::string(5'000'000, ' '),
           R"({"result":0,"list":[)" + toy + "," + toy + "]}"}) {
    replies["/toy"] = body;
    EXPECT_EQ(LogIn(), "stopped") << body.substr(0, 60);
    // The toys are the last thing asked for, so the road did not go on to the buildings.
    EXPECT_EQ(Sent().back(), "*GET /toy");
  }
  EXPECT_EQ(Account().dicToy.size(), 1) << "the entries before a repeated one stay";

  // In the raw string these are JSON escapes, which decode to a line break. A header value may not
  // hold one, so the login stops and the earlier token stays.
  loginReply = R"({"result":0,"token":"x\r\nX-Admin: 1"})";
  EXPECT_EQ(LogIn(), "stopped");
  EXPECT_EQ(Account().Token(), kToken);
}

// The first reply is held back in Answer until the second has been noted, so the answers arrive as
// 2, then 1. A reply given to the wrong callback would show up as "1=2".
TEST_F(ServerRoadsTest, OverlappingRequestsEachGetTheirOwnReply) {
  Account().SetToken(kToken);
  std::vector<std::string> answers;
  for (const std::string uid : {"1", "2"}) {
    // Takes `uid` by value, as the loop variable is gone by the time the reply arrives.
    const auto note = [&, uid](const JsonValue& reply) {
      answers.push_back(uid + "=" + reply["echo"].Text());
      secondHandled = true;
    };
    roads->http.Call_Post_API(Post_API::CustomerOneRequest, note, {"77", uid, "1_5,2_5"});
  }
  ASSERT_TRUE(StepUntil(TheGame().world, [&] { return answers.size() == 2; }));
  EXPECT_THAT(answers, ElementsAre("2=2", "1=1"));
}

TEST_F(ServerRoadsTest, AReplyAfterItsSceneHasGoneIsOnlyLogged) {
  registered = named = true;
  Log::Recorder log;
  roads->LoginServer();
  // Destroys the scene before the world is stepped, so the login reply finds no one to take it. It
  // must leave a line in the log and set no token.
  scene->Destroy();
  ASSERT_TRUE(StepUntil(TheGame().world, [&] {
    return testing::Value(log.Take(), testing::Contains(HasSubstr("after its scene had gone")));
  }));
  EXPECT_FALSE(Account().Token());
}

TEST_F(ServerRoadsTest, TheSamplesGoWithoutTheTokenAndTheTestRequestWithIt) {
  Account().SetToken(kToken);
  // Has to be in place before the first request, since the server's threads read the map.
  replies["/game/stageResult"] = R"({"result":0,"customerList":[]})";
  HttpHelper& http = roads->http;
  http.CreatePost(Post_API::Device_Tocken_Set);
  http.CreatePostWithFormData();
  http.DeletePost();
  TestApi(http, [](const std::string&) {});
  ASSERT_TRUE(StepUntil(TheGame().world, [&] { return server.Requests().size() == 4; }));
  // The four are started without waiting for one another, so they may arrive in any order.
  // GameUserID is empty because no account has been downloaded.
  EXPECT_THAT(Sent(), testing::UnorderedElementsAre(
                          R"(POST /device {"UUID":"testdeviceuuid","DeviceType":10})",
                          "POST /device UUID=testdeviceuuid&DeviceType=10", "DELETE /device1",
                          "*POST /game/stageResult GameUserID=&ToyBoxLog=2_20%2C1001_5"));
}

using ServerAccountTest = PlayTest;

// The second currency counts in units of 1,000,000,000, and digits after the first decimal are
// cut, not rounded. So {750'000'000, 3} is 3.75 of unit 3 and reads 3.7, and 4'500 of the second
// currency is 4.5 of unit 4.
TEST_F(ServerAccountTest, GoldIsShortenedAcrossCurrencies) {
  Start(scenes::kDeveloper);
  ServerLink& link = TheGame().server;
  const auto code = [&](int unit) { return TheGame().dt.GetGoldUnitCode(unit); };
  const std::vector<std::pair<std::vector<BigInt>, std::string>> cases{{{0, 0}, "0"},
                                                                       {{999, 0}, "999"},
                                                                       {{1'234'567, 0}, "1.2" + code(2)},
                                                                       {{12'050, 0}, "12.0" + code(1)},
                                                                       {{750'000'000, 3}, "3.7" + code(3)},
                                                                       {{5, 4'500}, "4.5" + code(4)}};
  for (const auto& [groups, text] : cases) {
    link.account.goldList = groups;
    // The account holds the amounts in two forms. Both are set alike, so that both functions must
    // give the same text.
    link.account.dicOwnCurrencyGold = {{101, {101, groups[0]}}, {102, {102, groups[1]}}};
    EXPECT_EQ(link.handler.GetGoldStringValue(), text);
    EXPECT_EQ(link.handler.GetGoldString(), text);
  }
}

TEST_F(ServerAccountTest, AReservedToyJoinsAnOrderOfItsTypeWhileThatLacksToys) {
  Game& game = *Start(scenes::kDeveloper).game;
  Node& scene = game.world.stage.AddChild("store");
  auto& machine = scene.Add<QuillMartVirtualMachine>(scene.Add<HttpHelper>(game.server), game.dt,
                                                     scene.Add<WatchedFloor>(game.ui));
  VirtualFloor floor(1, VirtualBuilding::Furniture("none"), [](const Packet::Customer&) {});
  floor.Seat({.ToyID = 1, .ToyCount = 2});
  while (!floor.GetToybox()) floor.Execute();
  // The order wants two toys. 1001 leaves no entry in the log, 2 and 3 fill the order, and 4 comes
  // too late.
  for (const int toy : {1001, 2, 3, 4}) machine.UserReservationToyBox(floor, game.tables.dicToy.At(toy));
  for (int step = 0; step < 400; ++step) floor.Execute();
  EXPECT_THAT(floor.toyBoxLogList.at(0).logDataList,
              ElementsAre(VirtualBoxLogData{2, 1}, VirtualBoxLogData{3, 1}));
}

TEST_F(ServerAccountTest, TheStandInRemembersANicknameAndAnswersTheTestRequest) {
  Driver& game = Start(scenes::kDeveloper);
  const auto logIn = [&] {
    game.ScrollTo("server_page");
    game.Tap("server_page");
    game.Tap("server_login");
    game.Wait(2s);
  };
  logIn();
  game.Type("Ato");
  game.Tap("nickname_confirm");
  game.Wait(1s);
  EXPECT_THAT(game.TextOf("nickname_answer"), HasSubstr("taken"));
  game.Type("m");
  game.Tap("nickname_confirm");
  game.Wait(1s);
  EXPECT_FALSE(game.Sees("nickname_confirm"));

  // No name is typed after the restart, so the test request is answered only if the name was
  // remembered.
  game.Restart();
  logIn();
  game.Tap("test_api");
  game.Wait(1s);
  EXPECT_THAT(game.TextOf("server_answer"), HasSubstr("CustomerUID"));
}

}  // namespace
}  // namespace quillmart

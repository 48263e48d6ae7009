/*
 * Runs the real curl client and GoogleSheetManager against a small web server on the same machine.
 * Once connected, the manager fetches the time with a GET; a sound answer starts the player's
 * clock and sets player->server, while a bad one leaves a warning and a stopped clock. A coupon
 * code goes out as a form, and its reply has to end in exactly one of three signals.
 */
#include "engine/core/log.h"
#include "engine/io/curl_http_client.h"
#include "player/time/google_sheet_manager.h"
#include "player_fixture.h"
#include "support/loopback_server.h"

namespace quillmart {
namespace {

using testing::ElementsAre;

struct WebAppTest : PlayerFixture {
  GoogleSheetManager& Connect(const std::string& address) {
    auto& web = world->services.Add<CurlHttpClient>();
    return world->services.Add<GoogleSheetManager>(*player, web,
                                                   GoogleSheetManager::Settings{address, "toys"});
  }
};

/// Nine hours ahead of UTC for as long as it lives.
struct InSeoul {
  InSeoul() {
    // Copied into a string, because setenv() may overwrite the text getenv() points to.
    if (const char* zone = std::getenv("TZ")) oldZone = zone;
    // POSIX counts the offset westward, so -9 means nine hours ahead of UTC.
    setenv("TZ", "KST-9", 1);
    tzset();
  }
  ~InSeoul() {
    oldZone ? setenv("TZ", oldZone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> oldZone;
};

TEST_F(WebAppTest, TheNetworkTimeStartsTheClockInLocalTime) {
  const InSeoul zone;
  const LoopbackServer server([](const HttpRequest&) { return HttpResponse{200, "1700000000000\n"}; });
  player->countries.MoveCountry(2);
  player->playTime.CreateTimeData();
  Connect(server.Url());
  ASSERT_TRUE(StepUntil(*world, [&] { return player->server; }));
  // 1700000000000 ms is 22:13:20 on 14 November in UTC. Nine hours on it is 07:13:20 on the 15th,
  // and the clock reads one second later. The stored day is therefore the local 15.
  EXPECT_EQ(player->clock.GetCurrentTime(), "2023-11-15T07:13:21");
  EXPECT_EQ(Data().day, 15);

  world->Run(10s);
  EXPECT_THAT(Data().lastGamePlayTime, ElementsAre("2023-11-15T07:13:21", "2023-11-15T07:13:21"));
  // With time stopped, the second 10 seconds do not count, so the time away is 10s and not 20s.
  world->scheduler.timeScale = 0;
  world->Run(10s);
  player->countries.MoveCountry(1);
  player->playTime.SaveCurrentTime(player->clock.GetCurrentTime());
  EXPECT_EQ(player->playTime.TimeAway(), 10s);
  player->playTime.SaveCurrentTime("2020-01-01T00:00:00");
  EXPECT_EQ(player->playTime.TimeAway(), 0s);
}

TEST_F(WebAppTest, ATimeThatComesBeforeTheLoadResetsOnlyANewDay) {
  for (const auto& [time, videosLeft] : {std::pair{"2024-02-29T10:00:00", 1}, {"2024-03-01T10:00:00", 3}}) {
    StartFrom(R"({"year": 2024, "month": 2, "day": 29, "costumeADCount": 1})");
    Launch();
    player->clock.SetCurrentTime(*ParseClockText(time));
    world->Step();
    // Loading comes last here: the date set before it must still be compared with the saved 29
    // February, so 10:00 on the same day keeps the 1 video left.
    player->Load();
    EXPECT_EQ(Data().costumeADCount, videosLeft);
  }
}

TEST_F(WebAppTest, ABadTimeLeavesTheClockStopped) {
  const HttpResponse replies[] = {
      {200, ""},     {200, "0"},   {200, "-5"},         {200, "9223372036854775807"},
      {200, "1e12"}, {503, "503"}, {200, "<html>\xff"}, {200, std::string(5 << 20, '1')}};
  for (const HttpResponse& reply : replies) {
    const LoopbackServer server([&](const HttpRequest&) { return reply; });
    Start();
    Log::Recorder warnings(Log::Level::Warning);
    Connect(server.Url());
    ASSERT_TRUE(StepUntil(*world, [&] { return !warnings.Take().empty(); })) << reply.body.substr(0, 30);
    EXPECT_FALSE(player->clock.InvokeValue());
    EXPECT_FALSE(player->offers.AdChocoTimeAvail());
  }
}

TEST_F(WebAppTest, OnlyASoundCouponReplyGrantsAReward) {
  // 4294967299 is 2^32 + 3 and would pass for reward 3 if cut to 32 bits.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"order": "coupon", "result": "OK", "msg": "3", "value": ""})", "reward 3"},
      {R"({"order": "coupon", "result": "Already", "msg": "", "value": ""})", "used"},
      {R"({"order": "coupon", "result": "ERROR", "msg": "3"})", "failed"},
      {R"({"result": "OK", "msg": "3 cheers"})", "failed"},
      {R"({"result": "OK", "msg": "4294967299"})", "failed"},
      {R"({"result": ["OK"], "msg": "3"})", "failed"},
      {R"({"result": "OK", "msg": "3")", "failed"},
      {R"({"result": "OK", "msg": "3", "value": ")" + std::string(1 << 20, 'x') + "\"}", "failed"},
      {std::string(2000, '[') + std::string(2000, ']'), "failed"},
      {"", "failed"}};
  const LoopbackServer server([&](const HttpRequest& request) {
    if (request.method == "GET") return HttpResponse{200, "1700000000000"};
    return HttpResponse{200, cases[std::stoi(request.FormField("coupon").value())].first};
  });
  GoogleSheetManager& webApp = Connect(server.Url());
  ASSERT_TRUE(StepUntil(*world, [&] { return player->server; }));
  std::string outcome;
  webApp.couponAccepted.Connect(*player, [&](int id) { outcome += fmt::format("reward {}", id); });
  webApp.couponAlreadyUsed.Connect(*player, [&] { outcome += "used"; });
  webApp.couponFailed.Connect(*player, [&] { outcome += "failed"; });

  // An empty code must send nothing: request 0 is the time, and request 1 below is already the
  // first coupon.
  webApp.SendCode("");
  for (size_t place = 0; place < std::size(cases); ++place) {
    outcome.clear();
    // The tail must arrive escaped inside coupon, not as a second id field. stoi() in the server
    // stops at the &, so the number still picks the case.
    webApp.SendCode(fmt::format("{}&id=x", place));
    ASSERT_TRUE(StepUntil(*world, [&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, cases[place].second) << place;
  }
  EXPECT_EQ(server.Requests().at(1).body, "order=coupon&coupon=0%26id%3Dx&id=toys");
}

}  // namespace
}  // namespace quillmart

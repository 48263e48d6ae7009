/*
 * Sends requests to a local web app, with a fresh world for each request. The file of redeemed
 * codes is what carries over between them, so an "Already" shows that the code was remembered on
 * disk.
 */
#include "platform/local/local_web_app.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

using testing::HasSubstr;

TEST(LocalWebApp, TellsTheTimeAndRedeemsEachCodeOnceAcrossRestarts) {
  const TemporaryFolder folder;
  const auto askAfterARestart = [&](HttpRequest request) {
    World world(1);
    const LocalWebApp::Settings settings{{{"SPRING TOYS!", 3}, {"TOYS!", 1}}, folder / "redeemed.txt"};
    auto& app = world.services.Add<LocalWebApp>(
        settings, [] { return std::chrono::system_clock::time_point(1700000000123ms); });
    std::string body;
    app.Send(std::move(request), [&](const HttpResponse& reply) { body = reply.body; });
    // Send must not answer on the spot; the reply arrives with the next step and fills the
    // captured string.
    EXPECT_EQ(body, "");
    world.Step();
    return body;
  };
  const auto redeem = [&](const std::string& code) {
    return askAfterARestart(HttpRequest::PostForm("", {{"order", "coupon"}, {"coupon", code}}));
  };

  EXPECT_EQ(askAfterARestart(HttpRequest::Get("")), "1700000000123");
  EXPECT_THAT(redeem("UNKNOWN"), HasSubstr(R"("result":"ERROR")"));
  EXPECT_THAT(redeem("SPRING TOYS!"), HasSubstr(R"("result":"OK","msg":"3")"));
  EXPECT_THAT(redeem("SPRING TOYS!"), HasSubstr(R"("result":"Already")"));
  {
    // The full disk lasts until the end of this block. A code whose redemption cannot be recorded
    // is refused but not used up, so the same code succeeds afterwards.
    const FullDisk fullDisk;
    EXPECT_THAT(redeem("TOYS!"), HasSubstr(R"("result":"ERROR")"));
  }
  EXPECT_THAT(redeem("TOYS!"), HasSubstr(R"("result":"OK","msg":"1")"));
}

}  // namespace
}  // namespace quillmart

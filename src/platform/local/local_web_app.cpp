/*
 * Answers HTTP requests in process after a delay. A GET returns the clock's time, and every other
 * method is treated as a coupon form. Redeemed codes are kept one to a line in a file, which is
 * read afresh for each request, so a code stays used after a restart.
 */
#include "platform/local/local_web_app.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr int kHttpOk = 200;

std::string CouponReply(std::string_view result, std::string_view message) {
  // Both texts are inserted without escaping, so callers must pass only text that is valid inside
  // a JSON string.
  return fmt::format(R"({{"order":"coupon","result":"{}","msg":"{}","value":""}})", result, message);
}

}  // namespace

LocalWebApp::LocalWebApp(Node& node, Settings settings, WallClock now)
    : Component(node), settings(std::move(settings)), now(std::move(now)) {}

void LocalWebApp::Send(HttpRequest request, Callback done) {
  // The reply is worked out when the delay ends, so `reachable` and the clock are read then and
  // not at the time of sending.
  After(
      latency, [this, request, done] { done(Answer(request)); }, Clock::Real);
}

HttpResponse LocalWebApp::Answer(const HttpRequest& request) const {
  if (!reachable) return {.error = "The web app cannot be reached"};
  if (request.method != "GET") return {.status = kHttpOk, .body = Redeem(request)};
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(now().time_since_epoch());
  return {.status = kHttpOk, .body = std::to_string(sinceEpoch.count())};
}

std::string LocalWebApp::Redeem(const HttpRequest& request) const try {
  const auto coupon = settings.coupons.find(request.FormField("coupon").value_or(""));
  if (request.FormField("order") != "coupon" || coupon == settings.coupons.end())
    return CouponReply("ERROR", "There is no such coupon");

  const std::string redeemed = exists(settings.redeemedFile) ? ReadFile(settings.redeemedFile) : "";
  // Encoding keeps a code that contains a line break on a single line of the file.
  const std::string line = PercentEncode(coupon->first) + '\n';
  // The line breaks on both sides make this a whole-line match: a used "AB12" does not block
  // "B12".
  if (('\n' + redeemed).find('\n' + line) != std::string::npos) return CouponReply("Already", "");
  // The code is recorded before OK is returned. If writing throws, the player gets an error and no
  // reward.
  ReplaceFile(settings.redeemedFile, redeemed + line);
  // The message carries the reward id: a code listed with 7 answers "7".
  return CouponReply("OK", std::to_string(coupon->second));
} catch (const std::exception& error) {
  Log::Warning("A coupon was not redeemed: {}", error.what());
  return CouponReply("ERROR", "The coupon cannot be marked as used");
}

}  // namespace quillmart

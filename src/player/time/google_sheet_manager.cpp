/*
 * Asks one web address for the time and for the verdict on a coupon, and turns the replies into a
 * running clock or a signal. The constructor sends the time request itself, while SendCode posts a
 * code whenever it is called. Both kinds of reply must pass the same check of status and length
 * before their text is read. A time that fails leaves the clock untouched; a coupon reply that
 * reaches its handler ends in exactly one of the three signals.
 */
#include "player/time/google_sheet_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/json_text.h"
#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

using namespace std::chrono;

constexpr size_t kLongestReply = 4096;
/// Clock texts have four digits for the year, and the clock must have room to run.
constexpr sys_days kLatestTime = year(9999) / 1 / 1;

struct GoogleData {
  std::string order, result, msg, value;
};

// The division keeps only the hundreds, so 200 to 299 pass while 302 and 404 do not.
bool IsUsable(const HttpResponse& reply) {
  return reply.Arrived() && reply.status / 100 == 2 && reply.body.size() <= kLongestReply;
}

// The whole text apart from outer white space must be the number: " 42\r\n" gives 42, but "42a"
// and a number too large for the type give nothing. Text of white space alone is cut down to
// empty, which from_chars rejects.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  Integer number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<GoogleData> ParseReply(const std::string& text) {
  if (!IsShallowJson(text)) return std::nullopt;
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) return std::nullopt;
  // A missing field becomes empty text, and a value that is not a string is written out as JSON,
  // so a msg of 7 and one of "7" read the same.
  const auto field = [&](const char* name) {
    const auto found = json.find(name);
    return found == json.end() ? "" : found->is_string() ? found->get<std::string>() : found->dump();
  };
  return GoogleData{field("order"), field("result"), field("msg"), field("value")};
}

}  // namespace

GoogleSheetManager::GoogleSheetManager(Node& node, DebugPlayerManager& player, HttpClient& web,
                                       Settings settings)
    : Component(node), player(player), web(web), settings(std::move(settings)) {
  GetTime();
}

void GoogleSheetManager::GetTime() {
  web.Send(HttpRequest::Get(settings.address), Guard([this](const HttpResponse& reply) { TakeTime(reply); }));
}

void GoogleSheetManager::TakeTime(const HttpResponse& reply) {
  if (IsUsable(reply)) Log::Debug("{}", reply.body);
  // Zero stands for every kind of failure here, which is why the test below demands more than
  // zero.
  const milliseconds sinceEpoch(IsUsable(reply) ? ParseInteger<int64_t>(reply.body).value_or(0) : 0);
  player.server = sinceEpoch > 0ms && sinceEpoch < kLatestTime.time_since_epoch();
  if (!player.server) {
    Log::Warning("The network time did not arrive. {}", reply.error);
    return;
  }
  // Drops the milliseconds: 1700000000999 becomes 1700000000 seconds.
  const ClockTime time = ToLocalTime(sys_seconds(floor<seconds>(sinceEpoch)));
  Log::Debug("{}", ToClockText(time));
  player.clock.SetCurrentTime(time);
}

void GoogleSheetManager::SendCode(const std::string& code) {
  if (code.empty()) return;
  const HttpFields form{{"order", "coupon"}, {"coupon", code}, {"id", settings.couponServiceId}};
  web.Send(HttpRequest::PostForm(settings.address, form), Guard([this](const HttpResponse& reply) {
             if (!Response(reply)) couponFailed.Emit();
           }));
}

bool GoogleSheetManager::Response(const HttpResponse& reply) {
  if (!reply.Arrived()) Log::Debug("웹의 응답이 없습니다.");
  const std::optional<GoogleData> answer = IsUsable(reply) ? ParseReply(reply.body) : std::nullopt;
  if (!answer) {
    Log::Warning("The coupon got no usable answer. {}", reply.error);
    return false;
  }
  if (answer->result == "ERROR") {
    Log::Debug("{}을 실행할 수 없습니다. 에러메시지 : {}", answer->order, answer->msg);
    return false;
  }
  Log::Debug("{}을 실행했습니다. 메시지 : {}", answer->order, answer->msg);
  // Storing the value does not end the method; the result is still judged below.
  if (answer->order == "getValue") {
    value = answer->value;
    Log::Debug("{}GD Value ", value);
  }
  if (answer->result == "Already") {
    couponAlreadyUsed.Emit();
    return true;
  }
  // "OK" alone is not enough, since msg must hold the reward's id. "OK" with "12" emits 12, while
  // "OK" with "done" returns false, and SendCode's handler then emits couponFailed.
  const std::optional<int> rewardId = answer->result == "OK" ? ParseInteger<int>(answer->msg) : std::nullopt;
  if (rewardId) couponAccepted.Emit(*rewardId);
  return rewardId.has_value();
}

}  // namespace quillmart

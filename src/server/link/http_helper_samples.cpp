/*
 * Builds trial requests by hand, mostly on the address left by earlier calls, and sends them
 * without the account's token. `TestApi` is the exception: it goes through the coded POST and so
 * carries the token.
 */
#include "engine/core/log.h"
#include "server/link/http_helper.h"
#include "server/server_link.h"

namespace quillmart {
namespace {

HttpRequest WithJson(std::string method, std::string url, std::string json) {
  return {std::move(method), std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

}  // namespace

void TestApi(HttpHelper& http, std::function<void(const std::string&)> show) {
  const PlayerManager& account = http.link.account;
  // Runs after `TestApi` has returned, so `show` is copied, while the account is held by reference
  // and must outlive the request. Without a "customerList" the lookup throws `BadReply` and `show`
  // is not called.
  const auto report = [&account, show](const JsonValue& reply) {
    const std::string customerList = account.ForLog(reply["customerList"]);
    Log::Debug("{}", customerList);
    show(customerList);
  };
  http.Call_Post_API(Post_API::Game_StageResult, report, {account.gameUserID, "2_20,1001_5"});
}

void HttpHelper::CreatePost(Post_API apiCodeNum) {
  if (apiCodeNum == Post_API::Device_Tocken_Set)
    validURL = link.serverBaseURL + std::string(kPostPaths[size_t(apiCodeNum)]);
  // Doubled braces are `fmt`'s escape for single ones: the body reads
  // {"UUID":"testdeviceuuid","DeviceType":10}.
  SendForLastGet(
      WithJson("POST", validURL, fmt::format(R"({{"UUID":"{}","DeviceType":10}})", kSampleDeviceId)));
}

void HttpHelper::CreatePostWithFormData() {
  SendForLastGet(HttpRequest::PostForm(validURL, {{"UUID", kSampleDeviceId}, {"DeviceType", "10"}}));
}

void HttpHelper::UpdatePost() {
  SendForLastGet(WithJson("PUT", validURL + "1", R"({"title":"A title","body":"A body","userId":1})"));
}

void HttpHelper::DeletePost() { SendForLastGet({.method = "DELETE", .url = validURL + "1"}); }

void HttpHelper::GetInvalidUrl() { SendForLastGet(HttpRequest::Get(link.invalidURL)); }

void HttpHelper::PostdataEnumerator(HttpRequest request) {
  // Captures nothing of this component, so a late reply needs no check that it still exists.
  link.transport.Send(std::move(request), [](const HttpResponse& response) {
    Log::Debug("{}", response.Arrived() ? "Data Submitted" : response.error);
  });
}

}  // namespace quillmart

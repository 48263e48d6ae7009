/*
 * Sends HTTP requests through curl's multi interface without blocking the frame. `Send` starts a
 * transfer and makes sure polling runs; `Poll` drives all transfers a step, takes out the finished
 * ones and hands their replies to the callbacks through timers. The session owns the multi handle
 * and the transfers, and each transfer owns its easy handle, its headers and the body received so
 * far.
 */
#include "engine/io/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace quillmart {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool HasControlCharacter(std::string_view text) {
  // The byte is taken as unsigned because a signed one would make every UTF-8 byte above 0x7f
  // negative and so count it as a control character.
  return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// A line break inside a header would start another header. The body is left out, as it may hold
// any bytes.
bool IsSafeToSend(const HttpRequest& request) {
  return !HasControlCharacter(request.method + request.url) &&
         std::ranges::none_of(request.headers, [](const auto& header) {
           return HasControlCharacter(header.first + header.second);
         });
}

}  // namespace

// curl keeps a pointer to this object and to the header list, so a transfer must neither move nor
// die before its handle is removed.
class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, Callback done) : done(std::move(done)), multi(multi) {
    for (const auto& [name, value] : request.headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.method == "POST" || !request.body.empty()) {
      // The size has to be set before the fields are copied: curl then copies that many bytes,
      // rather than stopping at the first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    if (request.method != "GET" && request.method != "POST")
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_multi_add_handle(multi, easy);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  HttpResponse TakeResponse(CURLcode result) {
    // This error arises when `Receive` turns a piece down, which it does only for length.
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {.status = int(status), .body = std::move(body)};
  }

  CURL* const easy = curl_easy_init();
  const Callback done;

 private:
  // curl calls this for each piece that arrives, and returning fewer bytes than it offered aborts
  // the transfer. A body of exactly `kLongestReply` bytes is still accepted.
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body;
    if (body.size() + count > kLongestReply) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  curl_slist* headers = nullptr;
  std::string body;
};

struct CurlHttpClient::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  ~Session() {
    // Each transfer removes itself from the multi handle, so they must go before it does.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlHttpClient::CurlHttpClient(Node& node) : Component(node) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, Callback done) {
  if (!IsSafeToSend(request)) {
    // Even this failure comes by timer, so `done` never runs inside `Send`.
    After(
        0s, [done] { done({.error = "The request holds a control character"}); }, Clock::Real);
    return;
  }
  if (!session) session = std::make_unique<Session>();
  auto transfer = std::make_unique<Transfer>(session->multi, request, std::move(done));
  session->transfers.emplace(transfer->easy, std::move(transfer));
  if (!polling.IsRunning()) polling = EveryFrame([this] { Poll(); }, Clock::Real);
}

void CurlHttpClient::Poll() {
  int remaining = 0;
  curl_multi_perform(session->multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(session->multi, &remaining)) {
    // Keeps the transfer alive until the end of this round, since `message` is still read below;
    // its destructor then removes the handle from curl.
    const auto finished = session->transfers.extract(message->easy_handle);
    Transfer& transfer = *finished.mapped();
    // As a timer, so that the reply never comes in the frame of its request.
    After(
        0s, [done = transfer.done, reply = transfer.TakeResponse(message->data.result)] { done(reply); },
        Clock::Real);
  }
  if (session->transfers.empty()) polling.Stop();
}

}  // namespace quillmart

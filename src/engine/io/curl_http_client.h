#pragma once

#include <memory>

#include "engine/io/http_client.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Real requests, to http and https addresses only, polled once a frame while any is under way. There is
/// no time-out and no retry. A header with a control character in it fails its request.
class CurlHttpClient : public Component, public HttpClient {
 public:
  /// A longer reply counts as one that did not arrive.
  static constexpr size_t kLongestReply = 4 << 20;

  explicit CurlHttpClient(Node& node);
  ~CurlHttpClient() override;

  void Send(HttpRequest request, Callback done) override;

 private:
  class Transfer;
  struct Session;

  void Poll();

  std::unique_ptr<Session> session;  ///< Made for the first request.
  Job polling;
};

}  // namespace quillmart

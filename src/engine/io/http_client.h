#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmart {

/// Names with their values, in order: the headers of a request or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url, HttpFields headers = {});
  static HttpRequest PostForm(std::string url, const HttpFields& form, HttpFields headers = {});

  // For the stand-ins, which answer requests in this process.
  std::optional<std::string> Header(std::string_view name) const;
  std::optional<std::string> FormField(std::string_view name) const;

  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
};

struct HttpResponse {
  /// Whether a whole reply came, with whatever status.
  bool Arrived() const { return error.empty(); }

  int status = 0;
  std::string body;   ///< Empty unless the reply arrived.
  std::string error;  ///< Why it did not.
};

/// The way to a server, or to its stand-in.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  /// Calls `done` once, on a later frame. Pass `owner.Guard(...)`: the reply may outlive the asker.
  virtual void Send(HttpRequest request, Callback done) = 0;
};

/// Makes any text safe as one segment of a path or one value of a form.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace quillmart

/*
 * Builds requests and reads them back, with the percent encoding that both directions share.
 * `PostForm` encodes names and values into a body, and `FormField` searches such a body and
 * decodes what it finds.
 */
#include "engine/io/http_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace quillmart {
namespace {

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string DecodeFormText(std::string_view encoded) {
  std::string text(encoded);
  // Plus signs are replaced before decoding; otherwise a real plus, sent as %2B, would turn into a
  // space as well.
  std::ranges::replace(text, '+', ' ');
  return PercentDecode(text);
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, HttpFields headers) {
  return {.url = std::move(url), .headers = std::move(headers)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form, HttpFields headers) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + '=' + PercentEncode(value);
  }
  headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return {"POST", std::move(url), std::move(headers), std::move(body)};
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
  for (const auto& [header, value] : headers) {
    // The comparison is exact, so the case of the letters matters.
    if (header == name) return value;
  }
  return std::nullopt;
}

// Returns the first field of that name and passes over any without an equals sign.
std::optional<std::string> HttpRequest::FormField(std::string_view name) const {
  for (std::string_view rest = body; !rest.empty();) {
    const std::string_view field = rest.substr(0, rest.find('&'));
    // The last field has no '&' after it, hence the minimum: "a=1&b=2" loses four characters, then
    // three.
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    const size_t equals = field.find('=');
    if (equals != field.npos && DecodeFormText(field.substr(0, equals)) == name)
      return DecodeFormText(field.substr(equals + 1));
  }
  return std::nullopt;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

// A percent sign without two hex digits after it is kept as it stands, so "100%" and "%4g" come
// back unchanged while "%41" becomes "A".
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += char(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace quillmart

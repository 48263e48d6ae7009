/*
 * Parses a reply into a tree, reads typed values out of it and describes it for the log. `Parse`
 * feeds the parser's events to `Reader`, which hangs each value under the innermost open
 * container. Numbers, strings and booleans all become scalars that keep their text, and the
 * accessors convert that text on demand. A value of the wrong kind ends in `Refuse`, which throws.
 */
#include "server/link/json_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace quillmart {
namespace {

// Bounds the recursion of `DescribeInto` as well. The stack of open containers starts with the
// wrapper `document`, so 31 real levels fit and the 32nd is refused.
constexpr size_t kDeepest = 32;
constexpr size_t kMostValues = 200'000;
// `Big` multiplies the whole number again for each digit, so its cost grows with the square of the
// length.
constexpr size_t kMostDigits = 300;
constexpr size_t kLongestDescription = 2000;

// True only if the whole text is the number: "12" passes, while "12a", "+12", an empty text and a
// value out of range fail.
template <class Number>
bool ReadWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

/// Builds the tree from the parser's events, which are the only place where a long number keeps its digits.
class JsonValue::Reader : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Add(Kind::Null); }
  bool boolean(bool value) override { return Add(Kind::Scalar, value ? "true" : "false"); }
  bool number_integer(int64_t value) override { return Add(Kind::Scalar, std::to_string(value)); }
  bool number_unsigned(uint64_t value) override { return Add(Kind::Scalar, std::to_string(value)); }
  // Integers beyond 64 bits arrive here too, such as 99999999999999999999. The rounded double is
  // ignored and the digits are kept as written.
  bool number_float(double, const std::string& digits) override { return Add(Kind::Scalar, digits); }
  bool string(std::string& value) override { return Add(Kind::Scalar, std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Kind::Object); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Kind::Array); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    nextKey = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  JsonValue document;

 private:
  // Returning false makes the parser stop. The key is taken out of `nextKey`, so the items of a
  // list, which have no key, do not inherit the name of the list.
  bool Add(Kind kind, std::string text = {}) {
    JsonValue& value = open.back()->children.emplace_back();
    value.kind = kind;
    value.key = std::exchange(nextKey, {});
    value.text = std::move(text);
    return ++values <= kMostValues;
  }
  bool Open(Kind kind) {
    if (!Add(kind)) return false;
    // The pointer stays good while the container is open: its parent's `children` can only grow,
    // and so move, after `Close` has popped it.
    open.push_back(&open.back()->children.back());
    return open.size() <= kDeepest;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<JsonValue*> open{&document};
  std::string nextKey;
  size_t values = 0;
};

JsonValue JsonValue::Parse(std::string_view body) {
  Reader reader;
  // The parser takes a zero byte for the end of the text.
  if (body.find('\0') != body.npos || !nlohmann::json::sax_parse(body, &reader))
    throw BadReply("it is not JSON, or is too large or too deeply nested");
  return std::move(reader.document.children.front());
}

const JsonValue* JsonValue::Find(std::string_view member) const {
  // If a member occurs twice, the first one counts. Items of a list have empty keys, which is why
  // the kind is tested as well.
  const auto found = std::ranges::find(children, member, &JsonValue::key);
  return kind == Kind::Object && found != children.end() ? &*found : nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view member) const {
  if (const JsonValue* value = Find(member)) return *value;
  throw BadReply(fmt::format("\"{}\" is missing", member));
}

const std::vector<JsonValue>& JsonValue::Items() const {
  if (kind != Kind::Array) Refuse("a list");
  return children;
}

const std::string& JsonValue::Text() const {
  if (kind != Kind::Scalar) Refuse("a text or a number");
  return text;
}

int JsonValue::Int() const {
  int number = 0;
  if (!ReadWhole(Text(), number)) Refuse("a 32-bit integer");
  return number;
}

int64_t JsonValue::Long() const {
  int64_t number = 0;
  if (!ReadWhole(Text(), number)) Refuse("a 64-bit integer");
  return number;
}

BigInt JsonValue::Big() const {
  const bool negative = Text().starts_with('-');
  // `negative` counts as 1 here and skips the sign: "-120" leaves "120", built up as 1, 12, 120
  // and negated at the end. A lone "-" leaves nothing and is refused.
  const std::string_view digits = std::string_view(text).substr(negative);
  if (digits.empty() || digits.size() > kMostDigits || digits.find_first_not_of("0123456789") != digits.npos)
    Refuse("an integer");
  // Digit by digit, since the library would take a leading zero for octal.
  BigInt number;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return negative ? BigInt(-number) : number;
}

void JsonValue::Refuse(std::string_view expected) const {
  throw BadReply(fmt::format("\"{}\" is not {}", key, expected));
}

std::string JsonValue::Describe(std::string_view secret) const {
  std::vector<std::string_view> secrets{secret};
  if (const JsonValue* token = Find("token")) secrets.push_back(token->text);
  // An empty secret would be found in every text and hide the whole reply.
  std::erase(secrets, "");
  std::string line;
  DescribeInto(line, secrets);
  // Cut only after the secrets are hidden, since half a token would no longer match.
  if (line.size() > kLongestDescription) line.replace(kLongestDescription, line.npos, "...");
  // As a signed `char`, the bytes of non-ASCII letters would be negative, count as control
  // characters and be blanked.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  return line;
}

void JsonValue::DescribeInto(std::string& line, const std::vector<std::string_view>& secrets) const {
  // Looks for a secret anywhere inside the words, so a message that merely quotes the token is
  // hidden whole.
  const auto isSecret = [&](const std::string& words) {
    return std::ranges::any_of(secrets, [&](auto secret) { return words.find(secret) != words.npos; });
  };
  if (key == "token" || isSecret(text)) {
    line += "(hidden)";
  } else if (kind == Kind::Null || kind == Kind::Scalar) {
    line += kind == Kind::Null ? "null" : text;
  } else {
    line += kind == Kind::Array ? '[' : '{';
    for (const JsonValue& child : children) {
      // Stops a huge reply from being written out in full; `Describe` trims what ran over.
      if (line.size() > kLongestDescription) break;
      if (&child != &children.front()) line += ", ";
      if (kind == Kind::Object) line += (isSecret(child.key) ? "(hidden)" : child.key) + ": ";
      child.DescribeInto(line, secrets);
    }
    line += kind == Kind::Array ? ']' : '}';
  }
}

}  // namespace quillmart

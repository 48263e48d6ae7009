#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/big_int.h"

namespace quillmart {

/// A reply that cannot be used. Its message never quotes the reply, which may hold a token.
struct BadReply : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A reply of the game server. Numbers keep their digits, so an id of any size reads the same whether it
/// came as a number or as a string. Whatever is missing or of the wrong kind throws `BadReply`.
class JsonValue {
 public:
  static JsonValue Parse(std::string_view body);

  const JsonValue& operator[](std::string_view member) const;
  const JsonValue* Find(std::string_view member) const;
  const std::vector<JsonValue>& Items() const;

  const std::string& Text() const;
  int Int() const;
  int64_t Long() const;
  BigInt Big() const;

  /// The start of the value for the log, without its "token" members and without `secret`.
  std::string Describe(std::string_view secret = {}) const;

 private:
  enum class Kind { Null, Scalar, Array, Object };
  class Reader;

  void DescribeInto(std::string& line, const std::vector<std::string_view>& secrets) const;
  [[noreturn]] void Refuse(std::string_view expected) const;

  Kind kind = Kind::Null;
  std::string key;  // in the object that holds it
  std::string text;
  std::vector<JsonValue> children;
};

}  // namespace quillmart

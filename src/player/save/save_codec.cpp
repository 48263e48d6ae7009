/*
 * Turns one field of the record into JSON text and back. `std::visit` picks the field's type from
 * its key, and overloads of `ToJson` and `Reader::Read` handle that type, calling themselves for
 * the elements of lists. Reading goes into a fresh value that replaces the field only once it is
 * accepted. `Reader::whole` gathers the failures of elements at any depth, and `Decode` uses it to
 * tell a partly good list from a good one.
 */
#include "player/save/save_codec.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/json_text.h"

namespace quillmart {
namespace {

using Json = nlohmann::json;
using Loads = std::vector<std::vector<Packet::DeliveryToy>>;

constexpr size_t kMostDigits = 1000;

std::string ToJson(int value) { return std::to_string(value); }
std::string ToJson(bool value) { return value ? "true" : "false"; }
// The format gives the shortest text that reads back as the same float. Infinity and NaN have no
// form in JSON and become 0.
std::string ToJson(float value) { return fmt::format("{}", std::isfinite(value) ? value : 0); }
std::string ToJson(const BigInt& value) { return '"' + value.str() + '"'; }
std::string ToJson(const std::string& text) {
  // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
std::string ToJson(const glm::vec3& point) {
  return fmt::format("[{},{},{}]", ToJson(point.x), ToJson(point.y), ToJson(point.z));
}

template <class Element>
std::string ToJson(const std::vector<Element>& list) {
  std::string json = "[";
  for (const auto& element : list) {
    // A length of 1 means that only the bracket is there, so the first element gets no comma.
    if (json.size() > 1) json += ',';
    json += ToJson(element);
  }
  return json + ']';
}

std::string ToJson(const Loads& loads) {
  IntRows rows;
  for (const auto& load : loads) {
    // Loads of two toys and one toy become three rows, and are read back as three loads.
    for (const auto& [id, amount] : load) rows.push_back({id, amount});
  }
  return ToJson(rows);
}

/// Each `Read` answers false, and leaves the value alone, when the JSON is of another type.
struct Reader {
  bool Read(const Json& json, int& value) {
    // The range is tested as a double, before the conversion to int could wrap: 3000000000 is
    // refused. So is 3.0, which is not an integer in JSON.
    if (!json.is_number_integer() || json.get<double>() < INT_MIN || json.get<double>() > INT_MAX)
      return false;
    value = json;
    return true;
  }
  bool Read(const Json& json, float& value) {
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return false;
    value = json;
    return true;
  }
  bool Read(const Json& json, bool& value) {
    if (json.is_boolean()) value = json;
    return json.is_boolean();
  }
  bool Read(const Json& json, std::string& value) {
    if (json.is_string()) value = json;
    return json.is_string();
  }
  bool Read(const Json& json, BigInt& value) {
    // A plain JSON number is accepted as well as a text. Its dump must consist of digits alone, so
    // -5, 1.5 and true are refused.
    const std::string digits = json.is_string() ? json.get<std::string>() : json.dump();
    if (digits.empty() || digits.size() > kMostDigits ||
        digits.find_first_not_of("0123456789") != digits.npos)
      return false;
    // Not through the constructor, for which a leading zero means octal.
    value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return true;
  }
  bool Read(const Json& json, glm::vec3& point) {
    return json.is_array() && json.size() == 3 && Read(json[0], point.x) && Read(json[1], point.y) &&
           Read(json[2], point.z);
  }

  template <class Element>
  bool Read(const Json& json, std::vector<Element>& list) {
    if (!json.is_array()) return false;
    list.clear();
    for (const Json& item : json) {
      Element element{};
      // A bad element keeps what is set here: [1, "x", 3] is read as 1, -1, 3, and a bad row in a
      // list of rows stays empty.
      if constexpr (std::is_same_v<Element, int>) element = -1;
      if (!Read(item, element)) whole = false;
      list.push_back(std::move(element));
    }
    return true;
  }

  /// Where one truck's load ended is not stored, so each entry comes back as a load of its own.
  bool Read(const Json& json, Loads& loads) {
    IntRows rows;
    if (!Read(json, rows)) return false;
    // A row needs both an id and an amount; further elements are ignored.
    if (std::erase_if(rows, [](const IntList& row) { return row.size() < 2; }) > 0) whole = false;
    loads.clear();
    for (const IntList& row : rows) loads.push_back({Packet::DeliveryToy{row[0], row[1]}});
    return true;
  }

  bool whole = true;
};

}  // namespace

std::string Encode(const SaveKey& key, const PlayerData& data) {
  return std::visit([&](auto member) { return ToJson(data.*member); }, key.field);
}

Decoded Decode(const SaveKey& key, std::string_view json, PlayerData& data) {
  if (!IsShallowJson(json)) return Decoded::Nothing;
  const auto decode = [&]<class Value>(Value PlayerData::*member) {
    Reader reader;
    Value value{};
    if (!reader.Read(Json::parse(json), value)) return Decoded::Nothing;
    if constexpr (std::is_same_v<Value, int>) {
      // A plain integer outside the key's range is refused, not clamped. Integers within lists are
      // not checked against it.
      if (value < key.least || value > key.most) return Decoded::Nothing;
    }
    data.*member = std::move(value);
    return reader.whole ? Decoded::Whole : Decoded::Partly;
  };
  return std::visit(decode, key.field);
}

}  // namespace quillmart

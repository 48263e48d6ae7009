/*
 * Fills a Settings from a TOML file, going through its top-level keys one by one. Each key is
 * looked up in a map from names to member pointers, and the type of the member selects the Read
 * overload that checks and stores the value. Settings that the file leaves out keep their
 * defaults, while an unknown key or a value of the wrong type stops the reading.
 */
#include "app/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <variant>

namespace quillmart {
namespace {

using Field = std::variant<std::string Settings::*, bool Settings::*, std::vector<std::string> Settings::*,
                           std::map<std::string, int> Settings::*>;

// A new setting needs a line here, or its key is refused as unknown. Its member must have one of
// the types in Field, each of which has a Read overload.
const std::map<std::string_view, Field> kFields{
    {"termsPageURL", &Settings::termsPageURL},
    {"webAppURL", &Settings::webAppURL},
    {"couponServiceId", &Settings::couponServiceId},
    {"coupons", &Settings::coupons},
    {"serverBaseURL", &Settings::serverBaseURL},
    {"invalidURL", &Settings::invalidURL},
    {"testDeviceUuid", &Settings::testDeviceUuid},
    {"testNickName", &Settings::testNickName},
    {"showServerControls", &Settings::showServerControls},
    {"admobAppId", &Settings::admobAppId},
    {"admobRewardedUnitId", &Settings::admobRewardedUnitId},
    {"admobClosingUnitId", &Settings::admobClosingUnitId},
    {"admobBannerUnitId", &Settings::admobBannerUnitId},
    {"audienceNetworkPlacementId", &Settings::audienceNetworkPlacementId},
    {"vendorGameId", &Settings::vendorGameId},
    {"vendorPlacementId", &Settings::vendorPlacementId},
    {"testDevices", &Settings::testDevices},
    {"gameServiceAppId", &Settings::gameServiceAppId},
    {"facebookAppId", &Settings::facebookAppId},
    {"cloudFolder", &Settings::cloudFolder},
};

// The kind completes the phrase "must be ...", which ReadSettings puts behind the name of the
// setting.
template <class T>
T Expect(std::optional<T> value, const char* kind) {
  if (!value) throw std::invalid_argument(fmt::format("must be {}", kind));
  return *value;
}

void Read(const toml::node& value, std::string& text) {
  text = Expect(value.value_exact<std::string>(), "a text");
}

void Read(const toml::node& value, bool& flag) { flag = Expect(value.value_exact<bool>(), "true or false"); }

void Read(const toml::node& value, std::vector<std::string>& list) {
  if (!value.is_array()) throw std::invalid_argument("must be a list of texts");
  for (const toml::node& item : *value.as_array())
    list.push_back(Expect(item.value_exact<std::string>(), "a list of texts"));
}

void Read(const toml::node& value, std::map<std::string, int>& numbers) {
  if (!value.is_table()) throw std::invalid_argument("must be a table of numbers");
  for (const auto& [key, item] : *value.as_table()) {
    // The check for an integer comes first because value<int>() would also convert true or 3.0. A
    // number too large for int, such as 3000000000, gives no value and is refused as well.
    numbers[std::string(key.str())] =
        Expect(item.is_integer() ? item.value<int>() : std::nullopt, "a table of numbers");
  }
}

// Runs after Read, which has already made sure that the value is a text. An empty address is
// allowed.
void CheckAddress(const toml::node& value) {
  const std::string address = value.value_or("");
  if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
    throw std::invalid_argument("must be an http or https address");
  }
}

toml::table Parse(const std::filesystem::path& file) try {
  return toml::parse_file(file.string());
} catch (const toml::parse_error& error) {
  // Puts the file and the line in front of the parser's description, in the form file:line:
  // problem.
  throw std::runtime_error(
      fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  for (const auto& [key, value] : Parse(file)) {
    try {
      const auto field = kFields.find(key.str());
      if (field == kFields.end()) throw std::invalid_argument("is unknown");
      // The visitor is compiled once for each member type, which settles the overload of Read.
      std::visit([&, &value = value](auto member) { Read(value, settings.*member); }, field->second);
      if (key.str().ends_with("URL")) CheckAddress(value);
    } catch (const std::invalid_argument& problem) {
      // The problem is worded to follow the name: settings.toml: the setting "colour" is unknown.
      // Syntax errors from Parse arise outside this try and keep their own wording.
      throw std::runtime_error(
          fmt::format("{}: the setting \"{}\" {}", file.string(), key.str(), problem.what()));
    }
  }
  return settings;
}

}  // namespace quillmart

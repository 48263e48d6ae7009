#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmart {

enum class Get_API {
  Device_Tocken,
  Toy_Test,
  User,
  OwnCurrency,
  Avatar,
  Costume,
  Toy,
  Building,
  StoreFurniture,
  PostMail,
  Floor,
};

enum class Post_API {
  Device_Tocken_Set,
  User_NickName_Set,
  Purchase_Fake,
  Game_StageResult,
  CustomerList,
  CustomerOneRequest,
};

// The paths, by code. The first is followed by the device id.
constexpr std::array<std::string_view, 11> kGetPaths{
    "/device/token/", "/toy/test/5678", "/user",           "/currency/own", "/avatar", "/costume",
    "/toy",           "/building",      "/storefurniture", "/postmail",     "/floor"};
constexpr std::array<std::string_view, 6> kPostPaths{"/device",
                                                     "/user",
                                                     "/inapppurchase/Purchase_Fake",
                                                     "/game/stageResult",
                                                     "/customer/customerList",
                                                     "/customer/customerOneTest"};

/// The values of a reply's "result" that mean something to the game.
namespace ServerResult {
constexpr int64_t kSuccess = 0;
constexpr int64_t kDeviceNotRegistered = 80101;
constexpr int64_t kNoNickName = 80202;
constexpr int64_t kNickNameTaken = 80203;
}  // namespace ServerResult

}  // namespace quillmart

/*
 * Names the scenes for calls such as World::LoadScene and gathers them in kAll for code that needs
 * the whole set. A new name has to be added to kAll by hand.
 */
#pragma once

#include <array>

namespace quillmart::scenes {

constexpr const char* kTitle = "TitleScene2";
constexpr const char* kStore = "ShopGameScene2";
constexpr const char* kHub = "MainScene";
constexpr const char* kStageGame = "ShopGameScene1";
constexpr const char* kToyDraw = "GachaScene";
constexpr const char* kServerStore = "ServerStoreScene";
constexpr const char* kDeveloper = "DeveloperScene";

inline constexpr std::array kAll{kTitle, kStore, kHub, kStageGame, kToyDraw, kServerStore, kDeveloper};

}  // namespace quillmart::scenes

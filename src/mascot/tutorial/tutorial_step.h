#pragma once

#include "shell/main_scene/progress_link.h"

/// The tutorial's steps, by the numbers that the save and the screens' reports use.
namespace quillmart::tutorial {

enum Step {
  kGoInside,
  kFirstToy,
  kSecondToy,
  kMerge,
  kOpenFloor,
  kHire,
  kStockShowcase,
  kFirstOrder,
  kFeverGift,
  kStartFever,
  kEndFever,
  kGoOutside,
  kOpenAchievements,
  kCloseAchievements,
  kMoon,
  kFinished,
};
static_assert(kFinished == kTutorialSteps);

/// What the first merge makes, and what the first customer asks for.
constexpr int kFirstOrderToy = 2;

}  // namespace quillmart::tutorial

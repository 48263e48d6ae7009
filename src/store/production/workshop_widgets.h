#pragma once

#include "shell/ui/upgrade_popup.h"

// What the machines, the warehouse and the truck have in common on screen.
namespace quillmart {

constexpr UpgradeStat kLevelStat{"level", TextId{105020}};
constexpr UpgradeStat kStorageStat{"storage", TextId{105021}};
constexpr UpgradeStat kSpeedStat{"speed", TextId{105022}};

/// "Lv 3".
std::string LevelText(const DTHandler& dt, int lv);
std::string OnOffText(const DTHandler& dt, bool on);

template <class Number>
UpgradeSheet::Change NumberChange(Number now, Number next) {
  return {fmt::format("{}", now), fmt::format("{}", next)};
}

/// A button that shows a level and opens its upgrade.
FaceButton& AddLevelButton(Ui& ui, Node& parent, std::string name, std::string icon, Vec2 at);
/// The arrow on such a button that says the upgrade is affordable. It starts hidden.
Node& AddUpgradeMark(FaceButton& button);
/// The tag that says there is no more room. It starts hidden.
Node& AddFullMark(Ui& ui, Node& parent, std::string name, Vec2 at);
/// Fills a list's slot with a card that has the toy at its left end.
void AddToyCard(Ui& ui, Node& slot, int toyId);

}  // namespace quillmart

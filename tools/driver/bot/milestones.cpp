/*
 * Turns the state of the game into a dated list of firsts. Note tests the player's record against
 * fixed conditions, and a condition that holds for the first time adds an entry, which MinuteOf
 * finds by name. Nothing reports events to it, so it has to be called often, with times that never
 * go back, for the minutes to be close and the list in order.
 */
#include "driver/bot/milestones.h"

#include "shell/main_scene/progress_link.h"

namespace quillmart {
namespace {

constexpr int kRewardToyType = 4;

}  // namespace

void Milestones::Note(const Outlook& outlook, Seconds now) {
  // The set keeps a mere view of the name, so pass string literals. Number 0 leaves the name bare,
  // and 754 s becomes minute 12.6.
  const auto note = [&](std::string_view name, bool reached, int number = 0) {
    if (!reached || !known.emplace(name, number).second) return;
    entries.push_back(
        {number ? fmt::format("{}_{}", name, number) : std::string(name), std::round(now / 1min * 10) / 10});
  };
  const PlayerData& record = outlook.Record();
  const DebugPlayerManager& player = outlook.Player();
  const DTManager& tables = player.lookup.tables;
  if (!tables.isLoaded()) return;

  note("tutorial", record.tutorialStep >= kTutorialSteps);
  note("second_floor", record.openStoreSlotCount >= 2);
  note("second_country", player.countries.BuildingOpenCheck(2));
  note("all_floors", record.openStoreSlotCount >= std::ssize(tables.dicStoreSellSlotPrice));
  note("bankruptcy", player.achievements.Count(Achievement::BadBoss) > 0);
  // Notes the present count alone: a jump from 2 floors to 4 between calls leaves out floor_3.
  note("floor", record.openStoreSlotCount > 0, record.openStoreSlotCount);
  note("board_slot", record.researchPurchaseSlotCount > 1, record.researchSlotCount);
  for (const int item : record.purchaseDecoItemList) note("decoration", true, item);
  for (const DT::BuildingData& country : tables.dicBuildingData)
    note("country", country.Code > 1 && player.countries.BuildingOpenCheck(country.Code), country.Code);
  for (const int id : record.collectToyList) {
    // A country's reward toys are given, not made.
    note("finished_toy", IsFinishedToy(id) && tables.dicToy.At(id).type != kRewardToyType);
    note("toy", true, id);
  }
}

std::optional<double> Milestones::MinuteOf(const std::string& name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->minute);
}

}  // namespace quillmart

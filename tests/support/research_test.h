#pragma once

#include "research/town/research_toy_scene_logic.h"
#include "support/play_test.h"

namespace quillmart {

/// A game past its tutorial, for the board and all that hangs on it.
class ResearchTest : public PlayTest {
 protected:
  /// `keys` are members of the save's JSON object. Toys 1 to 5 have been found unless they say otherwise.
  Driver& StartOnStreet(const std::string& keys, const std::string& scene = scenes::kStore) {
    const bool namesFinds = keys.find("collectToyList") != std::string::npos;
    Start(scene, fmt::format(R"({{"tutorialStep": 15, {}{}}})", keys,
                             namesFinds ? "" : R"(, "collectToyList": [1, 2, 3, 4, 5])"));
    return *driver;
  }
  Driver& StartInShop(const std::string& keys) {
    StartOnStreet(keys);
    Go("to_shop");
    return *driver;
  }
  void Go(const std::string& button) {
    driver->WaitFor(button);
    driver->Tap(button);
    driver->Wait(0.7s);
  }
  void ChooseFromMenu(const std::string& toy, const std::string& action) {
    driver->Tap(toy);
    driver->WaitFor(action);
    driver->Wait(0.2s);
    driver->Tap(action);
  }
  Vec2 Middle(const std::string& name) { return driver->Find(name).value().area.Center(); }

  template <class T>
  T& ComponentOf(const std::string& name) {
    return *TheGame().world.stage.Find(name)->Get<T>();
  }
  ResearchToyPositionManager& Board() { return ComponentOf<ResearchToyPositionManager>("research_board"); }

  /// What lies on the slots, in their order, having checked that the record and the file say the same.
  IntRows BoardEntries() {
    IntRows seen, recorded = Record().researchToyList;
    for (int index = 0; index < kBoardSlots; ++index) {
      const ResearchSlot& slot = Board().GetResearchSlot(index);
      if (slot.Toy()) seen.push_back({index, slot.Toy()->Id()});
      if (slot.IsBundle()) seen.push_back({index, kGiftBundleId});
    }
    std::vector<std::string> entries;
    for (const IntList& entry : recorded) entries.push_back(fmt::format("[{},{}]", entry[0], entry[1]));
    EXPECT_EQ(Saved("researchToyList"), fmt::format("[{}]", fmt::join(entries, ",")));
    std::ranges::sort(recorded);
    EXPECT_EQ(seen, recorded);
    return seen;
  }
};

}  // namespace quillmart

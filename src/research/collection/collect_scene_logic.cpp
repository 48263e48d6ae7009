/*
 * Builds the collection book and links its parts: a card for one toy, four counters and the
 * scrolling list. A tapped cell sends its toy to the card and becomes the selection. A change in
 * the collection comes back as an id, which redraws the card and that toy's cell. Opening the book
 * goes through Collection, which resets the card, the scroll and the counters.
 */
#include "research/collection/collect_scene_logic.h"

#include "engine/scene/world.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{103060};

// One counter may add up several toy types, as the first one does with types 0 and 1.
struct Counter {
  const char* name;
  const char* icon;
  std::vector<int> types;
};

const Counter kCounters[] = {
    {"found_toys", "toy/6", {0, 1}},
    {"found_girls", "icons/girl", {2}},
    {"found_boys", "icons/boy", {3}},
    {"found_atos", "toy/3001", {4}},
};

}  // namespace

CollectSceneLogic::CollectSceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress)
    : Component(node),
      informationBoard(
          node.AddChild("toy_card", FromTopLeft({720, 800})).Add<CollectionInforBoard>(ui, player, progress)),
      toyCollectionScrollView(node.AddChild("collection_list", FromTopLeft({720, 1975}), {1210, 930})
                                  .Add<ScrollViewSetting>(ui, player)) {
  AddBackdrop(node, "collection/backdrop").node.SendToBack();
  AddRibbon(ui, node, kTitle, FromTopLeft({720, 175}), 1000);
  Vec2 place = FromTopLeft({272, 1440});
  for (const Counter& counter : kCounters) {
    counters.push_back(&node.AddChild(counter.name, place, {266, 84})
                            .Add<CollectStateUI>(player, counter.icon, counter.types));
    // Each counter is 266 wide, so a step of 304 leaves a gap of 38.
    place.x += 304;
  }
  toyCollectionScrollView.cellTapped.Connect(
      *this, [this](CollectionSlot& cell) { informationBoard.SetBoardData(cell.GetDtToy().Id, &cell); });
  player.collection.changed.Connect(*this, [this](int id) { UpdateCollection(id); });
  Collection();
}

void CollectSceneLogic::Collection() {
  // Toy 1 is paired with cell 0, so the card and the selected cell agree on opening.
  informationBoard.SetBoardData(1, &toyCollectionScrollView.GetCollection(0));
  toyCollectionScrollView.SetOffset(0);
  for (CollectStateUI* counter : counters) counter->Reload();
}

void CollectSceneLogic::UpdateCollection(int id) {
  // No cell is passed, so the selection stays put. The counters are not reloaded here but in
  // Collection.
  informationBoard.SetBoardData(id);
  toyCollectionScrollView.StateReLoad(id);
}

void CollectSceneLogic::BackButton() { node.world.LoadScene(scenes::kStore); }

}  // namespace quillmart

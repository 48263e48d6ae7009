#include "research/collection/collect_scene_logic.h"

#include "engine/scene/world.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{103060};
constexpr Vec2 kCellSize{222, 210};
constexpr int kRows = 4;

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

CollectStateUI::CollectStateUI(Node& node, DebugPlayerManager& player, std::string icon,
                               std::vector<int> types)
    : Component(node),
      player(player),
      types(std::move(types)),
      collectCountText(AddPill(node, "count", std::move(icon), {0, 0}, node.size).text) {
  collectCountText.style = theme::kLabel;
}

void CollectStateUI::Reload() {
  int found = 0, all = 0;
  for (const int type : types) {
    found += player.collection.GetToyTypeCollectCount(type);
    all += player.lookup.tables.dtToyTypeCount.at(type);
  }
  collectCountText.text = fmt::format("{} / {}", found, all);
}

CollectSceneLogic::CollectSceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress)
    : Component(node),
      informationBoard(
          node.AddChild("toy_card", FromTopLeft({720, 800})).Add<CollectionInforBoard>(ui, player, progress)),
      toyCollectionScrollView(node.AddChild("collection_list", FromTopLeft({720, 1975}), {1210, 930})
                                  .Add<ScrollView_H>(kCellSize, Vec2{14, 14}, kRows)) {
  AddBackdrop(node, "collection/backdrop").node.SendToBack();
  AddRibbon(ui, node, kTitle, FromTopLeft({720, 175}), 1000);
  Vec2 place = FromTopLeft({272, 1440});
  for (const Counter& counter : kCounters) {
    counters.push_back(&node.AddChild(counter.name, place, {266, 84})
                            .Add<CollectStateUI>(player, counter.icon, counter.types));
    place.x += 304;
  }
  PrepareUI(ui, player);
  player.collection.changed.Connect(*this, [this](int id) { UpdateCollection(id); });
  Collection();
}

void CollectSceneLogic::PrepareUI(Ui& ui, DebugPlayerManager& player) {
  for (const DtToy& toy : ui.dt.tables.dicToy) {
    auto& cell = toyCollectionScrollView.AddSlot(fmt::format("book_toy_{}", toy.Id))
                     .Add<CollectionSlot>(ui, player, toy);
    cell.button.tapped.Connect(*this,
                               [this, &cell] { informationBoard.SetBoardData(cell.GetDtToy().Id, &cell); });
    cells.push_back(&cell);
  }
}

void CollectSceneLogic::Collection() {
  informationBoard.SetBoardData(1, cells.front());
  toyCollectionScrollView.SetOffset(0);
  for (CollectStateUI* counter : counters) counter->Reload();
}

void CollectSceneLogic::UpdateCollection(int id) {
  informationBoard.SetBoardData(id);
  for (CollectionSlot* cell : cells) {
    if (cell->GetDtToy().Id == id) cell->UpdateSlot();
  }
}

void CollectSceneLogic::BackButton() { node.world.LoadScene(scenes::kStore); }

}  // namespace quillmart

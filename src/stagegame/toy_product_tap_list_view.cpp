/*
 * Builds a row of tabs over a well that holds one scrolling list per toy type, and fills the lists
 * from the toy table. A tab's index, its list's index and the toy type are the same number, so the
 * order of the tabs matters. Taps on any slot are passed on through one signal.
 */
#include "stagegame/toy_product_tap_list_view.h"

#include "server/account/player_handler.h"
#include "shell/ui/tabs.h"
#include "stagegame/product_toy_slot.h"

namespace quillmart {
namespace {

/// By toy type.
constexpr std::array kTabs{TextId{106210}, TextId{106211}, TextId{106212}, TextId{106213}, TextId{106214}};
constexpr float kTabHeight = 120;
constexpr Vec2 kCell{232, 196};

}  // namespace

ToyProductTapListView::ToyProductTapListView(Node& node, Ui& ui, const PlayerHandler& account, Node& sky)
    : Component(node) {
  const float pitch = node.size.x / kTabs.size();
  // At a height of 590 the well is 458 high and spans -295 to 163, and the tabs span 175 to 295,
  // with the 12 between them.
  const Vec2 wellSize{node.size.x, node.size.y - kTabHeight - 12};
  Node& well =
      AddBox(node, "well", {0, (wellSize.y - node.size.y) / 2}, wellSize, theme::Tile(theme::kMint)).node;
  auto& tabs = node.Add<ToggleManager>(ui);
  for (size_t type = 0; type < kTabs.size(); ++type) {
    // At a width of 1400 the pitch is 280, so the five tabs are centred from -560 to 560.
    const Vec2 at{(type + 0.5f) * pitch - node.size.x / 2, (node.size.y - kTabHeight) / 2};
    tabs.Add(AddChoice(ui, node, fmt::format("toy_tab_{}", type), at, {pitch - 10, kTabHeight}, kTabs[type]));
    Node& list = well.AddChild(fmt::format("product_list_{}", type), {0, 2}, wellSize - Vec2{36, 28});
    scrollViewList.push_back(&list.Add<ScrollView_H>(kCell, Vec2{14, 12}, 2));
  }
  tabs.SetTogleAction([this](int index) { TouchItem(index); });
  TouchItem(0);
  MakeProductSlot(ui, account, sky);
}

void ToyProductTapListView::MakeProductSlot(Ui& ui, const PlayerHandler& account, Node& sky) {
  for (const DtToy& toy : ui.dt.tables.dicToy) {
    // Toys of a type without a tab are left out; the cast turns a negative type into a huge
    // number, which fails the same test.
    if (size_t(toy.type) >= scrollViewList.size()) continue;
    ScrollView_H& list = *scrollViewList[toy.type];
    list.AddSlot(fmt::format("product_{}", toy.Id))
        .Add<ProductToySlot>(ui, toy, account.GetToyCountByID(std::to_string(toy.Id)), list, sky)
        .toyTouched.Connect(*this, [this](const DtToy& touched, Vec2 at) { toyTouched.Emit(touched, at); });
  }
}

void ToyProductTapListView::TouchItem(size_t index) {
  for (size_t i = 0; i < scrollViewList.size(); ++i) scrollViewList[i]->node.SetActive(i == index);
}

}  // namespace quillmart

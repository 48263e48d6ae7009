#include "research/collection/scroll_view_setting.h"

namespace quillmart {
namespace {

constexpr Vec2 kBookCellSize{222, 210};
constexpr Vec2 kBookCellGap{14, 14};
constexpr int kBookRows = 4;

}  // namespace

ScrollViewSetting::ScrollViewSetting(Node& node, Ui& ui, DebugPlayerManager& player)
    : ScrollView_H(node, kBookCellSize, kBookCellGap, kBookRows) {
  PrepareUI(ui, player);
}

void ScrollViewSetting::PrepareUI(Ui& ui, DebugPlayerManager& player) {
  for (const DtToy& toy : ui.dt.tables.dicToy) {
    auto& cell = AddSlot(fmt::format("book_toy_{}", toy.Id)).Add<CollectionSlot>(ui, player, toy);
    cell.button.tapped.Connect(*this, [this, &cell] { cellTapped.Emit(cell); });
    collectionSlot.push_back(&cell);
  }
}

void ScrollViewSetting::StateReLoad(int id) {
  for (CollectionSlot* cell : collectionSlot) {
    if (cell->GetDtToy().Id == id) return cell->UpdateSlot();
  }
}

}  // namespace quillmart

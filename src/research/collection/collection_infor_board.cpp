/*
 * Shows one toy on the card with its figures at this level and the next, its progress in copies
 * and a button to level it up. SetBoardData redraws everything from the tables and the player's
 * collection, so the card keeps no more than the toy's id and the selected cell. An upgrade
 * changes the collection, whose signal leads back to SetBoardData.
 */
#include "research/collection/collection_infor_board.h"

#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "research/silhouette.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kLevel{103066};

/// Starts from the dark at every redraw.
void ShowGlow(Node& glow, bool on) {
  // A fade still running from the last redraw would go on changing alpha, so it is stopped before
  // the reset.
  tween::StopAll(glow);
  glow.alpha = 0;
  glow.SetActive(on);
  if (on) tween::Fade(glow, 1, 1s).BackAndForth();
}

}  // namespace

CollectionInforBoard::CollectionInforBoard(Node& node, Ui& ui, DebugPlayerManager& player,
                                           ProgressLink& progress)
    : Component(node), ui(ui), player(player), progress(progress), view(BuildView(node, ui)) {
  view.upgradeButton.tapped.Connect(*this, [this] { Upgrade(); });
}

void CollectionInforBoard::SetBoardData(int id, CollectionSlot* cSlot) {
  toyID = id;
  if (cSlot) {
    // The old cell is released before the new one is selected, so tapping the same cell twice
    // leaves it selected.
    if (selectSlot) selectSlot->DeSelectSlot();
    selectSlot = cSlot;
    selectSlot->SelectSlot();
  }
  const DtToy& dtToy = ui.dt.tables.dicToy.At(id);
  const Packet::Toy packetToy = player.collection.GetToyPacketByToyID(id);
  view.toySmallImage.sprite = ui.ToySprite(id);
  // A toy with no copies counts as not found, though its name and figures are still filled in.
  ShowFound(view.toySmallImage, packetToy.count > 0);
  view.rarityImage.sprite = ui.resources.GetToyRarity(dtToy.rarity);
  view.lvText.text = ui.dt.Format(kLevel, packetToy.lv);
  view.nameText.text = ui.dt.GetMtext(dtToy.name);
  view.cardDesText.text = ui.dt.GetMtext(dtToy.desc);

  const DtToyData& level = player.collection.LevelData(id);
  const DtToyData* next = ui.dt.FindDtToyData(id, level.lv + 1);
  // At the top level there is no next row, so both columns show the same figures.
  ShowFigures(level, next ? *next : level);
  ShowProgress(level, packetToy.count);
}

void CollectionInforBoard::ShowFigures(const DtToyData& level, const DtToyData& next) {
  // Each figure takes one text function for both rows, which keeps the two columns in the same
  // format.
  const auto show = [&](const Figure& figure, const auto& textOf) {
    figure.now.text = textOf(level);
    figure.next.text = textOf(next);
  };
  const DTHandler& dt = ui.dt;
  show(view.leaveRevenuePriceText,
       [&](auto& row) { return dt.GetGoldPriceText(row.RevenuPrice, row.RevenuPriceUnit); });
  show(view.sellPriceText, [&](auto& row) { return dt.GetGoldPriceText(row.sellPrice, row.sellPriceUnit); });
  show(view.awarenessText, [](auto& row) { return std::to_string(row.DecoPoint); });
  show(view.taskValueText, [](auto& row) { return std::to_string(row.ConsumeOil); });
}

void CollectionInforBoard::ShowProgress(const DtToyData& level, int copies) {
  // Copies used up by earlier levels are taken off first. With 17 copies, reqTotal 10 and reqCount
  // 20, 7 are gathered and the text reads 35%.
  const int gathered = std::max(0, copies - level.reqTotal);
  // A reqCount of 0 also counts as full, which keeps the division below from dividing by zero and
  // the slider's maximum above zero.
  const bool full = gathered >= level.reqCount;
  view.cardCountSlider.SetMaxValue(full ? 1 : level.reqCount);
  view.cardCountSlider.SetValue(full ? 1 : gathered);
  view.collectExpPercent.text = fmt::format("{}%", full ? 100 : gathered * 100 / level.reqCount);
  // The button and the glow follow HasCopiesToLevelUp, not the bar, so a full bar alone does not
  // enable them.
  const bool ready = HasCopiesToLevelUp(level, copies);
  view.upgradeButton.SetInteractable(ready);
  ShowGlow(view.upgradeEffectCG, ready);
}

void CollectionInforBoard::Upgrade() {
  // The collection's signal redraws the card and the toy's cell.
  player.collection.ToyUpgrade(toyID, player.collection.FindToyLvByID(toyID));
  progress.QuestCounting(QuestCountId::ToyUpgrade);
  Node& picture = view.toySmallImage.node;
  Pop(picture);
  // The stars are added to the picture's parent because picture.position is given in the parent's
  // coordinates.
  Emit(*picture.Parent(), picture.position,
       {.sprites = {"icons/star", "icons/upgrade"},
        .count = 14,
        .size = 96,
        .reach = 330,
        .fall = -120,
        .length = 1s});
}

}  // namespace quillmart

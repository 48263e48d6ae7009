/*
 * Builds a developer page of three stacked cards, each with a shop prop on the left and the
 * controls that drive it on the right. BuildShopPropsPage makes the cards from top to bottom and
 * passes each one to a helper that fills it. The showcase box and the stock board work from the
 * running game's player, while the pinwheel needs only the interface.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "store/older_layouts/store_storage_board.h"
#include "store/showcase/showcase_effects.h"

namespace quillmart {
namespace {

/// A card with room for an exhibit on the left and its controls on the right.
Node& AddExhibit(Node& page, Ui& ui, TextId title, float y) {
  Node& card = AddBox(page, "exhibit", {0, y}, {1160, 560}, theme::kCard).node;
  AddLabel(ui, card, "title", title, {260, 190}, {540, 80}, theme::kHeading);
  return card;
}

void AddShowcaseBox(Node& card, Game& game) {
  Node& stand = AddBox(card, "stand", {-300, 0}, {420, 460}, theme::kWell).node;
  // The stand is emptied before a new box goes in, so another tap replaces the showcase instead of
  // stacking a second one on top.
  const auto fill = [&stand, &game] {
    stand.DestroyChildren();
    stand.AddChild("showcase_box", {0, 30}, {300, 300}).Add<StoreUIShowcaseBox>(game.player.data);
  };
  fill();
  AddButton(game.ui, card, "fill_box", {260, -30}, {480, 150}, {.label = TextId{107022}})
      .tapped.Connect(card, fill);
}

void AddPinwheel(Node& card, Ui& ui) {
  Node& stand = AddBox(card, "stand", {-300, 0}, {420, 460}, theme::kWell).node;
  Node& star = AddImage(stand, "spinner", "icons/fever_star", {0, 0}, {280, 280}).node;
  star.Add<ObjectRotation>();
  Toggle& shown = AddCheckBox(ui, card, "show_spinner", TextId{107024}, {280, -30}, {440, 144});
  shown.SetOn(true);
  shown.changed.Connect(star, [&star](bool on) { star.SetActive(on); });
}

void AddStockBoard(Node& card, Game& game) {
  auto& board = card.AddChild("stock_board", {-300, 0}, StoreStorageBoard::kSize)
                    .Add<StoreStorageBoard>(game.ui, game.player.collection);
  const auto showWish = [&board, &game] {
    Random& random = game.world.effectsRandom;
    board.SetFloorNum(random.Range(1, kFloorsPerBuilding + 1));
    board.InitBoard(game.player.wishes.MakeWish(random.Range(1, ToyCollection::kTopResearchToy + 1),
                                                random.Range(1, 3), 0));
  };
  // Shows a first wish at once, so the board has something on it before any tap.
  showWish();
  AddButton(game.ui, card, "next_wish", {260, 30}, {480, 150}, {theme::kMint, TextId{107026}})
      .tapped.Connect(board, showWish);
  AddButton(game.ui, card, "clear_board", {260, -150}, {480, 150}, {theme::kSky, TextId{107027}})
      .tapped.Connect(board, [&board] { board.OffBoard(); });
}

}  // namespace

void BuildShopPropsPage(Node& page, Game& game) {
  AddPanel(page, "panel", {0, -20}, {1320, 1940});
  // The card centres are 600 apart and each card is 560 tall, which leaves gaps of 40: the first
  // covers 300 to 860, the second -300 to 260.
  AddShowcaseBox(AddExhibit(page, game.ui, TextId{107021}, 580), game);
  AddPinwheel(AddExhibit(page, game.ui, TextId{107023}, -20), game.ui);
  AddStockBoard(AddExhibit(page, game.ui, TextId{107025}, -620), game);
}

}  // namespace quillmart

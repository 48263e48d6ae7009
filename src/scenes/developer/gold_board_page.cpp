/*
 * Tries out a shop's gold counter: three buttons add the same value in different units, and a
 * fourth resets it.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "shell/ui/widgets.h"
#include "store/revenue/store_board.h"

namespace quillmart {

void BuildGoldBoardPage(Node& page, Game& game) {
  Ui& ui = game.ui;
  Node& panel = AddPanel(page, "panel", {0, 200}, {1240, 1300});
  AddIcon(panel, "props/gold_5", {0, 410}, 320);
  Text& shown = AddPill(panel, "board_gold", "icons/coin", {0, 160}, {640, 140}).text;
  // The board is given the pill's text, so the pill has to exist first.
  auto& board = page.Add<StoreBoard>(shown, game.dt);
  AddLabel(ui, panel, "help", TextId{102321}, {0, -30}, {1060, 160}, theme::kBody.Sized(46));

  constexpr int kValue = 250;
  for (const int unit : {0, 1, 2}) {
    // Label and handler use the same value and unit, so the two agree. Units 0, 1 and 2 land at x
    // = -370, 0 and 370.
    const ButtonLook look{theme::kSun, "+" + game.dt.GetShortPriceText(kValue, unit)};
    AddButton(ui, panel, fmt::format("add_unit_{}", unit), {370 * (unit - 1), -250}, {340, 150}, look)
        .tapped.Connect(board, [&board, unit] { board.AddGold(kValue, unit); });
  }
  AddButton(ui, panel, "reset_board", {0, -470}, {500, 150}, {theme::kSky, TextId{102322}, "icons/revert"})
      .tapped.Connect(board, [&board] { board.ReSetGoldText(); });
}

}  // namespace quillmart

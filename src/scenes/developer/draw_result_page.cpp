/*
 * Puts a result screen on the page, with a panel of buttons that each show it for a different
 * number of cards.
 */
#include "mascot/toy_draw/gacha_reward_result_screen.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"

namespace quillmart {

void BuildDrawResultPage(Node& page, Game& game) {
  using Screen = GachaRewardResultScreen;
  Node& panel = AddPanel(page, "panel", {0, 0}, {1160, 1300});
  AddLabel(game.ui, panel, "warning", TextId{106313}, {0, 450}, {960, 200}, theme::kBody);
  auto& screen = page.AddChild("draw_result").Add<Screen>(game.ui, game.player);
  for (int cards = 1; cards <= Screen::kMostCards; ++cards) {
    // Ids run on from kFirstId in step with the card count, so three cards give kFirstId + 2.
    AddButton(game.ui, panel, fmt::format("deal_{}", cards), {0, 420 - cards * 215}, {760, 170},
              {theme::kLilac, game.dt.Format(TextId{106314}, cards), "icons/toy_draw"})
        .tapped.Connect(screen, [&screen, cards] { screen.Show(Screen::kFirstId + cards - 1); });
  }
}

}  // namespace quillmart

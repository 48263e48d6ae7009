/*
 * Lays out the popup that leads to the stage game: pictures above, a text in the middle and three
 * buttons below. It only builds them; the buttons are public so that the owner can connect their
 * taps.
 */
#include "stagegame/stage_select_popup.h"

namespace quillmart {
namespace {

constexpr TextId kSelectTitle{106200};
constexpr TextId kAbout{106220};
constexpr TextId kEndless{106221};
constexpr TextId kShortStage{106222};
constexpr TextId kMoreGames{106223};
constexpr Vec2 kButtonSize{900, 160};

}  // namespace

// The buttons are 160 high, so centres at -170 and -355 leave a gap of 25, while -570 leaves 55
// and sets the last one apart.
StageSelectPopup::StageSelectPopup(Node& node, Ui& ui)
    : PopupController(node, ui, {.title = kSelectTitle, .size = {1160, 1480}}),
      endless(AddButton(ui, body, "play_endless", {0, -170}, kButtonSize,
                        {theme::kCoral, kEndless, "icons/stage_game"})),
      shortStage(AddButton(ui, body, "play_short", {0, -355}, kButtonSize,
                           {theme::kMint, kShortStage, "icons/clock"})),
      moreGames(AddButton(ui, body, "more_games", {0, -570}, kButtonSize,
                          {theme::kCream, kMoreGames, "icons/dice"})) {
  AddImage(body, "cannon", "stage/shooter", {-290, 345}, {320, 300});
  AddImage(body, "toy", "toy/6", {0, 490}, {190, 190}).node.rotation = -20;
  AddImage(body, "customer", "customers/0/happy", {300, 385}, {312, 390});
  AddLabel(ui, body, "about", kAbout, {0, 55}, {960, 210}, theme::kBody.Sized(48));
}

}  // namespace quillmart

/*
 * Builds the reward popup's widgets once and hands back references to them. The box, the prize and
 * the info block are separate children of the body, so Unbox can swap one for the others by
 * switching whole nodes. Most pictures start without a sprite and are filled in by Draw and Unbox.
 */
#include "mascot/costume_boxes/costume_product_reward_popup.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{105086};
constexpr TextId kAnother{105087};

}  // namespace

const PopupLook CostumeProductRewardPopup::kLook{.title = kTitle, .size = {1160, 1460}};

CostumeProductRewardPopup::View CostumeProductRewardPopup::BuildView(Ui& ui, Node& body) {
  Node& prize = body.AddChild("prize", {0, 270});
  AddRays(prize, {0, 0}, 760);
  Node& tile = AddBox(prize, "tile", {0, 0}, {460, 460}, theme::kSlot.Filled(theme::kWhite).Rounded(64)).node;
  Node& info = body.AddChild("info", {0, -130});
  Node& stat = AddBox(info, "stat", {0, -90}, {760, 130}, theme::kCard).node;
  // Shares x = 250 with the draw_again button. It belongs to the body rather than to `info`, so it
  // stays visible during the opening.
  AddLabel(ui, body, "caption", kAnother, {250, -426}, {480, 60}, theme::kLabel.Colored(theme::kSoftInk));
  // Fills View by position, so the order must match its fields. Swapping two images would still
  // compile.
  return {AddImage(body, "box", "", {0, 160}, {600, 600}),
          prize,
          info,
          AddImage(tile, "piece", "", {0, 6}, {380, 380}),
          AddImage(tile, "grade", "", {-206, 206}, {140, 140}),
          AddImage(tile, "set", "", {206, -196}, {130, 130}),
          AddText(info, "piece_name", {0, 56}, {980, 90}, theme::kHeading),
          AddIcon(stat, "", {-300, 4}, 92),
          AddText(stat, "stat_name", {-50, 4}, {360, 70}, theme::kAmount.Aligned(Align::Left)),
          AddText(stat, "stat_value", {230, 4}, {220, 70},
                  theme::kAmount.Colored(theme::kGood).Aligned(Align::Right)),
          AddButton(ui, body, "ok", {-260, -556}, {440, 160}, {theme::kSky, texts::kOk}),
          AddButton(ui, body, "draw_again", {250, -556}, {480, 160}, {.icon = "icons/coin"})};
}

}  // namespace quillmart

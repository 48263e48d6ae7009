#include "research/collection/collection_infor_board.h"

namespace quillmart {
namespace {

constexpr float kNowX = 240;
constexpr float kNextX = 480;
constexpr float kFirstRowY = 75;
constexpr float kRowPitch = 88;
constexpr Vec2 kPortraitPlace{-385, 130};
constexpr Vec2 kButtonPlace{365, -350};
constexpr Vec2 kButtonSize{430, 150};

}  // namespace

CollectionInforBoard::Figure CollectionInforBoard::AddFigure(Node& node, Ui& ui, int row,
                                                             const std::string& name, std::string icon,
                                                             TextId caption) {
  const float y = kFirstRowY - kRowPitch * row;
  AddBox(node, "stripe", {215, y}, {750, 78}, {theme::kWhite, 24, theme::kCream.shade, 4});
  AddIcon(node, std::move(icon), {-118, y}, 60);
  AddLabel(ui, node, "caption", caption, {28, y}, {216, 56}, theme::kSmall.Aligned(Align::Left));
  AddIcon(node, "icons/upgrade", {(kNowX + kNextX) / 2, y}, 40).node.rotation = -90;
  return {AddText(node, name, {kNowX, y}, {190, 56}),
          AddText(node, name + "_next", {kNextX, y}, {190, 56}, theme::kLabel.Colored(theme::kGood))};
}

CollectionInforBoard::View CollectionInforBoard::BuildView(Node& node, Ui& ui) {
  Node& portrait =
      AddBox(node, "portrait", kPortraitPlace, {410, 560}, theme::kSlot.Filled(theme::kSky.highlight)).node;
  Image& picture = AddImage(portrait, "card_picture", "", {0, 10}, {370, 370});
  Node& plate =
      AddBox(portrait, "level_plate", {0, -280}, {260, 90}, theme::Tile(theme::kCoral, theme::kFullyRound))
          .node;
  const TextStyle column = theme::kSmall.Colored(theme::kSoftInk);
  AddLabel(ui, node, "now", TextId{103067}, {kNowX, 145}, {190, 50}, column);
  AddLabel(ui, node, "next", TextId{103068}, {kNextX, 145}, {190, 50}, column);
  AddLabel(ui, node, "copies_note", TextId{103069}, {-225, kButtonPlace.y + 78}, {690, 52},
           column.Aligned(Align::Left));
  Slider& bar = AddBar(node, "copies_bar", {-235, kButtonPlace.y}, {710, 84}, theme::kMint);

  return {
      .toySmallImage = picture,
      .rarityImage = AddImage(portrait, "rarity", "", {-145, 220}, {96, 96}),
      .lvText = AddText(plate, "card_level", {0, 4}, {220, 68}, theme::kButtonText.Sized(52)),
      .nameText = AddText(node, "card_name", {220, 365}, {730, 90}, theme::kHeading.Aligned(Align::Left)),
      .cardDesText = AddText(node, "card_line", {220, 250}, {730, 140}, theme::kNote.Aligned(Align::Left)),
      .leaveRevenuePriceText = AddFigure(node, ui, 0, "card_revenue", "icons/coin", TextId{103061}),
      .sellPriceText = AddFigure(node, ui, 1, "card_sell_price", "icons/receipt", TextId{103062}),
      .awarenessText = AddFigure(node, ui, 2, "card_decoration", "icons/deco_point", TextId{103063}),
      .taskValueText = AddFigure(node, ui, 3, "card_workload", "icons/gear", TextId{103064}),
      .cardCountSlider = bar,
      .collectExpPercent = AddText(bar.node, "card_percent", {0, 2}, {300, 60}),
      .upgradeEffectCG =
          AddBox(node, "level_up_glow", kButtonPlace, kButtonSize + 36.f, {theme::kSun.base, 72}).node,
      .upgradeButton =
          AddButton(ui, node, "toy_level_up", kButtonPlace, kButtonSize, {.label = TextId{103065}}),
  };
}

}  // namespace quillmart

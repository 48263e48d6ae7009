/*
 * Lays out the bar in two rows: level, purses and settings above, small counters below. Everything
 * but the background hangs in one of five groups, which are returned as `topMenuList` so that each
 * can slide as a whole. The returned view refers to the widgets made here, and the buttons sit on
 * the same pills that show the amounts.
 */
#include "shell/top_bar/top_state_bar.h"

namespace quillmart {
namespace {

// Distances from the top edge to the middle of each row.
constexpr float kUpperRow = 74, kLowerRow = 183;

/// A pill with a plus on its right end, which leads to the shop.
Pill AddPurse(Node& parent, const std::string& name, std::string icon, float x, float width) {
  Pill pill = AddPill(parent, name, std::move(icon), FromTopLeft({x, kUpperRow}), {width, 84});
  // The plus sits 42 inside the right end and is 88 wide, so it sticks out by 2. On the gold
  // purse, 388 wide, it is centred at 152 and spans 108 to 196, while the pill ends at 194.
  Node& plus = AddBox(pill.node, "plus", {width / 2 - 42, 0}, {88, 88}, theme::Tile(theme::kMint, 44)).node;
  AddIcon(plus, "icons/plus", {0, 2}, 62);
  pill.text.node.position.x = 0;
  // Leaves the centred text clear of the plus: 388 - 184 = 204 reaches to 102, and the plus starts
  // at 108.
  pill.text.node.size.x = width - 184;
  return pill;
}

Pill AddCounter(Node& parent, const std::string& name, std::string icon, float x, float width) {
  Pill pill = AddPill(parent, name, std::move(icon), FromTopLeft({x, kLowerRow}), {width, 68});
  pill.text.style = theme::kLabel;
  pill.text.node.size.y = 56;
  return pill;
}

}  // namespace

TopStateBar::View TopStateBar::BuildView(Node& node, Ui& ui) {
  AddBox(node, "bar", FromTopLeft({720, 125}), {1440, 250}, {theme::kPeach}).node.Add<Touchable>();
  // The bar covers 0 to 250 from the top. The shade and the edge lie over its lower end, so they
  // must be added after it.
  AddBox(node, "bar_shade", FromTopLeft({720, 237}), {1440, 14}, {theme::kPeachShade});
  AddBox(node, "bar_edge", FromTopLeft({720, 247}), {1440, 7}, {theme::kInk});
  Node &lv = node.AddChild("top_level"), &oil = node.AddChild("top_fuel"), &gold = node.AddChild("top_gold"),
       &choco = node.AddChild("top_choco"), &setting = node.AddChild("top_setting");

  Slider& exp = AddBar(lv, "exp_bar", FromTopLeft({292, kUpperRow}), {360, 68}, theme::kSky);
  Text& expText = AddText(exp.node, "exp_text", {12, 2}, {240, 50}, theme::kSmall);
  // The badge reaches to x 150 and the experience bar starts at 112. Adding the badge second lets
  // it cover the bar's left end.
  Node& badge =
      AddImage(lv, "level_badge", "icons/level_badge", FromTopLeft({84, kUpperRow}), {132, 132}).node;
  AddLabel(ui, badge, "caption", TextId{101020}, {0, 28}, {70, 40}, theme::kBadgeText.Sized(32));
  Text& level = AddText(badge, "level_text", {0, -14}, {92, 66}, theme::kBadgeText.Sized(56));

  // The pills that take taps are named first, because the view needs both the pill and a button on
  // its node.
  const Pill goldPill = AddPurse(gold, "gold", "icons/coin", 710, 388);
  const Pill chocoPill = AddPurse(choco, "choco", "icons/chocolate", 1108, 328);
  const Pill oilPill = AddCounter(oil, "fuel", "icons/fuel", 160, 244);
  // The lower counters share the groups of the pills above them: decoration points go with fuel,
  // reject tickets with gold and the clock with chocolate. Hiding or moving a group takes its
  // counter along.
  return {
      .topMenuList = {&lv, &oil, &gold, &choco, &setting},
      .lvText = level,
      .expSlider = exp,
      .expText = expText,
      .gold = goldPill,
      .choco = chocoPill,
      .oil = oilPill,
      .decoPoint = AddCounter(oil, "deco_points", "icons/deco_point", 448, 268),
      .orderReject = AddCounter(gold, "reject_tickets", "icons/reject_ticket", 722, 216),
      .clock = AddCounter(choco, "clock", "icons/sun", 1144, 556),
      .goldButton = MakeButton(ui, goldPill.node),
      .chocoButton = MakeButton(ui, chocoPill.node),
      .oilButton = MakeButton(ui, oilPill.node),
      .settingButton = AddIconButton(ui, setting, "settings", "icons/settings",
                                     FromTopLeft({1362, kUpperRow}), theme::kSky, 120),
  };
}

}  // namespace quillmart

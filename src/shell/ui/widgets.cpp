/*
 * Builds the themed widgets from nodes and components. AddImage, AddBox and AddText each create a
 * named child with one component, and the larger widgets are stacked from these. AddLabel chooses
 * between a fixed text and a row of the text table, Arrange divides a face between icon and label,
 * and ClickOnTap adds the click sound. Layout is worked out once, from the sizes given at
 * creation, so changing a node's size later does not rearrange its contents.
 */
#include "shell/ui/widgets.h"

#include "shell/ui/text_localizer.h"

namespace quillmart {
namespace {

constexpr Image::Insets kButtonInsets{64, 64, 64, 80};
constexpr Image::Insets kPanelInsets{80, 80, 80, 80};
constexpr Image::Insets kRibbonInsets{240, 90, 240, 130};
/// A button's lip takes up its lower edge, so what it carries sits a little high.
constexpr float kAboveLip = 7;

// A TextId counts as a label even if its row is blank, since the tables may not be loaded when the
// widget is laid out.
bool IsEmpty(const Words& words) { return words.index() == 0 && std::get<0>(words).empty(); }

void ClickOnTap(Ui& ui, Button& button) {
  button.tapped.Connect(button, [&ui] { ui.effects.PlaySound(EffectType::ButtonEffect1); });
}

/// Lays an icon and a label side by side; either may be missing.
void Arrange(Vec2 area, Image& icon, Text& label, bool hasLabel) {
  // Judged by the sprite set now: an icon given later to a button laid out without one would get
  // no room beside the label.
  const bool hasIcon = !icon.sprite.empty();
  const float margin = std::min(area.x * 0.08f, 34.f);
  // Without a label the width limits the icon too. A square of 136 gives min(87.04, 92.48), so a
  // side of 87.04.
  const float side = std::min(area.y * 0.64f, hasLabel ? 104 : area.x * 0.68f);
  icon.node.size = Vec2{side};
  icon.node.position = {hasLabel ? (side - area.x) / 2 + margin : 0, kAboveLip};
  // The 8 is the gap between the two. For a button of 560 by 164 with both, the icon is 104 wide
  // and centred at -194, so it ends at -142. The label is 380 wide and centred at 56, so it starts
  // at -134.
  const float taken = hasIcon && hasLabel ? side + 8 : 0;
  label.node.size = {area.x - 2 * margin - taken, area.y * 0.62f};
  label.node.position = {taken / 2, kAboveLip};
}

}  // namespace

Image& AddImage(Node& parent, std::string name, std::string sprite, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name), at, size).Add<Image>(std::move(sprite));
}

Image& AddIcon(Node& parent, std::string sprite, Vec2 at, float side) {
  return AddImage(parent, "icon", std::move(sprite), at, Vec2{side});
}

Image& AddBackdrop(Node& parent, std::string sprite) {
  return AddImage(parent, "backdrop", std::move(sprite), {0, 0}, kCanvasSize);
}

Box& AddBox(Node& parent, std::string name, Vec2 at, Vec2 size, const BoxStyle& style) {
  return parent.AddChild(std::move(name), at, size).Add<Box>(style);
}

Node& AddPanel(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Image& panel = AddImage(parent, std::move(name), "ui/panel", at, size);
  panel.slices = kPanelInsets;
  panel.node.Add<Touchable>();
  return panel.node;
}

Node& AddDimmer(Node& parent) {
  return AddBox(parent, "dimmer", {0, 0}, kCanvasSize, {theme::kDim}).node.Add<Touchable>().node;
}

Text& AddText(Node& parent, std::string name, Vec2 at, Vec2 size, const TextStyle& style) {
  return parent.AddChild(std::move(name), at, size).Add<Text>("", style);
}

Text& AddLabel(Ui& ui, Node& parent, std::string name, const Words& words, Vec2 at, Vec2 size,
               const TextStyle& style) {
  Text& text = AddText(parent, std::move(name), at, size, style);
  // A table row goes through a TextLocalizer, because the tables may still be loading. Anything
  // written by hand to such a text before then is overwritten when they arrive.
  if (const auto* id = std::get_if<TextId>(&words)) {
    text.node.Add<TextLocalizer>(text, ui.dt, *id);
  } else {
    text.text = std::get<std::string>(words);
  }
  return text;
}

Text& AddRibbon(Ui& ui, Node& parent, const Words& title, Vec2 at, float width) {
  Image& ribbon = AddImage(parent, "ribbon", "ui/ribbon", at, {width, 230});
  ribbon.slices = kRibbonInsets;
  // At a width of 1020 the stars sit at -340 and 340 with inner edges at 308 from the middle,
  // clear of the title, which ends at 290.
  for (const float side : {-1.f, 1.f}) AddIcon(ribbon.node, "icons/star", {side * (width / 2 - 170), 28}, 64);
  return AddLabel(ui, ribbon.node, "title", title, {0, 30}, {width - 440, 120}, theme::kTitle);
}

Pill AddPill(Node& parent, const std::string& name, std::string icon, Vec2 at, Vec2 size) {
  Node& pill = AddBox(parent, name, at, size, theme::kPill).node;
  // The part of the width kept for the icon. In a pill of 400 by 100 this is 85: the icon, 120
  // wide at x -165, sticks out 25 beyond the left end, and the text runs from -98.5 to 171.5.
  const float taken = size.y * 0.85f;
  return {pill, AddIcon(pill, std::move(icon), {size.y * 0.35f - size.x / 2, 0}, size.y * 1.2f),
          AddText(pill, name + "_text", {taken / 2 - size.y * 0.06f, 2},
                  {size.x - taken - size.y * 0.45f, size.y * 0.7f}, theme::kAmount)};
}

// Icon and label start with no size, and Arrange gives them their real ones. An icon without a
// label is centred unless the button is more than 1.7 times as wide as it is high.
FaceButton::FaceButton(Node& node, Ui& ui, const ButtonLook& look)
    : Button(node),
      face(node.Add<Image>(look.tone.button)),
      icon(AddIcon(node, look.icon, {0, 0}, 0)),
      label(AddLabel(ui, node, "label", look.label, {0, 0}, {0, 0}, theme::kButtonText)) {
  face.slices = kButtonInsets;
  // Cream is too pale for white text, so the label takes dark ink. SetTone changes just the
  // sprite, so this choice stays as made here.
  if (look.tone.base == theme::kCream.base) label.style = theme::kAmount;
  // A wide button with an icon keeps room for a label that the code fills in later, such as a price.
  Arrange(node.size, icon, label,
          !IsEmpty(look.label) || look.icon.empty() || node.size.x > node.size.y * 1.7f);
  ClickOnTap(ui, *this);
}

FaceButton& AddButton(Ui& ui, Node& parent, std::string name, Vec2 at, Vec2 size, const ButtonLook& look) {
  return parent.AddChild(std::move(name), at, size).Add<FaceButton>(ui, look);
}

FaceButton& AddIconButton(Ui& ui, Node& parent, std::string name, std::string icon, Vec2 at,
                          const theme::Tone& tone, float side) {
  // The label is left empty and the button is square, so Arrange centres the icon.
  return AddButton(ui, parent, std::move(name), at, Vec2{side}, {.tone = tone, .icon = std::move(icon)});
}

FaceButton& AddMenuButton(Ui& ui, Node& parent, std::string name, std::string icon, const Words& caption,
                          Vec2 at) {
  FaceButton& button = AddIconButton(ui, parent, std::move(name), std::move(icon), at, theme::kCream, 168);
  // Raises the icon from the 7 that Arrange gave it. It is 107.52 high, so its lower edge comes to
  // -39.76, further from the caption's upper edge at -51.
  button.icon.node.position.y = 14;
  AddLabel(ui, button.node, "caption", caption, {0, -76}, {212, 50}, theme::kBadgeText.Sized(40));
  return button;
}

Button& MakeButton(Ui& ui, Node& node) {
  Button& button = node.Add<Button>();
  ClickOnTap(ui, button);
  return button;
}

Slider& AddBar(Node& parent, std::string name, Vec2 at, Vec2 size, const theme::Tone& tone) {
  BoxStyle groove = theme::kPill;
  // Thin bars get a thinner outline, so that it does not swallow the fill: 4 at a height of 28,
  // and the full 6 from 42 up.
  groove.outlineWidth = std::min(6.f, size.y / 7);
  Node& bar = AddBox(parent, std::move(name), at, size, groove).node;
  const BoxStyle fill{tone.base,           theme::kFullyRound, theme::kInk,
                      groove.outlineWidth, tone.shade,         size.y / 6};
  return bar.Add<Slider>(AddBox(bar, "fill", {0, 0}, size, fill).node);
}

Toggle& AddCheckBox(Ui& ui, Node& parent, std::string name, const Words& label, Vec2 at, Vec2 size) {
  constexpr float kSide = 96, kGap = 28;
  Node& row = parent.AddChild(std::move(name), at, size);
  // The box is flush with the row's left edge. In a row 600 wide it ends at -204, and the label
  // starts 28 further on, at -176.
  Node& box = AddBox(row, "box", {(kSide - size.x) / 2, 0}, Vec2{kSide}, theme::kSlot.Rounded(26)).node;
  Node& mark = AddBox(box, "mark", {0, 0}, Vec2{kSide}, theme::Tile(theme::kMint, 26)).node;
  // A child of the mark, so the check shows and hides together with it.
  AddIcon(mark, "icons/check", {0, 4}, 80);
  AddLabel(ui, row, "label", label, {(kSide + kGap) / 2, 0}, {size.x - kSide - kGap, size.y},
           theme::kBody.Aligned(Align::Left));
  Toggle& toggle = row.Add<Toggle>(mark);
  ClickOnTap(ui, toggle);
  return toggle;
}

Toggle& AddChoice(Ui& ui, Node& parent, std::string name, Vec2 at, Vec2 size, const Words& label,
                  std::string icon) {
  Node& tile = AddBox(parent, std::move(name), at, size, theme::kSlot).node;
  // The face is built twice, on the tile and on the mark that covers it while on. Toggling the
  // mark thus changes fill and text style at once. The icon name is copied and not moved, because
  // the second call needs it too.
  const auto dress = [&](Node& face, const TextStyle& style) {
    Image& picture = AddIcon(face, icon, {0, 0}, 0);
    Arrange(size, picture, AddLabel(ui, face, "label", label, {0, 0}, {0, 0}, style), !IsEmpty(label));
  };
  dress(tile, theme::kLabel);
  Node& mark = AddBox(tile, "mark", {0, 0}, size, theme::Tile(theme::kCoral)).node;
  // The button style is brought to the label's size, so the text keeps its size when the choice is
  // turned on.
  dress(mark, theme::kButtonText.Sized(theme::kLabel.size));
  // No click sound is connected here, unlike in AddCheckBox; ToggleManager plays its own when it
  // has an action.
  return tile.Add<Toggle>(mark);
}

TextEntry& AddTextEntry(Ui& ui, Node& parent, std::string name, const Words& hint, Vec2 at, Vec2 size) {
  Node& field = AddBox(parent, std::move(name), at, size, theme::kSlot.Filled(theme::kWhite)).node;
  // The hint and the typed text share this area, 35 in from each side and 20 from top and bottom,
  // so they start from the same place.
  const Vec2 inside = size - Vec2{70, 40};
  Text& hintText =
      AddLabel(ui, field, "hint", hint, {0, 4}, inside, theme::kLabel.Colored(theme::kFaintLine));
  return field.Add<TextEntry>(AddText(field, "typed", {0, 4}, inside, theme::kHeading), hintText.node);
}

}  // namespace quillmart

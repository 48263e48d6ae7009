/*
 * Makes shared texts, buttons, marks and toy cards. The button and mark builders return what they
 * add, and leave it to the caller to write the level or to turn the mark on.
 */
#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kLevel{105023};
constexpr TextId kOn{105024};
constexpr TextId kOff{105025};
constexpr TextId kFull{105026};

}  // namespace

std::string LevelText(const DTHandler& dt, int lv) { return dt.Format(kLevel, lv); }

std::string OnOffText(const DTHandler& dt, bool on) { return dt.GetMtext(on ? kOn : kOff); }

FaceButton& AddLevelButton(Ui& ui, Node& parent, std::string name, std::string icon, Vec2 at) {
  FaceButton& button = AddButton(ui, parent, std::move(name), at, {250, 104},
                                 {.tone = theme::kCream, .icon = std::move(icon)});
  button.label.style = theme::kLabel;
  return button;
}

// On a level button, 250 wide, the mark's centre at 128 is just past the right edge at 125.
Node& AddUpgradeMark(FaceButton& button) {
  Node& mark = AddImage(button.node, "upgrade_mark", "icons/upgrade", {128, 14}, {72, 72}).node;
  mark.SetActive(false);
  return mark;
}

Node& AddFullMark(Ui& ui, Node& parent, std::string name, Vec2 at) {
  Node& mark = AddBox(parent, std::move(name), at, {168, 66}, theme::Tile(theme::kCoral)).node;
  AddLabel(ui, mark, "label", kFull, {0, 3}, {144, 52}, theme::kBadgeText.Sized(38));
  mark.SetActive(false);
  return mark;
}

void AddToyCard(Ui& ui, Node& slot, int toyId) {
  slot.Add<Box>(theme::kCard);
  // Counted from the slot's centre: in a slot 400 wide, 110 - 200 puts the icon at -90. The slot
  // must have its size by now.
  AddIcon(slot, ui.ToySprite(toyId), {110 - slot.size.x / 2, 6}, 160);
}

}  // namespace quillmart

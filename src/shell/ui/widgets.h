#pragma once

#include <string>
#include <variant>

#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_entry.h"
#include "shell/ui/common_texts.h"
#include "shell/ui/theme.h"
#include "shell/ui/ui.h"

// The theme's widgets. Each function adds one named child, centred on `at`, and returns what there is to
// work with; its node is `.node`. The names are what the driver and the tests go by.
namespace quillmart {

/// A row of the text table, or a text as it stands.
using Words = std::variant<std::string, TextId>;

/// A point measured from the top left of an area, as in the art notes, as a position inside that area.
inline Vec2 FromTopLeft(Vec2 point, Vec2 area = kCanvasSize) {
  return {point.x - area.x / 2, area.y / 2 - point.y};
}

Image& AddImage(Node& parent, std::string name, std::string sprite, Vec2 at, Vec2 size);
Image& AddIcon(Node& parent, std::string sprite, Vec2 at, float side);
/// A sprite that covers the whole canvas.
Image& AddBackdrop(Node& parent, std::string sprite);
Box& AddBox(Node& parent, std::string name, Vec2 at, Vec2 size, const BoxStyle& style);
/// The cream panel with the peach frame. It shields what lies behind it from touches.
Node& AddPanel(Node& parent, std::string name, Vec2 at, Vec2 size);
/// Darkens the whole canvas and shields it from touches.
Node& AddDimmer(Node& parent);

/// A text that the code fills in.
Text& AddText(Node& parent, std::string name, Vec2 at, Vec2 size, const TextStyle& style = theme::kLabel);
/// A text that starts with the given words.
Text& AddLabel(Ui& ui, Node& parent, std::string name, const Words& words, Vec2 at, Vec2 size,
               const TextStyle& style = theme::kLabel);
/// A title on a coral ribbon; returns the title.
Text& AddRibbon(Ui& ui, Node& parent, const Words& title, Vec2 at, float width);

struct Pill {
  Node& node;
  Image& icon;
  Text& text;  ///< Named `<name>_text`.
};
/// A value in a white pill, with an icon over its left end.
Pill AddPill(Node& parent, const std::string& name, std::string icon, Vec2 at, Vec2 size);

struct ButtonLook {
  theme::Tone tone = theme::kCoral;
  Words label;
  std::string icon;  ///< Before the label, or alone.
};
/// A button with a face.
class FaceButton : public Button {
 public:
  FaceButton(Node& node, Ui& ui, const ButtonLook& look);

  void SetTone(const theme::Tone& tone) { face.sprite = tone.button; }

  Image& face;
  Image& icon;
  Text& label;
};
FaceButton& AddButton(Ui& ui, Node& parent, std::string name, Vec2 at, Vec2 size, const ButtonLook& look);
/// A square button that shows just an icon.
FaceButton& AddIconButton(Ui& ui, Node& parent, std::string name, std::string icon, Vec2 at,
                          const theme::Tone& tone = theme::kSky, float side = 136);
/// A square button with a caption over its lower edge, for menus.
FaceButton& AddMenuButton(Ui& ui, Node& parent, std::string name, std::string icon, const Words& caption,
                          Vec2 at);
/// Makes any node a button that clicks when tapped.
Button& MakeButton(Ui& ui, Node& node);

Slider& AddBar(Node& parent, std::string name, Vec2 at, Vec2 size, const theme::Tone& tone);
/// A tick box with its label to the right; the whole row takes the tap.
Toggle& AddCheckBox(Ui& ui, Node& parent, std::string name, const Words& label, Vec2 at, Vec2 size);
/// A tile that turns coral while it is on: a tab, or one of a few choices.
Toggle& AddChoice(Ui& ui, Node& parent, std::string name, Vec2 at, Vec2 size, const Words& label,
                  std::string icon = {});
TextEntry& AddTextEntry(Ui& ui, Node& parent, std::string name, const Words& hint, Vec2 at, Vec2 size);

}  // namespace quillmart

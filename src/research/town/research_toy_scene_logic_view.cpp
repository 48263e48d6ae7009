/*
 * Builds the town's picture once, for the constructor of the scene logic, and returns the nodes it
 * changes later. Nodes are added from back to front, so the order of the calls decides what covers
 * what.
 */
#include <ranges>

#include "research/town/research_toy_scene_logic.h"

namespace quillmart {
namespace {

constexpr TextId kDecorate{103050};
constexpr TextId kEmptyTown{103051};
constexpr float kDecorationSide = 400;
/// From a decoration's centre down to its foot, at full size.
constexpr float kFootDepth = 180;

struct Plot {
  int item;
  Vec2 foot;
  float scale;
};

// Feet are measured from the canvas's top left corner, and the plots are listed from the nearest
// to the farthest.
constexpr Plot kPlots[] = {
    {1, {530, 2290}, 0.7f},  {2, {910, 2290}, 0.7f},   {3, {175, 2150}, 0.8f},  {4, {1255, 2150}, 0.85f},
    {5, {170, 1720}, 0.85f}, {6, {1270, 1720}, 0.8f},  {7, {170, 1290}, 0.85f}, {8, {1270, 1290}, 0.85f},
    {9, {720, 930}, 0.55f},  {10, {1200, 880}, 1.05f}, {11, {240, 880}, 1.15f}, {12, {720, 740}, 1.2f},
};

}  // namespace

ResearchToySceneLogic::View ResearchToySceneLogic::BuildView(Node& node, Ui& ui) {
  AddBackdrop(node, "town/backdrop");
  std::map<int, Node*> decorations;
  // Reversed, so that the farthest decoration is added first and nearer ones overlap it. Item 1 at
  // scale 0.7 is 280 wide, with its centre 126 above its foot.
  for (const Plot& plot : kPlots | std::views::reverse) {
    Image& image = AddImage(
        node, fmt::format("decoration_{}", plot.item), fmt::format("town/decoration_{}", plot.item),
        FromTopLeft(plot.foot) + Vec2{0, kFootDepth * plot.scale}, Vec2{kDecorationSide * plot.scale});
    image.node.SetActive(false);
    decorations[plot.item] = &image.node;
  }

  Node& hint = AddBox(node, "town_hint", {0, -160}, {680, 470}, theme::kCard).node;
  AddIcon(hint, "icons/resident", {0, 125}, 150);
  AddLabel(ui, hint, "words", kEmptyTown, {0, -80}, {610, 250}, theme::kBody.Sized(44));

  // The initializers run in this order: the ground comes above the decorations and the hint, the
  // count and the button above the ground, and the front layer above them all.
  return {
      .decoObjectList = std::move(decorations),
      .ground = node.AddChild("ground"),
      .emptyHint = hint,
      .toyCountText = AddPill(node, "residents", "icons/resident", FromTopLeft({320, 2440}), {440, 110}).text,
      .shopButton = AddButton(ui, node, "decoration_shop", FromTopLeft({1060, 2440}), {600, 170},
                              {.label = kDecorate, .icon = "icons/deco_point"}),
      .front = node.AddChild("town_front"),
  };
}

}  // namespace quillmart

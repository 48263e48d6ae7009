/*
 * Builds the comic page with its panels, progress dots, caption box, tap hint and skip button, and
 * returns references for the manager to drive. The number of panels made here decides where the
 * manager ends the comic, since it compares its index with the size of cutList.
 */
#include "mascot/story/cartoon_manager.h"

namespace quillmart {

CartoonManager::View CartoonManager::BuildView(Node& node, Ui& ui) {
  constexpr int kPanels = 5;
  const Vec2 panelPlace = FromTopLeft({720, 960});
  Node& page = AddBox(node, "comic_page", {0, 0}, kCanvasSize, {theme::kPeach}).node;
  AddImage(page, "awning", "shop/awning", FromTopLeft({720, 65}), {1440, 130});
  AddImage(page, "hem", "shop/bottom_bar", FromTopLeft({720, 2400}), {1440, 320});
  AddBox(page, "mat", panelPlace, {1240, 1240}, theme::kWell.Rounded(60));

  std::vector<Node*> cuts;
  std::vector<Box*> dots;
  for (int i = 1; i <= kPanels; ++i) {
    // Sprites are numbered from 1, while the manager indexes the list from 0. The panels lie on
    // the same place, so each starts transparent and only its alpha brings it up.
    cuts.push_back(&AddImage(page, fmt::format("comic_panel_{}", i), fmt::format("comic/{}", i), panelPlace,
                             {1280, 1280})
                        .node);
    cuts.back()->alpha = 0;
    // Five dots 72 apart around x 720: the first is at 576, the third at 720 and the last at 864.
    dots.push_back(&AddBox(page, "dot", FromTopLeft({720 + (i - 3) * 72.f, 1660}), {44, 44},
                           {theme::kWhite, theme::kFullyRound, theme::kInk, 5}));
  }
  Node& captionBox = AddBox(page, "caption_box", FromTopLeft({720, 1955}), {1280, 440}, theme::kSlot).node;
  return {
      .page = page.Add<Touchable>(),
      .cutList = std::move(cuts),
      .dots = std::move(dots),
      .dialogueText = AddText(captionBox, "comic_caption", {0, 4}, {1160, 370}, theme::kBody.Sized(54)),
      .tapHint = AddText(page, "tap_hint", FromTopLeft({720, 2420}), {1100, 90}, theme::kButtonText),
      .skip = AddButton(ui, node, "skip", FromTopLeft({1200, 222}), {340, 128},
                        {.tone = theme::kSky, .label = TextId{101120}}),
  };
}

}  // namespace quillmart

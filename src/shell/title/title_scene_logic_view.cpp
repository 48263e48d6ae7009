/*
 * Builds the title's picture and hands its changeable parts to the logic as a View. Loading bar
 * and prompt share the lower part of the screen, so the tap screen starts inactive until the logic
 * swaps them. A failed load replaces the bar with a panel instead, and the title goes no further
 * from there.
 */
#include "engine/motion/tween.h"
#include "shell/title/title_scene_logic.h"
#include "shell/ui/doll.h"

namespace quillmart {
namespace {

/// A toy that Pomi is dreaming of.
Node* AddCut(Node& parent, std::string toy, float side) {
  // `side` is 1 for the right and -1 for the left, and mirrors the whole bubble. On the right its
  // centre is at x 1200 with dots at 1025 and 1070, which shrink as they trail down towards Pomi
  // at 720.
  Node& cut = parent.AddChild("cut", FromTopLeft({720 + side * 480, 1060}));
  const BoxStyle bubble{theme::kWhite, theme::kFullyRound, theme::kInk, 6};
  AddBox(cut, "dot", {side * -175, -195}, {44, 44}, bubble);
  AddBox(cut, "dot", {side * -130, -145}, {70, 70}, bubble);
  AddIcon(AddBox(cut, "bubble", {0, 0}, {310, 290}, bubble).node, std::move(toy), {0, 4}, 200);
  // Invisible until PlayCartoon fades it in.
  cut.alpha = 0;
  return &cut;
}

}  // namespace

TitleSceneLogic::View TitleSceneLogic::BuildView(Node& node, Ui& ui) {
  AddBackdrop(node, "title/backdrop");
  AddImage(node, "logo", "brand/logo", FromTopLeft({720, 450}), {1200, 520});
  node.AddChild("pomi", FromTopLeft({720, 1475}), {720, 900}).Add<Doll>(0).SetMood(ClerkMood::Limpid);
  // PlayCartoon follows this order, so the dreams alternate between right and left.
  std::vector cuts{AddCut(node, "toy/6", 1), AddCut(node, "toy/5", -1), AddCut(node, "toy/9", 1),
                   AddCut(node, "toy/10", -1)};

  Node& loading = node.AddChild("loading", FromTopLeft({720, 2150}), {960, 84});
  Slider& bar = AddBar(loading, "loading_bar", {0, 0}, loading.size, theme::kCoral);
  bar.SetValue(0);
  AddIcon(loading, "toy/3", {-480, 16}, 170);

  Node& tapScreen = node.AddChild("tap_to_start", {0, 0}, kCanvasSize);
  Node& prompt =
      AddLabel(ui, tapScreen, "prompt", TextId{101100}, FromTopLeft({720, 2100}), {1100, 130}, theme::kTitle)
          .node;
  tween::MoveY(prompt, prompt.position.y + 16, 0.8s).Eased(Ease::InOutSine).BackAndForth();
  tapScreen.SetActive(false);
  // Braced initialisers run in order, so "title_controls" is added after the tap screen and before
  // "comic". That order gives the layering that View promises, and the fields cannot be rearranged
  // without changing it.
  return {
      .lodingImage = loading,
      .loadingBar = bar,
      .tapScreenImage = tapScreen.Add<Touchable>(),
      .controls = node.AddChild("title_controls", {0, 0}, kCanvasSize),
      .cutList = std::move(cuts),
      .comic = node.AddChild("comic", {0, 0}, kCanvasSize),
  };
}

void TitleSceneLogic::ShowLoadFailure(const TableError& error) {
  // The text table may be the very one that failed, so these words cannot come from it.
  const char* apology = device.isKorean ? "게임 데이터를 읽지 못했어요. 게임을 다시 설치해 주세요."
                                        : "The game's data could not be read. Please install the game again.";
  view.lodingImage.SetActive(false);
  // Stands where the loading bar was, and shows the error's own text beneath the apology.
  Node& panel = AddPanel(node, "load_failure_panel", FromTopLeft({720, 2150}), {1320, 660});
  AddLabel(ui, panel, "apology", apology, {0, 160}, {1140, 170}, theme::kBody.Colored(theme::kBad));
  AddLabel(ui, panel, "load_failure", error.what(), {0, -90}, {1140, 300}, theme::kBody);
}

}  // namespace quillmart

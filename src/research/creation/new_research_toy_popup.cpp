#include "research/creation/new_research_toy_popup.h"

#include "engine/motion/tween.h"
#include "player/operations/toy_collection.h"
#include "research/silhouette.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kNewToyTitle{103040};
constexpr TextId kLovely{103041};
constexpr int kLevels = ToyCollection::kTopResearchToy;
constexpr Vec2 kToyPlace{0, 390};
constexpr float tripleScale = 6;

/// Two rows of five levels, and the place for finished toys after them.
Vec2 ChartPlace(int index) {
  constexpr int kColumns = 5;
  if (index == kLevels) return {455, -410};
  return {-455 + 182 * (index % kColumns), -220 - 190 * (index / kColumns)};
}

Image& AddStage(Node& body) {
  AddRays(body, kToyPlace, 640);
  return AddImage(body, "new_toy_picture", "", kToyPlace, {460, 460});
}

}  // namespace

NewResearchToyPopup::NewResearchToyPopup(Node& node, Ui& ui, ProgressLink& progress)
    : PopupController(node, ui, {.title = kNewToyTitle, .size = {1240, 1580}, .hasCloseButton = false}),
      progress(progress),
      smallSlotImage(AddStage(body)),
      rarityImage(AddImage(body, "rarity", "", kToyPlace + Vec2{-330, 170}, {120, 120})),
      nameText(AddText(body, "new_toy_name", {0, 105}, {1040, 100}, theme::kHeading.Sized(76))),
      lineText(AddText(body, "new_toy_line", {0, -5}, {1040, 110}, theme::kNote.Sized(44))),
      arrowImage(body.AddChild("new_toy_marker", {0, 0}, {176, 176})) {
  BuildChart();
  AddButton(ui, body, "new_toy_close", {0, -635}, {480, 160}, {.label = kLovely})
      .tapped.Connect(*this, [this] { HideCustom(); });
}

void NewResearchToyPopup::BuildChart() {
  for (int index = 0; index <= kLevels; ++index) {
    Node& tile =
        AddBox(body, fmt::format("chart_{}", index + 1), ChartPlace(index), {168, 168}, theme::kCard).node;
    if (index < kLevels) {
      toyImageList.push_back(&AddImage(tile, "picture", ui.ToySprite(index + 1), {0, 4}, {140, 140}));
    } else {
      AddIcon(tile, "icons/trophy", {0, 4}, 120);
    }
  }
  arrowImage.Add<Box>(theme::kSelection);
  AddImage(arrowImage, "arrow", "props/keep_arrow", {0, 98}, {68, 68}).tint = theme::kSun.base;
  arrowImage.BringToFront();
}

void NewResearchToyPopup::Show(const Packet::Toy& packetToy) {
  const DtToy& toy = ui.dt.tables.dicToy.At(packetToy.toyID);
  Appear();
  ui.effects.PlaySound(EffectType::NewToy);
  if (toy.Id <= kLevels) {
    for (int index = 0; index < kLevels; ++index) ShowFound(*toyImageList[index], index < toy.Id);
  }
  arrowImage.position = ChartPlace(std::min(toy.Id - 1, kLevels));
  smallSlotImage.sprite = ui.ToySprite(toy.Id);
  rarityImage.sprite = ui.resources.GetToyRarity(toy.rarity);
  nameText.text = ui.dt.GetMtext(toy.name);
  lineText.text = ui.dt.GetMtext(toy.desc);

  smallSlotImage.node.scale = Vec2{0.3f};
  tween::Scale(smallSlotImage.node, 1, 0.4s).Eased(Ease::OutBack);
  BoomGen();
}

void NewResearchToyPopup::BoomGen() { ShowBurst(body, kToyPlace, tripleScale); }

void NewResearchToyPopup::HideCustom() {
  Disappear();
  progress.ShowTutorialDialLogueId(5, 2);
  progress.ShowTutorialDialLogueId(7, 4);
}

}  // namespace quillmart

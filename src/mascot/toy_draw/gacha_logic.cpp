/*
 * Shows a capsule machine above four draw entries. A tap on an entry picks a toy, adds it to the
 * account, writes it on that entry and plays the capsule animation. The entries differ only in
 * colour and name, as the pick does not depend on which one was touched. The crank and the prize
 * node are shared, so a new draw replaces the prize on show.
 */
#include "mascot/toy_draw/gacha_logic.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "server/account/player_handler.h"
#include "shell/ui/effects.h"
#include "shell/ui/lists.h"
#include "shell/ui/side_scene.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{106300};
constexpr TextId kHowToPlay{106301};
constexpr TextId kDraw{106302};
constexpr TextId kFreeDraw{106303};
constexpr TextId kOwned{106304};

// On the backdrop, from its top left.
constexpr Vec2 kMachine{720, 1120};
// The capsule starts at the chute and rises 545 units to kShownAt.
constexpr Vec2 kChute{720, 1505};
constexpr Vec2 kShownAt{720, 960};

/// Builds the machine on its podium, and returns its crank.
Node& AddMachine(Node& scene) {
  AddBackdrop(scene, "draw/backdrop");
  AddImage(scene, "pomi", "pomi/wave", FromTopLeft({1220, 1560}), {368, 460});
  Node& machine =
      AddImage(scene, "machine", "props/capsule_machine_body", FromTopLeft(kMachine), {720, 1040}).node;
  // Placed from the machine's own top left corner, so the crank stays in place on the body if the
  // machine is moved.
  return AddImage(machine, "crank", "props/capsule_machine_crank", FromTopLeft({360, 735}, machine.size),
                  {160, 160})
      .node;
}

}  // namespace

GatchListSlot::GatchListSlot(Node& node, Ui& ui, const theme::Tone& tone)
    : Component(node),
      button(MakeButton(ui, node)),
      ui(ui),
      picture(AddImage(AddBox(node, "plate", {-205, 6}, {216, 216}, theme::kSlot).node, "drawn_toy",
                       "props/capsule", {0, 4}, {180, 180})),
      nameText(AddLabel(ui, node, "toy_name", kDraw, {115, 46}, {400, 130}, theme::kBody.Sized(54))),
      noteText(AddLabel(ui, node, "toy_note", kFreeDraw, {115, -62}, {400, 56}, theme::kSmall)) {
  node.Add<Box>(theme::Tile(tone, 48));
}

// Replaces the draw invitation and the free note with the toy's name and the number owned. Nothing
// restores them, so a touched entry keeps its last toy.
void GatchListSlot::ShowToy(const DtToy& toy, int owned) {
  picture.sprite = ui.ToySprite(toy.Id);
  nameText.text = ui.dt.GetMtext(toy.name);
  noteText.text = ui.dt.Format(kOwned, owned);
  Pop(picture.node);
}

GachaLogic::GachaLogic(Node& node, Ui& ui, PlayerHandler& account)
    : Component(node), ui(ui), account(account), crank(AddMachine(node)), prize(node.AddChild("prize")) {
  AddSideSceneHeader(ui, node, kTitle).tapped.Connect(*this, [this] { mainSceneWanted.Emit(); });
  Node& hint =
      AddBox(node, "how_to_play", FromTopLeft({720, 440}), {1300, 190}, theme::kSlot.Rounded(48)).node;
  AddLabel(ui, hint, "label", kHowToPlay, {0, 5}, {1220, 150}, theme::kBody.Sized(46));
  MakeGachaListSlot();
}

void GachaLogic::MakeGachaListSlot() {
  auto& gacha_ScrollView = node.AddChild("draw_list", FromTopLeft({720, 2200}), {1400, 650})
                               .Add<ScrollView_V>(Vec2{670, 290}, Vec2{20, 22}, 2);
  int number = 0;
  for (const theme::Tone& tone : {theme::kSun, theme::kMint, theme::kSky, theme::kLilac}) {
    auto& entry = gacha_ScrollView.AddSlot(fmt::format("draw_{}", ++number)).Add<GatchListSlot>(ui, tone);
    // The handler keeps a reference to the entry, so entries must not be removed from the list
    // while they can still be tapped.
    entry.button.tapped.Connect(*this, [this, &entry] { TouchGachaListSlot(entry); });
  }
}

void GachaLogic::TouchGachaListSlot(GatchListSlot& entry) {
  const DtToy& toy = node.world.random.Pick(ui.dt.tables.dicToy);
  const std::string id = std::to_string(toy.Id);
  Log::Debug("touch +: {}", id);
  account.PlusToy(id);
  // The count is read after the toy has been added, so that it takes in the one just drawn.
  entry.ShowToy(toy, account.GetToyCountByID(id));
  DropCapsule(toy);
}

void GachaLogic::DropCapsule(const DtToy& toy) {
  // Back to 0 so that each draw has a full turn to make. Left at -360 after the first draw, the
  // crank would already be at its target.
  crank.rotation = 0;
  tween::Rotate(crank, -360, 0.4s).Eased(Ease::OutQuad);
  // Clears what the previous draw left, whether its capsule, plate or burst, before the new
  // capsule is added.
  prize.DestroyChildren();
  Node& capsule = AddImage(prize, "capsule", "props/capsule", FromTopLeft(kChute), {300, 300}).node;
  capsule.scale = Vec2{0.4f};
  tween::Scale(capsule, 1, 0.3s);
  // The capsule grows and travels in the same 0.3 seconds, so it arrives at full size. The toy is
  // held by reference until then and must outlive the flight.
  tween::Move(capsule, FromTopLeft(kShownAt), 0.3s).Eased(Ease::OutQuad).Then([this, &toy, &capsule] {
    ui.effects.PlaySound(EffectType::NewToy);
    Node& plate =
        AddBox(prize, "prize_plate", capsule.position, {560, 560}, theme::kSlot.Rounded(theme::kFullyRound))
            .node;
    AddRays(plate, {0, 0}, 540);
    AddImage(plate, "prize_toy", ui.ToySprite(toy.Id), {0, 10}, {380, 380});
    AddIcon(plate, ui.resources.GetToyRarity(toy.rarity), {200, -190}, 140);
    Pop(plate);
    ShowBurst(prize, capsule.position, 2.6f);
    // The plate removes itself after 2 seconds, unless a new draw clears it sooner.
    plate.Add<DestroyTime>(2s);
    // Comes last because the plate and the burst take their place from the capsule's position.
    capsule.Destroy();
  });
}

}  // namespace quillmart

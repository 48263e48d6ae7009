/*
 * Presents the pieces of a country's reward and, if asked to, hands them over after a short
 * flight. The constructor lays out eight slots, and CustomShow fills them in the same order.
 * TouchGetReward sends a copy of each piece to its row's icon; when the flight is over, Grant
 * gives the costumes and announces the toys, and the popup closes. The flag rewardAnim holds from
 * the tap until the next showing, and blocks a second tap and an early closing.
 */
#include "store/world/world_map_reward_popup.h"

#include "engine/motion/tween.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kRewardTitle{105008};
constexpr TextId kGirlCostume{105009};
constexpr TextId kBoyCostume{105010};
constexpr TextId kTownToys{105011};

constexpr Seconds kFlight = 1s;
constexpr Vec2 kButtonPosition{0, -630};
constexpr Vec2 kRewardButtonSize{480, 156};

}  // namespace

WorldMapRewardPopup::WorldMapRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : PopupController(node, ui, {.title = kRewardTitle, .size = {1160, 1560}}),
      player(player),
      getRewardButton(
          AddButton(ui, body, "get_reward", kButtonPosition, kRewardButtonSize, {.label = texts::kCollect})),
      confirmButton(
          AddButton(ui, body, "ok", kButtonPosition, kRewardButtonSize, {theme::kMint, texts::kOk})) {
  // The rows append to one list of slots, so their order and sizes must match the order in which
  // CustomShow fills it: three for avatar type 0, three for type 1, two toys.
  AddRow(kGirlCostume, "icons/girl", 3, 430);
  AddRow(kBoyCostume, "icons/boy", 3, 40);
  AddRow(kTownToys, "icons/toy_town", 2, -350);
  getRewardButton.tapped.Connect(*this, [this] { TouchGetReward(); });
  confirmButton.tapped.Connect(*this, [this] { Hide(); });
}

void WorldMapRewardPopup::AddRow(TextId caption, const char* targetIcon, int slots, float y) {
  Node& target = AddIcon(body, targetIcon, {-410, y + 182}, 88).node;
  AddLabel(ui, body, "caption", caption, {50, y + 182}, {800, 64}, theme::kLabel.Aligned(Align::Left));
  for (int i = 0; i < slots; ++i) {
    // Centres the row: three slots stand at -310, 0 and 310, two at -155 and 155.
    const Vec2 at{310 * (float(i) - float(slots - 1) / 2), y};
    Node& tile = AddBox(body, "reward_slot", at, {286, 266}, theme::kCard).node;
    // The row's icon is kept with each slot as the place its piece flies to.
    rewardSlotList.push_back({AddIcon(tile, "", {0, 4}, 224), target});
  }
}

void WorldMapRewardPopup::CustomShow(int buildingCode, bool rewardFlag) {
  reward = CountryReward::Of(ui.dt, buildingCode);
  rewardAnim = false;
  auto slot = rewardSlotList.begin();
  for (const int avatarType : {0, 1}) {
    using enum GameEnum::CostumeThumb;
    for (const auto kind : {Hair, Cloth, Leg})
      slot++->thumbImage.sprite =
          ui.resources.GetCostumeThumb(avatarType, kind, reward.costumeIds[avatarType]);
  }
  for (const int toyId : reward.toyIds) slot++->thumbImage.sprite = ui.ToySprite(toyId);
  // An earlier collection has hidden the thumbnails, so they are switched on again.
  for (const Slot& each : rewardSlotList) each.thumbImage.node.SetActive(true);
  Show();
  // Both buttons share one position, so exactly one may be visible.
  getRewardButton.node.SetActive(rewardFlag);
  confirmButton.node.SetActive(!rewardFlag);
}

void WorldMapRewardPopup::TouchGetReward() {
  // The exchange sets the flag and returns its old value, so a second tap during the flight starts
  // nothing.
  if (std::exchange(rewardAnim, true)) return;
  for (const Slot& slot : rewardSlotList) Fly(slot);
  // The wait equals the flight, so the reward is given as the pieces arrive. Granting precedes
  // hiding, so that whatever follows the closing can find the reward in the record.
  After(kFlight, [this] {
    Grant();
    Hide();
  });
}

/// While the reward is on its way the popup stays, so that it can be neither asked for again nor
/// carried to another country.
void WorldMapRewardPopup::TouchClose() {
  if (!rewardAnim) Hide();
}

void WorldMapRewardPopup::Fly(const Slot& slot) {
  Node& thumb = slot.thumbImage.node;
  thumb.SetActive(false);
  Node& copy =
      AddImage(body, "flying_reward", slot.thumbImage.sprite, body.ToLocal(thumb.WorldPosition()), thumb.size)
          .node;
  // The shrinking fills the second half of the flight and ends with it, at 1 s.
  tween::Scale(copy, 0.2f, 0.5s).Delayed(0.5s);
  tween::Move(copy, slot.targetObj.position, kFlight).Then([&copy] { copy.Destroy(); });
}

void WorldMapRewardPopup::Grant() {
  // Checked again at the moment of giving, so that a reward already in the collection isn't given
  // twice.
  if (reward.IsTaken(player)) return;
  for (const int avatarType : {0, 1})
    player.wardrobe.MakeCostumeSet(avatarType, reward.costumeIds[avatarType]);
  // The toys come after the costumes because the first toy's arrival in the collection is what
  // marks the reward as taken.
  for (const int toyId : reward.toyIds) toyAwarded.Emit(toyId);
  ShowConfetti(node, {0, 300});
}

}  // namespace quillmart

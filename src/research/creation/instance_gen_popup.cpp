#include "research/creation/instance_gen_popup.h"

#include "platform/ads/ad_manager.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{103030};
constexpr TextId kQuestion{103031};
constexpr Vec2 kButtonPlace{0, -400};
constexpr Vec2 kButtonSize{600, 160};

Image& AddToyCard(Node& body) {
  Node& card = AddBox(body, "card", {0, 190}, {460, 440}, theme::kCard.Filled(theme::kSun.highlight)).node;
  return AddImage(card, "toy_picture", "", {0, 10}, {380, 380});
}

}  // namespace

InstanceGenPopup::InstanceGenPopup(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads)
    : PopupController(node, ui, {.title = kTitle, .size = {1120, 1140}}),
      player(player),
      ads(ads),
      bigImage(AddToyCard(body)),
      rarityImage(AddImage(body, "rarity", "", {-215, 385}, {116, 116})),
      nameText(AddText(body, "toy_name", {0, -100}, {900, 90}, theme::kHeading)),
      adButton(AddButton(ui, body, "create_for_video", kButtonPlace, kButtonSize,
                         {theme::kSun, texts::kWatchVideo, "icons/video"})),
      chocoButton(AddButton(ui, body, "create_for_chocolate", kButtonPlace, {400, kButtonSize.y},
                            {theme::kCoral, std::to_string(kChocoPrice), "icons/chocolate"})) {
  AddLabel(ui, body, "question", kQuestion, {0, -220}, {940, 120}, theme::kBody);
  adButton.tapped.Connect(*this, [this] { TouchInstanceGenToyAD(); });
  chocoButton.tapped.Connect(*this, [this] { TouchInstanceGenToyChoco(); });
}

void InstanceGenPopup::CustomShow(const DtToy& dtToy, bool adFlag, std::function<bool()> create) {
  Show();
  endDelegate = std::move(create);
  rarityImage.sprite = ui.resources.GetToyRarity(dtToy.rarity);
  bigImage.sprite = ui.ToySprite(dtToy.Id);
  nameText.text = ui.dt.GetMtext(dtToy.name);
  adButton.node.SetActive(adFlag);
  chocoButton.node.SetActive(!adFlag);
}

void InstanceGenPopup::TouchInstanceGenToyAD() {
  ads.ShowRewardedAd(Guard(endDelegate));
  Hide();
}

void InstanceGenPopup::TouchInstanceGenToyChoco() {
  if (!player.wallet.CompareChoco(kChocoPrice)) {
    ui.notices.ShowNoticePopup(NoticeId::NotEnoughChoco);
  } else if (endDelegate()) {
    player.wallet.ConsumeChoco(kChocoPrice);
  }
  Hide();
}

}  // namespace quillmart

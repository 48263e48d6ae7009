#include "research/creation/toy_create_slot.h"

namespace quillmart {
namespace {

constexpr int kCopiesForVideo = 4;
constexpr int kCopiesForGold = 16;
constexpr float kUncollectedAlpha = 0.2f;

}  // namespace

ToyCreateSlot::ToyCreateSlot(Node& node, Ui& ui, DebugPlayerManager& player,
                             ResearchToyPositionManager& board, InstanceGenPopup& popup, int ID)
    : Component(node),
      ui(ui),
      player(player),
      board(board),
      popup(popup),
      ID(ID),
      smallImage(AddImage(node, "picture", ui.ToySprite(ID), {0, 38}, {160, 160})),
      tag(AddBox(node, "price_tag", {0, -78}, {236, 68}, theme::kPill)),
      buttonImage(AddIcon(tag.node, "", {-84, 2}, 54)),
      priceText(AddText(tag.node, "price", {24, 2}, {156, 52}, theme::kSmall)) {
  node.Add<Box>(theme::kSlot);
  MakeButton(ui, node).tapped.Connect(*this, [this] { TouchSlot(); });
  player.collection.changed.Connect(*this, [this](int id) {
    if (id == this->ID) SetData();
  });
  SetData();
}

ToyCreateSlot::State ToyCreateSlot::GetState() const {
  const int copies = player.collection.GetCollectToyCountByToyID(ID);
  if (copies <= 0) return State::NoCollect;
  if (copies < kCopiesForVideo) return State::Choco;
  return copies < kCopiesForGold ? State::AD : State::Gold;
}

AmountPair ToyCreateSlot::GoldPrice() const {
  const DtToyData& dtToyData = player.collection.LevelData(ID);
  return {dtToyData.CreateToySellPrice, dtToyData.CreateToySellUnit};
}

void ToyCreateSlot::SetData() {
  const State state = GetState();
  const bool collected = state != State::NoCollect;
  node.alpha = collected ? 1 : kUncollectedAlpha;
  node.interactable = node.blocksTouches = collected;
  const auto showPrice = [this](const char* icon, std::string text, Color fill) {
    buttonImage.sprite = icon;
    priceText.text = std::move(text);
    tag.style.fill = fill;
  };
  if (state == State::Gold) {
    showPrice("icons/coin", ui.dt.GetGoldPriceText(GoldPrice().value, GoldPrice().unit),
              theme::kSun.highlight);
  } else if (state == State::Choco) {
    showPrice("icons/chocolate", std::to_string(InstanceGenPopup::kChocoPrice), theme::kWhite);
  } else {
    showPrice("icons/video", ui.dt.GetMtext(texts::kFree), theme::kLilac.highlight);
  }
}

void ToyCreateSlot::TouchSlot() {
  const State state = GetState();
  if (state != State::Gold)
    return popup.CustomShow(ui.dt.tables.dicToy.At(ID), state == State::AD, [this] { return CreateToy(); });
  const auto [value, unit] = GoldPrice();
  if (player.wallet.CompareGold(value, unit) && CreateToy()) player.wallet.ConsumeGold(value, unit);
}

bool ToyCreateSlot::CreateToy() {
  const bool placed = board.TouchCreateInstanceResearch(ID);
  if (placed) ui.effects.PlaySound(EffectType::ToyCreate);
  return placed;
}

}  // namespace quillmart

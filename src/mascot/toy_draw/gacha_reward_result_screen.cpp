/*
 * Deals a hand of random toys and lays them out as cards on a screen of its own. The constructor
 * makes the four cards once, hidden, and Show places and fills as many as the id asks for. SetData
 * makes a card visible, and Confirm hides the cards and the screen again, ready for the next hand.
 */
#include "mascot/toy_draw/gacha_reward_result_screen.h"

#include "engine/scene/world.h"
#include "player/debug_player_manager.h"
#include "shell/ui/common_texts.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kResultTitle{106310};
constexpr TextId kNew{106311};
constexpr Vec2 kCardSize{520, 640};
constexpr Vec2 kCardPitch{580, 700};

/// Two to a row, with the whole hand in the middle.
Vec2 PlaceOfCard(int card, int cards) {
  // An odd last card is centred in its row. With three cards, cards 0 and 1 are at (-290, 350) and
  // (290, 350), and card 2 is at (0, -350). The integer division card / 2 gives the row, and one
  // or two cards stay at height 0.
  const bool isAloneInRow = card == cards - 1 && cards % 2;
  return kCardPitch * Vec2{isAloneInRow ? 0 : card % 2 - 0.5f, cards > 2 ? 0.5f - card / 2 : 0};
}

}  // namespace

GachaResultCardSlot::GachaResultCardSlot(Node& node, Ui& ui)
    : Component(node),
      ui(ui),
      smallSlotImage(AddImage(AddBox(node, "well", {0, 85}, {440, 390}, {theme::kSun.highlight, 36}).node,
                              "card_toy", "", {0, 0}, {330, 330})),
      nameText(AddText(node, "card_name", {0, -170}, {450, 80}, theme::kAmount)),
      countText(AddText(node, "card_count", {0, -250}, {300, 70}, theme::kAmount.Colored(theme::kGood))),
      newImage(AddBox(node, "new_mark", {-160, 290}, {220, 100}, theme::Tile(theme::kCoral, 44)).node) {
  node.Add<Box>(theme::kSlot.Rounded(56));
  AddLabel(ui, newImage, "label", kNew, {0, 5}, {180, 64}, theme::kButtonText.Sized(50));
  node.SetActive(false);
}

void GachaResultCardSlot::SetData(int toyID, int count, bool isNew) {
  smallSlotImage.sprite = ui.ToySprite(toyID);
  nameText.text = ui.dt.GetMtext(ui.dt.tables.dicToy.At(toyID).name);
  countText.text = fmt::format("+{}", count);
  newImage.SetActive(isNew);
  node.SetActive(true);
  // The card must be active by now, because the pop is meant to be seen.
  Pop(node);
}

GachaRewardResultScreen::GachaRewardResultScreen(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node), player(player) {
  AddBackdrop(node, "draw/backdrop").node.Add<Touchable>();
  AddRibbon(ui, node, kResultTitle, {0, 900}, 1160);
  for (int card = 1; card <= kMostCards; ++card) {
    gachaResultCardSlotList.push_back(
        &node.AddChild(fmt::format("card_{}", card), {0, 0}, kCardSize).Add<GachaResultCardSlot>(ui));
  }
  AddButton(ui, node, "result_confirm", {0, -880}, {480, 160}, {.label = texts::kOk})
      .tapped.Connect(*this, [this] { Confirm(); });
  node.SetActive(false);
}

void GachaRewardResultScreen::Show(int id) {
  node.SetActive(true);
  node.BringToFront();
  // Ids 15 to 18 give 1 to 4 cards. Another id leaves index as it was, which is 0 before the first
  // hand, so then no card is dealt.
  if (id >= kFirstId && id < kFirstId + kMostCards) index = id - kFirstId + 1;
  for (int card = 0; card < index; ++card) {
    const int toyID = node.world.random.Range(1, ToyCollection::kTopResearchToy);
    // Asked before ToyGachaResultByID deals the toy into the collection, or no card would count as
    // new. If a hand holds the same new toy twice, only the first card gets the mark.
    const bool isNew = !player.collection.CheckCollectToyByID(toyID);
    gachaResultCardSlotList[card]->node.position = PlaceOfCard(card, index);
    gachaResultCardSlotList[card]->SetData(toyID, player.collection.ToyGachaResultByID(toyID).count, isNew);
  }
}

void GachaRewardResultScreen::Confirm() {
  // Hides the whole set, not just the dealt cards. Otherwise a hand of four followed by a hand of
  // one would leave three old cards on the screen.
  for (GachaResultCardSlot* card : gachaResultCardSlotList) card->node.SetActive(false);
  node.SetActive(false);
}

}  // namespace quillmart

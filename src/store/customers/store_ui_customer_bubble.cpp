/*
 * Lays out a customer's speech bubble from the wish list and counts the pieces that arrive.
 * `AddFrame` runs first among the initializers and sets the node's size, on which the feeling icon
 * and the rows then rely. Rows keep the order of the wish list, so a wish's index finds its slot.
 * Each received piece raises one slot's count, and the order is complete once the sum over the
 * slots reaches the wished total.
 */
#include "store/customers/store_ui_customer_bubble.h"

#include "store/speech_bubble.h"

namespace quillmart {
namespace {

constexpr float kWidth = 236;
constexpr float kMargin = 16;
constexpr Vec2 kTimerSize{196, 48};

/// A lone wish stands tall with its count below; several share the room as rows.
float RowHeight(size_t wishes) { return wishes <= 1 ? 210 : wishes == 2 ? 112 : 86; }
// The limit for the width of 236 is 188.8, so the lone row of 210 is tall while rows of 112 and 86
// are not.
bool IsTall(const Node& slot) { return slot.size.y > slot.size.x * 0.8f; }

Node& AddFrame(Node& bubble, size_t wishes) {
  // Two wishes give 2 * 112 + 48 + 32 + 8 = 312.
  bubble.size = {kWidth, RowHeight(wishes) * wishes + kTimerSize.y + 2 * kMargin + 8};
  DrawSpeechBubble(bubble);
  // Puts the timer's lower edge 20 above that of the bubble. At a height of 312 its centre lies at
  // 20 - 132 = -112.
  return bubble.AddChild("timer", {0, kMargin + 4 + (kTimerSize.y - bubble.size.y) / 2}, kTimerSize);
}

}  // namespace

// The check mark is placed relative to the toy image, so `smallSlotImage` must stay declared
// before `checkImage`. In a tall slot the mark lands at about (58, -17).
BubbleHintSlot::BubbleHintSlot(Node& node, Ui& ui, const StoreCustomerWishList& wish)
    : Component(node),
      wanted(wish.toyCount),
      smallSlotImage(AddImage(node, "toy", ui.ToySprite(wish.toyID),
                              IsTall(node) ? Vec2{0, 28} : Vec2{-48, 0},
                              Vec2{IsTall(node) ? 160 : node.size.y})
                         .node),
      amountText(AddText(node, "wish_amount", IsTall(node) ? Vec2{0, -78} : Vec2{56, 0}, {96, 56})),
      checkImage(AddBox(node, "check", smallSlotImage.position + smallSlotImage.size * Vec2{0.36f, -0.28f},
                        {48, 48}, {theme::kMint.shade, theme::kFullyRound, theme::kInk, 4})
                     .node) {
  AddIcon(checkImage, "icons/check", {0, 0}, 40);
  ShowCount();
}

void BubbleHintSlot::ToyAin() {
  // The count rises only when the swelling ends, so `CheckEndShopping` cannot turn true before the
  // last toy has visibly landed.
  tween::Scale(smallSlotImage, 1.3f, 0.1s).Then([this] {
    tween::Scale(smallSlotImage, 1, 0.1s);
    ++count;
    ShowCount();
  });
}

void BubbleHintSlot::ShowCount() {
  amountText.text = fmt::format("{}/{}", count, wanted);
  amountText.style.color = count < wanted ? theme::kBad : theme::kGood;
  checkImage.SetActive(count >= wanted);
}

StoreUICustomerBubble::StoreUICustomerBubble(Node& node, Ui& ui, const WishList& wishList)
    : Component(node),
      waitingTimer(AddFrame(node, wishList.size()).Add<WaitingTimer>()),
      feelingImage(AddImage(node, "feeling", MoodIcon(CustomerState::Smile), node.size / 2.f - Vec2{4, 18},
                            {68, 68})) {
  const float height = RowHeight(wishList.size());
  for (const StoreCustomerWishList& wish : wishList) {
    const size_t row = bubbleHintSlotList.size();
    // Rows are stacked downwards from the upper edge. With two wishes their centres are at 156 -
    // 16 - 56 = 84 and at -28, which leaves a gap of 4 above the timer.
    Node& slot = node.AddChild(fmt::format("wish_{}", row + 1),
                               {0, node.size.y / 2 - kMargin - height * (row + 0.5f)}, {kWidth, height});
    bubbleHintSlotList.push_back(&slot.Add<BubbleHintSlot>(ui, wish));
    wishListTotalCount += wish.toyCount;
  }
}

void StoreUICustomerBubble::Show() {
  OpenSpeechBubble(node).Then([this] { open = true; });
}

void StoreUICustomerBubble::Hide() { CloseSpeechBubble(node); }

int StoreUICustomerBubble::TotalSlotToyCount() const {
  int total = 0;
  for (const BubbleHintSlot* slot : bubbleHintSlotList) total += slot->GetCount();
  return total;
}

}  // namespace quillmart

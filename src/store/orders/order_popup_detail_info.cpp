/*
 * Fills one panel from a slot and switches between two groups of nodes: the order with its
 * customer, or a picture and a text for a floor without one. SetInfo redraws from scratch, so it
 * can be called again for the same floor after a change. Between calls the time alone is kept
 * current, through a connection to the customer's timer that the next SetInfo cuts.
 */
#include "store/orders/order_popup_detail_info.h"

#include "store/floor_texts.h"

namespace quillmart {
namespace {

constexpr Vec2 kItemSize{226, 236};
constexpr float kItemPitch = 242;
constexpr TextId kFloorClosed{104022};
constexpr TextId kNoCustomer{104023};
constexpr TextId kNoClerk{104027};
constexpr TextId kHowToStock{104024};

}  // namespace

OrderPopupDetailInfo::OrderPopupDetailInfo(Node& node, Ui& ui, const ShowcaseStock& stock)
    : Component(node),
      ui(ui),
      stock(stock),
      title(AddText(node, "order_floor", {-112, 222}, {230, 72}, theme::kAmount.Aligned(Align::Left))),
      vacancy(node.AddChild("no_order")),
      vacancyImage(AddImage(vacancy, "picture", "", {0, 18}, {264, 330})),
      vacancyText(
          AddText(vacancy, "no_order_text", {0, -184}, {700, 60}, theme::kLabel.Colored(theme::kSoftInk))),
      order(node.AddChild("order")),
      customerThumbnail(AddImage(order, "thumbnail", "", {-300, 186}, {128, 160})),
      timeText(AddPill(order, "order_time", "icons/clock", {130, 222}, {230, 66}).text),
      reward(RewardTexts::AddStrip(order, {64, 142}, {580, 60})),
      orderItemSlotList(order.AddChild("items", {0, -32})),
      stockHint(AddLabel(ui, order, "stock_hint", kHowToStock, {0, -184}, {730, 52}, theme::kNote)) {}

void OrderPopupDetailInfo::SetInfo(const StoreSellSlot& sellSlot) {
  // Comes first, even for an empty floor: otherwise the timer of the customer shown before would
  // go on writing to the time text.
  timeUpdates.disconnect();
  const StoreUICustomer* customer = sellSlot.GetCustomer();
  title.text = ui.dt.Format(texts::kFloorNumber, sellSlot.GetSlotCode());
  order.SetActive(customer);
  vacancy.SetActive(!customer);
  if (customer) return ShowCustomerDetailInfo(*customer);
  const bool working = sellSlot.GetAvatar().node.IsActive();
  vacancyImage.sprite = working ? "pomi/wave" : "pomi/sleep";
  // A locked floor is reported before anything else; an open one lacks either a customer or, if
  // its avatar is inactive, a clerk.
  vacancyText.text = ui.dt.GetMtext(sellSlot.IsLocked() ? kFloorClosed : working ? kNoCustomer : kNoClerk);
}

void OrderPopupDetailInfo::ShowCustomerDetailInfo(const StoreUICustomer& customer) {
  const WishList& wishes = customer.GetWishList();
  customerThumbnail.sprite = CustomerFigure::Sprite(customer.figure.look);
  // The first wish carries the reward shown, so the list must hold at least one.
  reward.Show(ui.dt, wishes.front().orderReward);
  // The cards of the last call have to go, or the new ones would pile up on them.
  orderItemSlotList.DestroyChildren();
  for (int i = 0; i < std::ssize(wishes); ++i) AddOrderItemSlot(wishes[i], i, int(wishes.size()));
  stockHint.node.SetActive(customer.TakesOrder() && !stock.Covers(wishes));

  WaitingTimer& timer = customer.Timer();
  // Written once here, because the signal brings a text only with the next tick.
  timeText.text = timer.TimeText();
  timeUpdates = timer.ticked.Connect(*this, [this, &timer] { timeText.text = timer.TimeText(); });
}

void OrderPopupDetailInfo::AddOrderItemSlot(const StoreCustomerWishList& wish, int index, int count) {
  const int inStock = stock.GetShowcaseToyCountByID(wish.toyID);
  // Meeting the count exactly is enough, as with 3/3.
  const bool enough = inStock >= wish.toyCount;
  // The cards are centred as a row: three lie at x -242, 0 and 242, two at -121 and 121. Dividing
  // by 2.f keeps the half step that an even count needs.
  Node& card = AddBox(orderItemSlotList, fmt::format("order_item_{}", index + 1),
                      {(index - (count - 1) / 2.f) * kItemPitch, 0}, kItemSize,
                      enough ? theme::kCard.Filled(theme::kMint.highlight) : theme::kCard)
                   .node;
  AddImage(card, "toy", ui.ToySprite(wish.toyID), {0, 32}, {156, 156});
  AddLabel(ui, card, "order_count", fmt::format("{}/{}", inStock, wish.toyCount), {0, -74}, {200, 60},
           theme::kAmount.Colored(enough ? theme::kGood : theme::kBad));
}

}  // namespace quillmart

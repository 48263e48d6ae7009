/*
 * Turns a receipt into a price text and floats it up over the till. The text is worked out when
 * the receipt comes and waits behind a flag for the first coin that reaches the bank; later coins
 * find the flag lowered. The wall clock is independent of this.
 */
#include "server/store/view/ui_counter.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "player/gold/gold_amount.h"
#include "shell/ui/effects.h"

namespace quillmart {

void UICounter::SetToyBoxLog(const VirtualToyBoxLog& receipt) {
  for (const VirtualBoxLogData& entry : receipt.logDataList)
    Log::Debug("ToyID{}ToyCount : {}", entry.toyID, entry.count);
  goldText = CalcToyPrice(receipt);
  genFlag = true;
}

std::string UICounter::CalcToyPrice(const VirtualToyBoxLog& receipt) const {
  GoldAmount total;
  for (const VirtualBoxLogData& entry : receipt.logDataList) {
    // A toy without level-1 data adds nothing. The price is widened before the multiplication, so
    // a large count does not overflow an int.
    if (const DtToyData* toy = dt.FindDtToyData(entry.toyID, 1))
      Gold::Add(total, int64_t(toy->sellPrice) * entry.count, toy->sellPriceUnit);
  }
  const GoldAmount payPriceDic = Gold::Trimmed(total);
  const int top = int(payPriceDic.size()) - 1;
  if (top == 0) return std::to_string(payPriceDic[0]);
  // The next lower unit gives the decimals, padded to three digits and cut to two: 345 gives 34,
  // and 45 becomes 045 and gives 04.
  const int below = payPriceDic[top - 1];
  const std::string fraction = below == 0   ? "0"
                               : below > 10 ? fmt::format("{:03}", below).substr(0, 2)
                                            : "000";
  return fmt::format("{}.{}{}", payPriceDic[top], fraction, dt.GetGoldUnitCode(top));
}

void UICounter::GenGoldDisplay() {
  if (!std::exchange(genFlag, false)) return;
  const Vec2 size{320, 96};
  // Added beside the till, not under it. It starts 96 above, rises by 100 and is destroyed as the
  // rise ends.
  const Pill price =
      AddPill(*node.Parent(), "receipt_price", "icons/coin", node.position + Vec2{0, size.y}, size);
  price.text.text = goldText;
  tween::MoveY(price.node, price.node.position.y + 100, 1s);
  price.node.Add<DestroyTime>(1s);
}

void UIMissionBoard::SetData(int time) {
  remainTime = time;
  // 60 reads 01:00 and 59 reads 00:59.
  timeText.text = fmt::format("{:02}:{:02}", remainTime / 60, remainTime % 60);
}

}  // namespace quillmart

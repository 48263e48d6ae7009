/*
 * Queues amounts and feeds them step by step into a shown total. The counters share one queue and
 * one total, so a counter already under way may take up a new amount before that amount's own
 * counter starts.
 */
#include "store/revenue/store_board.h"

namespace quillmart {
namespace {

constexpr int kCountPerFrame = 5;

}  // namespace

StoreBoard::StoreBoard(Node& node, Text& goldText, const DTHandler& dt)
    : Component(node), goldText(goldText), dt(dt) {
  ReSetGoldText();
}

void StoreBoard::AddGold(int goldValue, int goldUnit) {
  revenueList.push_back({goldValue, goldUnit});
  After(1s, [this] { StartRoutine(CountUp()); });
}

void StoreBoard::ReSetGoldText() {
  topStateGoldList.clear();
  goldText.text = "0";
}

Routine StoreBoard::CountUp() {
  while (!revenueList.empty()) {
    // Looked up anew after each wait, as another counter may have removed the entry meanwhile.
    // With three units in the total, an entry of unit 1 goes in whole and one of unit 2 in steps
    // of 5.
    AmountPair& entry = revenueList.front();
    // Counting a unit below the top one would hardly show.
    const int counted = entry.unit < std::ssize(topStateGoldList) - 1 ? entry.value : kCountPerFrame;
    Gold::Add(topStateGoldList, counted, entry.unit);
    entry.value -= counted;
    if (entry.value <= 0) revenueList.pop_front();
    goldText.text = Gold::Text(topStateGoldList, dt);
    co_await Wait(kStep);
  }
}

}  // namespace quillmart

/*
 * Writes the server's gold as short text, from the currency table or from the gold list. Both
 * methods look for the highest group that is not empty and take the decimal from what lies just
 * below it. Amounts under 1000 in the lowest group are written whole, without a unit.
 */
#include <ranges>

#include "data/dt_handler.h"
#include "server/account/player_handler.h"

namespace quillmart {
namespace {

/// The server counts gold in currencies from this id up, each of nine digits: three of our units.
constexpr int kFirstGoldId = 101;
constexpr int kUnitsPerGroup = 3;
constexpr int kNinthDigit = 100'000'000;

std::string Short(const DTHandler& dt, const BigInt& whole, const BigInt& tenths, int unit) {
  return whole.str() + "." + tenths.str().front() + dt.GetGoldUnitCode(unit);
}

/// Divides an amount of 1000 or more by 1000 until at most `largest` is left.
std::string Shortened(const DTHandler& dt, BigInt amount, int unit, int largest) {
  BigInt remainder;
  // The first division runs without a test, which is why the amount must be at least 1000. With a
  // largest of 999, 1234567 becomes 1234 and then 1, with 234 left over: "1.2" and a unit two
  // higher.
  do {
    remainder = amount % 1000;
    amount /= 1000;
    ++unit;
  } while (amount > largest);
  return Short(dt, amount, remainder / 100, unit);
}

}  // namespace

std::string PlayerHandler::GetGoldStringValue() const {
  const auto& currencies = account.dicOwnCurrencyGold;
  for (const auto& [id, currency] : currencies | std::views::reverse) {
    const BigInt& amount = currency.CurrentQNTY;
    // Ids below the gold range can be in this table, because GameUpdateOwnCurrency stores entries
    // of any id.
    if (amount == 0 || id < kFirstGoldId) continue;
    const int unit = (id - kFirstGoldId) * kUnitsPerGroup;
    if (amount >= 1000) return Shortened(dt, amount, unit, 999);
    if (id == kFirstGoldId) return amount.str();
    // The decimal is the top digit of the next lower currency, or 0 if that is absent. With 5 of
    // id 102 and 730000000 of id 101 the text is "5.7" and the code of unit 3.
    const BigInt below = currencies.contains(id - 1) ? currencies.at(id - 1).CurrentQNTY : 0;
    return Short(dt, amount, below / kNinthDigit, unit);
  }
  return "0";
}

std::string PlayerHandler::GetGoldString() const {
  // Here the place in the list stands for the group, so the lowest gold currency must come first.
  for (int group = int(account.goldList.size()) - 1; group >= 0; --group) {
    const BigInt& amount = account.goldList[group];
    if (amount == 0) continue;
    if (amount >= 1000) return Shortened(dt, amount, group * kUnitsPerGroup, 1000);
    if (group == 0) return amount.str();
    const BigInt& below = account.goldList[group - 1];
    return Short(dt, amount, below > kNinthDigit ? BigInt(below / kNinthDigit) : 0, group * kUnitsPerGroup);
  }
  return "0";
}

}  // namespace quillmart

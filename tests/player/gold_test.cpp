/*
 * Checks the player's gold and the sums built on it: the wallet, the ledger of the day and the
 * idle profit. Gold is a list of groups of three digits with the lowest first, so {200, 999} is
 * 999,200, and a single amount is a pair of value and unit. The wallet is compared with plain big
 * integers over a long random run, and the remaining tests pin down rounding, display and notices
 * with fixed numbers.
 */
#include "player_fixture.h"

namespace quillmart {
namespace {

using GoldTest = PlayerFixture;

// Turns the groups into one number, starting from the highest, and fails the test if a group has
// left the range 0 to 999.
BigInt Worth(const GoldAmount& amount) {
  BigInt worth;
  for (size_t unit = amount.size(); unit-- > 0;) {
    EXPECT_TRUE(amount[unit] >= 0 && amount[unit] <= 999) << amount[unit];
    worth = worth * 1000 + amount[unit];
  }
  return worth;
}

TEST_F(GoldTest, AgreesWithBigIntegersOnRandomSequences) {
  Random random(7);
  // The mix gives tiny values, ordinary groups and values far above 999 that must be carried into
  // higher units. The fixed 999 below makes carries likely.
  const int limits[] = {2, 1000, 1000, 5000, INT_MAX};
  BigInt expected;
  for (int step = 0; step < 20000; ++step) {
    const int value = random.Range(0, 8) == 0 ? 999 : random.Range(1, random.Pick(limits));
    const int unit = random.Range(0, 9);
    const BigInt worth = value * pow(BigInt(1000), unit);
    // Emptying the wallet regularly keeps the balance low enough for some payments to be refused.
    if (step % 50 == 0) {
      player->wallet.Bankruptcy();
      expected = 0;
    } else if (step % 7 == 0) {
      const int factor = random.Range(0, 101);
      player->wallet.AddOffLineReward(Gold::Times(Gold::Of(value, unit), factor));
      expected += worth * factor;
    } else if (random.Range(0, 3) == 0) {
      player->wallet.AddGold(value, unit);
      expected += worth;
    } else {
      // A refused payment must leave the gold as it was, which the comparison at the end of the
      // step confirms.
      ASSERT_EQ(player->wallet.PayGold(value, unit), expected >= worth);
      if (expected >= worth) expected -= worth;
    }
    ASSERT_EQ(Worth(Data().goldList), expected) << "step " << step;
  }
  ExpectToSurviveARestart();
}

TEST_F(GoldTest, ZeroGroupsStayInTheRecordButAreNotShown) {
  Data().goldList = {100, 0, 1};
  player->wallet.ConsumeGold(900, 0);
  // 1,000,100 - 900 = 999,200. The top group drops to zero but stays in the list, and the text
  // skips it.
  EXPECT_EQ(Data().goldList, (GoldAmount{200, 999, 0}));
  EXPECT_EQ(player->wallet.GoldText(), "999.2K");
}

TEST_F(GoldTest, OnlyTheLoudComparisonShowsANotice) {
  Data().goldList = {5, 5};
  EXPECT_FALSE(player->wallet.HasGold(6, 1));
  EXPECT_TRUE(player->wallet.CompareGold(5005, 0));
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(player->wallet.CompareGold(0, 2));
  EXPECT_THAT(notices, testing::ElementsAre(NoticeId::NotEnoughGold));
}

TEST_F(GoldTest, MultipliedPairsDropTheirRemainder) {
  EXPECT_EQ(Gold::DoubleGoldvalue({499, 2}), (AmountPair{998, 2}));
  // 600 twice is 1200, which becomes 1 of the next unit; the 200 left over is lost.
  EXPECT_EQ(Gold::DoubleGoldvalue({600, 2}), (AmountPair{1, 3}));
  EXPECT_EQ(Gold::PentaGoldvalue({300, 0}), (AmountPair{1, 1}));
}

TEST_F(GoldTest, TheLedgerShowsTheDaysNet) {
  const std::tuple<int, int, std::string> days[] = {
      {1500, 1100, "0.4K"}, {100, 1000, "-0.9K"}, {0, 0, "-0"}, {7, 2, "5"}};
  for (const auto& [earned, spent, total] : days) {
    // Given before the day begins, this lets the wallet cover the spending and must not appear in
    // the day's total.
    player->wallet.AddGold(1, 2);
    player->ledger.DailyDataInit();
    player->wallet.AddGold(earned, 0);
    player->wallet.ConsumeGold(spent, 0);
    EXPECT_EQ(player->ledger.GetTotalString(), total);
  }
}

TEST_F(GoldTest, RewardsGrowWithTheIdleProfit) {
  const std::pair<GoldAmount, AmountPair> moons[] = {
      {{0, 25}, {1000, 2}}, {{0, 26}, {1, 3}}, {{}, {40, 1}}, {{0, 0}, {40, 1}}};
  for (const auto& [profit, reward] : moons) {
    Data().leaveProfitValue = profit;
    EXPECT_EQ(player->idleProfit.ScaledReward(IdleProfit::kMoonFactor), reward);
  }
  Data().leaveProfitValue = {600};
  EXPECT_EQ(player->idleProfit.TutorialMoonReward(), (AmountPair{600, 3}));
  player->offers.AddTimeAdRevenueDoubleBuff();
  EXPECT_EQ(player->idleProfit.RevenueText(), "1.2K");
}

TEST_F(GoldTest, TheIdleProfitSumsBoardAndTownAtTheirLevels) {
  StartFrom(R"({"researchToyList": [[0, 9], [1, 0], [2, 9]], "storageResearchList": [[0, 3001]],
                "collectToyList": [9], "toyCollectLvList": [3]})");
  const auto revenue = [&](int id, int lv) {
    const DtToyData& row = *lookup.FindDtToyData(id, lv);
    return Worth(Gold::Of(row.RevenuPrice, row.RevenuPriceUnit));
  };
  // Toy 9 stands on the board twice at its collected level 3. Toy 3001 in town has no collected
  // level and counts at level 1, and the slot with id 0 adds nothing.
  EXPECT_EQ(Worth(Data().leaveProfitValue), 2 * revenue(9, 3) + revenue(3001, 1));
}

}  // namespace
}  // namespace quillmart

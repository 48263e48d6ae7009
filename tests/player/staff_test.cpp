/*
 * Checks clerks through their working life: hiring, costumes, tiring and resting, wages and the
 * close of the day. AddAvatar() gives a clerk an entry in DBAvatar() and a row in the saved
 * record. An outfit is kept as positions in the costume lists, and stats are looked up from the
 * pieces found there. The tests restart in between to show that the saved rows are enough to
 * rebuild this.
 */
#include "player_fixture.h"

namespace quillmart {
namespace {

using StaffTest = PlayerFixture;
using testing::ElementsAre;

TEST_F(StaffTest, AClerkArrivesInAStarterCostumeAndTiresAndRestsAlone) {
  player->wardrobe.MakeCostumeSet(0, 9);
  player->staff.AddAvatar(0, 1);
  player->staff.AddAvatar(1, 2);
  player->countries.OpenBuildingSlot();
  const Packet::Avatar& boy = player->staff.DBAvatar().at(2);
  // The second argument is an amount taken off, not a new value: 1 - 0 leaves 1, and 1 - 2 stops
  // at 0.
  player->staff.SaveAvatarStamina(boy, 0);
  EXPECT_EQ(boy.stamina, 1);
  player->staff.SaveAvatarStamina(boy, 2);
  EXPECT_EQ(boy.stamina, 0);
  player->staff.ReadyBreakTime(boy);
  player->staff.MinusTenMinuteToBreakTime(boy);
  EXPECT_EQ(boy.breakTimeCount, lookup.FindCostumeData(1, 3, 1).Stat - 10);
  EXPECT_THAT(Data().userAvatarDataList[0], ElementsAre(1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 2, 0));
  ExpectToSurviveARestart();
}

TEST_F(StaffTest, StatsFollowTheSavedOutfit) {
  player->staff.AddAvatar(0, 1);
  player->countries.OpenBuildingSlot();
  const int cloth =
      player->wardrobe.MakeCostumePart(Wardrobe::Sex::Girl, Wardrobe::Grade::U, Wardrobe::PartsOption::Cloth);
  EXPECT_THAT(ShippedTables().UCostumeGList, testing::Contains(cloth));
  EXPECT_THAT(Data().costumeArmList, ElementsAre(1, cloth));
  EXPECT_THAT(Data().costumeHairList, ElementsAre(1));

  // doll is a copy, so the change counts only once SaveAvatarCostume() stores it. The 1 is a
  // position in the list (1, cloth), not a piece id, and picks the new piece.
  Packet::Avatar doll = player->staff.GetAvatarPacket(1, 1).value();
  doll.clothWerar = 1;
  player->staff.SaveAvatarCostume(doll);
  ExpectToSurviveARestart();
  player->staff.ChargeStamina(player->staff.DBAvatar().at(1));
  EXPECT_EQ(player->staff.DBAvatar().at(1).stamina, lookup.FindCostumeData(0, 2, cloth).Stat);
}

TEST_F(StaffTest, APieceIsTakenOnlyByAClerkOfTheSameSet) {
  for (const int type : {0, 1, 0}) player->staff.AddAvatar(type, player->staff.Count() + 1);
  const auto isTaken = [&](int position, int clerk) {
    return player->wardrobe.CheckEquipSomeoneAvatar(GameEnum::Costume::Hair, position,
                                                    player->staff.DBAvatar().at(clerk));
  };
  // Clerks 1 and 3 share set 0 and wear its hair at positions 0 and 1. Position 1 is thus taken
  // for clerk 1 and position 0 is its own, while clerk 2 is alone in set 1.
  EXPECT_TRUE(isTaken(1, 1));
  EXPECT_FALSE(isTaken(0, 1));
  EXPECT_FALSE(isTaken(1, 2));
}

TEST_F(StaffTest, TheDayClosesOnceAndLeavesUnpaidWhomTheGoldDoesNotReach) {
  player->staff.AddAvatar(0, 1);
  player->staff.AddAvatar(0, 2);
  player->wallet.AddGold(500, 0);
  // Clerk 1's 300 fit into the 500; the 200 left do not cover clerk 2, whose entries add up to
  // 301. In all 500 - 601 = -101, yet the stored gold stops at 0.
  player->day.DailyHirePayRecode(300, 0, 1);
  player->day.DailyHirePayRecode(300, 0, 2);
  player->day.DailyHirePayRecode(1, 0, 2);
  player->day.DailyCustomerRecode(2);
  player->save.Set(Data().dailyHour, kClosingHour);
  IntList unpaid;
  player->day.clerkLeftUnpaid.Connect(*player, [&](int id) { unpaid.push_back(id); });

  const DayReport report = player->day.CloseDay();
  EXPECT_EQ(report.spendingText, "-601");
  EXPECT_EQ(report.totalText, "-101");
  EXPECT_EQ(report.badCustomer, 1);
  EXPECT_EQ(report.workingClerks, 1);
  EXPECT_THAT(unpaid, ElementsAre(2));
  Restart();
  EXPECT_THAT(Data().goldList, ElementsAre(0));
  EXPECT_EQ(Data().dayCount, 2);
  EXPECT_EQ(Data().dailyHour, kOpeningHour);
  EXPECT_TRUE(Data().dailyHirePayList.empty());
  EXPECT_EQ(player->achievements.Count(Achievement::BadBoss), 1);
  EXPECT_EQ(player->achievements.Count(Achievement::BestBoss), 0);

  player->staff.Rehire(2);
  Restart();
  player->day.HirePayHourColsing();
  const DT::AvatarData& wage = lookup.FindAvatarData(1, 2, 1);
  EXPECT_THAT(Data().dailyHirePayList.at(1), ElementsAre(wage.WageUnit, wage.WageValue, 2));
  player->wallet.AddGold(1, 9);
  EXPECT_EQ(player->day.CloseDay().unpaidClerks, 0);
  EXPECT_EQ(player->achievements.Count(Achievement::BestBoss), 1);
}

}  // namespace
}  // namespace quillmart

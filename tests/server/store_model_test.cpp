#include <gmock/gmock.h>

#include "server/store/model/virtual_building.h"

namespace quillmart {
namespace {

using testing::ElementsAre;
using testing::Pair;

class StoreModelTest : public testing::Test {
 protected:
  static VirtualBuilding::Furniture Furnish(int id) {
    VirtualBuilding::Furniture furniture("furniture");
    furniture.Put(1, {.id = id});
    return furniture;
  }
  /// Queues a customer for each count, numbered from 1.
  VirtualBuilding Build(const VirtualBuilding::Furniture& furniture, std::vector<int> wishedCounts) {
    VirtualBuilding building(1, furniture, [this](const Packet::Customer& customer) {
      servedAt.emplace_back(int(customer.CustomerUID), step);
    });
    int uid = 0;
    for (const int count : wishedCounts)
      building.AddCustomerData({.CustomerUID = ++uid, .ToyID = 4, .ToyCount = count});
    return building;
  }
  void RunTo(VirtualBuilding& building, int last) {
    while (step < last) {
      ++step;
      building.Execute();
    }
  }
  static std::vector<int> Seated(VirtualBuilding& building, int floor) {
    std::vector<int> uids;
    for (const VirtualCustomer& customer : building.GetFloor(floor)->GetVirtualCustomerList())
      uids.push_back(int(customer.GetCustomerData().CustomerUID));
    return uids;
  }

  const VirtualBuilding::Furniture showcase = Furnish(1), counterOnly = Furnish(3);
  std::vector<std::pair<int, int>> servedAt;
  int step = 0;
};

TEST_F(StoreModelTest, CustomersTakeTheEmptiestFloorAndWaitForEverWithoutAShowcase) {
  VirtualBuilding building = Build(counterOnly, {1, 1, 1, 1, 1});
  building.AddVirtualBuilding(counterOnly);
  RunTo(building, 299);
  EXPECT_THAT(Seated(building, 1), ElementsAre());
  RunTo(building, 300);
  EXPECT_THAT(Seated(building, 1), ElementsAre(1));
  RunTo(building, 1800);
  EXPECT_THAT(Seated(building, 1), ElementsAre(1, 3));
  EXPECT_THAT(Seated(building, 2), ElementsAre(2, 4));
  EXPECT_EQ(building.WaitingCount(), 1);
}

TEST_F(StoreModelTest, OrdersAreFilledInThreesAndServedOnTime) {
  VirtualBuilding building = Build(showcase, {5, 3, 0, 1});
  RunTo(building, 3000);
  // The first is seated at 300, and their box is made and first stepped at 420. It takes one delivery a
  // second, so it is full at 539, and 180 steps later it is served. The second waited, and steps up at 720.
  // The third wishes for nothing, and holds up the fourth for ever.
  EXPECT_THAT(servedAt, ElementsAre(Pair(1, 719), Pair(2, 959)));
  const auto& receipts = building.GetFloor(1)->toyBoxLogList;
  EXPECT_THAT(receipts.at(0).logDataList, ElementsAre(VirtualBoxLogData{4, 3}, VirtualBoxLogData{4, 2}));
  EXPECT_THAT(receipts.at(1).logDataList, ElementsAre(VirtualBoxLogData{4, 3}));
  EXPECT_THAT(Seated(building, 1), ElementsAre(3, 4));
}

}  // namespace
}  // namespace quillmart

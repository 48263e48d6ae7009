/*
 * Runs one truck through a trip: Send drives it off and hands its load to the warehouse's
 * delivery, a countdown covers the time away, and DeliveryComplete passes the load to the building
 * and drives the truck back. deliveryFlag holds from Send until the truck is parked, and the
 * parked signal follows once it is cleared. The drives have fixed lengths; the time away is worked
 * out from distance and speed.
 */
#include "store/production/delivery_manager.h"

#include "engine/motion/tween.h"
#include "store/world/country_cell.h"

namespace quillmart {
namespace {

constexpr TextId kDeliver{105040};

constexpr int kTruckCode = 0;
constexpr Vec2 kTruckSize{480, 260};
constexpr float kParkingX = 400, kDestinationX = 1000, kReturnX = -1000;
constexpr Seconds kDriveOff = 1s;
constexpr Seconds kDriveBack = 3.5s;

Node* AddWheel(Node& truck, float x) {
  return &AddImage(truck, "wheel", "workshop/wheel", FromTopLeft({x, 226}, kTruckSize), {100, 100}).node;
}

Tween Drive(Node& truck, const std::array<Node*, 2>& wheels, float x, Seconds length, Ease ease) {
  // A wheel 100 across rolls about 314 units per turn, and 360 / 314 is about 1.15. Driving off
  // covers 600 units, so the wheels turn by -690 degrees.
  constexpr float kDegreesPerUnit = 1.15f;
  for (Node* wheel : wheels)
    tween::Rotate(*wheel, wheel->rotation - (x - truck.position.x) * kDegreesPerUnit, length).Eased(ease);
  return tween::MoveX(truck, x, length).Eased(ease);
}

}  // namespace

DeliveryManager::DeliveryManager(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node),
      ui(ui),
      player(player),
      truck(AddImage(node, "truck", "workshop/truck", {kParkingX, -1050}, kTruckSize).node),
      wheels{AddWheel(truck, 120), AddWheel(truck, 372)},
      trip(AddPill(node, "trip_time", "", {kParkingX + 20, -1090}, {320, 96})) {
  trip.node.SetActive(false);
  trip.node.SendToBack();
  const auto emitTap = [this] { tapped.Emit(); };
  MakeButton(ui, truck).tapped.Connect(*this, emitTap);
  AddButton(ui, node, "delivery", {kParkingX + 40, -790}, {440, 156},
            {.label = kDeliver, .icon = "icons/truck"})
      .tapped.Connect(*this, emitTap);
  player.warehouse.DeliverStoredLoads();
}

void DeliveryManager::Send(std::vector<Packet::DeliveryToy> deliveryToyList) {
  // A second call before the truck is parked returns here, before the warehouse is touched.
  if (std::exchange(deliveryFlag, true)) return;
  // Copied here, so that another choice in the popup during the trip does not change the
  // destination.
  const int buildingCode = player.data.deliveryPopupSelectCode;
  const Seconds arriveTime = ArriveTime(ui.dt.FindBuildingData(buildingCode)->Distance,
                                        ui.dt.FindDeliverySpec(player.data.deliveryLv)->Speed);
  Drive(truck, wheels, kDestinationX, kDriveOff, Ease::InQuad);
  player.warehouse.StorageToDelivery(kTruckCode, std::move(deliveryToyList));

  trip.icon.sprite = CountryFlag(buildingCode);
  trip.node.SetActive(true);
  StartRoutine(CountDown(arriveTime));
  After(arriveTime, [this, buildingCode] { DeliveryComplete(buildingCode); });
}

Routine DeliveryManager::CountDown(Seconds left) {
  // Rounded up, so 90.4s starts at 1:31; the last text is 0:01.
  for (int seconds = int(std::ceil(left.count())); seconds > 0; --seconds) {
    trip.text.text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    co_await Wait(1s);
  }
}

void DeliveryManager::DeliveryComplete(int buildingCode) {
  trip.node.SetActive(false);
  // Jumps from the right side to the left, so that the truck comes back driving in the same
  // direction as it left.
  truck.position.x = kReturnX;
  Drive(truck, wheels, kParkingX, kDriveBack, Ease::OutQuad).Then([this] {
    deliveryFlag = false;
    parked.Emit();
  });
  // Runs at once, without waiting for the 3.5s drive back. The code is turned into an index from
  // 0, so 3 becomes 2.
  player.warehouse.DeliveryToBuilding(buildingCode - 1, kTruckCode);
}

}  // namespace quillmart

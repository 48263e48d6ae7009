/*
 * Steps a model of the store locally and lets the server supply its customers. Begin groups the
 * account's buildings and requests the customers; their reply fills the buildings, announces the
 * opening and starts Run, which steps the model until endSecond. A building that parts with a
 * customer calls back here, and the reply to that request brings the next one. Replies find their
 * building by group number, so Begin must have built the list first.
 */
#include "server/store/quill_mart_virtual_machine.h"

#include "data/dt_handler.h"
#include "engine/core/log.h"
#include "server/server_link.h"
#include "server/store/view/watched_floor.h"

namespace quillmart {

QuillMartVirtualMachine::QuillMartVirtualMachine(Node& node, HttpHelper& http, const DTHandler& dt,
                                                 WatchedFloor& view)
    : Component(node), http(http), dt(dt), view(view) {}

// The pointer survives later additions, since a std::list does not move its elements, but not the
// clear in Begin.
VirtualBuilding* QuillMartVirtualMachine::FindBuilding(int group) {
  const auto found = std::ranges::find(dicBuilding, group, &VirtualBuilding::groupID);
  return found == dicBuilding.end() ? nullptr : &*found;
}

bool QuillMartVirtualMachine::Begin() {
  // The view lets go first, because Watch writes to the floor it leaves, and that floor must still
  // exist then.
  view.Watch(nullptr, floorNum);
  dicBuilding.clear();
  for (const Packet::Building& record : http.link.account.dicBuilding) {
    const auto furniture = http.link.handler.GetFloorFurniture(record.uid);
    // Records of one group share a building: groups 1, 1, 2 give two buildings, the first with the
    // furniture of two records.
    if (VirtualBuilding* building = FindBuilding(record.groupID)) {
      building->AddVirtualBuilding(furniture);
    } else {
      dicBuilding.emplace_back(
          record.groupID, furniture,
          [this, group = record.groupID](const auto& customer) { CustomerRemoveRequest(group, customer); });
    }
  }
  // Without a building of the watched group nothing is requested, so neither opened nor refused
  // follows.
  if (!Watched()) return false;
  SetUI(floorNum);
  Log::Debug("CustomerList");
  http.Call_Post_API(Post_API::CustomerList, [this](const JsonValue& reply) { SetCustomerList(reply); },
                     {http.link.account.gameUserID});
  return true;
}

void QuillMartVirtualMachine::SetCustomerList(const JsonValue& reply) {
  const int64_t result = reply["result"].Long();
  if (result != ServerResult::kSuccess) return refused.Emit({ServerTrouble::Kind::Refused, result});
  for (const JsonValue& record : reply["customerList"].Items()) {
    const Packet::Customer customer = PlayerHandler::ReadCustomer(record);
    // A customer whose building is not in the account copy is skipped. For the others the lookup
    // by group succeeds, because Begin made a building for each record's group.
    if (const Packet::Building* home = http.link.account.dicBuilding.Find(customer.BuildingUID))
      FindBuilding(home->groupID)->AddCustomerData(customer);
  }
  opened.Emit();
  StartRoutine(Run());
  Log::Debug("성공");
}

Routine QuillMartVirtualMachine::Run() {
  // A round here is half a model second, so the 60 rounds of a run take 30 model seconds.
  StepCounter shownSeconds(StepCounter::kModelSecond / 2);
  StepCounter virtualMissionBoard(StepCounter::kModelSecond);
  while (shownSeconds.Rounds() < endSecond) {
    // The model moves before the signals go out, so listeners that read its counts see this step's
    // result.
    for (VirtualBuilding& building : dicBuilding) building.Execute();
    if (virtualMissionBoard.Step()) modelSecondPassed.Emit();
    if (shownSeconds.Step()) secondShown.Emit(shownSeconds.Rounds());
    co_await Wait(0.01s);
  }
  ended.Emit();
}

void QuillMartVirtualMachine::SetUI(int floor) {
  floorNum = floor;
  view.Watch(Watched() ? Watched()->GetFloor(floor) : nullptr, floor);
}

void QuillMartVirtualMachine::CustomerRemoveRequest(int group, const Packet::Customer& customer) {
  // Counted on leaving, not on the reply, so a refused replacement does not change the number
  // served.
  ++servedCount;
  const auto queueNext = [this, group](const JsonValue& reply) {
    // On a refusal the building simply goes on with one customer fewer, and the currencies stay as
    // they are.
    if (reply["result"].Long() != ServerResult::kSuccess) return;
    Log::Debug("성공");
    FindBuilding(group)->AddCustomerData(PlayerHandler::ReadCustomer(reply["genCustomer"]));
    http.link.handler.GameUpdateOwnCurrency(reply["currencyDic"]);
  };
  http.Call_Post_API(Post_API::CustomerOneRequest, queueNext,
                     {http.link.account.gameUserID, customer.CustomerUID.str(), "1_5,2_5"});
}

void QuillMartVirtualMachine::UserReservationToyBox(VirtualFloor& floor, const DtToy& dtToy) const {
  constexpr int userDeliveryToy = 1;
  VirtualToybox* box = floor.GetToybox();
  if (!box || !box->LacksToys()) return;
  // Only the type has to match: the toy sent is the player's, which may have another ID than the
  // wished one. A wished toy missing from the tables matches nothing.
  const DtToy* wished = dt.tables.dicToy.Find(box->GetWishList().toyID);
  if (wished && wished->type == dtToy.type) box->Send(dtToy.Id, userDeliveryToy);
}

}  // namespace quillmart

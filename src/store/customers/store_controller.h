#pragma once

#include <deque>

#include "engine/widgets/text.h"
#include "player/debug_player_manager.h"

namespace quillmart {

class StoreSellSlot;

/// The arrival clock. It gathers customers in batches, and each real second lets one in to the sell slot
/// that has waited longest. Its node is the counter of those who wait outside.
class StoreController : public Component {
 public:
  StoreController(Node& node, DebugPlayerManager& player);

  /// Sends everyone outside home and forgets the waiting slots. Follow it with the sell slot manager's
  /// `MoveCountry`, or with its `InitSellAvatarData` when the store stays where it is.
  void Init();
  /// Changes the rate at once, and starts the clock afresh a little later.
  void UpdateCustomerGenData(int recognizabilityValue);
  void AddStoreSellSlotAtQueue(StoreSellSlot& slot);

  Signal<> customerArrived;

 private:
  void Start() override;
  Routine CustomerVisit();
  void RequestGenCustomer();
  void UpdataCustomerText() { customerText.text = std::to_string(customerCount); }

  DebugPlayerManager& player;
  Text& customerText;
  const DT::CustomerGenData* customerGenData = nullptr;
  int customerCount = 0;
  std::deque<StoreSellSlot*> storeSellSlot;
  Job clock;
};

}  // namespace quillmart

#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// The truck: it takes a load from the warehouse to the chosen country's building, and drives back.
class DeliveryManager : public Component {
 public:
  /// A load that was on the road when the last scene ended arrives now.
  DeliveryManager(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Does nothing unless the truck is free.
  void Send(std::vector<Packet::DeliveryToy> deliveryToyList);
  /// Neither away nor driving back.
  bool IsFree() const { return !deliveryFlag; }

  /// A truck without a speed crawls at speed 1.
  static Seconds ArriveTime(int distance, int speed) {
    return Seconds(double(distance) / std::max(speed, 1));
  }

  Signal<> tapped;  ///< The truck or its button.
  Signal<> parked;

 private:
  void DeliveryComplete(int buildingCode);
  Routine CountDown(Seconds left);

  Ui& ui;
  DebugPlayerManager& player;
  Node& truck;
  std::array<Node*, 2> wheels;
  Pill trip;
  bool deliveryFlag = false;
};

}  // namespace quillmart

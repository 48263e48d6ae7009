#pragma once

#include "store/customers/store_ui_customer.h"

// What the older layouts share: they move everyone by a fixed step each frame, along one axis at a time.
namespace quillmart {

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};
/// The step of those who do not go by the record's `speed`.
constexpr float kFixedSpeed = 25;
/// What a routing answers when there is no room.
constexpr int kNoPlace = 7;
constexpr const char* kCustomerTag = "Customer";

/// Steps on until the walker is level with the goal or past it, or has gone.
Routine WalkUntil(Handle<Node> walker, Vec2 step, Vec2 goal);
/// Two such legs, at the end of which a customer stands still.
Routine WalkAndStand(Handle<StoreUICustomer> customer, Vec2 firstStep, Vec2 secondStep, Vec2 goal);

/// A small customer of any look, already on the move.
StoreUICustomer& AddQueueCustomer(Node& parent, Ui& ui, DebugPlayerManager& player, Vec2 at, int genNumber);

}  // namespace quillmart

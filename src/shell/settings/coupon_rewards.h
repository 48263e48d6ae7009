#pragma once

#include "engine/scene/node.h"

namespace quillmart {

class GoogleSheetManager;
class Notices;
class Wallet;

/// Acts on the answers to coupons. It outlives the scenes, since a code is spent however late its answer
/// comes.
class CouponRewards : public Component {
 public:
  CouponRewards(Node& node, GoogleSheetManager& webApp, Wallet& wallet, Notices& notices);

 private:
  void ProvideReward(int id);
  void AlreadyProvide();

  Wallet& wallet;
  Notices& notices;
};

}  // namespace quillmart

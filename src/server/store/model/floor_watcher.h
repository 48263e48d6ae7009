#pragma once

#include "server/store/model/store_records.h"

namespace quillmart {

/// What the watched floor tells its view. The other floors run unseen.
class FloorWatcher {
 public:
  virtual void GenCustomer(const VirtualCustomerWishList& wish) = 0;
  virtual void UIToyBoxGen() = 0;
  /// The floor holds its toys back until the order box can be seen to take them.
  virtual bool IsUIToyBox() const = 0;
  virtual void ShowcaseGen() = 0;
  virtual void UIShowcaseBoxMoveToToyBox() = 0;
  virtual void StartBoxing() = 0;
  virtual void BoxingEnd() = 0;
  virtual void UICustomerGoOut(Expression expressionNum) = 0;
  virtual void UICounterSettingRecipt(const VirtualToyBoxLog& receipt) = 0;

 protected:
  ~FloorWatcher() = default;
};

}  // namespace quillmart

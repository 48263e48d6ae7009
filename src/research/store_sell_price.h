#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// A gold amount that floats up and fades away: `parent.AddChild("price",
/// at).Add<StoreSellPrice>(ui).Init(12, 1)`.
class StoreSellPrice : public Component {
 public:
  StoreSellPrice(Node& node, Ui& ui, float textSize = 48);

  /// Shows the amount as it is given, so pass what was really paid. The node destroys itself afterwards.
  void Init(int goldValue, int goldUnit);

 private:
  Ui& ui;
  Text& goldText;
};

}  // namespace quillmart

#pragma once

#include "engine/widgets/text.h"

namespace quillmart {

class IdleProfit;
struct Ui;

/// The idle profit in a pill that fills its node, doubled while the revenue buff runs.
class CurrentRevenueDisplay : public Component {
 public:
  CurrentRevenueDisplay(Node& node, Ui& ui, IdleProfit& idleProfit);

  /// It follows the profit by itself; call this when the buff starts or runs out.
  void Init();

 private:
  const IdleProfit& idleProfit;
  Text& currentRevenueText;
};

}  // namespace quillmart

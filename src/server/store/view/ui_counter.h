#pragma once

#include "server/store/model/store_records.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// The till, which shows the price of each served order once.
class UICounter : public Component {
 public:
  UICounter(Node& node, const DTHandler& dt) : Component(node), dt(dt) {}

  void SetToyBoxLog(const VirtualToyBoxLog& receipt);
  /// Floats the last receipt's price up, unless it has been shown.
  void GenGoldDisplay();
  /// The level-1 sell prices of the receipt's toys, times their counts.
  std::string CalcToyPrice(const VirtualToyBoxLog& receipt) const;

 private:
  const DTHandler& dt;
  std::string goldText;
  bool genFlag = false;
};

/// The clock on the wall, which counts the model's seconds down.
class UIMissionBoard : public Component {
 public:
  UIMissionBoard(Node& node, Text& timeText) : Component(node), timeText(timeText) {}

  void SetData(int time);
  void UpdateTime() { SetData(remainTime - 1); }

 private:
  Text& timeText;
  int remainTime = 0;
};

}  // namespace quillmart

#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class DebugPlayerManager;

/// Closes the business day, and shows its report until it is tapped or twenty seconds have passed.
class DailyClosingPopup : public Component {
 public:
  DailyClosingPopup(Node& node, Ui& ui, DebugPlayerManager& player);

  /// `action` runs once the report has slid away.
  void Show(Action action);
  void Hide();

  /// After the next day has begun: time for the closing video.
  Signal<> hidden;

 private:
  struct View {
    Touchable& report;
    Text& dayText;
    Text &goodFeelingCustomerText, &normalCustomerText, &badCustomerText;
    Text &revenueText, &spendingText, &totalText;
    Text &workText, &nopayText;
  };
  static View BuildView(Node& node, Ui& ui);

  Ui& ui;
  DebugPlayerManager& player;
  View view;
  Action hideAction;
  Job timeout;
  bool shown = false;
};

}  // namespace quillmart

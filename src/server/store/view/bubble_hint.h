#pragma once

#include "server/store/model/store_records.h"
#include "shell/ui/widgets.h"

namespace quillmart::ShopGame {

/// A bubble over a customer's head that shows one wish. It starts shrunk to nothing.
class BubbleHint : public Component {
 public:
  BubbleHint(Node& node, Ui& ui);

  /// `opened` runs once the bubble has its full size: a clerk can then begin to sell, or judge the toy.
  void Show(const VirtualCustomerWishList& wish, Action opened = {});
  void Hide(int expressionNum);
  /// Marks the wish as met (option 2) or not (option 1), and then hides.
  void HideAvatar(int option);
  /// Ticks a wish that was met, and a moment later shows how the customer took it.
  void HideHint();
  void ActiveToyImage();

 private:
  void ShowMark(const char* sprite);

  Ui& ui;
  Image& toyImage;
  Text& countText;
  Image& mark;
  Image& result;
  int toyID = 0;
  int expression = 0;
};

}  // namespace quillmart::ShopGame

#pragma once

#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

/// A button that swells under the finger.
class ZButton : public Touchable {
 public:
  ZButton(Node& node, Ui& ui);
};

/// Tints some images while a button is held under the finger.
class IconButtonControll : public Component {
 public:
  IconButtonControll(Node& node, Touchable& button, std::vector<Image*> childImage, Color pressedColor);

 private:
  void Tint(Color color);

  std::vector<Image*> childImage;
};

}  // namespace quillmart

#pragma once

#include <optional>
#include <vector>

#include "shell/ui/popup_controller.h"

namespace quillmart {

/// One line of an upgrade. Its two values are the texts `<name>_now` and `<name>_next`.
struct UpgradeStat {
  const char* name;
  TextId label;
};

/// What an upgrade would change, line by line, over the button "upgrade" that carries its price.
class UpgradeSheet : public Component {
 public:
  struct Change {
    std::string now;
    std::string next;  ///< Empty for a value that is only shown.
  };

  /// The size that the node needs.
  static Vec2 SizeFor(size_t lines);

  UpgradeSheet(Node& node, Ui& ui, const std::vector<UpgradeStat>& stats);

  /// Takes one change for each line. Without a price the top level is reached: the sheet says so, shows
  /// no next values, and its button takes no taps.
  void Fill(const std::vector<Change>& changes, const std::optional<std::string>& price);

  FaceButton& button;

 private:
  struct Line {
    Text& now;
    Node& arrow;
    Text& next;
  };

  Ui& ui;
  Text& caption;
  std::vector<Line> lines;
};

/// Makes the picture of what has just been upgraded jump and sparkle.
void CelebrateUpgrade(Ui& ui, Node& picture);

/// The frame of every upgrade popup: a picture of the thing above its sheet.
class UpgradePopup : public PopupController {
 public:
  UpgradePopup(Node& node, Ui& ui, TextId title, std::string sprite, const std::vector<UpgradeStat>& stats);

  /// To be called when an upgrade has been paid for.
  void Celebrate() { CelebrateUpgrade(ui, picture.node); }

  Image& picture;
  UpgradeSheet& sheet;
};

}  // namespace quillmart

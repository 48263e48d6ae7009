#pragma once

namespace quillmart {

/// Fills a box of toys every three model seconds, whether or not anyone waits. The boxes pile up.
class VirtualShowcase {
 public:
  static constexpr int toyAmountEachShowCaseBox = 3;

  /// One step; true when it has filled a box.
  bool Execute() {
    energe += chargeEnergePerSecond;
    if (energe < maxEnerge) return false;
    energe -= maxEnerge;
    ++boxes;
    return true;
  }
  int GetVirtualShowcaseBoxCount() const { return boxes; }
  void TakeBox() { --boxes; }

 private:
  static constexpr int chargeEnergePerSecond = 1;
  static constexpr int maxEnerge = 180;

  int energe = 0;
  int boxes = 0;
};

}  // namespace quillmart

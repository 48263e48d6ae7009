#pragma once

#include "research/board/bundle_obj.h"
#include "research/toy/store_research_toy.h"

namespace quillmart {

/// One square of the board. Once it is open it holds a toy, a gift bundle or nothing.
class ResearchSlot : public Component {
 public:
  enum class Hint { None, Match, Target };

  ResearchSlot(Node& node, int indexNumber);

  void Open();
  bool GetOpenState() const { return open; }

  /// Makes this the toy's slot, and stands it here.
  void SetData(StoreResearchToy& toy);
  void SetData(BundleObj& bundle) { bundleObj = bundle; }
  /// The same for a toy that a swap has pushed out: it jumps over.
  void SetSwapResearchToy(StoreResearchToy& toy);
  void Empty() { slotResearchToy = {}; }
  /// Puts its toy back in place.
  void ClearSlot();

  StoreResearchToy* Toy() const { return slotResearchToy.Get(); }
  bool IsBundle() const { return bool(bundleObj); }
  bool IsFree() const { return open && !slotResearchToy && !bundleObj; }

  /// Colours an open slot while a toy is carried.
  void ShowHint(Hint hint);

  const int indexNumber;

 private:
  Box& tile;
  Node& lockImage;
  Node& shadowImage;
  bool open = false;
  Handle<StoreResearchToy> slotResearchToy;
  Handle<BundleObj> bundleObj;
};

}  // namespace quillmart

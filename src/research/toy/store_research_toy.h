#pragma once

#include "engine/scene/trigger.h"
#include "player/debug_player_manager.h"
#include "research/toy/drag_reserch_toy.h"
#include "research/toy/toy_menu_bubble.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// One toy on the research board or in the toy town. It sways, drops gold, and can be carried by the finger.
class StoreResearchToy : public Component {
 public:
  /// The tag of its trigger, which is on while the finger holds the toy.
  static constexpr const char* kTag = "Toy";
  static inline const Vec2 kSize{212, 186};

  /// `front` is the layer for what must lie above the toy's neighbours: its gold, its menu, itself when held.
  StoreResearchToy(Node& node, Node& front, Ui& ui, DebugPlayerManager& player, int toyID);
  /// A blank one, which has no id, no picture and no gold to drop.
  StoreResearchToy(Node& node, Node& front, Ui& ui, DebugPlayerManager& player);

  int Id() const { return dtToy->Id; }
  const DtToy& GetDtToy() const { return *dtToy; }
  /// The row of the toy's collection level when it was made or merged, or at the last `SetDtToyData`.
  const DtToyData& GetDtToyData() const { return *dtToyData; }
  void SetDtToyData() { dtToyData = &player.collection.LevelData(Id()); }
  const BigInt& GetUID() const { return uid; }
  /// Its slot on the board, or its number in the town.
  int GetPositionNum() const { return positionNum; }
  void SetPositionNum(int num);
  /// Stops whatever moves it, and stands it at full size on `parent`.
  void PlaceAt(Node& parent, Vec2 position);

  /// Makes it count as another toy, which it does not look like until `Upgrade`.
  void SetToyId(int toyID) { dtToy = &ui.dt.tables.dicToy.At(toyID); }
  void Upgrade(const Packet::Toy& toy);
  /// Recomputes the idle profit, so take the toy out of the record first.
  void DestroyObj();

  /// For a toy that is only on show.
  void StopGoldDrops() { goldDrops.Stop(); }
  void ShowBomAnimation();
  void ShowCoin() { coinThrown.Emit(node.WorldPosition()); }
  void LeftMergeAni() { PlayMerge(-1); }
  void RightMergeAni() { PlayMerge(1); }
  /// Ends a burst or a merge animation, and stands the picture upright.
  void DestroyAnim();
  /// Two ways to leave. The toy takes no input until `endAction` runs, and then looks as before.
  void PackIntoBox(Action endAction) { StartRoutine(Packing(std::move(endAction))); }
  void FlashAndShrink(Action endAction) { StartRoutine(Flashing(std::move(endAction))); }

  /// Marks this toy as the one that `toy` is about to merge with, and lets it swell.
  void TargetAnimation(StoreResearchToy& toy);
  void UntargetAnimation();
  StoreResearchToy* GetTargetResearchToy() const { return mergeTargetResearchToy.Get(); }

  void MenuOpen();
  void MenuOff();
  bool IsMenuOpen() const { return bool(menu); }

  /// It has come over an order box, and is in it if the box's customer wishes for it.
  void BoxTriggerEnter(Node& box, const WishList& wishList);
  void BoxTriggerExit() { toyBox = {}; }
  bool CheckInBox() const { return bool(toyBox); }
  /// A box hands the toy back to its slot.
  void ReturnToy();
  void InFlagOff();

  bool inStorage = false;              ///< Over the box that leads to the town.
  bool inResearchSpaceToyBox = false;  ///< Over the box that leads back to the board.
  Node* front;
  DragReserchToy& drag;

  Signal<ToyMenuAction> menuChosen;
  Signal<Vec2> coinThrown;  ///< From that point of the canvas.

 private:
  struct View {
    Node& body;
    Image& boxbackImage;
    Image& smallSlotImage;
    Node& badge;
    Text& idText;
    Image& boxFrontImage;
  };
  static View BuildView(Node& node);

  void Become(int toyID);
  void ShowCoinAnimation();
  void PlayMerge(float side);
  Routine Move();
  Routine Packing(Action endAction);
  Routine Flashing(Action endAction);

  Ui& ui;
  DebugPlayerManager& player;
  View view;
  BigInt uid;
  const DtToy* dtToy = nullptr;
  const DtToyData* dtToyData = nullptr;
  int positionNum = 0;
  bool justMerged = false;
  Job frames;
  Job goldDrops;
  Handle<StoreResearchToy> mergeTargetResearchToy;
  Handle<ToyMenuBubble> menu;
  Handle<Node> toyBox;
};

}  // namespace quillmart

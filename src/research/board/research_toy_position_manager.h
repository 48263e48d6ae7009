#pragma once

#include "research/board/guide_pointer.h"
#include "research/board/research_slot.h"
#include "shell/main_scene/progress_link.h"

namespace quillmart {

class ResearchToyKeepSlot;
class ResearchToySceneLogic;

/// The merge board. Each operation changes the slots and the record in the same frame; animations only
/// catch up with that. It can stand on any node, with or without a keep slot and a town.
class ResearchToyPositionManager : public Component {
 public:
  static inline const Vec2 kSize{1190, 880};

  /// Rebuilds the saved board. `front` is a canvas-sized layer above it, for what the finger carries.
  ResearchToyPositionManager(Node& node, Node& front, Ui& ui, DebugPlayerManager& player,
                             ProgressLink& progress);

  /// Opens as many slots as the player owns.
  void InitSlot();
  /// Whether there is room, with a notice when there is none.
  bool ResearchToySlotCheck() const;
  /// The lowest free slot, or -1.
  int GetAvailPositionNumber() const;
  ResearchSlot& GetResearchSlot(int index) const { return *slots.at(index); }
  /// Null for a slot without a toy.
  StoreResearchToy* GetResearchToy(int positionNumber) const { return GetResearchSlot(positionNumber).Toy(); }
  const std::vector<StoreResearchToy*>& GetResearchToyList() const { return toyList; }

  /// Lets the toys here and in the town earn by their present collection levels.
  void AdoptCollectionLevels();

  // Ways onto the board. Each is true when something was placed.
  bool TouchCreateResearch();
  bool TouchCreateInstanceResearch(int id);
  /// A fever's gift. It is refused without a notice when five lie there already, or there is no room.
  bool CreateBundle();
  /// Takes over a toy from the town.
  bool ShiftToy(StoreResearchToy& toy);
  /// A toy that answers to the finger but belongs nowhere yet.
  StoreResearchToy& MakeToy(int id);
  /// Grants a toy straight into the town, even a full one.
  void CreateToytownBuildingRewardToy(int toyid);

  /// Frees the toy's slot and deletes its entry. The object is left to the caller.
  void RemoveToy(StoreResearchToy& toy);
  /// Also destroys the toys.
  void RemoveToy(const std::vector<Handle<StoreResearchToy>>& toys);
  /// Lets the first toy of that id jump to a point of the canvas, and leaves it to the caller; null if
  /// there is none. Its entry goes unsaved, so it is back if the game ends before the board next changes.
  StoreResearchToy* SellResearchToy(int id, Vec2 boxMouth);

  /// `mergeTarget` joins `storeResearchToy` in its slot. Finished toys never merge.
  void Merge(StoreResearchToy& storeResearchToy, StoreResearchToy& mergeTarget);
  /// Merges the first equal toy that `TargetAnimation` has marked into this one.
  void Merge(StoreResearchToy& storeResearchToy);
  void ToyMenu(ToyMenuAction action, StoreResearchToy& storeResearchToy);

  // The tutorial's fingers. Turning one on again changes nothing, so they may be asked for at every poll.
  void OnMergeTutorial();
  void OffMergeTutorial() { mergePointer.Off(); }
  void OnShowcaseTutorial() { showcasePointer.On(); }
  void OffShowcaseTutorial() { showcasePointer.Off(); }

  /// When set and true, a new bundle shows the tutorial's finger.
  std::function<bool()> checkBundleTutorial;
  /// When set, asked first at every drop. True means that a box has taken the toy; it then calls
  /// `drag.DragStop()`, and later `RemoveToy` or the toy's `ReturnToy`.
  std::function<bool(StoreResearchToy&)> claimDrop;
  // These two enter themselves.
  Handle<ResearchToyKeepSlot> keepSlot;
  Handle<ResearchToySceneLogic> toyTown;
  Node& front;

  Signal<const Packet::Toy&>
      newToyCreated;  ///< The very first toy; merges report theirs through the collection.
  Signal<> collectionWanted;
  Signal<Vec2> coinThrown;
  Signal<Vec2> toyCarried;  ///< To that point of the canvas.

 private:
  static std::vector<ResearchSlot*> BuildView(Node& node);
  ResearchSlot* SlotAt(Vec2 point) const;

  void Seat(StoreResearchToy& toy, int slot);
  void Unseat(StoreResearchToy& toy);
  StoreResearchToy& PlaceNewToy(int slot, int id);
  BundleObj& LayBundle(int slot);
  StoreResearchToy& CreateResearch(int positionNum);

  static bool CanMerge(const StoreResearchToy& first, const StoreResearchToy& second);
  void Carry(StoreResearchToy& toy, Vec2 point);
  void ShowHints(StoreResearchToy* carried);
  void JudgeMove(StoreResearchToy& toy);
  void JudgeSlot(StoreResearchToy& toy);
  void RecordMerge();

  void MoveToyToToyTown(StoreResearchToy& toy);
  void MvoeToyToStore(StoreResearchToy& toy);
  void DeleteResearchToy(StoreResearchToy& toy);

  std::optional<GuidePointer::Stroke> MergeStroke() const;
  std::optional<GuidePointer::Stroke> ShowcaseStroke() const;

  Ui& ui;
  DebugPlayerManager& player;
  ProgressLink& progress;
  std::vector<ResearchSlot*> slots;
  std::vector<StoreResearchToy*> toyList;
  GuidePointer& mergePointer;
  GuidePointer& showcasePointer;
};

}  // namespace quillmart

#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// Experience, the player's level, and the opening story.
class Progress : public Family {
 public:
  using Family::Family;

  /// The level follows only when the next toy is created.
  void AddExp(int exp);
  /// Adds a created toy's experience and checks the level.
  void UserGetToyCreateExp(const DtToyData& dtToyData);
  /// Gains one level at most, and none past the table's last.
  void UserLvUpdate();
  /// Whether the player's level lets this toy be merged.
  bool MergeAvailCheck(int toyID) const;

  /// Notes that the opening comic has been seen.
  void RecodeSaveStory();

  Signal<> expAdded;      ///< By `AddExp`.
  Signal<> levelChecked;  ///< And stayed as it was: time to redraw the experience bar.
  Signal<> levelledUp;
};

}  // namespace quillmart

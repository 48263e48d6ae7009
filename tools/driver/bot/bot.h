#pragma once

#include "driver/bot/hands.h"
#include "driver/bot/milestones.h"
#include "driver/bot/outlook.h"

namespace quillmart {

/// Plays as a sensible person would, from wherever the game stands, by touches alone, and buys nothing with
/// money. It makes no plans: at every turn it looks at the game and does the most pressing thing.
class Bot {
 public:
  enum class Videos { Watched, Declined };

  explicit Bot(Driver& driver) : driver(driver), hands(driver), outlook(driver) {}

  /// Finishes the move that it is making when the time is up. The minutes count from the driver's start.
  const Milestones& Play(Seconds length, Videos videos = Videos::Watched);

 private:
  // Those that answer do so with whether they did anything.
  bool TakeTurn();
  bool FollowTutorial();
  bool FeelsLikeVideo() const;
  /// Makes the taps that ask for a video, and watches it.
  bool WatchVideo(Hands::Names taps);

  // bot_way.cpp: getting to where the game is played.
  bool ClearTheWay();
  bool LeaveTitle();
  /// To the street or the shop; true once it is there.
  bool Reach(Screen screen);

  // bot_counter.cpp: the floors and their customers.
  bool OpenAndStaffFloors();
  bool ServeCustomers();
  bool WorkOnOrder(int floor);
  bool CanSpare(int id) const;
  bool ShowOrder(int floor);

  // bot_board.cpp: making and merging toys.
  bool TendBoard();
  bool MergePair();
  bool MakeRoom();
  bool MakeToys();
  bool BuyToys(int id, int count);
  bool CreateInstantly(int id, bool forVideo);
  int BestToyForGold() const;
  bool Keep(int slot);
  static std::string SlotName(int slot) { return fmt::format("research_board/slot_{}", slot); }

  // bot_town.cpp: decorations and residents.
  std::optional<Outlook::Piece> BestForTown() const;
  bool SendToyToTown();
  std::optional<Outlook::Piece> ResidentToReplace() const;
  void VisitTown();

  // bot_errands.cpp: all that starts on the street.
  bool ErrandsAreDue() const;
  void RunErrands();
  void TakeRewards();
  void TakeVideoOffers();
  void LevelUpToys();
  void Travel();

  Driver& driver;
  Hands hands;
  Outlook outlook;
  Milestones milestones;

  Videos videos = Videos::Watched;
  Seconds nextVideo = 0s;
  Seconds lastErrands = 0s;
  /// Half of all earnings may go on toys; the rest is saved for slots and decorations.
  double toyBudget = 0;
  double lastPurse = 0;
};

}  // namespace quillmart

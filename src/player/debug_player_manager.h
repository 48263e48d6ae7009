#pragma once

#include "data/dt_handler.h"
#include "data/notice_id.h"
#include "data/quest_count_id.h"
#include "engine/scene/node.h"
#include "player/gold/day_ledger.h"
#include "player/operations/achievement_book.h"
#include "player/operations/business_day.h"
#include "player/operations/countries.h"
#include "player/operations/idle_profit.h"
#include "player/operations/machines.h"
#include "player/operations/mailbox.h"
#include "player/operations/offers.h"
#include "player/operations/progress.h"
#include "player/operations/quests.h"
#include "player/operations/research_board.h"
#include "player/operations/showcase_stock.h"
#include "player/operations/staff.h"
#include "player/operations/toy_collection.h"
#include "player/operations/toy_town.h"
#include "player/operations/wallet.h"
#include "player/operations/wardrobe.h"
#include "player/operations/warehouse.h"
#include "player/operations/wishes.h"
#include "player/save/save_handler.h"
#include "player/time/play_time.h"
#include "player/time/time_server.h"

namespace quillmart {

/// Owns the player's record and hands out the operations on it by family. Read `data` freely; whoever
/// changes a field without an operation passes it to `save`.
///
/// The app puts it together on `world.services`:
///
///     auto& store = services.Add<KeyValueStore>(folder / "save.sqlite");  // throws InUse for a second game
///     auto& player = services.Add<DebugPlayerManager>(store, lookup);
///     HttpClient& web = ...;  // a CurlHttpClient, or with no address set a LocalWebApp
///     auto& webApp = services.Add<GoogleSheetManager>(player, web, settings);  // asks for the time
///     tables.tablesRead.Connect(player, [&] { player.Load(); tables.LoadComplete(); });
///
/// and shows `player.save.TakeProblems()` after the load and at each `player.save.problemArose`.
class DebugPlayerManager : public Component {
 public:
  using Data = PlayerData;

  DebugPlayerManager(Node& node, KeyValueStore& store, const DTHandler& lookup);

  /// Reads the save and sets the record up, all at once. It needs the tables, and comes before any
  /// operation.
  void Load();

  /// A serial number for a toy on screen, from 1 at every start.
  BigInt GetToyUID() { return ++toyCount; }

  const DTHandler& lookup;
  Data data;
  SaveHandler save;
  DayLedger ledger{lookup};

  Wallet wallet{*this};
  Progress progress{*this};
  ToyCollection collection{*this};
  ShowcaseStock showcase{*this};
  Wishes wishes{*this};
  ResearchBoard board{*this};
  ToyTown town{*this};
  IdleProfit idleProfit{*this};
  Machines machines{*this};
  Warehouse warehouse{*this};
  Countries countries{*this};
  Staff staff{*this};
  Wardrobe wardrobe{*this};
  BusinessDay day{*this};
  Quests quests{*this};
  AchievementBook achievements{*this};
  Mailbox mail{*this};
  Offers offers{*this};
  TimeServer clock{*this};
  PlayTime playTime{*this};

  bool moongen = false;            ///< A moon is out.
  bool server = false;             ///< The network time has arrived.
  bool userInputAvailFlag = true;  ///< Toys may be dragged; popups clear it.

  Signal<> loaded;
  /// A notice to show, with the arguments of its text.
  Signal<NoticeId, const std::vector<std::string>&> noticeRaised;
  /// Something that a quest may count. The quest panel listens and calls `quests.QuestCount`.
  Signal<QuestCountId> questEvent;
  /// The action that a tutorial step asks for has been done.
  Signal<int> tutorialStepDone;

 private:
  BigInt toyCount;
};

}  // namespace quillmart

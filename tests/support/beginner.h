/*
 * Plays the game through the driver by looking at the screen and the save record and choosing one
 * small move at a time. FollowHintsTo and ServeUntil both run Repeat, which clears dialogs out of
 * the way before it lets FollowHint or Serve act. Those two fall back on Stock, Tidy and MakeRoom
 * to work the research board. Nothing is remembered between moves, so each one is chosen afresh
 * from the present state.
 */
#pragma once

#include "driver/driver.h"
#include "shell/scene_names.h"
#include "store/customers/store_ui_customer.h"

namespace quillmart {

/// Plays the opening by touches, as someone would who reads the hints and taps where a finger points.
class Beginner {
 public:
  // Keeps a reference, so the driver has to outlive this object.
  explicit Beginner(Driver& driver) : driver(driver) {}

  void AcceptTerms() {
    driver.WaitFor("privacy");
    driver.Wait(0.3s);
    for (const char* name : {"privacy", "conditions", "accept"}) driver.Tap(name);
  }

  /// From the title of a player who has been in the store before.
  void Return() {
    driver.WaitFor("tap_to_start");
    driver.Tap("tap_to_start");
    driver.WaitUntil([this] { return driver.game->world.SceneName() == scenes::kStore; }, 5s);
  }

  /// False if the tutorial has not reached that step after `longest`.
  bool FollowHintsTo(int step, Seconds longest = 15min) {
    return Repeat([this] { FollowHint(); }, [=, this] { return Record().tutorialStep >= step; }, longest);
  }

  /// Makes what the first floor's customers want and serves them, until the condition holds.
  bool ServeUntil(const std::function<bool()>& condition, Seconds longest) {
    return Repeat([this] { Serve(); }, condition, longest);
  }

 private:
  const PlayerData& Record() const { return driver.game->player.data; }

  // Tests the condition first, so nothing is tapped if it already holds. `longest` is measured on
  // the driver's clock, with a quarter of a second between moves.
  bool Repeat(const Action& act, const std::function<bool()>& condition, Seconds longest) {
    for (const Seconds end = driver.Elapsed() + longest; !condition(); driver.Wait(0.25s)) {
      if (driver.Elapsed() > end) return false;
      // The order is a ranking: the first of these that takes a tap gets it, and `act` has its
      // turn only when none does.
      if (!TapAny({"dialogue_box", "new_toy_close", "hire_confirm", "order_reward_take", "collect",
                   "closing_report", "close_credits", "close", "cancel", "ok"})) {
        act();
      }
    }
    return true;
  }

  bool TapAny(std::initializer_list<const char*> names) {
    const auto name = std::ranges::find_if(names, [this](const char* each) { return driver.CanTap(each); });
    if (name != names.end()) driver.Tap(*name);
    return name != names.end();
  }

  // Knows a hint by its text on screen, looked up from the game's own table.
  bool HintIs(TextId words) const {
    return driver.TextOf("tutorial_hint") == driver.game->dt.GetMtext(words);
  }

  void FollowHint() {
    if (!driver.Sees("tutorial_hint") || driver.Sees("dialogue")) return;
    // A notice may mean that the board is full. MakeRoom does nothing while a slot is free, and
    // then the hint is followed as usual.
    if (driver.Sees("notice") && MakeRoom()) return;
    if (const auto finger = driver.Find("tutorial_pointer")) return driver.Tap(finger->area.Center());
    if (HintIs(TextId{101206}) || HintIs(TextId{101209})) return Stock(2);
    if (HintIs(TextId{101211}) || HintIs(TextId{101216})) return Serve();
    if (HintIs(TextId{101212})) return Tidy();
    if (const auto finger = driver.Find("pointer")) return driver.Tap(finger->area.Center());
    TapAny({"moon", "hire_1"});
  }

  void Serve() {
    if (TapAny({"hire_1"})) return;
    const Node* figure = driver.game->world.stage.Find("customer_1");
    // While nobody waits at the first place, the time goes into merging toys.
    if (!figure) return Tidy();
    const WishList& wishes = figure->Get<StoreUICustomer>()->GetWishList();
    if (!driver.game->player.showcase.Covers(wishes)) return Stock(wishes.front().toyID);
    // If the order cannot be tapped, this goes back to the first floor's tab, and a later move
    // tries again.
    if (TapAny({"order_complete", "floor_tab_1"})) driver.Wait(0.5s);
  }

  /// One move towards having that toy in the showcase.
  void Stock(int toyID) {
    if (const auto toys = SlotsOf(toyID); !toys.empty()) return Carry(toys[0], "keep_slot");
    // Looks for the highest pair below the wanted toy. For toy 4 with one 3 and two 2s on the
    // board, it drags one 2 onto the other.
    for (int lower = toyID - 1; lower > 0; --lower) {
      if (const auto toys = SlotsOf(lower); toys.size() >= 2) return Carry(toys[0], toys[1]);
    }
    // Without a pair it opens a bundle, else makes room on a full board, and asks for more
    // research only when a slot is free.
    if (!TapAny({"bundle"}) && !MakeRoom()) TapAny({"research_button"});
  }

  void Tidy() {
    if (const auto balls = SlotsOf(1); !TapAny({"bundle"}) && balls.size() >= 2) Carry(balls[0], balls[1]);
  }

  // Returns false when a slot is free, and true when the board is full and a move was tried.
  bool MakeRoom() {
    const IntRows& entries = Record().researchToyList;
    if (std::ssize(entries) < Record().researchSlotCount) return false;
    // An entry is a slot and its toy, so [3, 2] means toy 2 on slot 3. The highest toy is the one
    // moved to the keep slot.
    const int highest = std::ranges::max(entries, {}, [](const IntList& entry) { return entry[1]; })[1];
    if (!TapAny({"bundle"})) Carry(SlotsOf(highest)[0], "keep_slot");
    return true;
  }

  std::vector<std::string> SlotsOf(int toyID) const {
    std::vector<std::string> slots;
    for (const IntList& entry : Record().researchToyList) {
      if (entry[1] == toyID) slots.push_back(fmt::format("research_board/slot_{}", entry[0]));
    }
    return slots;
  }

  void Carry(const std::string& from, const std::string& to) {
    const auto start = driver.Find(from), end = driver.Find(to);
    // Either end may be off the screen, and then the move is skipped.
    if (!start || !end) return;
    driver.Drag(start->area.Center(), end->area.Center());
    driver.Wait(1s);
  }

  Driver& driver;
};

}  // namespace quillmart

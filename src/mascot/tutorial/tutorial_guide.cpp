/*
 * Works out, on each frame, one line of advice and at most one node to point at, from the saved
 * step and the current screen. Advise first deals with a player on the wrong screen, then hands
 * shop steps to AdviseInShop, which passes those about customers to AdviseOnOrder. Refresh puts
 * the answer on the strip and the pointer. Nothing is remembered between frames, so the advice
 * follows the record wherever it goes.
 */
#include "mascot/tutorial/tutorial_guide.h"

#include "mascot/tutorial/tutorial_step.h"
#include "player/debug_player_manager.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kEnter{101200}, kLeave{101201}, kGoBack{101202}, kBackToShop{101203};
constexpr TextId kMakeToy{101204}, kMakeAnother{101205}, kMergeThem{101206}, kOpenShutter{101207};
constexpr TextId kHireClerk{101208}, kKeepTop{101209}, kServe{101210}, kFillGauge{101211};
constexpr TextId kOpenGifts{101212}, kTapTrophy{101213}, kCloseWindow{101214}, kTapMoon{101215};
constexpr TextId kKeepAny{101216}, kCloseDrawer{101217};

constexpr int kBall = 1;

}  // namespace

using namespace tutorial;

// The caption is built inside the strip, so strip must stay declared before caption.
TutorialGuide::TutorialGuide(Node& node, Ui& ui, const DebugPlayerManager& player,
                             const ProgressLink& progress, const MainSceneLogic& mainScene, Targets targets)
    : Component(node),
      ui(ui),
      player(player),
      progress(progress),
      mainScene(mainScene),
      targets(targets),
      strip(AddBox(node, "tutorial_hint", {0, 0}, {1140, 132},
                   theme::Tile(theme::kSun).Filled(theme::kSun.highlight))
                .node),
      caption(AddText(strip, "tutorial_hint_text", {48, 4}, {980, 110}, theme::kBody)),
      pointer(AddPointer(node, {0, 0})) {
  AddIcon(strip, "icons/quest", {-500, 4}, 92);
  pointer.Rename("tutorial_pointer");
  strip.SetActive(false);
  EveryFrame([this] { Refresh(); });
}

void TutorialGuide::Refresh() {
  const int step = player.data.tutorialStep;
  // Once the tutorial is over the whole node goes, and with it the strip and the pointer.
  if (step >= kFinished) return node.Destroy();
  // While a popup is open it has the player's attention.
  const bool shows = progress.isTutorial && player.userInputAvailFlag;
  const Advice advice = Advise(step);
  strip.SetActive(shows);
  // Some advice has words but no target; then only the strip shows.
  pointer.SetActive(shows && advice.target);
  if (!shows) return;
  caption.text = ui.dt.GetMtext(advice.words);
  // Over the board's locked rows, or on the road.
  const float shopY = advice.target == &targets.closeDrawer ? 1700 : 1960;
  // In the shop the strip sits at 1960, or at 1700 while the drawer has to be closed; the other
  // screens use 2420.
  strip.position = FromTopLeft({720, mainScene.CurrentScreen() == Screen::Shop ? shopY : 2420});
  if (!advice.target) return;
  // The hand reaches in from the middle of the screen, so that it is never cut off by the edge.
  const Vec2 at = advice.target->WorldPosition();
  // The research button is approached from above, the others from the side. A target at x = 300
  // gets the hand at 284, turned by -90; one at x = -300 gets it at -276, turned by 90. Zero
  // counts as left.
  const bool fromAbove = advice.target == &targets.research;
  pointer.position = at + (fromAbove ? Vec2{20, 30} : Vec2{at.x > 0 ? -16 : 24, 0});
  pointer.rotation = fromAbove ? 160 : at.x > 0 ? -90 : 90;
}

TutorialGuide::Advice TutorialGuide::Advise(int step) const {
  const Screen screen = mainScene.CurrentScreen();
  // Relies on the order of Screen: whatever comes after Workshop is left by the back button.
  if (screen > Screen::Workshop) return {kGoBack, &targets.back};
  if (step >= kGoOutside) {
    if (screen != Screen::Street) return {kLeave, &targets.leftArrow};
    // On the street step 11 is as good as done, so the trophy is already pointed at before the
    // poll moves on to step 12.
    if (step <= kOpenAchievements) return {kTapTrophy, &targets.achievements};
    return {step == kCloseAchievements ? kCloseWindow : kTapMoon};
  }
  // From here on the step belongs in the shop, which lies between the street and the workshop;
  // hence the opposite arrows.
  if (screen == Screen::Street) return {kEnter, &targets.rightArrow};
  if (screen == Screen::Workshop) return {kBackToShop, &targets.leftArrow};
  // Comes before the advice for the step, which may point at the button underneath.
  if (targets.closeDrawer.IsActiveInScene()) return {kCloseDrawer, &targets.closeDrawer};
  return AdviseInShop(step);
}

TutorialGuide::Advice TutorialGuide::AdviseInShop(int step) const {
  switch (step) {
    // In the shop this step is only waiting for the next poll, so it shares the advice of the one
    // after it.
    case kGoInside:
    case kFirstToy:
      return {kMakeToy, &targets.research};
    case kSecondToy:
      return {kMakeAnother, &targets.research};
    case kMerge:
      // Merging takes two. With one left on the board, the player is sent to make another.
      return CountOnBoard(kBall) >= 2 ? Advice{kMergeThem} : Advice{kMakeAnother, &targets.research};
    case kOpenFloor:
      return {kOpenShutter};
    case kHire:
      return {kHireClerk};
    case kStockShowcase:
    case kFirstOrder:
      return AdviseOnOrder(true);
    case kEndFever:
      return {kOpenGifts};
    // The steps between the first order and the end of the fever need further customers, with any
    // toy.
    default:
      return AdviseOnOrder(false);
  }
}

TutorialGuide::Advice TutorialGuide::AdviseOnOrder(bool isFirst) const {
  const PlayerData& data = player.data;
  // A customer who has not paid comes before all other advice on orders.
  if (!data.noPayAvatarID.empty()) return {kHireClerk};
  if (!isFirst) return {data.showcaseToyIdList.empty() ? kKeepAny : kFillGauge};
  // Looks for the ordered toy from the last stage back: in the showcase, then on the board, and if
  // it is in neither, the player has to merge one again.
  if (std::ranges::count(data.showcaseToyIdList, kFirstOrderToy) > 0) return {kServe};
  if (CountOnBoard(kFirstOrderToy) > 0) return {kKeepTop};
  return AdviseInShop(kMerge);
}

int TutorialGuide::CountOnBoard(int toyID) const {
  // The second number of an entry is its toy id, so each entry needs at least two.
  return int(std::ranges::count_if(player.data.researchToyList,
                                   [toyID](const IntList& entry) { return entry[1] == toyID; }));
}

}  // namespace quillmart

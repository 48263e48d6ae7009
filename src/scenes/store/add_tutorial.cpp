/*
 * Wires the tutorial to the finished scene: dialogue, the pass counter, a hint for each listed
 * step, and the guide with the nodes it points at. The progress link carries the signals, so the
 * features need not know the tutorial. It runs as the last build step because it uses screens from
 * the earlier ones and looks up nodes by name that must already be there.
 */
#include "mascot/story/dialogue_manager.h"
#include "mascot/tutorial/tutorial_controller.h"
#include "mascot/tutorial/tutorial_guide.h"
#include "mascot/tutorial/tutorial_manager.h"
#include "research/board/research_toy_position_manager.h"
#include "scenes/store/store_scene.h"
#include "shell/top_bar/moon_timer.h"
#include "store/moon/moon_controller.h"
#include "store/orders/order_popup.h"

namespace quillmart {
namespace {

template <class Screen>
TutorialController_SgopGame::Hint HintOf(Screen* screen, void (Screen::*on)(), void (Screen::*off)()) {
  // The lambdas copy the screen pointer and the method pointers, so they outlive this call. The
  // pointer is copied now, which means the screen must have been made before its hint is set.
  return {[=] { (screen->*on)(); }, [=] { (screen->*off)(); }};
}

Node& Named(const Node& parent, const char* name) {
  // A missing or renamed node stops the building of the scene with its name in the message,
  // instead of leaving the guide a null target.
  if (Node* found = parent.Find(name)) return *found;
  throw std::logic_error(fmt::format("the tutorial cannot find \"{}\"", name));
}

}  // namespace

void StoreScene::AddTutorial() {
  auto& dialogue = layout.dialogue.AddChild("dialogue", {0, 0}, kCanvasSize).Add<DialogueManager>(ui);
  mainScene->dialogueWanted.Connect(dialogue, [&dialogue](int id, Action end) { dialogue.Show(id, end); });
  progress.dialogueWanted.Connect(dialogue, [this, &dialogue](int id, int step) {
    // The dialogue shows only if the player is still at the step the signal names. For example, a
    // signal for step 4 does nothing once the saved step is 5.
    if (player.data.tutorialStep == step) dialogue.Show(id);
  });
  auto& counter = node.Add<TutorialManager>();
  progress.passed.Connect(counter, [&counter](int stepNum) { counter.Pass(stepNum); });

  using namespace tutorial;
  using Board = ResearchToyPositionManager;
  using Slots = StoreSellSlotManager;
  auto& steps =
      node.Add<TutorialController_SgopGame>(player, progress, *menus, *swipe, game.platform.analytics);
  const auto orderHint = HintOf(orderPopup, &OrderPopup::OnOrderTutorial, &OrderPopup::OffOrderTutorial);
  steps.SetHint(kMerge, HintOf(board, &Board::OnMergeTutorial, &Board::OffMergeTutorial));
  steps.SetHint(kOpenFloor,
                HintOf(sellSlots, &Slots::OnSellSlotPurchaseTutorial, &Slots::OffSellSlotPurchaseTutorial));
  steps.SetHint(kHire, HintOf(sellSlots, &Slots::OnAvatarEmployTutorial, &Slots::OffAvatarEmployTutorial));
  steps.SetHint(kStockShowcase, HintOf(board, &Board::OnShowcaseTutorial, &Board::OffShowcaseTutorial));
  steps.SetHint(kFirstOrder, orderHint);
  // The gauge is filled by an order's payment, so that is what to point at until the gifts come.
  steps.SetHint(kStartFever, orderHint);
  steps.SetHint(kEndFever, HintOf(sellSlots, &Slots::OnFeverTutorial, &Slots::OffFeverTutorial));
  steps.SetHint(kMoon, {.on = [this] {
                  moonTimer->TutorialMoonMoonGen();
                  // A moon that came by itself before this step is pointed at like the tutorial's own.
                  const Node* moon = menus->view.genPosition.Find("moon");
                  // Both lookups may come back empty: there may be no node called "moon", or it
                  // may have no controller. In either case nothing more is done. This hint sets no
                  // off action.
                  if (MoonController* early = moon ? moon->Get<MoonController>() : nullptr)
                    early->OnTutorialObj();
                }});

  layout.hints.AddChild("tutorial_guide")
      .Add<TutorialGuide>(
          ui, player, progress, *mainScene,
          TutorialGuide::Targets{swipe->leftButton.node, swipe->rightButton.node, Named(layout.menus, "back"),
                                 Named(layout.shop, "research_button"), menus->view.achievements.node,
                                 Named(layout.shop, "instant_close")});
}

}  // namespace quillmart

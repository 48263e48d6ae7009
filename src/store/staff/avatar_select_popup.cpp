/*
 * Lets the player pick one of two clerks and hands the choice to whoever opened the popup. `Open`
 * stores the action and blocks input, the toggles keep `itemIndex` up to date, and `Confirm`
 * passes it on. Input comes back by two routes: closing restores it here, while confirming leaves
 * that to the action, which reaches `StartWork` in the sell slot.
 */
#include "store/staff/avatar_select_popup.h"

#include "engine/core/log.h"
#include "shell/ui/doll.h"
#include "shell/ui/tabs.h"
#include "store/floor_texts.h"

namespace quillmart {
namespace {

// Makes the whole card a toggle, with the girl on the left and the boy on the right. The doll
// laughs while its card is chosen.
Toggle& AddCandidate(Ui& ui, Node& body, int avatarType) {
  const bool girl = avatarType == 0;
  Node& card =
      AddBox(body, girl ? "hire_girl" : "hire_boy", {girl ? -250 : 250, 20}, {460, 640}, theme::kCard).node;
  Node& mark = AddBox(card, "mark", {0, 0}, card.size, theme::kSelection.Filled(theme::kSun.highlight)).node;
  Doll& doll = card.AddChild("doll", {0, 50}, {400, 500}).Add<Doll>(avatarType);
  AddLabel(ui, card, "name", girl ? TextId{104012} : TextId{104013}, {0, -250}, {400, 70}, theme::kAmount);
  Toggle& toggle = card.Add<Toggle>(mark);
  toggle.changed.Connect(doll, [&doll](bool on) { doll.SetMood(on ? ClerkMood::Laugh : ClerkMood::Idle); });
  return toggle;
}

}  // namespace

AvatarSelectPopup::AvatarSelectPopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : PopupController(node, ui, {.title = TextId{104010}, .size = {1160, 1200}}), player(player) {
  AddLabel(ui, body, "question", TextId{104011}, {0, 415}, {980, 80}, theme::kBody);
  auto& toggleManager = body.Add<ToggleManager>(ui);
  // The order matters: the toggle's index is later used as the avatar type.
  for (const int avatarType : {0, 1}) toggleManager.Add(AddCandidate(ui, body, avatarType));
  toggleManager.SetTogleAction([this](int index) { ToggleChange(index); });
  AddButton(ui, body, "hire_confirm", {0, -440}, {500, 160}, {.label = texts::kHire})
      .tapped.Connect(*this, [this] { Confirm(); });
}

void AvatarSelectPopup::Open(std::function<void(int)> confirmAction) {
  popupConFirmAction = std::move(confirmAction);
  player.userInputAvailFlag = false;
  Appear();
}

void AvatarSelectPopup::ToggleChange(int index) {
  Log::Debug("toggle");
  itemIndex = index;
}

void AvatarSelectPopup::Confirm() {
  Log::Debug("confirm");
  // The action is taken out before it runs, so a second tap finds it empty and cannot hire twice.
  if (const auto action = std::exchange(popupConFirmAction, {})) action(itemIndex);
  Disappear();
}

void AvatarSelectPopup::TouchClose() {
  player.userInputAvailFlag = true;
  Disappear();
}

}  // namespace quillmart

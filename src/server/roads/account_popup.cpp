/*
 * Opens when the server asks for a nickname, sends what was typed, and either closes on success or
 * shows why it failed. The confirm button's `interactable` doubles as the sign that no request is
 * under way: `Hide` clears it and `ShowAnswer` sets it again, so every failure has to pass through
 * `ShowAnswer`.
 */
#include "server/roads/account_popup.h"

#include "server/roads/server_status_popup.h"
#include "server/server_link.h"
#include "shell/ui/common_texts.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{106010};
constexpr TextId kQuestion{106011};
constexpr TextId kHint{106012};
constexpr TextId kTaken{106013};
constexpr TextId kEmpty{106014};

}  // namespace

AccountPopup::AccountPopup(Node& node, Ui& ui, ServerRoads& roads)
    : PopupController(node, ui, {.title = kTitle, .size = {1160, 960}}),
      roads(roads),
      nicknameLabel(AddTextEntry(ui, body, "nickname", kHint, {0, 10}, {900, 150})),
      answer(AddText(body, "nickname_answer", {0, -145}, {960, 120}, theme::kNote.Colored(theme::kBad))),
      confirm(AddButton(ui, body, "nickname_confirm", {0, -315}, {460, 150}, {.label = texts::kOk})) {
  AddIcon(body, "icons/profile", {-380, 220}, 150);
  AddLabel(ui, body, "question", kQuestion, {90, 220}, {720, 170}, theme::kBody.Aligned(Align::Left));
  confirm.tapped.Connect(*this, [this] { Hide(); });
  nicknameLabel.submitted.Connect(*this, [this] { Hide(); });

  roads.nickNameNeeded.Connect(*this, [this] {
    ShowAnswer("");
    Show();
    KeyBoardOpen();
  });
  // A bare `ui` would mean the constructor's parameter, which the lambda does not capture.
  roads.nickNameTaken.Connect(*this, [this] { ShowAnswer(this->ui.dt.GetMtext(kTaken)); });
  roads.stopped.Connect(*this, [this](ServerTrouble trouble) { ShowAnswer(Explain(this->ui.dt, trouble)); });
}

void AccountPopup::Hide() {
  // The text entry's submit also lands here, so a disabled button alone would not stop a second
  // request.
  if (!IsShown() || !confirm.interactable) return;
  if (Trimmed(nicknameLabel.Value()).empty()) return ShowAnswer(ui.dt.GetMtext(kEmpty));
  // Must come before the next line, because `ShowAnswer` enables the button.
  ShowAnswer("");
  confirm.SetInteractable(false);
  roads.http.link.account.nickName = nicknameLabel.Value();
  roads.RegisterNickName(Guard([this] {
    // `TouchClose` may have closed the popup meanwhile; `registered` is emitted even so.
    if (IsShown()) BaseHide();
    registered.Emit();
  }));
}

void AccountPopup::TouchClose() {
  BaseHide();
  abandoned.Emit();
}

void AccountPopup::ShowAnswer(std::string words) {
  answer.text = std::move(words);
  confirm.SetInteractable(true);
}

}  // namespace quillmart

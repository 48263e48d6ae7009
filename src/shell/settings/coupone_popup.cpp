/*
 * Takes a coupon code from the text field and passes it to the web app. The button and the field's
 * own submit signal both end in TouchEnterCodeButton.
 */
#include "shell/settings/coupone_popup.h"

#include "player/time/google_sheet_manager.h"

namespace quillmart {
namespace {

constexpr TextId kCouponTitle{102130}, kExplanation{102131}, kHint{102132}, kRedeem{102133};
constexpr size_t kCodeLength = 12;

}  // namespace

CouponePopup::CouponePopup(Node& node, Ui& ui, GoogleSheetManager& webApp)
    : PopupController(node, ui, {.title = kCouponTitle, .size = {1080, 960}}),
      webApp(webApp),
      couponeText(AddTextEntry(ui, body, "coupon_code", kHint, {0, -110}, {880, 150})) {
  AddIcon(body, "icons/coupon", {0, 250}, 230);
  AddLabel(ui, body, "explanation", kExplanation, {0, 65}, {900, 130}, theme::kBody.Sized(46));
  AddButton(ui, body, "redeem", {0, -320}, {480, 150}, {.label = kRedeem}).tapped.Connect(*this, [this] {
    TouchEnterCodeButton();
  });
  couponeText.submitted.Connect(*this, [this] { TouchEnterCodeButton(); });
}

void CouponePopup::CustomShow() {
  Show();
  KeyBoardOpen();
}

void CouponePopup::KeyBoardOpen() {
  // Emptied on each opening, so that no earlier code is left in the field.
  couponeText.SetValue("");
  couponeText.Focus();
}

void CouponePopup::TouchEnterCodeButton() {
  const std::string code = Trimmed(couponeText.Value());
  // Length counts UTF-16 units after trimming, so an emoji outside the basic plane counts as two.
  // Other lengths are dropped without a message.
  if (Utf16Length(code) == kCodeLength) webApp.SendCode(code);
}

}  // namespace quillmart

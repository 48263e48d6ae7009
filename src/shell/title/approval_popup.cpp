/*
 * Collects consent through two check boxes and keeps it in the preferences. Each change of a box
 * recomputes whether "accept" can be pressed; pressing it stores the consent and hides the popup.
 * The terms can be read beforehand on an outside page or, failing that, in a second popup.
 */
#include "shell/title/approval_popup.h"

#include "engine/io/preferences.h"

namespace quillmart {
namespace {

constexpr const char* kApprovalKey = "approval";

}  // namespace

// The built-in terms hang on the parent, beside this popup rather than inside it, so the node must
// already have a parent when this runs.
ApprovalPopup::ApprovalPopup(Node& node, Ui& ui, Preferences& preferences,
                             std::function<bool()> openTermsPage)
    : PopupController(node, ui, {.title = TextId{101101}, .size = {1160, 1240}, .hasCloseButton = false}),
      preferences(preferences),
      openTermsPage(std::move(openTermsPage)),
      privateToggle(AddCheckBox(ui, body, "privacy", TextId{101103}, {0, -50}, {920, 144})),
      conditionsToggle(AddCheckBox(ui, body, "conditions", TextId{101104}, {0, -205}, {920, 144})),
      builtInTerms(node.Parent()
                       ->AddChild("terms_popup")
                       .Add<PopupController>(ui, PopupLook{.title = TextId{101107}, .size = {1240, 1240}})) {
  AddLabel(ui, body, "message", TextId{101102}, {0, 370}, {940, 200}, theme::kBody);
  AddButton(ui, body, "read_terms", {0, 160}, {640, 140},
            {.tone = theme::kSky, .label = TextId{101105}, .icon = "icons/info"})
      .tapped.Connect(*this, [this] { OpenPage(); });
  FaceButton& accept = AddButton(ui, body, "accept", {0, -440}, {560, 160}, {.label = TextId{101106}});
  accept.tapped.Connect(*this, [this] { CustomHide(); });
  // Both boxes have to be ticked first; the handlers below enable the button.
  accept.SetInteractable(false);
  for (Toggle* toggle : {&privateToggle, &conditionsToggle}) {
    toggle->changed.Connect(*this, [this, &accept](bool) { accept.SetInteractable(BothAreOn()); });
  }
  AddLabel(ui, builtInTerms.body, "terms_text", TextId{101108}, {0, -40}, {1020, 940},
           theme::kBody.Sized(56).Aligned(Align::Left));
}

// Reads the stored value and not the boxes, so it holds before the popup is ever shown. Only 1
// counts as consent.
bool ApprovalPopup::IsApproved() const { return preferences.GetInt(kApprovalKey) == 1; }

// Checks the boxes again because it is public and can be called without the button.
void ApprovalPopup::CustomHide() {
  if (!BothAreOn()) return;
  preferences.SetInt(kApprovalKey, 1);
  Hide();
}

// The function must not be empty, since calling an empty std::function throws.
void ApprovalPopup::OpenPage() {
  if (!openTermsPage()) builtInTerms.Show();
}

}  // namespace quillmart

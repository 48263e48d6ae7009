/*
 * Shows one popup in two looks, waiting with a progress bar or stopped with a retry button, and
 * `Present` switches between them. The roads' `waiting` signal brings up the first look by itself,
 * while the second has to be asked for through `ShowStopped`. The buttons do not touch the roads:
 * they emit `retried` and `abandoned`, and the listeners decide what follows.
 */
#include "server/roads/server_status_popup.h"

#include "server/server_link.h"
#include "shell/ui/common_texts.h"

namespace quillmart {
namespace {

constexpr TextId kStatusTitle{106001};
// Indexed by `ServerRoads::Step`, so the order must follow that enum.
constexpr TextId kSteps[] = {TextId{106002}, TextId{106003}, TextId{106004}};
// Indexed by `ServerTrouble::Kind`, in the order of that enum.
constexpr TextId kTroubles[] = {TextId{106005}, TextId{106006}, TextId{106007}};
constexpr TextId kRetry{106008};
constexpr TextId kStandIn{106009};
constexpr float kButtonRow = -390;

}  // namespace

std::string Explain(const DTHandler& dt, ServerTrouble trouble) {
  return dt.Format(kTroubles[size_t(trouble.kind)], trouble.result);
}

ServerStatusPopup::ServerStatusPopup(Node& node, Ui& ui, ServerRoads& roads)
    : PopupController(node, ui, {.title = kStatusTitle, .size = {1120, 1100}, .hasCloseButton = false}),
      picture(AddImage(body, "pomi", "", {-150, 235}, {304, 380})),
      status(AddText(body, "server_status", {0, -40}, {940, 150}, theme::kBody)),
      bar(AddBar(body, "server_progress", {0, -150}, {820, 52}, theme::kSky)),
      back(AddButton(ui, body, "status_back", {0, kButtonRow}, {430, 150}, {theme::kSky, texts::kBack})),
      retry(AddButton(ui, body, "status_retry", {235, kButtonRow}, {430, 150}, {.label = kRetry})) {
  AddIcon(body, "icons/server", {170, 190}, 230);
  if (roads.http.link.IsLocal())
    AddLabel(ui, body, "stand_in", kStandIn, {0, -245}, {960, 110}, theme::kNote);
  back.tapped.Connect(*this, [this] {
    Hide();
    abandoned.Emit();
  });
  retry.tapped.Connect(*this, [this] { retried.Emit(); });

  roads.waiting.Connect(
      *this, [this](ServerRoads::Step step, float progress) { ShowWaiting(kSteps[size_t(step)], progress); });
  // The login road ends here without `stopped` or `loggedIn`, so a popup that waited for those
  // would stay open.
  roads.nickNameNeeded.Connect(*this, [this] { Dismiss(); });
}

void ServerStatusPopup::ShowWaiting(TextId what, float progress) {
  Present(ui.dt.GetMtext(what), false);
  bar.SetValue(progress);
}

void ServerStatusPopup::ShowStopped(std::string why) { Present(std::move(why), true); }

void ServerStatusPopup::Dismiss() {
  if (IsShown()) Hide();
}

void ServerStatusPopup::Present(std::string words, bool hasStopped) {
  // The steps of a road follow one another, so the popup is often open already and just changes
  // its contents.
  if (!IsShown()) Show();
  picture.sprite = hasStopped ? "pomi/sad" : "pomi/wave";
  status.text = std::move(words);
  bar.node.SetActive(!hasStopped);
  retry.node.SetActive(hasStopped);
  // Beside the retry button, which sits at x = 235, the back button takes the mirrored place at
  // -235; alone it stands in the middle.
  back.node.position.x = hasStopped ? -retry.node.position.x : 0;
}

}  // namespace quillmart

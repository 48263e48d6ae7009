/*
 * Connects the signals of the local services to what the player sees: a banner strip, a video
 * screen, a notice and two questions. The banner is built once and then switched on and off,
 * whereas the video and the questions are built anew for each signal, on a node of their own above
 * the rest. Each question popup takes over the reply that came with its signal.
 */
#include "shell/stand_ins/stand_in_screens.h"

#include "platform/local/stand_ins.h"
#include "shell/stand_ins/video_screen.h"
#include "shell/ui/notices.h"
#include "shell/ui/question_popup.h"

namespace quillmart {
namespace {

constexpr TextId kBannerTitle{102010}, kBannerNote{102011};
constexpr TextId kSignedIn{102012};
constexpr TextId kLoginTitle{102013}, kLoginExplanation{102014}, kLogIn{102015};
constexpr TextId kPurchaseTitle{102016}, kPurchaseExplanation{102017}, kBuy{102018};

/// Popups keep clear of the strip, and it takes no touches.
Node& AddBanner(Node& parent, Ui& ui) {
  // Positions count upwards from the centre of the canvas, so this centre puts the strip flush
  // with the bottom. The edge below is 6 high and centred at 72, so it ends at 75, the top of the
  // strip.
  constexpr float kHeight = 150;
  Node& strip = AddBox(parent, "banner", {0, (kHeight - kCanvasSize.y) / 2}, {kCanvasSize.x, kHeight},
                       {theme::kLilac.highlight})
                    .node;
  AddBox(strip, "edge", {0, kHeight / 2 - 3}, {kCanvasSize.x, 6}, {theme::kInk});
  AddIcon(strip, "toy/3", {-610, -2}, 124);
  AddIcon(strip, "toy/5", {610, -2}, 124);
  AddLabel(ui, strip, "banner_title", kBannerTitle, {0, 24}, {1040, 60});
  AddLabel(ui, strip, "banner_note", kBannerNote, {0, -34}, {1040, 50},
           theme::kSmall.Colored(theme::kSoftInk));
  // Hidden until the banner service reports that it is visible.
  strip.SetActive(false);
  return strip;
}

}  // namespace

StandInScreens::StandInScreens(Node& node, Ui& ui, StandIns& standIns) : Component(node) {
  // The capture's initialiser runs once, while connecting, so the strip is built here and the
  // signal only switches it.
  standIns.banner.visibilityChanged.Connect(
      *this, [&strip = AddBanner(node, ui)](bool shown) { strip.SetActive(shown); });
  standIns.videoPlayer.started.Connect(*this, [this, &ui, &standIns](LocalVideoPlayer::Terms terms) {
    AddOnTop("video").Add<VideoScreen>(ui, standIns.videoPlayer, terms);
  });
  standIns.gameService.signedIn.Connect(*this, [&ui] { ui.notices.ShowText(ui.dt.GetMtext(kSignedIn)); });
  standIns.socialLogin.asked.Connect(*this, [this, &ui](const std::string& userId, Reply reply) {
    const Question question{kLoginTitle, "icons/friends", userId, kLoginExplanation, kLogIn};
    AddOnTop("login_question").Add<QuestionPopup>(ui, question, std::move(reply));
  });
  standIns.appStore.asked.Connect(*this, [this, &ui, &standIns](const AppStore::Product& product,
                                                                Reply reply) {
    // The price is looked up by product id in the same store that asks, and joined to the title as
    // one heading.
    const std::string heading = fmt::format("{}  {}", product.title, standIns.appStore.PriceText(product.id));
    const Question question{kPurchaseTitle, "icons/shop", heading, kPurchaseExplanation, kBuy};
    AddOnTop("purchase_question").Add<QuestionPopup>(ui, question, std::move(reply));
  });
}

// Raises the whole layer each time, as other siblings may have come in front since. Every screen
// needs its own child node, because VideoScreen destroys the node it was given when the video
// ends.
Node& StandInScreens::AddOnTop(std::string name) {
  node.BringToFront();
  return node.AddChild(std::move(name), {0, 0}, kCanvasSize);
}

}  // namespace quillmart

/*
 * Builds the widgets of the settings popup and its credits page, and hands them back as references
 * in View. It runs while the constructor is still initialising view, so it works with the base's
 * ui, node and body and must not read view. Texts that depend on the player stay empty here, for
 * CustomShow to fill.
 */
#include "shell/settings/setting_popup.h"
#include "shell/ui/doll.h"

namespace quillmart {
namespace {

constexpr TextId kMusic{102141}, kEffects{102142}, kGameService{102143}, kSocialLogin{102013}, kLogIn{102015};
constexpr TextId kCloud{102144}, kSave{102145}, kLoad{102146};
constexpr TextId kLanguage{102147}, kCoupon{102130}, kCredits{102148}, kVersion{102149};
constexpr TextId kThanks{102160}, kMakers{102161}, kTools{102162};
constexpr float kWidth = 1040;

Toggle& AddSwitch(Ui& ui, Node& body, const char* name, const char* icon, TextId label, float x) {
  // With centres at -265 and 265 and a width of 510, the two cards reach from -520 to 520. That is
  // kWidth, with a gap of 20 between them.
  Node& card = AddBox(body, "card", {x, 590}, {510, 170}, theme::kCard).node;
  AddIcon(card, icon, {180, 4}, 96);
  return AddCheckBox(ui, card, name, label, {-50, 4}, {350, 144});
}

/// A card with a picture and a heading, whose lower line the caller fills.
Node& AddSection(Ui& ui, Node& body, const char* icon, TextId heading, float y) {
  Node& card = AddBox(body, "card", {0, y}, {kWidth, 200}, theme::kCard).node;
  AddIcon(card, icon, {-420, 4}, 128);
  // Heading and value share the span from -320 to 180. The login button begins at 345 - 150 = 195,
  // so a wider text would run under it.
  AddLabel(ui, card, "heading", heading, {-70, 42}, {500, 56}, theme::kNote.Aligned(Align::Left));
  return card;
}

Text& AddValue(Node& section, const char* name) {
  // Covers -61 to 9 in height, just below the heading, which starts at 14.
  return AddText(section, name, {-70, -26}, {500, 70}, theme::kAmount.Aligned(Align::Left));
}

Node& AddCredits(Ui& ui, Node& parent) {
  Node& page = parent.AddChild("credits_panel", {0, 0}, kCanvasSize);
  AddBackdrop(page, "hub/backdrop").node.Add<Touchable>();
  AddImage(page, "logo", "brand/logo", {0, 880}, {1020, 442});
  Node& panel = AddPanel(page, "panel", {0, 130}, {1160, 960});
  AddLabel(ui, panel, "thanks", kThanks, {0, 330}, {1000, 100}, theme::kHeading);
  AddLabel(ui, panel, "makers", kMakers, {0, 130}, {960, 220}, theme::kBody);
  AddBox(panel, "rule", {0, -20}, {800, 8}, theme::kWell);
  AddLabel(ui, panel, "tools", kTools, {0, -220}, {960, 320}, theme::kNote);
  // The number picks both the doll's set and its side: 0 stands on the left, 1 on the right.
  for (const int set : {0, 1}) {
    page.AddChild("pomi", {set ? 470 : -470, -830}, {464, 580}).Add<Doll>(set).SetMood(ClerkMood::Laugh);
  }
  // Stays off until ShowMaker turns it on.
  page.SetActive(false);
  return page;
}

}  // namespace

SettingPopup::View SettingPopup::BuildView() {
  // The cards are stacked with gaps of 20. This one covers 285 to 485, the social one 65 to 265,
  // and the cloud one ends at 45, so a change of height means moving its neighbours.
  Node& gameService = AddSection(ui, body, "icons/profile", kGameService, 385);
  Node& social = AddSection(ui, body, "icons/friends", kSocialLogin, 165);

  Node& cloud = AddBox(body, "cloud", {0, -150}, {kWidth, 390}, theme::kCard).node;
  AddLabel(ui, cloud, "heading", kCloud, {0, 130}, {940, 60});

  // Makes the whole tile the button. Tiles 330 wide at -355, 0 and 355 fill -520 to 520, with gaps
  // of 25.
  const auto addLink = [&](const char* name, const char* icon, TextId caption, float x) -> Button& {
    Node& tile = AddBox(body, name, {x, -500}, {330, 250}, theme::kSlot).node;
    AddIcon(tile, icon, {0, 38}, 128);
    AddLabel(ui, tile, "caption", caption, {0, -66}, {290, 60});
    return MakeButton(ui, tile);
  };
  AddLabel(ui, body, "version", ui.dt.Format(kVersion, QUILLMART_VERSION), {0, -700}, {900, 56},
           theme::kNote);
  // Hangs on the popup's node rather than on body, and is made before the return because both
  // makerObj and closeMaker need it.
  Node& credits = AddCredits(ui, node);
  return {
      .music = AddSwitch(ui, body, "music_switch", "icons/music", kMusic, -265),
      .effects = AddSwitch(ui, body, "effects_switch", "icons/sound", kEffects, 265),
      .gameIDText = AddValue(gameService, "game_id"),
      .facebookText = AddValue(social, "social_id"),
      .facebookLogin = AddButton(ui, social, "social_login", {345, 2}, {300, 140}, {theme::kSky, kLogIn}),
      .cloudSave = AddButton(ui, cloud, "cloud_save", {-245, 0}, {460, 150},
                             {theme::kMint, kSave, "icons/cloud_save"}),
      .cloudLoad =
          AddButton(ui, cloud, "cloud_load", {245, 0}, {460, 150}, {theme::kSky, kLoad, "icons/cloud_load"}),
      .cloudText =
          AddText(cloud, "cloud_status", {0, -125}, {940, 56}, theme::kSmall.Colored(theme::kSoftInk)),
      .language = addLink("language", "icons/language", kLanguage, -355),
      .coupon = addLink("coupon", "icons/coupon", kCoupon, 0),
      .credits = addLink("credits", "icons/heart", kCredits, 355),
      .makerObj = credits,
      .closeMaker = AddButton(ui, credits, "close_credits", {0, -900}, {420, 156}, {.label = texts::kClose}),
  };
}

}  // namespace quillmart

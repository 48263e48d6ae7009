/*
 * Builds a developer page for trying the common widgets against live services: dolls, a toy that
 * reacts to taps, answer hints, sound check boxes, a notice, confetti and a popup with a list and
 * a text field. BuildWidgetsPage adds each group to the page and connects its signals. The
 * handlers keep references to components that live in the page's nodes, so the state they change
 * stays there after the builders return. The sound boxes change the game's real settings, not
 * copies.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "shell/ui/animation_events.h"
#include "shell/ui/doll.h"
#include "shell/ui/effects.h"
#include "shell/ui/lists.h"
#include "shell/ui/popup_controller.h"
#include "shell/ui/press_effects.h"
#include "shell/ui/tabs.h"

namespace quillmart {
namespace {

// Fills the book with one row for each toy in the tables and returns the popup, so that the caller
// can connect its own button to it. The rows are made here once and are not rebuilt when the popup
// is shown.
PopupController& AddGuestBook(Node& page, Ui& ui) {
  auto& popup = page.AddChild("guest_book")
                    .Add<PopupController>(ui, PopupLook{.title = TextId{100022}, .size = {1240, 1900}});
  AddLabel(ui, popup.body, "welcome", TextId{100023}, {0, 700}, {1060, 220}, theme::kBody);
  AddBox(popup.body, "well", {0, 30}, {1120, 1060}, theme::kWell);
  auto& list = popup.body.AddChild("toy_list", {0, 30}, {1100, 1040}).Add<ScrollView_V>(Vec2{1050, 200});
  for (const DtToy& toy : ui.dt.tables.dicToy) {
    Node& row = list.AddSlot(fmt::format("toy_{}", toy.Id)).Add<Box>(theme::kCard).node;
    AddIcon(row, ui.ToySprite(toy.Id), {-410, 4}, 170);
    AddLabel(ui, row, "name", TextId{toy.name}, {100, 52}, {790, 64}, theme::kAmount.Aligned(Align::Left));
    AddLabel(ui, row, "line", TextId{toy.desc}, {100, -32}, {790, 96}, theme::kNote.Aligned(Align::Left));
    // The whole row is the button, but the burst starts at x -410, where the icon stands.
    MakeButton(ui, row).tapped.Connect(row, [&row] { ShowBurst(row, {-410, 0}); });
  }
  TextEntry& entry = AddTextEntry(ui, popup.body, "guest_name", TextId{100024}, {0, -610}, {1100, 150});
  // Capturing by reference is sound here because ui, entry and popup are themselves references, to
  // objects that outlive this function.
  AddButton(ui, popup.body, "sign", {0, -795}, {460, 150}, {.label = texts::kOk}).tapped.Connect(popup, [&] {
    // A name of blanks alone trims to nothing, so it brings up the notice and leaves the book
    // open.
    if (Trimmed(entry.Value()).empty()) return ui.notices.ShowNoticePopup(NoticeId::StoreNameEmpty);
    ui.notices.ShowText(Trimmed(entry.Value()));
    popup.Hide();
  });
  return popup;
}

// The heart removes itself: the event at 0.5s comes before the 0.6s animation ends, so it goes
// while it is still rising. Each call makes a new heart, so several can be in the air together.
void ReleaseHeart(Node& toy) {
  Node& heart = AddImage(toy, "heart", "effects/heart", {0, 0}, {96, 96}).node;
  auto& end = heart.Add<AnimObj>();
  heart.Add<Animator>().Define(0, {.length = 0.6s,
                                   .pose =
                                       [&heart](float t) {
                                         heart.position = Vec2{120, 60 + 100 * t};
                                       },
                                   .events = {{0.5s, [&end] { end.Destroy(); }}}});
}

/// The toy wiggles at a tap, and lets a heart go.
void MakeTicklish(Button& toy) {
  // State 0 holds the toy upright and state 1 swings it by up to 12 either way. The heart is let
  // go at 0.1s and InitState is called at 0.4s, both inside the 0.5s length, since an event past
  // the end would have no time to run in.
  constexpr int kWiggling = 1;
  Animator& animator = toy.node.Add<Animator>();
  auto& rest = toy.node.Add<AnimCon>();
  animator.Define(0, {.pose = [&toy](float) { toy.node.rotation = 0; }});
  animator.Define(kWiggling, {.length = 0.5s,
                              .pose = [&toy](float t) { toy.node.rotation = 12 * std::sin(t * 16); },
                              .events = {{0.1s, [&toy] { ReleaseHeart(toy.node); }},
                                         {0.4s, [&rest] { rest.InitState(); }}}});
  toy.tapped.Connect(animator, [&animator] { animator.SetState(kWiggling); });
}

void AddDolls(Node& page, Ui& ui) {
  Doll& doll = page.AddChild("doll", {-290, 620}, {512, 640}).Add<Doll>(0);
  // Moods are stepped through by number, and the remainder brings the one after Upset back to 0. A
  // mood numbered above Upset would not be reached by tapping.
  doll.node.Add<ZButton>(ui).tapped.Connect(
      doll, [&doll] { doll.SetMood(ClerkMood((int(doll.Mood()) + 1) % (int(ClerkMood::Upset) + 1))); });
  auto& sets = page.Add<ToggleManager>(ui);
  sets.Add(AddChoice(ui, page, "girl", {170, 820}, {220, 160}, "", "icons/girl"));
  sets.Add(AddChoice(ui, page, "boy", {410, 820}, {220, 160}, "", "icons/boy"));
  sets.SetTogleAction([&doll](int set) { doll.Undress(set); });

  Slider& flash = AddBar(page, "flash", {290, 620}, {460, 70}, theme::kSun);
  flash.MakeDraggable();
  Image& toy = AddImage(page, "toy", "toy/6", {290, 420}, {256, 256});
  flash.changed.Connect(toy, [&toy](float amount) { toy.flash = amount; });
  Button& button = toy.node.Add<Button>();
  toy.node.Add<IconButtonControll>(button, std::vector{&toy}, theme::kCoral.highlight);
  MakeTicklish(button);
}

void AddHints(Node& page, Ui& ui) {
  for (const bool right : {true, false}) {
    const ButtonLook look{right ? theme::kMint : theme::kLilac, right ? TextId{100028} : TextId{100029}};
    // Here "right" means the correct answer and not the side: its button stands at x -380, on the
    // left. The handler copies the flag, because the loop variable is gone by the time of a tap.
    AddButton(ui, page, right ? "right" : "wrong", {right ? -380 : 380, -560}, {360, 150}, look)
        .tapped.Connect(page, [&page, right] {
          Hint& hint = page.AddChild("hint", {0, -560}).Add<Hint>();
          right ? hint.ShowAnser() : hint.ShowWrongAnser();
          // Each tap adds its own hint at the same spot, and this removes it after a second so
          // that hints do not pile up.
          hint.node.Add<DestroyTime>(1s);
        });
  }
}

}  // namespace

void BuildWidgetsPage(Node& page, Game& game) {
  Ui& ui = game.ui;
  AddPanel(page, "panel", {0, 130}, {1300, 1760});
  AddDolls(page, ui);
  AddHints(page, ui);

  Toggle& music = AddCheckBox(ui, page, "music", TextId{100030}, {-270, -340}, {480, 144});
  // The switch call takes no value, so the box and the setting agree only if they start alike. The
  // box is set before the handler is connected, so that this first change cannot flip the music.
  music.SetOn(ui.music.IsOn());
  music.changed.Connect(page, [&ui](bool) { ui.music.BgmSoundSwitch(); });
  Toggle& effects = AddCheckBox(ui, page, "effects", TextId{100031}, {290, -340}, {480, 144});
  effects.SetOn(ui.effects.IsOn());
  effects.changed.Connect(page, [&ui](bool) { ui.effects.EffectSoundSwitch(); });

  AddButton(ui, page, "show_notice", {-290, -110}, {540, 160}, {theme::kSky, TextId{100026}, "icons/bell"})
      .tapped.Connect(page, [&ui] { ui.notices.ShowNoticePopup(NoticeId::NotEnoughGold); });
  AddButton(ui, page, "celebrate", {290, -110}, {540, 160}, {theme::kSun, TextId{100027}, "icons/star"})
      .tapped.Connect(page, [&page] {
        ShowConfetti(page, {0, 300});
      });
  Button& open = AddButton(ui, page, "open_popup", {0, 110}, {700, 170}, {.label = TextId{100025}});
  // The button exists before the book, so its handler is connected afterwards, once there is a
  // popup to show.
  PopupController& guestBook = AddGuestBook(page, ui);
  open.tapped.Connect(guestBook, [&guestBook] { guestBook.Show(); });
}

}  // namespace quillmart

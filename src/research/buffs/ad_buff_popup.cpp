/*
 * Lets the player choose one of two buffs and watch a video to start it. Each card holds a picker
 * and a time view in the same spot, and SetUI shows one or the other by asking the buff's timer.
 * Opening the popup and each tick of a timer while it is shown both go through SetUI, which also
 * repairs the choice when the picked buff is running. The watch button acts on whatever is picked
 * at the tap.
 */
#include "research/buffs/ad_buff_popup.h"

#include "platform/ads/ad_manager.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{103080};
constexpr TextId kNote{103081};
constexpr TextId kTimeLeft{103088};
constexpr Vec2 kCardSize{520, 700};
constexpr Vec2 kStatePlace{0, -250};

}  // namespace

ADBuffPopup::ADBuffPopup(Node& node, Ui& ui, AdManager& ads, BuffTimer& revenue, BuffTimer& speed)
    : PopupController(node, ui, {.title = kTitle, .size = {1240, 1300}}),
      ads(ads),
      group(node.Add<ToggleGroup>()),
      watchButton(AddButton(ui, body, "buff_watch", {0, -480}, {620, 160},
                            {theme::kCoral, texts::kWatchVideo, "icons/video"})) {
  AddLabel(ui, body, "note", kNote, {0, 460}, {1080, 100}, theme::kBody);
  AddCard(revenue, -280);
  AddCard(speed, 280);
  watchButton.tapped.Connect(*this, [this] { TouchShowAd(); });
}

void ADBuffPopup::AddCard(BuffTimer& timer, float x) {
  const BuffKind& kind = timer.kind;
  Node& card = AddBox(body, fmt::format("{}_card", kind.name), {x, 20}, kCardSize, theme::kCard).node;
  AddIcon(card, kind.icon, {0, 205}, 220);
  AddLabel(ui, card, "name", kind.title, {0, 45}, {470, 80}, theme::kAmount);
  AddLabel(ui, card, "effect", kind.effect, {0, -80}, {460, 160}, theme::kNote);

  // As large as the card, so the picker spans all of it and not just the ring.
  Node& picker = card.AddChild(fmt::format("pick_{}", kind.name), {0, 0}, kCardSize);
  AddBox(picker, "ring", kStatePlace, {110, 110}, theme::kSlot.Rounded(theme::kFullyRound));
  Node& mark = AddBox(picker, "mark", {0, 0}, kCardSize, theme::kSelection).node;
  AddIcon(AddBox(mark, "tick", kStatePlace, {110, 110}, theme::Tile(theme::kCoral, theme::kFullyRound)).node,
          "icons/check", {0, 4}, 80);
  Toggle& toggle = picker.Add<Toggle>(mark);
  group.Add(toggle);
  toggle.tapped.Connect(*this, [this] { ui.effects.PlaySound(EffectType::ButtonEffect1); });

  Node& timeView = AddBox(card, "time_view", kStatePlace, {440, 140}, {theme::kSun.highlight, 32}).node;
  AddLabel(ui, timeView, "caption", kTimeLeft, {0, 38}, {400, 48}, theme::kNote);
  // The order of the AddCard calls becomes the order of choices, so SetUI tries revenue first when
  // it needs a new pick.
  choices.push_back(
      {timer, toggle, timeView,
       AddText(timeView, fmt::format("{}_time_left", kind.name), {0, -24}, {400, 76}, theme::kHeading)});
  timer.ticked.Connect(*this, [this] {
    // Timers tick with the popup closed too; CustomShow redraws everything, so those ticks can be
    // skipped.
    if (IsShown()) SetUI();
  });
}

void ADBuffPopup::CustomShow(const BuffTimer& wanted) {
  Show();
  // This may pick a buff that is already running; SetUI puts that right straight after.
  for (Choice& choice : choices) choice.picker.SetOn(&choice.timer == &wanted);
  SetUI();
}

void ADBuffPopup::SetUI() {
  for (Choice& choice : choices) {
    const bool running = choice.timer.IsRunning();
    choice.picker.node.SetActive(!running);
    choice.timeView.SetActive(running);
    choice.timeText.text = choice.timer.TimeText();
    if (running) choice.picker.SetOn(false);
  }
  // A second pass, because the first must have cleared the running picks. If revenue is picked but
  // running and speed is idle, revenue is cleared above and speed is picked here. With both idle
  // and none picked, revenue is taken and speed then finds a pick in place.
  for (Choice& choice : choices) {
    if (!Picked() && !choice.timer.IsRunning()) choice.picker.SetOn(true);
  }
  // With both buffs running nothing is picked. Disabling the button then matters, since
  // TouchShowAd dereferences Picked() without a check.
  watchButton.SetInteractable(Picked() != nullptr);
}

ADBuffPopup::Choice* ADBuffPopup::Picked() {
  const auto found = std::ranges::find_if(choices, [](const Choice& choice) { return choice.picker.IsOn(); });
  return found == choices.end() ? nullptr : &*found;
}

void ADBuffPopup::TouchShowAd() {
  BuffTimer& timer = Picked()->timer;
  // The timer is fixed at the tap, so a pick that changes while the video plays does not move the
  // reward to the other buff.
  ads.ShowRewardedAd(timer.Guard([&timer] { timer.Grant(); }));
}

}  // namespace quillmart

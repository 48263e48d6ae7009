/*
 * Draws the placeholder video out of boxes and icons and follows the player's length with a bar
 * and a countdown. The screen only displays time and never decides when the video is over: "close"
 * asks the player to skip, and the player's `ended` signal removes the node with everything on it.
 */
#include "shell/stand_ins/video_screen.h"

#include "engine/motion/tween.h"
#include "shell/ui/doll.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{102001}, kExplanation{102002};
/// By `LocalVideoPlayer::Terms`.
constexpr std::array kTerms{TextId{102003}, TextId{102004}, TextId{102005}};

// Four toys 250 apart, at x -375, -125, 125 and 375. Each starts its hop 0.12 seconds after the
// one before, which makes a wave run through the row.
void AddParade(Node& picture) {
  constexpr std::array kToys{"toy/3", "toy/6", "toy/7", "toy/9"};
  for (size_t i = 0; i < kToys.size(); ++i) {
    Node& toy = AddIcon(picture, kToys[i], {-375 + 250.f * float(i), -130}, 230).node;
    tween::MoveY(toy, -30, 0.3s).Eased(Ease::OutQuad).Delayed(0.12s * i).OnClock(Clock::Real).BackAndForth();
  }
}

void AddTelevision(Node& parent, Vec2 at) {
  Node& set = parent.AddChild("television", at);
  // Builds the left and right halves as mirror images. An aerial 230 long, tilted by 32 degrees
  // about its centre (80, 500), ends near (141, 598), which is why its tip sits at (142, 600);
  // changing the tilt or length means moving the tip too.
  for (const float side : {-1.f, 1.f}) {
    Node& aerial = AddBox(set, "aerial", {side * 80, 500}, {14, 230}, {theme::kInk, theme::kFullyRound}).node;
    aerial.rotation = side * -32;
    AddBox(set, "aerial_tip", {side * 142, 600}, {60, 60}, theme::Tile(theme::kSun, theme::kFullyRound));
    AddBox(set, "foot", {side * 420, -440}, {130, 110}, theme::Tile(theme::kSun, 30));
  }
  AddBox(set, "cabinet", {0, 0}, {1240, 860},
         {theme::kCoral.base, 110, theme::kInk, 8, theme::kCoral.shade, 26});
  Node& picture = AddBox(set, "picture", {0, 14}, {1100, 700},
                         {theme::kSky.highlight, 70, theme::kInk, 8, theme::kMint.base, 170})
                      .node;
  AddIcon(picture, "icons/sun", {390, 215}, 170);
  for (const Vec2 cloud : {Vec2{-380, 220}, Vec2{-290, 200}, Vec2{30, 240}})
    AddIcon(picture, "effects/puff", cloud, 150);
  AddParade(picture);
}

}  // namespace

VideoScreen::VideoScreen(Node& node, Ui& ui, LocalVideoPlayer& videoPlayer, LocalVideoPlayer::Terms terms)
    : Component(node) {
  // The Touchable has no handler: it is there to take the taps that would otherwise reach the game
  // behind the curtain.
  AddBox(node, "curtain", {0, 0}, kCanvasSize, {theme::kLilac.highlight}).node.Add<Touchable>();
  AddRibbon(ui, node, kTitle, {0, 920}, 1200);
  AddTelevision(node, {0, 130});
  node.AddChild("pomi", {-460, -830}, {480, 600}).Add<Doll>(0).SetMood(ClerkMood::Laugh);
  Node& bubble = AddBox(node, "bubble", {220, -760}, {860, 360}, theme::kSlot.Rounded(60)).node;
  AddLabel(ui, bubble, "explanation", kExplanation, {0, 8}, {760, 280}, theme::kBody);
  // The enum value is the index, so a new kind of terms needs its own entry in kTerms, in the same
  // place.
  AddLabel(ui, node, "terms", kTerms[size_t(terms)], {220, -1040}, {860, 130}, theme::kNote.Sized(44));

  Slider& bar = AddBar(node, "progress", {0, -460}, {1100, 56}, theme::kSun);
  Text& countdown = AddPill(node, "countdown", "icons/clock", {-530, 1150}, {250, 110}).text;
  // Rounds up, so 2.3 left reads 3, and 0 appears only when the progress reaches 1.
  const auto showProgress = [&bar, &countdown](float progress) {
    bar.SetValue(progress);
    countdown.text = std::to_string(int(std::ceil((1 - progress) * LocalVideoPlayer::kLength.count())));
  };
  // Gives the bar and the countdown their values before the tween takes its first step.
  showProgress(0);
  // Runs on the real clock, as the parade does, and belongs to the node, whose children the
  // callback refers to.
  tween::Run(node, LocalVideoPlayer::kLength, showProgress).OnClock(Clock::Real);

  AddIconButton(ui, node, "close", "icons/close", {590, 1150}).tapped.Connect(*this, [&videoPlayer] {
    videoPlayer.Skip();
  });
  videoPlayer.ended.Connect(*this, [&node] { node.Destroy(); });
}

}  // namespace quillmart

/*
 * Steps through a list of particle bursts and sets one off where the ground area is pressed. Arrow
 * keys and the card's two buttons both go through Step, which moves the index and updates the
 * shown name, while a press goes through SetOff, which emits the burst at that index. The two
 * share the index and a handle to the latest burst.
 */
#include "engine/motion/particles.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

struct EffectTemplate {
  const char* name;
  ParticleBurst burst;
};

/// The first ones go off in the air, and the rest on the ground.
constexpr int kAirborneTemplates = 14;
// In world units, which SetOff multiplies by kWorldUnit before adding them to the pressed point.
constexpr float kAirHeight = 2.1f, kGroundHeight = 0.1f;

std::vector<EffectTemplate> MakeTemplates() {
  const auto burst = [](const char* sprite, Color tint, float fall, int count = 12, float reach = 260) {
    return ParticleBurst{{sprite}, {tint}, count, 96, reach, fall, 1.2s};
  };
  using namespace theme;
  // Order matters, as SetOff goes by position alone: the first fourteen, up to FeverStars, go off
  // in the air, and Dust and Steam, at 14 and 15, near the ground. A new airborne effect has to go
  // before Dust, and kAirborneTemplates has to rise with it.
  return {
      {"GoldenStars", burst("effects/star", kSun.base, 0)},
      {"FallingStars", burst("effects/star", kLilac.shade, 420)},
      {"Sparkles", burst("effects/sparkle", kWhite, 0, 18)},
      {"MintSparkles", burst("effects/sparkle", kMint.shade, -160)},
      {"Confetti", burst("effects/confetti", kCoral.base, 480, 28, 420)},
      {"Hearts", burst("effects/heart", kWhite, -240, 8)},
      {"Melody", burst("effects/note", kWhite, -300, 6)},
      {"Temper", burst("effects/anger", kWhite, 0, 4, 140)},
      {"Drizzle", burst("effects/sweat", kWhite, 520)},
      {"Bubbles", burst("effects/ring", kSky.shade, -320)},
      {"Fireflies", burst("effects/glow", kSun.shade, -120, 20, 380)},
      {"CoinShower", burst("icons/coin", kWhite, 540, 16)},
      {"ChocolateShower", burst("icons/chocolate", kWhite, 540, 8)},
      {"FeverStars", burst("icons/fever_star", kWhite, 0, 8, 360)},
      {"Dust", burst("effects/puff", kWood, -40, 10, 160)},
      {"Steam", burst("effects/puff", kWhite, -420, 8, 110)},
  };
}

/// Sets off the chosen effect wherever the meadow is pressed; the arrow keys choose.
class SampleSceneUI : public Component {
 public:
  SampleSceneUI(Node& node, Ui& ui)
      : Component(node), ground(node.AddChild("ground", {0, -450}, {1440, 1660})), label(AddCard(ui)) {
    ground.Add<Touchable>().pressed.Connect(*this, [this](const Touch& touch) { SetOff(touch.point); });
    node.world.input.keyPressed.Connect(*this, [this](const std::string& key) {
      if (key == "Left") Step(-1);
      if (key == "Right") Step(1);
    });
    // A step of zero moves nothing but puts the first effect's name on the card.
    Step(0);
  }

 private:
  Text& AddCard(Ui& ui) {
    Node& card = AddPanel(node, "card", {0, 760}, {1240, 440});
    AddLabel(ui, card, "help", TextId{107511}, {0, -110}, {1080, 110}, theme::kNote);
    AddIconButton(ui, card, "previous_effect", "icons/arrow_left", {-470, 70}).tapped.Connect(*this, [this] {
      Step(-1);
    });
    AddIconButton(ui, card, "next_effect", "icons/arrow_right", {470, 70}).tapped.Connect(*this, [this] {
      Step(1);
    });
    return AddText(card, "effect_name", {0, 74}, {740, 100}, theme::kHeading);
  }

  void SetOff(Vec2 point) {
    const float height = particleNum < kAirborneTemplates ? kAirHeight : kGroundHeight;
    lastEffect =
        Emit(ground, ground.ToLocal(point) + Vec2{0, height * kWorldUnit}, templates[particleNum].burst);
  }

  void Step(int direction) {
    // Empty until the first press, as in the constructor's own call.
    if (lastEffect) lastEffect->Destroy();
    const int count = int(templates.size());
    // Adding the count keeps the remainder from going negative: with 16 templates, a step left
    // from 0 gives 15, and a step right from 15 gives 32 % 16 = 0.
    particleNum = (particleNum + direction + count) % count;
    label.text = templates[particleNum].name;
  }

  const std::vector<EffectTemplate> templates = MakeTemplates();
  Node& ground;
  Text& label;
  int particleNum = 0;
  Handle<Node> lastEffect;
};

}  // namespace

void BuildEffectsPage(Node& page, Game& game) { page.Add<SampleSceneUI>(game.ui); }

}  // namespace quillmart

/*
 * Plays at random to shake the game, one tap or drag per round, with some typing and pauses
 * between. The choices are drawn from the driver's own generator, seeded once, so adding or
 * dropping a draw changes the rest of the run.
 */
#include "driver/driver.h"

namespace quillmart {

void Driver::Monkey(int touches) {
  const std::array<std::string, 4> kWords{"Pomi", "  ", "포미네 가게", "ABCDEF123456"};
  // The repeated zeros weight the pick towards touches in quick succession.
  const std::array<Seconds, 10> kPauses{0s, 0s, 0s, 0s, 0.05s, 0.1s, 0.2s, 0.4s, 0.7s, 3s};

  for (int touch = 0; touch < touches; ++touch) {
    // After a quit no frame is played, so further touches would do nothing.
    if (game->world.quitRequested) Restart();
    // Most touches aim at something, or hardly any would get past the first screen.
    std::vector<Vec2> targets, draggables;
    for (const Sighting& sighting : LookAt(game->world)) {
      if (!sighting.IsTappable()) continue;
      targets.push_back(*sighting.Reach());
      if (sighting.node->touchable->dragged.HasHandlers()) draggables.push_back(targets.back());
    }
    const auto aim = [this](const std::vector<Vec2>& points, float accuracy) {
      // A miss, or an empty list, gives a point anywhere on the canvas, whose origin is its
      // centre.
      if (!points.empty() && whim.Between(0, 1) < accuracy) return whim.Pick(points);
      return Vec2{whim.Between(-0.5f, 0.5f), whim.Between(-0.5f, 0.5f)} * kCanvasSize;
    };

    if (game->world.input.keyboardFocus && whim.Range(0, 2) == 0) Type(whim.Pick(kWords));
    if (whim.Range(0, draggables.empty() ? 10 : 3) == 0) {
      const Vec2 from = aim(draggables, 0.9f);
      const Vec2 to = aim(whim.Range(0, 2) ? draggables : targets, 0.7f);
      Drag(from, to, whim.Range(0, 12));
    } else {
      Tap(aim(targets, 0.9f));
    }
    Wait(whim.Pick(kPauses));
  }
}

}  // namespace quillmart

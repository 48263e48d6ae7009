/*
 * Runs a game on virtual time and turns names into touches. Step is where frames are played and
 * counted, and that count, with the time spent away, is the clock that the game reads. Input is
 * queued first and takes effect in the following Step, so each action ends with one. Named actions
 * look the node up on the current screen and throw if it cannot be reached, while waiting plays
 * frames until a condition holds.
 */
#include "driver/driver.h"

#include <ranges>

#include "engine/draw/offscreen.h"
#include "engine/io/key_value_store.h"
#include "engine/widgets/scroll_view.h"

namespace quillmart {
namespace {

using namespace std::chrono;

/// The virtual clock always starts here, so that a run can be replayed.
constexpr auto kFirstStart = sys_days{2027y / June / 1} + 10h;
// Start goes on after this long even if the scene has not come up.
constexpr Seconds kLongestLoading = 10s;

// Parses before it opens the store, so text that is not a JSON object leaves the file alone. The
// world here is a scratch one that just houses the store.
void Import(const std::filesystem::path& file, const std::string& save) {
  const auto entries = KeyValueStore::Parse(save);
  if (!entries) throw std::runtime_error("the save to import is not a JSON object");
  World world(0);
  auto& store = world.services.Add<KeyValueStore>(file);
  for (const auto& [key, value] : *entries) store.Put(key, value);
  if (!store.Commit()) throw std::runtime_error("cannot write " + file.string());
}

// Depth first, and regardless of what is in view, since ScrollTo looks for nodes that are clipped
// away and that Find would miss.
const Node* FindActive(const Node& node, const std::string& name) {
  if (IsCalled(node, name)) return &node;
  for (const auto& child : node.Children()) {
    if (const Node* found = child->IsActive() ? FindActive(*child, name) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(GameOptions gameOptions, const std::string& importedSave)
    : options(std::move(gameOptions)), sprites(options.assets / "sprites"), whim(options.seed) {
  // Must be set before Start, which builds the game from these options. The clock is read through
  // this driver, so it runs on across restarts.
  options.wallClock = [this] { return kFirstStart + duration_cast<system_clock::duration>(Elapsed()); };
  create_directories(options.dataFolder);
  if (!importedSave.empty()) Import(Game::SaveFile(options), importedSave);
  Start();
}

Driver::~Driver() = default;

void Driver::Start() {
  game = std::make_unique<Game>(options, sprites, audio);
  Step();
  if (!options.scene.empty())
    WaitUntil([this] { return game->world.SceneName() == options.scene; }, kLongestLoading);
}

void Driver::Restart(Seconds away) {
  // The old game has to be gone before the new one opens the same save. The time away is added
  // before Start, so the new game sees the gap from its first frame. The new seed keeps it from
  // repeating the old game's random numbers.
  game.reset();
  timeAway += away;
  ++options.seed;
  Start();
}

void Driver::Step() {
  // Counted even after the game has asked to quit, so time still passes.
  ++steps;
  if (!game->world.quitRequested) playFrame(game->world);
}

void Driver::Wait(Seconds length) {
  for (int left = length > 0s ? StepsIn(length) : 0; left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds longest) {
  // The condition is also tested before the first frame and after the last: 3 steps allow 4 tests.
  for (int left = StepsIn(longest); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Driver::WaitFor(const std::string& name, Seconds longest) {
  if (!WaitUntil([&] { return CanTap(name); }, longest)) {
    // Throws the more telling message if the node is absent or covered. The line below is left for
    // one that can be reached but does not respond.
    RequireReach(name);
    throw std::runtime_error(fmt::format("\"{}\" takes no taps", name));
  }
}

void Driver::Tap(const std::string& name) { Tap(RequireReach(name)); }

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(const std::string& from, const std::string& to) {
  // The start must be within reach, but the target need only be on screen, even if something
  // covers it.
  Drag(RequireReach(from), Require(to).area.Center());
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Input& input = game->world.input;
  input.Press(from);
  Step();
  // With 8 frames the moves go from 1/8 of the way to the end, 10 steps in all with press and
  // release. With 0 the loop is skipped, and a tap takes two steps.
  for (int frame = 1; frame <= frames; ++frame) {
    input.Move(glm::mix(from, to, float(frame) / frames));
    Step();
  }
  input.Release(to);
  Step();
}

void Driver::ScrollTo(const std::string& name) {
  constexpr int kMostTurns = 500;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    // Looked up again each turn, since a frame may rebuild the list.
    const Node* target = FindActive(game->world.root, name);
    const Node* list = target;
    while (list && !dynamic_cast<ScrollView*>(list->touchable)) list = list->Parent();
    if (!list) break;
    const Rect window = list->WorldRect(), area = target->WorldRect();
    // In view means that the points a quarter and three quarters along the diagonal are inside the
    // window, so a slightly cut edge is fine.
    if (window.Contains(glm::mix(area.min, area.max, 0.25f)) &&
        window.Contains(glm::mix(area.min, area.max, 0.75f)))
      return;
    // Measured in window sizes, to pick the axis that is further off. An offset of (0.1, -1.5) is
    // vertical and ahead, so the wheel turns by -1.
    const Vec2 beyond = (area.Center() - window.Center()) / window.Size();
    const bool isAhead = std::abs(beyond.x) > std::abs(beyond.y) ? beyond.x > 0 : beyond.y < 0;
    game->world.input.Scroll(window.Center(), isAhead ? -1 : 1);
    Step();
  }
  throw std::runtime_error(fmt::format("cannot scroll to \"{}\"", name));
}

void Driver::Type(const std::string& text) {
  game->world.input.Type(text);
  Step();
}

void Driver::PressKey(const std::string& name) {
  game->world.input.PressKey(name);
  Step();
}

std::optional<Sighting> Driver::Find(const std::string& name) const {
  std::optional<Sighting> covered;
  const std::vector<Sighting> sightings = LookAt(game->world);
  // Sightings come back to front, so this meets the frontmost first. A covered one is kept in case
  // none can be reached.
  for (const Sighting& sighting : sightings | std::views::reverse) {
    if (!IsCalled(*sighting.node, name)) continue;
    if (sighting.Reach()) return sighting;
    if (!covered) covered = sighting;
  }
  return covered;
}

bool Driver::CanTap(const std::string& name) const {
  const auto sighting = Find(name);
  const auto point = sighting ? sighting->Reach() : std::nullopt;
  // Asks what the touch would hit, not the node itself, so a label on a working button counts.
  return point && game->world.input.HitTest(*point)->Responds();
}

std::string Driver::TextOf(const std::string& name) const { return Require(name).Words().value_or(""); }

Sighting Driver::Require(const std::string& name) const {
  if (const auto sighting = Find(name)) return *sighting;
  throw std::runtime_error(fmt::format("\"{}\" is not on screen", name));
}

Vec2 Driver::RequireReach(const std::string& name) const {
  const Sighting sighting = Require(name);
  if (const auto point = sighting.Reach()) return *point;
  const Touchable* cover = game->world.input.HitTest(sighting.area.Center());
  if (!cover) throw std::runtime_error(fmt::format("\"{}\" takes no touches", name));
  throw std::runtime_error(
      fmt::format("\"{}\" is covered by \"{}/{}\"", name, cover->node.Parent()->Name(), cover->node.Name()));
}

std::string Driver::ReadSave() const { return KeyValueStore::ExportFile(Game::SaveFile(options)); }

void Driver::Shoot(const std::filesystem::path& file, glm::ivec2 size) {
  Offscreen screen(size, sprites);
  screen.renderer.DrawStill(game->world.root);
  screen.SavePng(file);
}

}  // namespace quillmart

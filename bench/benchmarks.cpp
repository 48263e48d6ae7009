// How fast the late game runs and draws, and how much memory it keeps: see README.md beside this file.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "driver/driver.h"
#include "engine/core/files.h"
#include "engine/draw/offscreen.h"
#include "engine/io/locations.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

// Shared by Offscreen and by the surface in BareFrame, so both kinds of frame fill the same number
// of pixels.
constexpr glm::ivec2 kScreen{540, 960};

double Milliseconds(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The second field of statm counts resident pages, hence the page size. The result is in decimal
// megabytes: 25,000 pages of 4,096 bytes give 102.4. If the file cannot be opened, both counts
// stay 0 and so does the answer.
double ResidentMegabytes() {
  size_t total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return double(resident * getpagesize()) / 1e6;
}

/// The late game, on the shop screen with customers at the counters.
struct LateGame {
  LateGame() {
    driver.Wait(3s);
    Tap("right_arrow");
    driver.Wait(60s);
  }
  ~LateGame() { remove_all(driver.options.dataFolder); }

  // The pause after the tap lets the screen or popup change before the next name is looked for.
  void Tap(const std::string& name) {
    driver.WaitFor(name, 30s);
    driver.Tap(name);
    driver.Wait(1.5s);
  }

  /// From the shop through every screen and the larger popups, and back.
  void Tour() {
    // The order matters, as each name must be on the screen that the tap before it opened. The
    // arrows cancel out, two to the right and two to the left, so a tour ends where it began and
    // can be repeated.
    for (const char* name :
         {"right_arrow", "left_arrow",      "left_arrow", "menu_my_room",      "back",  "menu_costume_boxes",
          "back",        "menu_collection", "back",       "menu_toy_town",     "back",  "menu_shop",
          "back",        "menu_world_map",  "close",      "menu_achievements", "close", "menu_mail",
          "close",       "settings",        "close",      "right_arrow"}) {
      Tap(name);
    }
  }

  // The process id keeps two runs at the same time from sharing a save. Within one process each
  // LateGame uses the same folder, so the destructor must empty it before the next one starts from
  // late_game.json.
  Driver driver{
      {.assets = DefaultAssetsFolder(),
       .dataFolder = std::filesystem::temp_directory_path() / fmt::format("quillmart-bench-{}", getpid()),
       .scene = scenes::kStore},
      ReadFile(canonical(DefaultAssetsFolder()).parent_path() / "bench/late_game.json")};
  // Declared after the driver because it is built from the driver's sprites.
  Offscreen screen{kScreen, driver.sprites};
};

/// Ten game hours, drawing a frame each second and touring the screens each hour. It runs first, so that
/// the memory is its own.
void Memory(benchmark::State& state) {
  LateGame game;
  int frame = 0;
  // Set once the constructor is done, so the opening minute is played without these draws.
  game.driver.playFrame = [&](World& world) {
    world.Step();
    if (++frame % kStepsPerSecond == 0) game.screen.renderer.Draw(world.root);
  };
  const auto playAnHour = [&] {
    game.driver.Wait(1h);
    const auto& record = game.driver.game->player.data;
    // Brings the tours to the same value of dailyHour, waiting at most one more hour for it.
    game.driver.WaitUntil([&] { return record.dailyHour == 12; }, 1h);
    // A popup may have opened meanwhile, and the tour begins with an arrow of the screen beneath.
    if (game.driver.CanTap("close")) game.Tap("close");
    game.Tour();
  };
  for (auto _ : state) {
    playAnHour();
    state.counters["MB_after_1h"] = ResidentMegabytes();
    // Starts at 1 because one hour has been played above: 1 + 9 = 10.
    for (int hour = 1; hour < 10; ++hour) playAnHour();
    state.counters["MB_after_10h"] = ResidentMegabytes();
  }
}
// One iteration only: a second would go on from the tenth hour and overwrite both counters.
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

void Simulation(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) game.driver.Wait(60s);
  // The counter is multiplied by the iterations and divided by the time taken: 10 iterations in 2
  // seconds give 600 / 2 = 300 game seconds per second.
  state.counters["game_seconds"] = benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Simulation)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What SDL alone needs for one backdrop and 150 sprites: the yardstick for the frames below.
void BareFrame(benchmark::State& state) {
  const SpriteLibrary sprites(DefaultAssetsFolder() / "sprites");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const auto load = [&](const std::string& name, Vec2 size) {
    // SDL reads this string in place without copying it, so it must live until the texture has
    // been made.
    const std::string svg = sprites.Svg(name, size);
    return IMG_LoadTextureTyped_RW(renderer, SDL_RWFromConstMem(svg.data(), int(svg.size())), 1, "SVG");
  };
  constexpr int kSide = 96;
  SDL_Texture* backdrop = load("hub/backdrop", kScreen);
  SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
  std::vector<SDL_Texture*> toys;
  for (int id = 1; id <= 30; ++id) toys.push_back(load(fmt::format("toy/{}", id), Vec2{kSide}));
  for (auto _ : state) {
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int i = 0; i < 150; ++i) {
      // Ten columns and fifteen rows that overlap. The last sprite, i = 149, lies at 441, 854 and
      // ends at 537, 950, just inside the screen.
      const SDL_Rect place{i % 10 * 49, i / 10 * 61, kSide, kSide};
      SDL_RenderCopy(renderer, toys[i % toys.size()], nullptr, &place);
    }
    // SDL may queue the copies; flushing makes the drawing happen inside the timed iteration.
    SDL_RenderFlush(renderer);
  }
  // This also destroys the textures, and must come before the surface it draws on is freed.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond);

/// A step and its drawing: as played, or with the whole screen repainted every time.
void ShopFrame(benchmark::State& state, bool repaintsAll) {
  LateGame game;
  // The first draw is made outside the loop, so that it is not timed.
  game.screen.renderer.Draw(game.driver.game->world.root);
  for (auto _ : state) {
    game.driver.Wait(kStep);
    if (repaintsAll) game.screen.renderer.RepaintAll();
    game.screen.renderer.Draw(game.driver.game->world.root);
  }
}
// A fixed count makes both variants cover the same number of steps from the same save.
BENCHMARK_CAPTURE(ShopFrame, as_played, false)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShopFrame, repainted, true)->Iterations(1800)->Unit(benchmark::kMillisecond);

void WorstFrame(benchmark::State& state) {
  LateGame game;
  game.screen.renderer.Draw(game.driver.game->world.root);
  game.screen.renderer.avoidsLongFrames = true;
  std::vector<double> frames;
  game.driver.playFrame = [&](World& world) {
    frames.push_back(Milliseconds([&] {
      world.Step();
      game.screen.renderer.Draw(world.root);
    }));
  };
  for (auto _ : state) game.Tour();
  std::ranges::sort(frames);
  state.counters["worst_ms"] = frames.back();
  // With 2,000 sorted frames this is index 1,980, which leaves 19 frames after it.
  state.counters["99th_percentile_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(WorstFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillmart

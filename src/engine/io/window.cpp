/*
 * Runs the game's outer loop on an SDL window: each turn hands pending events to the world's
 * input, advances the world in fixed steps up to the present, draws what changed and sleeps until
 * the next step is due. The constructor settles on the graphics card or SDL's software renderer,
 * and that choice later decides how a finished frame reaches the screen. Pointer positions are
 * converted from window to canvas coordinates on the way in, and the rectangle of the focused text
 * field goes the opposite way.
 */
#include "engine/io/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

#include "engine/draw/sprite_library.h"

namespace quillmart {
namespace {

constexpr int kMostStepsToCatchUp = 6;
// A screen that has shown nothing new for half a second is looked at on every fourth frame only, until
// it changes or the player touches it: a change still shows within 50 ms, and a still game rests.
constexpr int kStillFramesBeforeResting = 30;
constexpr int kRestingLookPeriod = 4;
constexpr float kShareOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestWindow{225, 400};
constexpr float kIconPixels = 128;

/// OpenGL without a graphics card is far slower and hungrier than SDL's own software renderer.
bool HasGraphicsCard() {
  // With an error code, exists answers false where it would otherwise throw, so a path that cannot
  // be examined counts as no card.
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

void StartVideo() {
  // A driver named in the environment is taken as a deliberate choice, so it may even be one that
  // shows nothing.
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // Outside a Wayland session, trying Wayland would only add a complaint of its own to ours.
  if (!chosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Left to itself, SDL falls back to drivers that show nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || ((driver == "offscreen" || driver == "dummy") && !chosen)) {
    throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

glm::ivec2 LargestThatSuitsTheDesktop() {
  // These bounds stand if SDL cannot tell the real ones.
  SDL_Rect desktop{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // With 1280 x 800 this is min(142.2, 50) * 0.92 = 46, so the window becomes 414 x 736. Cutting
  // down to a whole number keeps the shape at exactly 9:16, which the smallest window has too.
  const int ninths = int(std::min(desktop.w / 9.f, desktop.h / 16.f) * kShareOfDesktop);
  return glm::max(glm::ivec2{9, 16} * ninths, kSmallestWindow);
}

void SetIcon(SDL_Window* window, const std::string& svg) {
  // The 1 makes SDL close the stream after loading. SDL_SetWindowIcon takes a copy of the picture,
  // so the surface can be freed right after it.
  SDL_Surface* icon = IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), 1, "SVG");
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

Window::Window(const Options& options, const SpriteLibrary& sprites) : accelerated(HasGraphicsCard()) {
  // This has to come before the window exists. It keeps SDL from pushing the window surface to the
  // screen through OpenGL, which would bring back the slowness that the software renderer avoids.
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  StartVideo();
  const glm::ivec2 size = options.size.value_or(LargestThatSuitsTheDesktop());
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(SDL_GetError());
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  if (sprites.Contains(options.iconSprite))
    SetIcon(window, sprites.Svg(options.iconSprite, Vec2{kIconPixels}));

  if (accelerated) output = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // A card can be present and still give no renderer. From here on the flag tells which renderer
  // is really in use, and Show relies on that.
  accelerated = output != nullptr;
  if (!output) output = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!output) throw std::runtime_error(SDL_GetError());
  renderer.emplace(output, sprites, !accelerated).avoidsLongFrames = true;
}

// The order matters: our renderer goes before the SDL renderer that it draws with, then the
// window, and the video subsystem last.
Window::~Window() {
  renderer.reset();
  SDL_DestroyRenderer(output);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run(World& world) {
  using SteadyClock = std::chrono::steady_clock;
  constexpr auto kPeriod = std::chrono::duration_cast<SteadyClock::duration>(kStep);
  int stillFrames = 0;
  for (auto due = SteadyClock::now(); !world.quitRequested; std::this_thread::sleep_until(due)) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Handle(event, world);
      stillFrames = 0;
    }
    const auto now = SteadyClock::now();
    // After a stall, due is pulled forward to six periods before now and the older time is
    // dropped, so the game slows down instead of falling ever further behind. The loop leaves due
    // just past now, which is the moment to sleep until.
    for (due = std::max(due, now - kMostStepsToCatchUp * kPeriod); due <= now; due += kPeriod) world.Step();
    // This follows the steps because they may have moved the focus.
    FollowKeyboardFocus(world.input);
    const bool visible = !(SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    // From 30 on, counts that are multiples of 4 still look: 30 and 31 rest, 32 looks, 33 to 35
    // rest, 36 looks.
    const bool resting = stillFrames >= kStillFramesBeforeResting && stillFrames % kRestingLookPeriod != 0;
    // A skipped frame raises the count as well, or the next look would never come. A hidden window
    // is not drawn, though its world keeps stepping.
    stillFrames = visible && !resting && Show(world) ? 0 : stillFrames + 1;
  }
}

bool Window::Show(World& world) {
  const std::vector<Rect>& repainted = renderer->Draw(world.root);
  if (repainted.empty()) return false;
  if (accelerated) {
    SDL_RenderPresent(output);
    return true;
  }
  std::vector<SDL_Rect> areas;
  for (const Rect& area : repainted) {
    areas.push_back({int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)});
  }
  // SDL's software renderer draws on the window surface, so the changed rectangles are all that
  // must be copied to the screen. SDL_RenderPresent would copy the whole of it.
  SDL_UpdateWindowSurfaceRects(window, areas.data(), int(areas.size()));
  return true;
}

Viewport Window::PointerViewport() const {
  glm::ivec2 size;
  // The size is in window units, not pixels, because SDL gives mouse positions in those. On a
  // high-DPI screen the two differ.
  SDL_GetWindowSize(window, &size.x, &size.y);
  return Viewport::Fit(size);
}

// SDL reports the first finger as the mouse, so one set of events serves both.
void Window::Handle(const SDL_Event& event, World& world) {
  Input& input = world.input;
  // Adding a half aims at the middle of the pixel instead of its corner.
  const auto at = [this](int x, int y) { return PointerViewport().ToCanvas(Vec2{x, y} + 0.5f); };
  switch (event.type) {
    case SDL_QUIT:
      world.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        renderer->RepaintAll();
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // A device reset loses the textures, so they have to be made again.
      renderer->ForgetPictures();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.Move(at(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // Both axes become one number: a notch to the right gives -1, just like a notch down.
      input.Scroll(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_KEYDOWN:
      input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input.Compose(event.edit.text);
      break;
  }
}

void Window::FollowKeyboardFocus(const Input& input) {
  // Compares whether there is a focus with whether SDL is taking text, so that text input is
  // started or stopped once per change and not on every frame.
  if (bool(input.keyboardFocus) == bool(SDL_IsTextInputActive())) return;
  if (!input.keyboardFocus) return SDL_StopTextInput();
  const Rect field = PointerViewport().ToOutput(input.keyboardFocus->WorldRect());
  const SDL_Rect area{int(field.min.x), int(field.min.y), int(field.Size().x), int(field.Size().y)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void Window::ShowError(const std::string& text) const {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window), text.c_str(), window);
}

bool DeviceSpeaks(std::string_view language) {
  // SDL returns a single block ended by an entry without a language. One SDL_free therefore
  // releases it all, and an empty list matches nothing.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language && locales->language == language;
}

bool OpenWebPage(const std::string& address) {
  // The scheme is tested first because SDL_OpenURL would pass others, such as file:, on to the
  // system as well.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace quillmart

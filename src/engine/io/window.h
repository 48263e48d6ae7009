#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/renderer.h"
#include "engine/scene/world.h"

struct SDL_Window;
union SDL_Event;

namespace quillmart {

/// The desktop window: it feeds a world with input and time, and shows it.
class Window {
 public:
  struct Options {
    std::string title;
    std::string iconSprite;
    /// By default the largest 9:16 that suits the desktop.
    std::optional<glm::ivec2> size;
  };

  /// Throws when there is no display.
  Window(const Options& options, const SpriteLibrary& sprites);
  ~Window();

  /// Returns when the player closes the window or the world asks to quit.
  void Run(World& world);
  /// Shows why the game cannot go on, and returns when the player has read it.
  void ShowError(const std::string& text) const;

 private:
  void Handle(const SDL_Event& event, World& world);
  void FollowKeyboardFocus(const Input& input);
  /// Draws what changed, and says whether anything did.
  bool Show(World& world);
  Viewport PointerViewport() const;

  SDL_Window* window = nullptr;
  SDL_Renderer* output = nullptr;
  bool accelerated = false;
  std::optional<Renderer> renderer;
};

/// Whether the user's first language is the one with that two-letter code.
bool DeviceSpeaks(std::string_view language);
/// Opens an http or https address in the user's browser; refuses anything else.
bool OpenWebPage(const std::string& address);

}  // namespace quillmart

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace quillmart {

/// Every picture of the game as SVG text, by name. A sprite is either a file (`toys/ball` is
/// `toys/ball.svg`) or a variant that `variants/*.json` composes from moved and recoloured sprites.
/// A file that cannot be read as SVG is a blank picture, and a warning that names it, once.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(const std::filesystem::path& folder);

  bool Contains(std::string_view name) const { return entries.contains(name); }
  std::vector<std::string> Names() const;

  /// The sprite's own size in canvas units. Like `Svg`, throws for an unknown name.
  Vec2 SizeOf(std::string_view name) const;
  /// The sprite as a document that fills exactly that many pixels.
  std::string Svg(std::string_view name, Vec2 pixels) const;

 private:
  struct Layer {
    std::string sprite;
    std::string transform;
    std::map<std::string, std::string, std::less<>> colors;
  };
  struct Entry {
    std::filesystem::path file;
    std::vector<Layer> layers;
    mutable Rect viewBox;  // empty until it is known
    mutable bool unreadable = false;
  };

  void ReadVariants(const std::filesystem::path& file);
  /// The file's text, or nothing when it is not an SVG document.
  std::optional<std::string> ReadSvg(const Entry& entry) const;
  const Entry& Find(std::string_view name, int depth) const;
  Rect ViewBox(std::string_view name, int depth) const;
  std::string Shapes(std::string_view name, int depth) const;

  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace quillmart

/*
 * Describes how a text should look and offers the two steps that turn it into a picture: `Fit`
 * settles the size and the lines, and `Paint` runs `Fit` itself before drawing. The fonts are kept
 * open between calls.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"

struct _TTF_Font;

namespace quillmart {

enum class Align { Left, Center, Right };

struct TextStyle {
  float size = 44;  ///< The largest; a text shrinks until it fits its node.
  Color color = Color::Hex(0x000000);
  Color outline{0, 0, 0, 0};
  Align align = Align::Center;
  bool wraps = false;

  // These copies list the fields in the order of their declaration, so a new or moved field must
  // be changed in all four.
  TextStyle Sized(float value) const { return {value, color, outline, align, wraps}; }
  TextStyle Colored(Color value) const { return {size, value, outline, align, wraps}; }
  TextStyle Aligned(Align value) const { return {size, color, outline, value, wraps}; }
  TextStyle Wrapped() const { return {size, color, outline, align, true}; }
};

/// Breaks texts into lines that fit a box, and paints them.
class Typesetter {
 public:
  struct Layout {
    float size;
    std::vector<std::string> lines;
  };

  explicit Typesetter(const std::filesystem::path& font);
  ~Typesetter();

  Layout Fit(const std::string& text, const TextStyle& style, Vec2 box);
  Bitmap Paint(const std::string& text, const TextStyle& style, Vec2 box, float density);
  bool HasGlyph(char32_t character) const;

 private:
  using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
  static Font Open(const std::filesystem::path& file);

  /// The width at size 1.
  float Measure(const std::string& text);
  std::vector<std::string> Break(const std::string& text, float width);

  // Stays at the size it was opened with, since `Measure` divides by that; the other two are
  // resized for painting.
  Font ruler;
  Font filled;
  Font outlined;
  // The size last set on each painting font, so that an unchanged one is not set again; 0 before
  // the first.
  int filledPixels = 0;
  int outlinedPixels = 0;
};

}  // namespace quillmart

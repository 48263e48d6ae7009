/*
 * Turns a text into a bitmap by shrinking it until its lines fit a box and then drawing them one
 * by one, each with its outline beneath. `Paint` begins with `Fit`, which calls `Break` for each
 * size it tries, and all three rely on `Measure`. Widths come from a font held at one fixed size
 * and are scaled from there, so the layout is the same at every density; only `Paint` turns it
 * into pixels.
 */
#include "engine/draw/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace quillmart {
namespace {

// Widths come in whole pixels, so a large ruler keeps the rounding small: one pixel is about a
// hundredth of the size.
constexpr int kRulerPixels = 96;
constexpr float kLineSpacing = 1.3f;
constexpr float kOutlineWidth = 0.125f;  // on each side, as a part of the size
constexpr float kShrink = 0.95f;
constexpr float kSmallestSize = 8;

// Draws with full alpha first, so that `pixel.a` is coverage alone, and brings in the colour's own
// alpha afterwards. A coverage of 128 becomes 255 - 127 * 127 / 255 = 192; 0 and 255 stay as they
// are.
Bitmap Render(TTF_Font* font, const std::string& line, Color color) {
  Bitmap letters = Bitmap::Take(TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, 255}));
  // Strengthens the half-covered pixels, without which small letters look faint beside the art's outlines.
  for (Color& pixel : letters.pixels)
    pixel.a = uint8_t((255 - (255 - pixel.a) * (255 - pixel.a) / 255) * color.a / 255);
  return letters;
}

}  // namespace

// `TTF_Init` counts its calls, so each font gives back its own one when it closes, and the library
// stays up until the last font is gone.
Typesetter::Font Typesetter::Open(const std::filesystem::path& file) {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  Font font(TTF_OpenFont(file.c_str(), kRulerPixels), [](TTF_Font* opened) {
    TTF_CloseFont(opened);
    TTF_Quit();
  });
  if (!font) throw std::runtime_error("cannot open the font " + file.string());
  // Unhinted widths grow evenly with the size, so a text breaks alike on every display.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

Typesetter::Typesetter(const std::filesystem::path& font)
    : ruler(Open(font)), filled(Open(font)), outlined(Open(font)) {}

Typesetter::~Typesetter() = default;

bool Typesetter::HasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(ruler.get(), character); }

float Typesetter::Measure(const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(ruler.get(), text.c_str(), &width, nullptr);
  return float(width) / kRulerPixels;
}

// `width` is in units of the size, as `Measure` returns it. A paragraph that fits keeps its
// spacing, while a broken one is joined again with single spaces. An empty text gives no lines.
std::vector<std::string> Typesetter::Break(const std::string& text, float width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (Measure(paragraph) <= width) {
      lines.push_back(paragraph);
      continue;
    }
    std::istringstream words(paragraph);
    lines.emplace_back();
    for (std::string word; words >> word;) {
      std::string& line = lines.back();
      if (line.empty()) {
        // The first word of a line is taken unmeasured, so one that is too wide stands alone and
        // is left for `Fit` to shrink.
        line = word;
      } else if (Measure(line + ' ' + word) <= width) {
        line += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

// Breaks the text anew at each size, since smaller letters let more words into a line: 44, then
// 41.8, then 39.71. The first size below 8 is returned whether it fits or not, which ends the
// loop.
Typesetter::Layout Typesetter::Fit(const std::string& text, const TextStyle& style, Vec2 box) {
  for (float size = style.size;; size *= kShrink) {
    auto lines = Break(text, style.wraps ? box.x / size : std::numeric_limits<float>::infinity());
    const bool fits =
        ((float(lines.size()) - 1) * kLineSpacing + 1) * size <= box.y &&
        std::ranges::all_of(lines, [&](const auto& line) { return Measure(line) * size <= box.x; });
    if (fits || size < kSmallestSize) return {size, std::move(lines)};
  }
}

// The page is larger than the box by one letter size on each side, which leaves room for outlines
// and overhanging letters. Whoever places it must allow for that margin.
Bitmap Typesetter::Paint(const std::string& text, const TextStyle& style, Vec2 box, float density) {
  const Layout layout = Fit(text, style, box);
  const int pixels = std::max(2, int(std::lround(layout.size * density)));
  const int stroke = style.outline.a ? std::max(1, int(std::lround(pixels * kOutlineWidth))) : 0;
  if (std::exchange(filledPixels, pixels) != pixels) TTF_SetFontSize(filled.get(), pixels);
  // The stroke follows from `pixels` alone, so one remembered number covers both the size and the
  // outline of this font.
  if (stroke && std::exchange(outlinedPixels, pixels) != pixels) {
    TTF_SetFontSize(outlined.get(), pixels);
    TTF_SetFontOutline(outlined.get(), stroke);
  }

  const int margin = pixels;
  const glm::ivec2 inner = glm::ceil(box * density);
  Bitmap page(inner.x + 2 * margin, inner.y + 2 * margin);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    // SDL_ttf renders no text of zero width. The skipped line still keeps its place, as the
    // position below depends on `i`.
    if (Measure(line) == 0) continue;
    const Bitmap letters = Render(filled.get(), line, style.color);
    const int slack = inner.x - letters.width;
    const int left = margin + (style.align == Align::Left    ? 0
                               : style.align == Align::Right ? slack
                                                             : slack / 2);
    // Lines spread evenly around the middle of the page: three lines at 88 pixels lie at -114.4, 0
    // and 114.4.
    const float fromMiddle = (float(i) - float(layout.lines.size() - 1) / 2) * kLineSpacing * pixels;
    const int top = int(std::lround((page.height - letters.height) / 2.f + fromMiddle));
    // An outlined line is larger by `stroke` on each side, hence the shift. It goes down first so
    // that the letters cover its inner part.
    if (stroke) page.DrawOver(Render(outlined.get(), line, style.outline), left - stroke, top - stroke);
    page.DrawOver(letters, left, top);
  }
  return page;
}

}  // namespace quillmart

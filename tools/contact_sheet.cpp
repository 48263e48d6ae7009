// Draws sprites side by side, through the game's own loader, to judge them as the player sees them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "engine/draw/sprite_library.h"
#include "engine/io/locations.h"

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = 18;
constexpr int kWidestSheet = 1600;

// Frees the picture after drawing it, so a caller can hand over a fresh surface without keeping
// it. A null picture throws with SDL's own message, which lets the result of a text rendering call
// be passed straight in.
void Paste(SDL_Surface* picture, SDL_Surface* sheet, int centerX, int centerY) {
  if (!picture) throw std::runtime_error(SDL_GetError());
  // Only the position of this rectangle counts in a blit, so its size can stay zero.
  SDL_Rect place{centerX - picture->w / 2, centerY - picture->h / 2, 0, 0};
  SDL_BlitSurface(picture, nullptr, sheet, &place);
  SDL_FreeSurface(picture);
}

SDL_Surface* Load(const quillmart::SpriteLibrary& library, const std::string& name, int cell) {
  // The text has to outlive the stream below, which reads this memory in place and makes no copy.
  const std::string svg = library.Svg(name, library.SizeOf(name));
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, cell, cell);
  SDL_RWclose(source);
  if (!picture) throw std::runtime_error(SDL_GetError());
  return picture;
}

// Takes over the picture it is given and returns a new surface. The conversion to four bytes a
// pixel comes first, since the reversal moves whole Uint32 values.
SDL_Surface* Mirrored(SDL_Surface* picture) {
  SDL_Surface* flipped = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_LockSurface(flipped);
  for (int y = 0; y < flipped->h; ++y) {
    // The pitch is in bytes and may exceed the width times four, so the row is found by bytes
    // before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(flipped->pixels) + y * flipped->pitch);
    std::reverse(row, row + flipped->w);
  }
  SDL_UnlockSurface(flipped);
  SDL_FreeSurface(picture);
  return flipped;
}

/// A dressed doll, stacked back to front as the clerk is drawn, with both arms and the smiling face.
SDL_Surface* Doll(const quillmart::SpriteLibrary& library, const std::string& costume, int cell) {
  // The mood belongs to the set, not to the costume: doll/girl/3 takes its smile from doll/girl.
  const std::string set = costume.substr(0, costume.rfind('/'));
  SDL_Surface* doll = Load(library, costume + "/back_hair", cell);
  // This mode takes effect when the finished doll is itself pasted on the sheet, and keeps its
  // clear parts clear.
  SDL_SetSurfaceBlendMode(doll, SDL_BLENDMODE_BLEND);
  for (const std::string layer : {"leg", "cloth", "arm", "mirrored", "face", "mood"}) {
    SDL_Surface* picture = layer == "mood"       ? Load(library, set + "/mood/smile", cell)
                           : layer == "mirrored" ? Mirrored(Load(library, costume + "/arm", cell))
                                                 : Load(library, costume + "/" + layer, cell);
    SDL_BlitSurface(picture, nullptr, doll, nullptr);
    SDL_FreeSurface(picture);
  }
  return doll;
}

/// A pattern is a prefix in which `*` stands for any run of characters.
bool Matches(std::string_view name, std::string_view pattern) {
  // Without a star this is a plain prefix test. With one, the text before it must match, and the
  // rest is tried at each later position.
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return name.starts_with(pattern);
  if (!name.starts_with(pattern.substr(0, star))) return false;
  // Starts right behind the literal text and includes the end of the name, so a star may also
  // stand for nothing. For toy*e and toy_bee, the tries at 3 and 4 fail and the one at 5 finds
  // "ee".
  for (size_t from = star; from <= name.size(); ++from) {
    if (Matches(name.substr(from), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 5) {
    throw std::runtime_error(
        "usage: quillmart-sheet ASSETS OUT.png CELL_PIXELS NAME_PREFIX...\n"
        "  a prefix may hold * for any text; doll/girl/* and doll/boy/* show whole dressed dolls");
  }
  const quillmart::SpriteLibrary library(std::filesystem::path(argv[1]) / "sprites");
  const int cell = std::stoi(argv[3]);
  std::vector<std::string> names;
  bool dolls = false;
  for (int i = 4; i < argc; ++i) {
    const std::string_view pattern = argv[i];
    if (pattern.starts_with("doll/") && pattern.ends_with("/*")) {
      dolls = true;
      for (int id = 0; library.Contains(fmt::format("{}{}/face", pattern.substr(0, pattern.size() - 1), id));
           ++id) {
        names.push_back(fmt::format("{}{}", pattern.substr(0, pattern.size() - 1), id));
      }
      continue;
    }
    std::ranges::copy_if(library.Names(), std::back_inserter(names),
                         [&](const std::string& name) { return Matches(name, pattern); });
  }
  if (names.empty()) throw std::runtime_error("no sprite has such a name");

  TTF_Init();
  TTF_Font* font = TTF_OpenFont(quillmart::FontFile().c_str(), 12);
  const int count = int(names.size());
  const int width = cell + kMargin, height = cell + kMargin + kCaptionHeight;
  // The count is at least 1 here, as the clamp needs. With cells of 100 pixels a column takes 108,
  // so 14 fit into 1600; 20 names then make 14 columns and (20 + 13) / 14 = 2 rows.
  const int columns = std::clamp(kWidestSheet / width, 1, count);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, columns * width, (count + columns - 1) / columns * height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(sheet, nullptr, 0xE2F4E8);
  for (int i = 0; i < count; ++i) {
    // Here x is the middle of the column but y is the top of the row. The picture is centered in a
    // square as high as the column is wide, and the caption goes below that square.
    const int x = i % columns * width + width / 2, y = i / columns * height;
    Paste(dolls ? Doll(library, names[i], cell) : Load(library, names[i], cell), sheet, x, y + width / 2);
    // Drops the first folder from the caption. A name without a slash stays whole, because npos +
    // 1 wraps round to 0.
    const std::string caption = names[i].substr(names[i].find('/') + 1);
    Paste(TTF_RenderUTF8_Blended(font, caption.c_str(), {0x5B, 0x38, 0x2C, 255}), sheet, x,
          y + width + kCaptionHeight / 3);
  }
  if (IMG_SavePNG(sheet, argv[2]) != 0) throw std::runtime_error(SDL_GetError());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

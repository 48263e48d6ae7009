// Draws sprites side by side, through the game's own loader, to judge them as the player sees them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/draw/sprite_library.h"
#include "engine/io/locations.h"

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = 18;
constexpr int kWidestSheet = 1600;

void Paste(SDL_Surface* picture, SDL_Surface* sheet, int centerX, int centerY) {
  if (!picture) throw std::runtime_error(SDL_GetError());
  SDL_Rect place{centerX - picture->w / 2, centerY - picture->h / 2, 0, 0};
  SDL_BlitSurface(picture, nullptr, sheet, &place);
  SDL_FreeSurface(picture);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 5) throw std::runtime_error("usage: quillmart-sheet ASSETS OUT.png CELL_PIXELS NAME_PREFIX...");
  const quillmart::SpriteLibrary library(std::filesystem::path(argv[1]) / "sprites");
  const int cell = std::stoi(argv[3]);
  std::vector<std::string> names;
  for (int i = 4; i < argc; ++i) {
    std::ranges::copy_if(library.Names(), std::back_inserter(names),
                         [&](const std::string& name) { return name.starts_with(argv[i]); });
  }
  if (names.empty()) throw std::runtime_error("no sprite has such a name");

  TTF_Init();
  TTF_Font* font = TTF_OpenFont(quillmart::FontFile().c_str(), 12);
  const int count = int(names.size());
  const int width = cell + kMargin, height = cell + kMargin + kCaptionHeight;
  const int columns = std::clamp(kWidestSheet / width, 1, count);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, columns * width, (count + columns - 1) / columns * height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(sheet, nullptr, 0xE2F4E8);
  for (int i = 0; i < count; ++i) {
    const int x = i % columns * width + width / 2, y = i / columns * height;
    const std::string svg = library.Svg(names[i], library.SizeOf(names[i]));
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    Paste(IMG_LoadSizedSVG_RW(source, cell, cell), sheet, x, y + width / 2);
    SDL_RWclose(source);
    const std::string caption = names[i].substr(names[i].find('/') + 1);
    Paste(TTF_RenderUTF8_Blended(font, caption.c_str(), {0x5B, 0x38, 0x2C, 255}), sheet, x,
          y + width + kCaptionHeight / 3);
  }
  if (IMG_SavePNG(sheet, argv[2]) != 0) throw std::runtime_error(SDL_GetError());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

#include "engine/draw/sprite_library.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"

namespace quillmart {
namespace {

constexpr int kDeepestVariant = 16;
constexpr size_t kColorLength = 7;  // #RRGGBB

Rect ParseViewBox(const std::string& svg, std::string_view name) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const size_t start = svg.find(kAttribute);
  std::istringstream numbers(start == std::string::npos ? "" : svg.substr(start + kAttribute.size(), 64));
  numbers.imbue(std::locale::classic());
  Vec2 corner, size;
  if (!(numbers >> corner.x >> corner.y >> size.x >> size.y)) {
    throw std::runtime_error(fmt::format("sprite \"{}\" has no viewBox", name));
  }
  return {corner, corner + size};
}

std::string InsideRoot(const std::string& svg) {
  const size_t start = svg.find('>', svg.find("<svg")) + 1;
  return svg.substr(start, svg.rfind("</svg>") - start);
}

/// One pass, so that a palette may swap two colours.
void Recolor(std::string& shapes, const std::map<std::string, std::string, std::less<>>& colors) {
  for (size_t at = shapes.find('#'); at != std::string::npos; at = shapes.find('#', at + 1)) {
    const auto swap = colors.find(std::string_view(shapes).substr(at, kColorLength));
    if (swap != colors.end()) shapes.replace(at, kColorLength, swap->second);
  }
}

}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) {
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& file = item.path();
    if (file.extension() == ".json") {
      ReadVariants(file);
    } else if (file.extension() == ".svg") {
      entries[file.lexically_relative(folder).replace_extension().generic_string()].file = file;
    }
  }
}

void SpriteLibrary::ReadVariants(const std::filesystem::path& file) {
  const auto variants = nlohmann::json::parse(ReadFile(file));
  for (const auto& [name, variant] : variants.items()) {
    Entry& entry = entries[name];
    for (const auto& layer : variant.at("layers")) {
      entry.layers.push_back({layer.at("sprite"), layer.value("transform", ""),
                              layer.value("colors", decltype(Layer::colors){})});
    }
    if (const auto box = variant.find("viewBox"); box != variant.end()) {
      const Vec2 corner{box->at(0).get<float>(), box->at(1).get<float>()};
      entry.viewBox = {corner, corner + Vec2{box->at(2).get<float>(), box->at(3).get<float>()}};
    }
  }
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}

Vec2 SpriteLibrary::SizeOf(std::string_view name) const { return ViewBox(name, 0).Size(); }

std::string SpriteLibrary::Svg(std::string_view name, Vec2 pixels) const {
  const Rect box = ViewBox(name, 0);
  return fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", pixels.x,
      pixels.y, box.min.x, box.min.y, box.Size().x, box.Size().y, Shapes(name, 0));
}

const SpriteLibrary::Entry& SpriteLibrary::Find(std::string_view name, int depth) const {
  if (depth > kDeepestVariant) throw std::runtime_error(fmt::format("sprite \"{}\" contains itself", name));
  const auto found = entries.find(name);
  if (found == entries.end()) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
  return found->second;
}

Rect SpriteLibrary::ViewBox(std::string_view name, int depth) const {
  const Entry& entry = Find(name, depth);
  if (entry.viewBox.IsEmpty()) {
    entry.viewBox = entry.layers.empty() ? ParseViewBox(ReadFile(entry.file), name)
                                         : ViewBox(entry.layers.front().sprite, depth + 1);
  }
  return entry.viewBox;
}

std::string SpriteLibrary::Shapes(std::string_view name, int depth) const {
  const Entry& entry = Find(name, depth);
  if (entry.layers.empty()) {
    // Presentation attributes on a file's root element must outlive that element.
    const std::string svg = ReadFile(entry.file);
    const size_t attributes = svg.find("<svg") + 4;
    return fmt::format("<g{}>{}</g>", svg.substr(attributes, svg.find('>', attributes) - attributes),
                       InsideRoot(svg));
  }
  std::string shapes;
  for (const Layer& layer : entry.layers) {
    std::string part = Shapes(layer.sprite, depth + 1);
    Recolor(part, layer.colors);
    shapes += fmt::format(R"(<g transform="{}">{}</g>)", layer.transform, part);
  }
  return shapes;
}

}  // namespace quillmart

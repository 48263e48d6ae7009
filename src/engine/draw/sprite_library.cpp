/*
 * Indexes a folder of SVG files and JSON variants by name, and joins them into SVG text on demand.
 * The constructor parses the variants but only notes the paths of the SVG files, whose text is
 * read when `ViewBox` or `Shapes` follows the layers down to them. View boxes and failures to read
 * are remembered in mutable fields of the entries, so even the const methods write to shared
 * state.
 */
#include "engine/draw/sprite_library.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr int kDeepestVariant = 16;
constexpr size_t kColorLength = 7;  // #RRGGBB
const Rect kBlankViewBox{{0, 0}, {1, 1}};

// Wants four numbers parted by white space within the 64 characters after the attribute's opening
// quote. The classic locale keeps the point as the decimal sign whatever the program's locale is.
std::optional<Rect> ParseViewBox(const std::string& svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const size_t start = svg.find(kAttribute);
  std::istringstream numbers(start == std::string::npos ? "" : svg.substr(start + kAttribute.size(), 64));
  numbers.imbue(std::locale::classic());
  Vec2 corner, size;
  if (!(numbers >> corner.x >> corner.y >> size.x >> size.y)) return std::nullopt;
  return Rect{corner, corner + size};
}

/// A root element that opens and then closes.
bool HasRoot(const std::string& svg) {
  const size_t root = svg.find("<svg"), end = svg.rfind("</svg>");
  return root != std::string::npos && end != std::string::npos && root < end && svg.find('>', root) < end;
}

std::string InsideRoot(const std::string& svg) {
  const size_t start = svg.find('>', svg.find("<svg")) + 1;
  return svg.substr(start, svg.rfind("</svg>") - start);
}

/// One pass, so that a palette may swap two colours.
void Recolor(std::string& shapes, const std::map<std::string, std::string, std::less<>>& colors) {
  for (size_t at = shapes.find('#'); at != std::string::npos; at = shapes.find('#', at + 1)) {
    // The `#` and the six characters after it are compared exactly, so `#ff0000` does not match a
    // palette entry `#FF0000`.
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
      // `generic_string` gives forward slashes on Windows too, so names are the same on each
      // platform.
      entries[file.lexically_relative(folder).replace_extension().generic_string()].file = file;
    }
  }
}

// A variant without `layers`, or a layer without `sprite`, throws out of the constructor; the
// other fields may be left out. Layers may name sprites that are not indexed yet, because names
// are looked up only on use.
void SpriteLibrary::ReadVariants(const std::filesystem::path& file) {
  const auto variants = nlohmann::json::parse(ReadFile(file));
  for (const auto& [name, variant] : variants.items()) {
    Entry& entry = entries[name];
    for (const auto& layer : variant.at("layers")) {
      entry.layers.push_back({layer.at("sprite"), layer.value("transform", ""),
                              layer.value("colors", decltype(Layer::colors){})});
    }
    if (const auto box = variant.find("viewBox"); box != variant.end()) {
      // The numbers are left, top, width and height, so 10, 20, 30, 40 becomes the rectangle from
      // 10, 20 to 40, 60.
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
  // Turning `preserveAspectRatio` off lets the shapes fill both directions even when the
  // proportions differ from the view box.
  return fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", pixels.x,
      pixels.y, box.min.x, box.min.y, box.Size().x, box.Size().y, Shapes(name, 0));
}

const SpriteLibrary::Entry& SpriteLibrary::Find(std::string_view name, int depth) const {
  // The depth grows by one with each nested layer, so a variant that leads back to itself throws
  // instead of recursing without end.
  if (depth > kDeepestVariant) throw std::runtime_error(fmt::format("sprite \"{}\" contains itself", name));
  const auto found = entries.find(name);
  if (found == entries.end()) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
  return found->second;
}

std::optional<std::string> SpriteLibrary::ReadSvg(const Entry& entry) const {
  if (entry.unreadable) return std::nullopt;
  try {
    std::string svg = ReadFile(entry.file);
    if (!HasRoot(svg)) throw std::runtime_error("it is not an SVG document");
    // Checked here so that `ViewBox` can use the parsed box of an accepted text without testing it
    // again.
    if (const auto box = ParseViewBox(svg); !box || box->IsEmpty())
      throw std::runtime_error("it has no viewBox");
    return svg;
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot draw {}: {}", entry.file.string(), error.what());
    entry.unreadable = true;
    return std::nullopt;
  }
}

Rect SpriteLibrary::ViewBox(std::string_view name, int depth) const {
  const Entry& entry = Find(name, depth);
  // An empty box is one not worked out yet. A variant without its own takes that of its first
  // layer, regardless of the layer's transform. A file that cannot be read gets 1 by 1, which is
  // not empty and so is not looked for again.
  if (entry.viewBox.IsEmpty()) {
    if (!entry.layers.empty()) {
      entry.viewBox = ViewBox(entry.layers.front().sprite, depth + 1);
    } else if (const auto svg = ReadSvg(entry)) {
      entry.viewBox = *ParseViewBox(*svg);
    } else {
      entry.viewBox = kBlankViewBox;
    }
  }
  return entry.viewBox;
}

std::string SpriteLibrary::Shapes(std::string_view name, int depth) const {
  const Entry& entry = Find(name, depth);
  if (entry.layers.empty()) {
    const std::optional<std::string> read = ReadSvg(entry);
    if (!read) return {};
    // Presentation attributes on a file's root element must outlive that element.
    const std::string& svg = *read;
    const size_t attributes = svg.find("<svg") + 4;
    return fmt::format("<g{}>{}</g>", svg.substr(attributes, svg.find('>', attributes) - attributes),
                       InsideRoot(svg));
  }
  std::string shapes;
  for (const Layer& layer : entry.layers) {
    std::string part = Shapes(layer.sprite, depth + 1);
    // Inner palettes are applied first, so an outer one has to name the colours that the inner one
    // produced.
    Recolor(part, layer.colors);
    shapes += fmt::format(R"(<g transform="{}">{}</g>)", layer.transform, part);
  }
  return shapes;
}

}  // namespace quillmart

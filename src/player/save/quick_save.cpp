/*
 * F5 writes the names and counts held by `DBManager` to one file, and F9 reads them back. Both
 * handlers turn an exception into a log warning and a signal of false. `Decode` must read the
 * fields in the order in which `CallSave` writes them: all names, then all counts.
 */
#include "player/save/quick_save.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace quillmart {
namespace {

constexpr const char* kFileName = "ivd.dat";

struct Counters {
  std::vector<std::string> var_name;
  std::vector<float> var_count;
};

/// Reads the lengths itself: left alone, the archive would allocate whatever a damaged file asks for.
Counters Decode(const std::string& bytes) {
  std::istringstream stream(bytes);
  cereal::PortableBinaryInputArchive archive(stream);
  const auto length = [&] {
    cereal::size_type size = 0;
    archive(cereal::make_size_tag(size));
    // Every element takes at least one byte, so no true length can exceed the size of the file.
    if (size > bytes.size()) throw std::runtime_error("a length is larger than the file");
    return size;
  };
  Counters data;
  for (auto names = length(); names > 0; --names) {
    // The string is made at its full length first, then its spaces are overwritten in place.
    std::string& name = data.var_name.emplace_back(length(), ' ');
    archive(cereal::binary_data(name.data(), name.size()));
  }
  // The two lists run in parallel, so three names with two counts are refused.
  if (length() != data.var_name.size()) throw std::runtime_error("the names and the counts do not match");
  data.var_count.resize(data.var_name.size());
  // Read one by one, so that a file that ends early throws.
  for (float& count : data.var_count) archive(count);
  return data;
}

}  // namespace

SaveNLoad::SaveNLoad(Node& node, DBManager& theDBManager, std::filesystem::path dataFolder)
    : Component(node), theDBManager(theDBManager), dataFolder(std::move(dataFolder)) {
  node.world.input.keyPressed.Connect(*this, [this](const std::string& key) {
    if (key == "F5") CallSave();
    if (key == "F9") CallLoad();
  });
}

void SaveNLoad::CallSave() try {
  std::ostringstream bytes;
  cereal::PortableBinaryOutputArchive{bytes}(theDBManager.var_name, theDBManager.var_count);
  // Everything is encoded in memory first, so a failure while encoding leaves the earlier file as
  // it was.
  ReplaceFile(dataFolder / kFileName, bytes.str());
  Log::Debug("{}의 위치에 저장되었습니다.", dataFolder.string());
  saved.Emit(true);
} catch (const std::exception& error) {
  Log::Warning("The quick-save was not written: {}", error.what());
  saved.Emit(false);
}

void SaveNLoad::CallLoad() try {
  // Decoded into a local, so a damaged file throws before either list of the manager changes.
  Counters data = Decode(ReadFile(dataFolder / kFileName));
  theDBManager.var_name = std::move(data.var_name);
  theDBManager.var_count = std::move(data.var_count);
  loaded.Emit(true);
} catch (const std::exception& error) {
  Log::Warning("The quick-save was not loaded: {}", error.what());
  loaded.Emit(false);
}

}  // namespace quillmart

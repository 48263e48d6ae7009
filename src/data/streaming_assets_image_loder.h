#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

class DTManager;

/// Serves sprites out of the bundle `pomi.toy`, a list of sprite names, one request every 0.1 s.
/// Open the bundle before asking for any: a request that the bundle cannot serve is dropped.
class StreamingAssetsImageLoder : public Component {
 public:
  using SetSprite = std::function<void(const std::string& sprite)>;

  /// The number of steps of a full loading slider.
  static constexpr float kLodingMaximum = 85;

  StreamingAssetsImageLoder(Node& node, const std::filesystem::path& assetsFolder, const DTManager& tables);

  /// Throws when the bundle cannot be read.
  void OpenBundle();
  /// Opens the bundle and preloads the costumes, which keeps the queue busy for half a minute.
  void AssetInit();

  /// Hands `setSprite` the last sprite of the bundle whose name contains `imageName`, at once if that was
  /// asked for before. Once `image` has gone only `endAction` runs, so guard it if it can dangle.
  void SetItemData(const Owner& image, SetSprite setSprite, const std::string& imageName,
                   Action endAction = {});

  /// Resets the loading slider and queues the sprites of every girl costume.
  void LoadImageResourceToCash();
  /// Queues the sprite of every toy; each one served moves the slider.
  void LoadToyResource();
  void PlusCurrentLodingValue();

  Signal<float> lodingValueChanged;

 private:
  struct AssetData {
    std::shared_ptr<const Life> image;
    SetSprite setSprite;
    std::string imageName;
    Action endAction;
  };

  void LoadCostumeResoruce();
  void Preload(const std::string& imageName, Action endAction = {});
  Routine SetSpriteImage();
  void Serve(const AssetData& request);

  const DTManager& tables;
  std::filesystem::path assetBundleDirectory;
  std::vector<std::string> images;
  std::deque<AssetData> imageList;
  std::map<std::string, std::string> resourceDic;
  float currentLodingValue = 0;
  bool isLoding = false;
};

}  // namespace quillmart

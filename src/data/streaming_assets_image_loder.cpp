/*
 * Queues requests for sprites and lets a single routine work them off. A request enters through
 * SetItemData, waits in imageList, and is matched by Serve against the names in images; the answer
 * stays in resourceDic, from where later requests for the same name are met at once. Preloading
 * sends costume and toy names down the same path with a callback that does nothing, just to fill
 * that cache.
 */
#include "data/streaming_assets_image_loder.h"

#include <iterator>
#include <sstream>

#include "data/dt_manager.h"
#include "engine/core/files.h"

namespace quillmart {

StreamingAssetsImageLoder::StreamingAssetsImageLoder(Node& node, const std::filesystem::path& assetsFolder,
                                                     const DTManager& tables)
    : Component(node), tables(tables), assetBundleDirectory(assetsFolder / "pomi.toy") {}

void StreamingAssetsImageLoder::OpenBundle() {
  try {
    std::istringstream names(ReadFile(assetBundleDirectory));
    // Names are split at whitespace, so a sprite name cannot contain a space.
    images.assign(std::istream_iterator<std::string>(names), {});
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("WWW download had an error:{}", error.what()));
  }
}

void StreamingAssetsImageLoder::AssetInit() {
  OpenBundle();
  LoadImageResourceToCash();
}

void StreamingAssetsImageLoder::SetItemData(const Owner& image, SetSprite setSprite,
                                            const std::string& imageName, Action endAction) {
  if (const auto cached = resourceDic.find(imageName); cached != resourceDic.end()) {
    setSprite(cached->second);
    if (endAction) endAction();
    return;
  }
  imageList.push_back({image.GetLife(), std::move(setSprite), imageName, std::move(endAction)});
  // The flag is set before the routine starts, because StartRoutine already serves the first
  // request, and a callback that asks for another sprite must not start a second routine.
  if (!std::exchange(isLoding, true)) StartRoutine(SetSpriteImage());
}

void StreamingAssetsImageLoder::LoadImageResourceToCash() {
  currentLodingValue = 0;
  lodingValueChanged.Emit(currentLodingValue);
  LoadCostumeResoruce();
}

void StreamingAssetsImageLoder::LoadToyResource() {
  for (const DtToy& toy : tables.dicToy) Preload(toy.imageName, [this] { PlusCurrentLodingValue(); });
}

void StreamingAssetsImageLoder::PlusCurrentLodingValue() { lodingValueChanged.Emit(++currentLodingValue); }

void StreamingAssetsImageLoder::LoadCostumeResoruce() {
  for (const DT::Costume& set : tables.dicCostume) {
    for (const std::string& name : {set.Face, set.BackHair, set.Leg, set.Cloth, set.Arm, set.Arm,
                                    set.HairThumb, set.ClothThumb, set.ShoesThumb})
      Preload(name);
  }
}

void StreamingAssetsImageLoder::Preload(const std::string& imageName, Action endAction) {
  SetItemData(
      *this, [](const std::string&) {}, imageName, std::move(endAction));
}

Routine StreamingAssetsImageLoder::SetSpriteImage() {
  while (true) {
    if (!imageList.empty()) {
      // Taken off the queue before it is served, since its callbacks may add requests to
      // imageList.
      const AssetData request = std::move(imageList.front());
      imageList.pop_front();
      // Run catches what a callback throws; otherwise the exception would end the routine and
      // leave the rest of the queue waiting.
      GetLife()->Run([&] { Serve(request); });
    }
    co_await Wait(0.1s);
  }
}

void StreamingAssetsImageLoder::Serve(const AssetData& request) {
  const auto match = std::find_if(images.rbegin(), images.rend(), [&](const std::string& name) {
    return name.find(request.imageName) != name.npos;
  });
  if (match == images.rend()) return;
  // The name is cached when the owner is alive and setSprite did not throw; otherwise a later
  // request searches the bundle again.
  if (request.image->Run([&] { request.setSprite(*match); })) resourceDic[request.imageName] = *match;
  if (request.endAction) request.endAction();
}

}  // namespace quillmart

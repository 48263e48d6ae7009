#include "scenes/store/store_scene.h"

namespace quillmart {

void StoreScene::AddStoreFloor() {}

}  // namespace quillmart

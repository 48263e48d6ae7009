#include "scenes/store/store_scene.h"

namespace quillmart {

void StoreScene::AddMascot() {}

}  // namespace quillmart

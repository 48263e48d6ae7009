#include "scenes/store/store_scene.h"

namespace quillmart {

void StoreScene::AddShell() {}

}  // namespace quillmart

#include "mascot/story/dialogue_manager.h"
#include "scenes/store/store_scene.h"
#include "shell/main_scene/main_scene_logic.h"

namespace quillmart {

void StoreScene::AddTutorial() {
  auto& dialogue = layout.dialogue.AddChild("dialogue", {0, 0}, kCanvasSize).Add<DialogueManager>(ui);
  mainScene->dialogueWanted.Connect(dialogue, [&dialogue](int id, Action end) { dialogue.Show(id, end); });
}

}  // namespace quillmart

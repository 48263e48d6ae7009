#pragma once

// Each builds one named scene under the given node.
namespace quillmart {

class Game;
class Node;

void BuildTitleScene(Node& scene, Game& game);
void BuildStoreScene(Node& scene, Game& game);
void BuildHubScene(Node& scene, Game& game);
void BuildStageGameScene(Node& scene, Game& game);
void BuildToyDrawScene(Node& scene, Game& game);
void BuildServerStoreScene(Node& scene, Game& game);
void BuildDeveloperScene(Node& scene, Game& game);

}  // namespace quillmart

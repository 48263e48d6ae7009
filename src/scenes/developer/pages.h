#pragma once

// The developer scene's pages. Each fills a node as large as the canvas, whose top 260 units lie under
// the scene's title and back button.
namespace quillmart {

class Game;
class Node;

void BuildWidgetsPage(Node& page, Game& game);
void BuildOrderBoxPage(Node& page, Game& game);
void BuildWalkingQueuePage(Node& page, Game& game);
void BuildSixPlaceLinePage(Node& page, Game& game);
void BuildShopPropsPage(Node& page, Game& game);
void BuildStorageBoxesPage(Node& page, Game& game);
void BuildServerPage(Node& page, Game& game);
void BuildGoldBoardPage(Node& page, Game& game);
void BuildServerBuildingPage(Node& page, Game& game);
void BuildDrawResultPage(Node& page, Game& game);
void BuildEffectsPage(Node& page, Game& game);
void BuildQuickSavePage(Node& page, Game& game);
void BuildServicesPage(Node& page, Game& game);
void BuildMergeAnimationPage(Node& page, Game& game);

}  // namespace quillmart

/*
 * Sets up a developer page on which toys can be dragged between the research board and a reduced
 * view of the town. The parts are built in the order they depend on each other: the board first,
 * then the town that takes the board, then the two boxes that take the town. A dropped toy is
 * offered to claimDrop, which picks the box by where the toy is now.
 */
#include "research/board/count_display.h"
#include "research/board/slot_upgrade_popups.h"
#include "research/town/deco_purchase_popup.h"
#include "research/town/toy_boxes.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"

namespace quillmart {
namespace {

/// The player's own board over a small copy of their town, with a box to carry toys each way.
class StorageBoxesPage : public Component {
 public:
  StorageBoxesPage(Node& page, Ui& ui, DebugPlayerManager& player) : Component(page) {
    Node& boardNode = page.AddChild("research_board", FromTopLeft({720, 720}));
    Node& toTownNode = page.AddChild("storage_box", FromTopLeft({1130, 1480}));
    Node& toBoardNode = page.AddChild("town_box", FromTopLeft({1130, 1950}));
    AddBox(page, "town_frame", FromTopLeft({450, 1870}), {772, 1354}, theme::Tile(theme::kCream, 16));
    Node& townNode = page.AddChild("toy_town", FromTopLeft({450, 1870}), kCanvasSize);
    // The town keeps its full canvas layout and is shrunk as a whole, so that it goes with the 772
    // by 1354 frame behind it.
    townNode.scale = Vec2{0.52f};
    auto& board =
        boardNode.Add<ResearchToyPositionManager>(page.AddChild("drag_layer"), ui, player, progress);
    auto& town = townNode.Add<ResearchToySceneLogic>(ui, player, board);
    auto& toTown = toTownNode.Add<StorageBox>(ui, town);
    auto& toBoard = toBoardNode.Add<ResearchSpaceBox>(ui, town);
    // A toy in the town can only go into the box for the board, and a toy on the board only into
    // storage. False means that the toy is not over the box for its side, so nothing has been
    // moved.
    board.claimDrop = [&toTown, &toBoard](StoreResearchToy& toy) {
      const bool inTown = toy.drag.GetToyTownFlag();
      if (!(inTown ? toy.inResearchSpaceToyBox : toy.inStorage)) return false;
      inTown ? toBoard.KeepToyToResearchSpace(toy) : toTown.KeepToyToStorage(toy);
      return true;
    };

    AddButton(ui, page, "add_toy", FromTopLeft({1130, 2430}), {440, 150},
              {theme::kCoral, TextId{103000}, "icons/bulb"})
        .tapped.Connect(board, [&board] { board.TouchCreateResearch(); });
    auto& counter = page.AddChild("storage_counter", FromTopLeft({1130, 2260}))
                        .Add<StorageResearchToyCountDisplay>(ui, player);
    auto& popup = page.AddChild("storage_popup").Add<StorageResearchSlotUpgradePopup>(ui, player);
    counter.button.tapped.Connect(popup, [&popup] { popup.CustomeShow(); });
    page.AddChild("decoration_popup").Add<DecoPurchasePopup>(ui, player, town);
  }

 private:
  ProgressLink progress;
};

}  // namespace

void BuildStorageBoxesPage(Node& page, Game& game) { page.Add<StorageBoxesPage>(game.ui, game.player); }

}  // namespace quillmart

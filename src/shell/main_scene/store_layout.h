#pragma once

#include "engine/scene/node.h"

namespace quillmart {

// Where the world root stands to show each screen.
constexpr Vec2 storePosition{0, 0};
constexpr Vec2 mainPosition{4000, 0};
constexpr Vec2 workshopPosition{-4000, 0};
constexpr Vec2 myroomPosition{4000, 4932};
constexpr Vec2 costumeProductPosition{4000, 10240};
constexpr Vec2 treeoutToyStorage{0, 10240};
constexpr Vec2 collectPosition{1440, -4932};
constexpr Vec2 inappPurchasePosition{-4000, -4937};

/// The store scene's screens and layers, back to front. Each is as large as the canvas.
struct StoreLayout {
  explicit StoreLayout(Node& scene);

  /// The world root, which carries the screens.
  Node& guideObject;
  Node& street;
  Node& shop;
  Node& workshop;
  Node& myRoom;
  Node& costumeBoxes;
  Node& toyTown;
  Node& collection;
  Node& market;

  // The layers of the shop screen.
  Node& shopFloors;  ///< The window on the floors, and the showcase shelf.
  Node& shopBoard;   ///< The wallpaper, the research board and the bottom bar.
  Node& shopFront;   ///< The fever gauge, the idle revenue and the order panel.
  Node& shopDrag;    ///< What the finger carries.

  // These stay put when the world moves.
  Node& menus;
  Node& topBar;
  Node& hints;  ///< The tutorial's pointers and the day banner.
  Node& popups;
  Node& flyingIcons;
  Node& dialogue;
};

}  // namespace quillmart

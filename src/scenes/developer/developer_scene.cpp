/*
 * Builds a scrolling menu with one button for each entry of a table, and opens an entry as a page
 * beside that menu. The menu is hidden rather than destroyed while a page is up, so going back
 * means destroying the page and switching the menu on again. Menu and pages share one kind of
 * header, whose back button runs whatever action it is given: a page returns to the menu, the menu
 * to the hub.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "shell/scene_names.h"
#include "shell/ui/lists.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

struct Page {
  const char* name;
  TextId title;
  const char* icon;
  void (*build)(Node&, Game&);
};

constexpr TextId kSceneTitle{100020};

// The order of the rows is the order of the buttons, and a row's name also names its button's
// node.
constexpr Page kPages[] = {
    {"widgets", TextId{100021}, "icons/wrench", BuildWidgetsPage},
    {"order_box_page", TextId{107000}, "icons/box", BuildOrderBoxPage},
    {"walking_queue_page", TextId{107010}, "icons/customer", BuildWalkingQueuePage},
    {"six_place_line_page", TextId{107011}, "icons/friends", BuildSixPlaceLinePage},
    {"shop_props_page", TextId{107020}, "icons/shop", BuildShopPropsPage},
    {"storage_boxes_page", TextId{103090}, "icons/box", BuildStorageBoxesPage},
    {"server_page", TextId{106030}, "icons/server", BuildServerPage},
    {"gold_board_page", TextId{102320}, "icons/coin", BuildGoldBoardPage},
    {"server_building_page", TextId{105013}, "icons/home", BuildServerBuildingPage},
    {"draw_result_page", TextId{106312}, "icons/toy_draw", BuildDrawResultPage},
    {"effects_page", TextId{107510}, "icons/star", BuildEffectsPage},
    {"quick_save_page", TextId{107500}, "icons/cloud_save", BuildQuickSavePage},
    {"services_page", TextId{107520}, "icons/profile", BuildServicesPage},
    {"merge_animation_page", TextId{107540}, "icons/bulb", BuildMergeAnimationPage},
};

/// Goes on top of what a page has built, but under the popups that it opens later.
void AddHeader(Node& page, Ui& ui, TextId title, Action goBack) {
  AddRibbon(ui, page, title, {80, 1140}, 1200);
  AddIconButton(ui, page, "developer_back", "icons/back", {-620, 1160})
      .tapped.Connect(page, std::move(goBack));
}

/// A page is built when it is opened, and destroyed by its back button.
void Open(const Page& entry, Node& menu, Game& game) {
  menu.SetActive(false);
  // A sibling of the menu, because a child would be switched off along with it.
  Node& page = menu.Parent()->AddChild("page", {0, 0}, kCanvasSize);
  entry.build(page, game);
  AddHeader(page, game.ui, entry.title, [&page, &menu] {
    page.Destroy();
    menu.SetActive(true);
  });
}

}  // namespace

void BuildDeveloperScene(Node& scene, Game& game) {
  AddBackdrop(scene, "hub/backdrop");
  Node& menu = scene.AddChild("page_menu");
  auto& list = menu.AddChild("page_list", {0, -120}, {1100, 2200}).Add<ScrollView_V>(Vec2{1040, 170});
  for (const Page& page : kPages) {
    Node& slot = list.AddSlot("page_slot");
    // Keeping a reference to the row still works after the loop ends, since it refers into kPages,
    // which has static storage, and not to a copy.
    AddButton(game.ui, slot, page.name, {0, 0}, slot.size, {theme::kCream, page.title, page.icon})
        .tapped.Connect(menu, [&page, &menu, &game] { Open(page, menu, game); });
  }
  AddHeader(menu, game.ui, kSceneTitle, [&scene] { scene.world.LoadScene(scenes::kHub); });
}

}  // namespace quillmart

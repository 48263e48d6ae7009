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

constexpr Page kPages[] = {
    {"widgets", TextId{100021}, "icons/wrench", BuildWidgetsPage},
};

/// A menu of pages. A page is built when it is opened, and destroyed by the back button.
class DeveloperScene : public Component {
 public:
  DeveloperScene(Node& node, Game& game)
      : Component(node),
        game(game),
        backdrop(AddBackdrop(node, "hub/backdrop")),
        menu(node.AddChild("page_list", {0, -120}, {1100, 2200}).Add<ScrollView_V>(Vec2{1040, 170})),
        holder(node.AddChild("page_holder")),
        title(AddRibbon(game.ui, node, kSceneTitle, {80, 1140}, 1200)) {
    for (const Page& page : kPages) {
      Node& slot = menu.AddSlot("page_slot");
      AddButton(game.ui, slot, page.name, {0, 0}, slot.size, {theme::kCream, page.title, page.icon})
          .tapped.Connect(*this, [this, &page] { Open(page); });
    }
    AddIconButton(game.ui, node, "developer_back", "icons/back", {-620, 1160}).tapped.Connect(*this, [this] {
      GoBack();
    });
  }

 private:
  void Open(const Page& page) {
    menu.node.SetActive(false);
    title.text = game.dt.GetMtext(page.title);
    page.build(holder.AddChild("page", {0, 0}, kCanvasSize), game);
  }

  void GoBack() {
    if (menu.node.IsActive()) return node.world.LoadScene(scenes::kHub);
    holder.DestroyChildren();
    menu.node.SetActive(true);
    title.text = game.dt.GetMtext(kSceneTitle);
  }

  Game& game;
  Image& backdrop;
  ScrollView_V& menu;
  Node& holder;
  Text& title;
};

}  // namespace

void BuildDeveloperScene(Node& scene, Game& game) { scene.Add<DeveloperScene>(game); }

}  // namespace quillmart

/*
 * Fills the market screen's shelves and passes touches on. Costumes and draws hold only signposts,
 * which emit signals for others to act on, while the remaining shelves hold products and, among
 * the boosts, the packages.
 */
#include "shell/shop/inapp_ui_controller.h"

#include "engine/scene/world.h"
#include "shell/scene_names.h"
#include "shell/shop/shop_shelves.h"

namespace quillmart {
namespace {

// The order must match the Category enum, whose values pick the lists below: Buff is 3, and so is
// "boosts", counted from 0.
constexpr ShopShelves::Tab kCategories[] = {
    {"costumes", "icons/cloth", TextId{102221}},      {"draws", "icons/toy_draw", TextId{102222}},
    {"chocolate", "icons/chocolate", TextId{102202}}, {"boosts", "icons/fuel", TextId{102223}},
    {"gold", "icons/coin", TextId{102203}},
};

}  // namespace

InappUIController::InappUIController(Node& node, ShopCounter& counter)
    : Component(node),
      shelves(node.AddChild("shelves", FromTopLeft({720, 1450}), {1220, 1840})
                  .Add<ShopShelves>(counter, kCategories)) {
  AddBackdrop(node, "market/backdrop").node.SendToBack();
  AddRibbon(counter.ui, node, TextId{102224}, FromTopLeft({720, 400}), 900);

  const auto link = [this](Button& button, const Signal<>& signal) {
    // The signal is captured by reference. Those passed in are members of this component, which
    // also owns the connection.
    button.tapped.Connect(*this, [&signal] { signal.Emit(); });
  };
  ProductList& costumes = shelves.List(Costume);
  link(costumes.AddLink("to_costume_boxes", "props/costume_box_premium", TextId{102225}, TextId{102226}),
       costumeBoxesWanted);
  link(costumes.AddLink("to_my_room", "icons/my_room", TextId{102227}, TextId{102228}), myRoomWanted);
  link(shelves.List(Gacha).AddLink("to_toy_draw", "props/capsule_machine", TextId{102229}, TextId{102230}),
       toyDrawWanted);
  shelves.List(Choco).AddProducts(RewardCode::Choco);
  shelves.List(Buff).AddProducts(RewardCode::Fuel);
  shelves.List(Buff).AddPackages();
  shelves.List(Gold).AddProducts(RewardCode::Gold);
  // A touched tab takes the same route as outside code that calls TouchCategory to open a
  // category.
  shelves.tabTouched.Connect(*this, [this](int index) { TouchCategory(index); });
}

void InappUIController::TouchCategory(int index) { shelves.Select(index); }

void InappUIController::GoMainScene() { node.world.LoadScene(scenes::kStore); }

}  // namespace quillmart

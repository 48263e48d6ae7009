/*
 * Builds the node tree of the stage game and hands back references to the components that the
 * logic needs. The order follows what they need from each other: the coin collector comes before
 * the stage, whose customers pay into it, and the stage and the sky come before the shooter. The
 * game controller comes last, as it takes the stage, the counts, the banner, the box's place and
 * the popup.
 */
#include "server/store/view/drop_item.h"
#include "stagegame/shop_game_logic.h"
#include "store/older_layouts/store_avatar_manager.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{106200};
constexpr TextId kHowToPlay{106201};
constexpr TextId kReady{106202};
constexpr TextId kStageOver{106203};
constexpr TextId kToCome{106205};
constexpr TextId kServed{106206};

/// Puts the two seats over the counter's place mats, and the customers' entrance out of sight.
constexpr Vec2 kStageOrigin{400, 1076};

Node& Place(Node& parent, const char* name, Vec2 fromTopLeft, Vec2 size = {0, 0}) {
  return parent.AddChild(name, FromTopLeft(fromTopLeft), size);
}

// The label's box runs from -160 to 100 and the number's from 95 to 225, both inside the pill's
// -260 to 260.
Text& AddCount(Ui& ui, Node& scene, const std::string& name, TextId label, const char* icon, float x) {
  const Pill pill = AddPill(scene, name, icon, FromTopLeft({x, 310}), {520, 92});
  AddLabel(ui, pill.node, "label", label, {-30, 2}, {260, 64}, theme::kLabel.Aligned(Align::Left));
  pill.text.node.position.x = 160;
  pill.text.node.size.x = 130;
  return pill.text;
}

StoreAvatarManager& AddClerks(Ui& ui, Node& scene, DebugPlayerManager& player) {
  const StoreAvatarManager::Posts posts{FromTopLeft({118, 1140}), FromTopLeft({340, 1140}),
                                        FromTopLeft({562, 1140})};
  return scene.AddChild("clerks").Add<StoreAvatarManager>(ui, player, FromTopLeft({-170, 1080}), posts,
                                                          Vec2{256, 320});
}

}  // namespace

ShopGameLogic::View ShopGameLogic::BuildView(StreamingAssetsImageLoder& spriteLoader) {
  AddBackdrop(node, "stage/backdrop");
  StoreAvatarManager& clerks = AddClerks(ui, node, player);
  // The node is made here to stand before the counter among its siblings; its Stage component has
  // to wait for the collector. Customers enter at 400 + 1250 = 1650 from the left and walk 400 for
  // each seat, so the seats are at 1250 and, in front, 850.
  Node& seats = Place(node, "stage", kStageOrigin);
  Place(node, "counter", {960, 1440}, {900, 260}).Add<Image>("stage/counter");
  Node& boxGenerator = Place(node, "order_box_place", {630, 1285}, {190, 190});
  Node& cannon = Place(node, "toy_shooter", {250, 1420}, {340, 320});
  // Customers drop their coins under the collector's parent, which is this node, so the coins do
  // not hang on a customer who is about to be destroyed.
  Node& front = node.AddChild("coins");
  auto& collector = Place(front, "gold_collector", {1050, 1300}, {180, 155}).Add<DropItemCollector>(ui);
  auto& stage = seats.Add<Stage>(Customer::Surroundings{ui, spriteLoader, collector});

  Node& hint =
      AddBox(node, "how_to_play", FromTopLeft({720, 425}), {1340, 104}, theme::kSlot.Rounded(48)).node;
  AddLabel(ui, hint, "label", kHowToPlay, {0, 5}, {1260, 80}, theme::kBody.Sized(46));
  Node& ready =
      AddBox(node, "ready_banner", FromTopLeft({720, 900}), {760, 220}, theme::Tile(theme::kSun, 70)).node;
  AddLabel(ui, ready, "label", kReady, {0, 6}, {660, 150}, theme::kTitle.Sized(108));
  Text& leftCount = AddCount(ui, node, "customers_left", kToCome, "icons/customer", 420);
  Text& served = AddCount(ui, node, "served", kServed, "icons/mood_smile", 1030);
  Button& back = AddSideSceneHeader(ui, node, kTitle);

  // The list covers 1620 to 2210 from the top and the upgrades 2225 to 2545, which leaves 15
  // between them.
  Node& products = Place(node, "products", {720, 1915}, {1400, 590});
  Node& upgrades = Place(node, "upgrades", {720, 2385}, {1400, 320});
  // Shared by the shooter's flying toys and the list's dragged ones, and added after both panels.
  Node& sky = node.AddChild("sky");
  auto& endPopup = node.AddChild("end_popup").Add<FarewellPopup>(ui, kStageOver);
  return {
      .clerks = clerks,
      .stage = stage,
      .toyShooter = cannon.Add<ToyShooter>(ui, stage, sky),
      .products = products.Add<ToyProductTapListView>(ui, account, sky),
      .upgradeScrollView = upgrades.Add<ScrollView_H>(Vec2{444, 306}, Vec2{14, 0}),
      .back = back,
      .gc = node.Add<GameController>(ui, stage,
                                     GameController::View{leftCount, served, ready, boxGenerator, endPopup}),
  };
}

}  // namespace quillmart

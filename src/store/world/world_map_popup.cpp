/*
 * Lets the player move the store to another country and shows how far the present one has come
 * towards its reward. CustomShow sets the pin, the list and the reward board anew from the
 * player's record at each opening. A pick in the list goes through Select, which moves the store,
 * tells the listeners and closes. The board's two buttons open the reward popup, and the board is
 * redrawn when that popup ends.
 */
#include "store/world/world_map_popup.h"

#include "store/world/country_cell.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{105012};

constexpr Vec2 kMapSprite{1160, 1100};
constexpr float kMapScale = 0.72f;
/// Where the countries lie on the map's sprite, by code.
constexpr std::array<Vec2, 4> kPinTips{{{628, 452}, {950, 430}, {268, 392}, {168, 352}}};

// The tips are measured on the unscaled sprite, so they shrink by the same factor as the map,
// which is drawn 835.2 by 792. A code outside 1 to 4 throws.
Vec2 PinTip(int buildingCode) { return FromTopLeft(kPinTips.at(buildingCode - 1), kMapSprite) * kMapScale; }

/// Returns the pin, whose position is its tip.
Node& AddMap(Node& body) {
  Node& map = AddImage(body, "map", "map/world", {0, 505}, kMapSprite * kMapScale).node;
  for (int code = 1; code <= std::ssize(kPinTips); ++code)
    AddIcon(map, CountryFlag(code), PinTip(code) - Vec2{0, 24}, 72);
  Node& pin = map.AddChild("pin");
  // The head is 128 high and centred 58 above its node, so its lower end falls about on the node's
  // own position.
  AddImage(pin, "pin_head", "map/pin", {0, 58}, {96, 128});
  return pin;
}

}  // namespace

WorldMapPopup::WorldMapPopup(Node& node, Ui& ui, DebugPlayerManager& player,
                             WorldMapRewardPopup& worldMapRewardPopup)
    : PopupController(node, ui, {.title = kTitle, .size = {1300, PopupLook::kTallest}}),
      player(player),
      pin(AddMap(body)),
      worldMapListScrollView(body.AddChild("country_list", {0, -156}, {1180, 480})
                                 .Add<ScrollView_V>(Vec2{572, 216}, Vec2{16, 16}, 2)),
      worldMapRewardBoard(body.AddChild("reward_board", {0, -680}, WorldMapRewardBoard::kSize)
                              .Add<WorldMapRewardBoard>(ui, player)) {
  const auto showReward = [&player, &worldMapRewardPopup](bool rewardFlag) {
    // The country is read at the time of the tap, so the handlers stay right after a move.
    return [&player, &worldMapRewardPopup, rewardFlag] {
      worldMapRewardPopup.CustomShow(player.data.userStayBuildingID, rewardFlag);
    };
  };
  worldMapRewardBoard.view.listButton.tapped.Connect(*this, showReward(false));
  worldMapRewardBoard.view.rewardButton.tapped.Connect(*this, showReward(true));
  worldMapRewardPopup.SetEndDelegate(Guard([this] { worldMapRewardBoard.Init(); }));
}

void WorldMapPopup::CustomShow() {
  Show();
  pin.position = PinTip(player.data.userStayBuildingID);
  ListCountries(
      ui, worldMapListScrollView,
      {player.data.userStayBuildingID,
       [this](const DT::BuildingData& country) { return LevelObstacle(ui.dt, country, player.data.userLv); },
       [this](int buildingCode) { Select(buildingCode); }});
  worldMapRewardBoard.Init();
}

void WorldMapPopup::Select(int buildingCode) {
  // The move comes before the signal, so that listeners find the new country in the record.
  player.countries.MoveCountry(buildingCode);
  moved.Emit();
  Hide();
}

}  // namespace quillmart

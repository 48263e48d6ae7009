/*
 * Builds the list of countries that the map and the picker popup share. ListCountries empties the
 * list and has FillCountryCell make a cell for each row of the country table. The caller's
 * obstacle function decides whether a cell becomes a button or a dimmed, locked entry, and its
 * select function receives the code of a tapped country. CountryPicker wraps that function so that
 * a choice also closes the popup.
 */
#include "store/world/country_cell.h"

namespace quillmart {
namespace {

constexpr TextId kOpensAtLevel{105004};
constexpr float kLockedAlpha = 0.28f;

void FillCountryCell(Ui& ui, Node& cell, const DT::BuildingData& country, const CountryChoice& choice) {
  const std::string obstacle = choice.obstacle(country);
  const bool chosen = country.Code == choice.chosenCode;
  const Vec2 size = cell.size;
  // Puts the badge's centre 110 from the left edge at any cell width: at -350 in a cell 920 wide,
  // at -176 in one of 572.
  const float badgeX = 110 - size.x / 2;
  const Vec2 nameSize{size.x - 250, 76};
  const float nameX = 90;

  const BoxStyle look =
      chosen ? theme::kSlot.Filled(theme::kSun.highlight) : theme::kSlot.Filled(theme::kWhite);
  Node& face = AddBox(cell, "face", {0, 0}, size, look).node;
  AddImage(face, "thumbnail", CountryBadge(country.Code), {badgeX, 4}, {168, 168});
  AddIcon(face, CountryFlag(country.Code), {badgeX + 56, -54}, 76);
  // The name of a closed country sits higher, to leave room for the obstacle below it.
  AddLabel(ui, face, "country_name", TextId{country.MtextID}, {nameX, obstacle.empty() ? 6 : 40}, nameSize,
           theme::kHeading.Sized(58));
  if (chosen) {
    Node& mark = AddBox(face, "chosen", size / 2.f - 52.f, {72, 72}, theme::Tile(theme::kCoral, 36)).node;
    AddIcon(mark, "icons/check", {0, 3}, 54);
  }

  if (obstacle.empty()) {
    // The function and the code are copied into the handler, since the choice may be a temporary
    // that is gone by the time of the tap.
    MakeButton(ui, cell).tapped.Connect(cell,
                                        [select = choice.select, code = country.Code] { select(code); });
    return;
  }
  cell.Add<Touchable>().interactable = false;
  // Only the face is dimmed. The lock and the obstacle hang from the cell itself, so they stay
  // clear.
  face.alpha = kLockedAlpha;
  AddImage(cell, "lock", "icons/lock", {badgeX, 4}, {104, 104});
  AddLabel(ui, cell, "obstacle", obstacle, {nameX, -38}, nameSize, theme::kSmall);
}

}  // namespace

std::string CountryBadge(int buildingCode) {
  return fmt::format("map/{}", ResourceCache::CountryName(GameEnum::Building(buildingCode)));
}

std::string CountryFlag(int buildingCode) {
  return fmt::format("icons/flag_{}", ResourceCache::CountryName(GameEnum::Building(buildingCode)));
}

std::string LevelObstacle(const DTHandler& dt, const DT::BuildingData& country, int userLv) {
  return dt.BuildingOpenCheck(country.Code, userLv) ? "" : dt.Format(kOpensAtLevel, country.Lv);
}

void ListCountries(Ui& ui, SlotList& list, const CountryChoice& choice) {
  list.RemoveSlot();
  for (const DT::BuildingData& country : ui.dt.tables.dicBuildingData)
    FillCountryCell(ui, list.AddSlot(fmt::format("country_{}", country.Code)), country, choice);
}

CountryPicker::CountryPicker(Node& node, Ui& ui, TextId title)
    : PopupController(node, ui, {.title = title, .size = {1100, 1160}}),
      list(body.AddChild("country_list", {0, -40}, {940, 930}).Add<ScrollView_V>(Vec2{920, 212})) {}

void CountryPicker::CustomShow(CountryChoice choice) {
  Show();
  // The caller's function is moved into the new one before the member is overwritten, so the
  // wrapper calls the original and not itself.
  choice.select = [this, select = std::move(choice.select)](int code) {
    select(code);
    Hide();
  };
  ListCountries(ui, list, choice);
}

}  // namespace quillmart

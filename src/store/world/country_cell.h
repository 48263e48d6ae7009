#pragma once

#include <functional>

#include "shell/ui/lists.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// The round landmark badge of a country.
std::string CountryBadge(int buildingCode);
std::string CountryFlag(int buildingCode);

/// What a list of countries shows, and what it does with a tap on an open one.
struct CountryChoice {
  int chosenCode;
  /// Why a country is closed, in a few words; empty for one that is open.
  std::function<std::string(const DT::BuildingData&)> obstacle;
  std::function<void(int buildingCode)> select;
};

/// The obstacle of a country that opens at a higher player level.
std::string LevelObstacle(const DTHandler& dt, const DT::BuildingData& country, int userLv);

/// Replaces the list's entries with one cell for each country, called `country_<code>`.
void ListCountries(Ui& ui, SlotList& list, const CountryChoice& choice);

/// A popup that is just such a list. It closes when a country has been picked.
class CountryPicker : public PopupController {
 public:
  CountryPicker(Node& node, Ui& ui, TextId title);

  void CustomShow(CountryChoice choice);

 private:
  ScrollView_V& list;
};

}  // namespace quillmart

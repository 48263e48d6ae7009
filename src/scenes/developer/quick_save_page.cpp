/*
 * Shows a table of counters that can be raised, saved to the data folder and loaded back. The
 * counters live in the world's services, so they outlast the page, while SaveNLoad belongs to the
 * page and works on that same table. FillList draws the rows from the table at the start and after
 * each load.
 */
#include "player/save/quick_save.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "shell/ui/lists.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

/// The table outlives the scene.
DBManager& Counters(World& world) {
  if (DBManager* counters = world.services.Get<DBManager>()) return *counters;
  DBManager& counters = world.services.Add<DBManager>();
  // Name and count belong together by index, so both lists need the same length.
  counters.var_name = {"toys", "customers", "moons"};
  counters.var_count = {0, 0, 0};
  return counters;
}

void FillList(ScrollView_V& list, Ui& ui, DBManager& counters) {
  list.RemoveSlot();
  for (size_t i = 0; i < counters.var_name.size(); ++i) {
    Node& row = list.AddSlot(fmt::format("counter_{}", i)).Add<Box>(theme::kCard).node;
    AddLabel(ui, row, "name", counters.var_name[i], {-260, 4}, {460, 90},
             theme::kAmount.Aligned(Align::Left));
    Text& count = AddLabel(ui, row, "count", fmt::format("{}", counters.var_count[i]), {160, 4}, {300, 90},
                           theme::kHeading);
    // The counter goes up before it is formatted, so a tap on 0 shows 1.
    AddIconButton(ui, row, "plus", "icons/plus", {430, 4}, theme::kMint)
        .tapped.Connect(row,
                        [&counters, &count, i] { count.text = fmt::format("{}", ++counters.var_count[i]); });
  }
}

}  // namespace

void BuildQuickSavePage(Node& page, Game& game) {
  Ui& ui = game.ui;
  DBManager& counters = Counters(game.world);
  auto& file = page.Add<SaveNLoad>(counters, game.options.dataFolder);

  Node& panel = AddPanel(page, "panel", {0, 250}, {1240, 1400});
  AddLabel(ui, panel, "help", TextId{107501}, {0, 530}, {1060, 180}, theme::kBody);
  auto& list = panel.AddChild("counters", {0, 70}, {1120, 680}).Add<ScrollView_V>(Vec2{1070, 200});
  FillList(list, ui, counters);
  Text& outcome = AddText(panel, "outcome", {0, -350}, {1060, 80});
  AddButton(ui, panel, "quick_save", {-270, -530}, {500, 160}, {theme::kSky, TextId{107502}})
      .tapped.Connect(file, [&file] { file.CallSave(); });
  AddButton(ui, panel, "quick_load", {270, -530}, {500, 160}, {theme::kMint, TextId{107503}})
      .tapped.Connect(file, [&file] { file.CallLoad(); });

  // Capturing by reference holds after this function returns, because outcome, ui, list and
  // counters are themselves references to longer-lived objects.
  file.saved.Connect(
      page, [&](bool worked) { outcome.text = ui.dt.GetMtext(worked ? TextId{107504} : TextId{107505}); });
  file.loaded.Connect(page, [&](bool worked) {
    outcome.text = ui.dt.GetMtext(worked ? TextId{107506} : TextId{107507});
    // Runs after a failed load too, and then redraws the table as it stands.
    FillList(list, ui, counters);
  });
}

}  // namespace quillmart

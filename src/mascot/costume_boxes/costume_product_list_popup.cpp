/*
 * Shows a box's title and its odds by grade above a scrolling list of pieces. The texts are
 * rewritten each time the popup is shown, while the slots are built the first time and then kept.
 * They come from six id tables, highest grade first and girls before boys within a grade.
 */
#include "mascot/costume_boxes/costume_product_list_popup.h"

#include <set>

#include "mascot/my_room/piece_kind.h"

namespace quillmart {
namespace {

constexpr TextId kInside{105088};

Text& AddOdds(Ui& ui, Node& body, const std::string& name, int grade) {
  // The pills stand 370 apart: grades 1, 2 and 3 land at x = -364, 6 and 376.
  return AddPill(body, name, ui.resources.GetToyRarity(grade), {370 * (grade - 2) + 6, 720}, {330, 104}).text;
}

ScrollView_V& AddList(Node& body) {
  Node& well = AddBox(body, "well", {0, -160}, {1120, 1420}, theme::kWell).node;
  return well.AddChild("piece_list", {0, 0}, {1104, 1390}).Add<ScrollView_V>(Vec2{166, 180}, Vec2{12, 14}, 6);
}

}  // namespace

CostumeProductListPopup::CostumeProductListPopup(Node& node, Ui& ui)
    : PopupController(node, ui, {.title = "", .size = {1260, 1900}}),
      normalProbText(AddOdds(ui, body, "normal_odds", 1)),
      rareProbText(AddOdds(ui, body, "rare_odds", 2)),
      UltraProbText(AddOdds(ui, body, "ultra_odds", 3)),
      scrollView(AddList(body)) {
  AddLabel(ui, body, "caption", kInside, {0, 600}, {1080, 64}, theme::kLabel.Colored(theme::kSoftInk));
}

void CostumeProductListPopup::CustomShow(const CostumeBox& box) {
  Show();
  title->text = ui.dt.GetMtext(box.GetLook().title);
  normalProbText.text = fmt::format("{} %", box.Product().NGradeProbT);
  rareProbText.text = fmt::format("{} %", box.Product().RGradeProbT);
  UltraProbText.text = fmt::format("{} %", box.Product().UGradeProbT);
  MakeSlot();
  // The list outlives each showing, so without this the next box would open where the last one was
  // scrolled to.
  scrollView.SetOffset(0);
}

/// All boxes draw from the same pieces, so one list serves them all.
void CostumeProductListPopup::MakeSlot() {
  // `exchange` returns the old flag: false on the first call, which goes on to build, and true
  // afterwards. Without it each showing would add all the slots again.
  if (std::exchange(genFlag, true)) return;
  const DTManager& tables = ui.dt.tables;
  AddPieces(3, 0, tables.UCostumeGList);
  AddPieces(3, 1, tables.UCostumeBList);
  AddPieces(2, 0, tables.RCostumeGList);
  AddPieces(2, 1, tables.RCostumeBList);
  AddPieces(1, 0, tables.NCostumeGList);
  AddPieces(1, 1, tables.NCostumeBList);
}

void CostumeProductListPopup::AddPieces(int grade, int avatarType, const IntList& costumeIds) {
  // The set drops repeated ids and sorts the rest, so an id listed twice in a table still gets one
  // slot for each piece kind.
  for (const int costumeId : std::set(costumeIds.begin(), costumeIds.end())) {
    for (const PieceKind* kind : kPieceKinds) {
      Node& slot = scrollView.AddSlot(
          fmt::format("{}_{}_{}", avatarType == 0 ? "girl" : "boy", kind->name, costumeId));
      slot.Add<Box>(theme::kCard.Rounded(28));
      AddIcon(slot, kind->Thumb(ui, avatarType, costumeId), {0, 0}, 140);
      AddIcon(slot, ui.resources.GetToyRarity(grade), {-56, 62}, 52);
    }
  }
}

}  // namespace quillmart

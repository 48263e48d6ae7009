/*
 * Builds the nodes of the order panel and returns the parts that OrderPopup works with. The panel
 * and its rows sit inside a clipping track, while the tabs and both pointers hang on the screen
 * and so stay put when the panel slides. Taps are not connected to the panel's behaviour here;
 * OrderPopup does that.
 */
#include "store/orders/order_popup_view.h"

#include "shell/ui/effects.h"

namespace quillmart {
namespace {

/// The floors' window up to the rail, from behind which the panel comes.
constexpr Vec2 kTrackSize{1280, 780};
constexpr float kRowPitch = 134;
constexpr float kTabPitch = 106;

}  // namespace

OrderPopupView BuildOrderPopupView(Node& screen, Ui& ui, const ShowcaseStock& stock,
                                   const StoreSellSlotManager& slots) {
  Node& track = screen.AddChild("order_track", FromTopLeft({640, 640}), kTrackSize);
  track.clips = true;
  // Starts at the hide position. A centre at 1280 and a width of 1272 put its left edge at 644,
  // past the track's edge at 640, so the clipping hides it whole.
  Node& panel = AddPanel(track, "order_panel", {kTrackSize.x, 0}, kTrackSize - Vec2{8, 4});
  panel.SetActive(false);

  std::vector<OrderFloorSlot*> rows;
  std::vector<OrderFloorButton*> tabs;
  for (int index = 0; index < kFloorsPerBuilding; ++index) {
    const StoreSellSlot& slot = slots.GetSlot(index);
    // Index 2 is level with the panel's middle. Floor 0 lies lowest, at y -268, since y grows
    // upwards.
    Node& row =
        panel.AddChild(fmt::format("order_row_{}", index + 1), {-382, (index - 2) * kRowPitch}, {416, 124});
    rows.push_back(&row.Add<OrderFloorSlot>(ui, slot));
    // Measured from the top, so the index is subtracted: floor 0 gets 853 and is the lowest here
    // too.
    Node& tab = screen.AddChild(fmt::format("floor_tab_{}", index + 1),
                                FromTopLeft({1362, 641 - (index - 2) * kTabPitch}), {136, 98});
    tabs.push_back(&tab.Add<OrderFloorButton>(ui, slot));
  }

  auto& detail = panel.AddChild("order_detail", {216, 66}).Add<OrderPopupDetailInfo>(ui, stock);
  Button& reject =
      AddButton(ui, panel, "order_reject", {-2, -264}, {300, 140}, {theme::kSky, TextId{104021}});
  Text& tickets = AddPill(reject.node, "reject_tickets", "icons/reject_ticket", {96, 66}, {124, 54}).text;
  Button& complete = AddButton(ui, panel, "order_complete", {380, -264}, {420, 140},
                               {theme::kCoral, TextId{104020}, "icons/check"});
  Button& close = AddIconButton(ui, panel, "order_close", "icons/close", {556, 306}, theme::kSky, 116);

  // The complete button's pointer adds up the positions of track and button and leaves out the
  // panel's, which is zero when shown. Another showPosition would have to be added there.
  return {.panel = panel,
          .showPosition = 0,
          .hidePosition = kTrackSize.x,
          .orderFloorList = rows,
          .orderFloorButtonList = tabs,
          .orderPopupDetailInfo = detail,
          .completeButton = complete,
          .rejectButton = reject,
          .closeButton = close,
          .rejectTicketCountText = tickets,
          .tabPointer = AddPointer(screen, tabs[0]->node.position + Vec2{-30, 0}),
          .completePointer = AddPointer(screen, track.position + complete.node.position + Vec2{60, -20})};
}

}  // namespace quillmart

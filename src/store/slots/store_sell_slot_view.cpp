/*
 * Builds the node tree of one floor and returns references to the parts that the sell slot works
 * with. The room, the clerk and the customer's side come first, and the shutter, as large as the
 * floor itself, comes last. The tree is built whole for a locked and an open floor alike; the slot
 * later switches parts on and off to match the record.
 */
#include "shell/ui/effects.h"
#include "store/floor_texts.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

// Takes a point measured from the floor's top left corner. Points outside 1440 by 650 are allowed
// and lie off the floor.
Vec2 At(float x, float y) { return FromTopLeft({x, y}, StoreSellSlot::kSize); }

}  // namespace

StoreSellSlotView BuildSellSlotView(Node& floor, Ui& ui, DebugPlayerManager& player, int slotCode) {
  // Keeps node names apart between floors: the clerk of the second floor is `clerk_2`.
  const auto named = [slotCode](const char* name) { return fmt::format("{}_{}", name, slotCode); };

  Image& wall = AddImage(floor, "interior", "", {0, 0}, StoreSellSlot::kSize);
  auto& clerk =
      floor.AddChild(named("clerk"), At(460, 292), {440, 550}).Add<PomiIngameController>(ui, player);
  AddImage(floor, "counter", "shop/counter", At(480, 485), {580, 260});
  auto& stamina = floor.AddChild(named("stamina"), At(480, 547), {350, 72}).Add<StoreStaminaBoard>(ui.dt);

  Node& sign = AddImage(floor, named("break"), "shop/break_sign", At(450, 230), {400, 267}).node;
  // Parts of the sign are placed from its own centre, so `At` does not apply to them. The same
  // goes for the hire offer below.
  AddIcon(sign, "icons/coffee", {-104, -40}, 104);
  AddLabel(ui, sign, "caption", texts::kOnBreak, {54, -8}, {200, 48}, theme::kSmall);
  Text& breakTime = AddText(sign, "break_time", {54, -66}, {200, 64}, theme::kAmount);

  Node& offer = AddBox(floor, named("hire_offer"), At(470, 215), {470, 270}, theme::kSlot).node;
  AddLabel(ui, offer, "caption", texts::kHourlyWage, {-122, 82}, {190, 52}, theme::kSmall);
  Text& wage = AddPill(offer, "wage", "icons/coin", {102, 82}, {220, 62}).text;
  Button& hire =
      AddButton(ui, offer, named("hire"), {0, -36}, {410, 144}, {theme::kCoral, texts::kHire, "icons/girl"});
  Node& hirePointer = AddPointer(offer, {60, -70});

  Node& customers = floor.AddChild("customers");
  auto& reward =
      floor.AddChild(named("order_worth"), At(1110, 98), {290, 126}).Add<StoreSellSlotRewardDisplay>(ui.dt);
  Button& serve = AddButton(ui, floor, named("serve"), At(815, 552), {236, 124}, {.label = texts::kServe});
  Node& coins = floor.AddChild("coins", At(770, 270));

  Node& shutter = AddImage(floor, named("shutter"), "shop/shutter", {0, 0}, StoreSellSlot::kSize).node;
  shutter.Add<Touchable>();
  // The shutter shares the floor's size and centre, so `At` holds for its children too.
  AddLabel(ui, shutter, "title", ui.dt.Format(texts::kFloorNumber, slotCode), At(640, 184), {520, 72},
           theme::kHeading);
  AddLabel(ui, shutter, "caption", texts::kPointsNeeded, At(520, 266), {320, 52}, theme::kSmall);
  Text& condition = AddPill(shutter, "deco_needed", "icons/deco_point", At(806, 266), {210, 64}).text;
  Button& unlock = AddButton(ui, shutter, named("open_floor"), At(640, 382), {400, 136},
                             {theme::kCoral, texts::kOpenFloor, "icons/lock"});

  // Designated initialisers must keep the order in which `StoreSellSlotView` declares its members,
  // so a new member takes the same place in both. The door at 1560 is 120 past the right edge of
  // the floor, and toy boxes start 130 past the left edge, so both come in from outside. The door
  // and the buying position share the height 605, which keeps the two level.
  return {.wallImage = wall,
          .pomiObj = clerk,
          .storeStaminaBoard = stamina,
          .breakTimeObj = sign,
          .BreakTimeText = breakTime,
          .hireOffer = offer,
          .hireButton = hire,
          .hirePriceText = wage,
          .avatarTutorialObject = hirePointer,
          .customers = customers,
          .door = At(1560, 605),
          .buyPosition = {0, At(1040, 605)},
          .storeSellSlotRewardDisplay = reward,
          .serveButton = serve,
          .coinParticle = coins,
          .toyboxGenPosition = At(-130, 520),
          .toyboxWaitX = At(830, 0).x,
          .blockImage = shutter,
          .conditionText = condition,
          .unlockButton = unlock,
          .tutorialObject = AddPointer(shutter, At(720, 410))};
}

}  // namespace quillmart

/*
 * Draws a random piece for a box that has been paid for, grants it, and then plays the opening.
 * CustomShow stores the box, lets Draw roll the piece and fill the widgets, and starts Unbox to
 * reveal them. The price button pays for the same box again and comes back through CustomShow once
 * that payment succeeds.
 */
#include "mascot/costume_boxes/costume_product_reward_popup.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr float kGirlUpTo = 0.5f;
// Upper bounds on one roll, not separate chances. As the roll stops at 0.89, hair and cloth each
// cover 0.3 of it and shoes the remaining 0.29.
constexpr float kHairUpTo = 0.3f, kClothUpTo = 0.6f, kShoesUpTo = 0.89f;

}  // namespace

CostumeProductRewardPopup::CostumeProductRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : PopupController(node, ui, kLook), player(player), view(BuildView(ui, body)) {
  view.okButton.tapped.Connect(*this, [this] { Hide(); });
  view.priceButton.tapped.Connect(*this, [this] {
    // The callback holds its own copy of the box because a video may pay much later, when `box`
    // could already be another one.
    box->Pay(Guard([this, paidBox = *box] { CustomShow(paidBox); }));
    // Needed when CustomShow has not run yet: a video's turn is spent before the video ends.
    box->ShowPrice(view.priceButton);
  });
}

CostumeProductRewardPopup::Grade CostumeProductRewardPopup::GradeOf(float roll,
                                                                    const DT::CostumeProduct& product,
                                                                    Grade previous) {
  // The product's bounds are cumulative. With bounds of 0.7, 0.95 and 1, a roll of 0.8 fails the
  // first test and passes the second, giving R.
  if (roll <= product.NGradeProb) return Grade::N;
  if (roll <= product.RGradeProb) return Grade::R;
  return roll <= product.UGradeProb ? Grade::U : previous;
}

const PieceKind& CostumeProductRewardPopup::PartOf(float roll) {
  if (roll <= kHairUpTo) return kHair;
  return roll <= kClothUpTo ? kCloth : kShoes;
}

void CostumeProductRewardPopup::CustomShow(const CostumeBox& paidBox) {
  if (!IsShown()) Show();
  box = paidBox;
  Draw();
  box->ShowPrice(view.priceButton);
  // Another draw can arrive in mid-opening, and two routines would then switch the same nodes on
  // and off.
  unboxing.Stop();
  unboxing = StartRoutine(Unbox());
}

void CostumeProductRewardPopup::Draw() {
  Random& random = node.world.random;
  grade = GradeOf(random.Between(0, 1), box->Product(), grade);
  const auto sex = random.Between(0, 1) <= kGirlUpTo ? Wardrobe::Sex::Girl : Wardrobe::Sex::Men;
  const PieceKind& kind = PartOf(random.Between(0, kShoesUpTo));
  // The id returned here selects the table row and the thumbnail below, so the piece must be made
  // before the widgets are filled.
  const int productID = player.wardrobe.MakeCostumePart(sex, grade, kind.option);

  const DT::CostumeData& costumeData = kind.Row(ui.dt, int(sex), productID);
  view.partsImage.sprite = kind.Thumb(ui, int(sex), productID);
  view.gradeImage.sprite = ui.resources.GetToyRarity(int(grade));
  view.sexImage.sprite = sex == Wardrobe::Sex::Girl ? "icons/girl" : "icons/boy";
  view.ItemNameText.text = ui.dt.GetMtext(costumeData.MText);
  view.statImage.sprite = kind.statIcon;
  view.statNameText.text = ui.dt.GetMtext(kind.statName);
  view.statText.text = kind.StatText(ui.dt, costumeData.Stat);
}

Routine CostumeProductRewardPopup::Unbox() {
  Node& boxNode = view.boxImage.node;
  view.boxImage.sprite = box->GetLook().sprite;
  boxNode.SetActive(true);
  view.prize.SetActive(false);
  view.info.SetActive(false);
  // Four turns of 0.1s, the last of which sets the box upright again. With the 0.2s pause on the
  // open box, the prize appears after about 0.6s.
  for (const float degrees : {8.f, -8.f, 8.f, 0.f}) {
    tween::Rotate(boxNode, degrees, 0.1s);
    co_await Wait(0.1s);
  }
  view.boxImage.sprite = box->GetLook().openSprite;
  co_await Wait(0.2s);
  boxNode.SetActive(false);
  view.prize.SetActive(true);
  view.info.SetActive(true);
  Pop(view.partsImage.node);
  ui.effects.PlaySound(EffectType::NewToy);
  grade == Grade::N ? ShowBurst(body, view.prize.position, 2) : ShowConfetti(body, view.prize.position);
}

}  // namespace quillmart

#pragma once

#include "data/rows/record.h"

namespace quillmart {

namespace DT {

/// The sprites of one costume set.
struct Costume : Record {
  int ID = Int("ID");
  int Rarity = Int("Rarity");
  int Variation = Int("Variation");
  int VariationGroup = Int("VariationGroup");
  std::string Face = Text("Face");
  std::string BackHair = Text("BackHair");
  std::string Arm = Text("Arm");
  std::string ArmUp = Text("ArmUp");
  std::string Cloth = Text("Cloth");
  std::string Leg = Text("Leg");
  std::string HairThumb = Text("HairThumb");
  std::string ClothThumb = Text("ClothThumb");
  std::string ShoesThumb = Text("ShoesThumb");
};

using CostumeB = Costume;

struct CostumeStat : Record {
  int ID = Int("ID");
  int Rarity = Int("Rarity");
  int Hair = Int("Hair");
  int Cloth = Int("Cloth");
  int Shoes = Int("Shoes");
};

/// One piece of a costume.
struct CostumeData : Record {
  int Index = Int("Index");
  int AvatarType = Int("AvatarType");    ///< 0 girl, 1 boy.
  int CostumeType = Int("CostumeType");  ///< 1 hair and face, 2 cloth, 3 shoes.
  int ID = Int("ID");
  int Rarity = Int("Rarity");
  int Stat = Int("Stat");
  int MText = Int("MText");
};

/// A costume box. The `Prob` columns are upper bounds of a draw from 0 to 1; `ProbT` is what is shown.
struct CostumeProduct : Record {
  int Index = Int("Index");
  int Type = Int("Type");  ///< Paid with 1 a video, 2 gold, 3 chocolate.
  int PayValue = Int("PayValue");
  float NGradeProb = Float("NGradeProb");
  float RGradeProb = Float("RGradeProb");
  float UGradeProb = Float("UGradeProb");
  float NGradeProbT = Float("NGradeProbT");
  float RGradeProbT = Float("RGradeProbT");
  float UGradeProbT = Float("UGradeProbT");
  int RechargeTime = Int("RechargeTime");
  std::vector<int> NCostumeG = Ids("NCostumeG");
  std::vector<int> RCostumeG = Ids("RCostumeG");
  std::vector<int> UCostumeG = Ids("UCostumeG");
  std::vector<int> NCostumeB = Ids("NCostumeB");
  std::vector<int> RCostumeB = Ids("RCostumeB");
  std::vector<int> UCostumeB = Ids("UCostumeB");
};

struct GoldCostumeBoxPrice : Record {
  int Index = Int("Index");
  int PurchaseCount = Int("PurchaseCount");
  int PriceUnit = Int("PriceUnit");
  int PriceValue = Int("PriceValue");
};

}  // namespace DT
}  // namespace quillmart

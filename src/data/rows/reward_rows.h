#pragma once

#include "data/rows/record.h"

namespace quillmart {

struct DtShopProduct : Record {
  int ID = Int("ID");
  int Type = Int("Type");  ///< 1 shows the description, 2 the amount of gold.
  std::string Desc = Text("DESC");
  int TitleMtextID = Int("TitleMtextID");
  int DescMtextID = Int("DescMtextID");
  std::string Google = Text("Google");
  std::string Apple = Text("Apple");
  int PayType = Int("PayType");  ///< 0 the app store, 2 the game's currency.
  int Price = Int("Price");
  int RewardItemID = Int("RewardItemID");
  std::string RewardType = Text("RewardType");
  int RewardCount = Int("RewardCount");
};

struct DtShopProductList : Record {
  int Index = Int("Index");
  int productID = Int("ProductID");
};

namespace DT {

/// A quest's reward at one player level.
struct QuestData : Record {
  int Index = Int("Index");
  int Lv = Int("Lv");
  int RewardType = Int("RewardType");  ///< A `RewardCode`.
  int RewardUnit = Int("RewardUnit");
  int RewardValue = Int("RewardValue");
};

/// A quest's task. Its target is drawn from `MinValue` up to but without `MaxValue`.
struct QuestType : Record {
  int Index = Int("Index");  ///< A `QuestCountId`.
  int Repeat = Int("Repeat");
  int Type = Int("Type");  ///< Equals `Index`.
  int MtextID = Int("MtextID");
  int MinValue = Int("MinValue");
  int MaxValue = Int("MaxValue");
  int MinSubValue = Int("MinSubValue");
  int MaxSubValue = Int("MaxSubValue");
};

/// One step of an achievement.
struct Achievements : Record {
  int Index = Int("Index");
  int Type = Int("Type");
  int Step = Int("Step");
  int ClearUnitUse = Int("ClearUnitUse");  ///< -1 in the last step, which cannot be claimed.
  int ClearUnit = Int("ClearUnit");
  int ClearValue = Int("ClearValue");
  int RewardType = Int("RewardType");  ///< A `RewardCode`.
  int RewardValue = Int("RewardValue");
  int RewardUnit = Int("RewardUnit");
  int TitleText = Int("TitleText");
  int DescText = Int("DescText");
};

struct GameSetting : Record {
  std::string Name = Text("Name");
  int Value = Int("Value");
};

}  // namespace DT
}  // namespace quillmart

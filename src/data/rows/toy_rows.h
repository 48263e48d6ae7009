#pragma once

#include "data/big_int.h"
#include "data/rows/record.h"

namespace quillmart {

/// A toy of the catalogue.
struct DtToy : Record {
  enum class Type { Pomi };
  enum class ToyColor { White };
  enum class Gift { None };

  int Id = Int("Id");
  int type = Int("Type");      ///< 0 research, 1 general, 2 girl Pomi, 3 boy Pomi, 4 Ato.
  int rarity = Int("Rarity");  ///< 1 to 3.
  std::string imageName = Text("ImageName");
  int name = Int("Name");  ///< Text id.
  int desc = Int("Desc");  ///< Text id.
  int InflowRoute = Int("InflowRoute");
  std::string MoveImageName1 = Text("MoveImageName1");
  std::string MoveImageName2 = Text("MoveImageName2");
};

/// A toy at one collection level.
struct DtToyData : Record {
  int index = Int("Index");
  int id = Int("Id");
  int lv = Int("Lv");
  int reqCount = Int("REQCount");      ///< Further copies for the next level, 0 at the top.
  int reqTotal = Int("REQTotal");      ///< Copies at which this level begins.
  int ConsumeOil = Int("ConsumeOil");  ///< Divides a machine's production value.
  float task = Float("Task");          ///< Work that a machine needs for one batch.
  int sellPrice = Int("SellPrice");
  int sellPriceUnit = Int("SellPriceUnit");
  int ExpPoint = Int("ExpPoint");
  int CreateToySellPrice = Int("CreateToySellPrice");
  int CreateToySellUnit = Int("CreateToySellUnit");
  int RevenuPrice = Int("RevenuPrice");
  int RevenuPriceUnit = Int("RevenuPriceUnit");
  int DecoPoint = Int("DecoPoint");
};

struct DtToyStat : Record {
  int Index = Int("Index");
  int Rarity = Int("Rarity");
  int Gold_Basic = Int("Gold_Basic");
  float Gold_Up = Float("Gold_Up");
  int MaxEnchantLv = Int("MaxEnchantLv");
};

struct DtToyUpgradeReq : Record {
  int index = Int("Index");
  int lv = Int("Lv");
  int reqCount = Int("REQCount");
  int reqTotal = Int("REQTotal");
};

namespace DT {

struct ToyGachaRate : Record {
  int Index = Int("Index");
  int N_Rate = Int("N_Rate");
  int R_Rate = Int("R_Rate");
  int U_Rate = Int("U_Rate");
  int N_Min = Int("N_Min");
  int N_Max = Int("N_Max");
  int R_Min = Int("R_Min");
  int R_Max = Int("R_Max");
  int U_Min = Int("U_Min");
  int U_Max = Int("U_Max");
  int RewardCount = Int("RewardCount");
};

/// A player level.
struct LvData : Record {
  /// How far a player with this total experience is through the level: 0 at its start, 1 at its end.
  float ExpValue(const BigInt& exp) const;

  int Index = Int("Index");
  int Lv = Int("Lv");
  int UnlockContentType = Int("UnlockContentType");
  int ID = Int("ID");                       ///< The toy unlocked, and only lower ids may be merged.
  BigInt ExpReq = Int("ExpReq");            ///< Experience within this level.
  BigInt TotalExpReq = Int("TotalExpReq");  ///< Total experience at which it ends.
};

/// The research board after `PurchaseLv` purchases, and the price of the next.
struct ResearchSlotData : Record {
  int Index = Int("Index");
  int PurchaseLv = Int("PurchaseLv");
  int Count = Int("Count");
  int NextCount = Int("NextCount");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
};

/// The same for the toy town.
struct StorageResearchSlotData : Record {
  int Index = Int("Index");
  int PurchaseLv = Int("PurchaseLv");
  int Count = Int("Count");
  int NextCount = Int("NextCount");
  int PriceValue = Int("PriceValue");
};

struct ToyTownDecoItem : Record {
  int Index = Int("Index");
  int Map = Int("Map");
  int Type = Int("Type");
  int MtextID = Int("MtextID");
  int PurchaseType = Int("PurchaseType");  ///< 2 gold, 3 chocolate, anything else free.
  int PurchaseUnit = Int("PurchaseUnit");
  int PurchaseValue = Int("PurchaseValue");
  int Affection = Int("Affection");  ///< Decoration points.
  int Resident = Int("Resident");    ///< Room for more toys.
};

}  // namespace DT
}  // namespace quillmart

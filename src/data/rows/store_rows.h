#pragma once

#include "data/rows/record.h"

namespace quillmart {

struct DtCustomerResource : Record {
  int Id = Int("Id");
  int type = Int("Type");
  std::string imageName = Text("ImageName");
};

struct DtUserResource : Record {
  int Id = Int("Id");
  int type = Int("Type");
  std::string imageName = Text("ImageName");
};

namespace DT {

/// `Count` customers come every `Time` seconds to a store with `Recognizability` clerks.
struct CustomerGenData : Record {
  int Index = Int("Index");
  int Recognizability = Int("Recognizability");
  int Time = Int("Time");
  int Count = Int("Count");
};

struct StoreSellSlotPrice : Record {
  int Index = Int("Index");
  int CountryCode = Int("CountryCode");
  int Floor = Int("Floor");
  int GoldValue = Int("GoldValue");
  int GoldUnit = Int("GoldUnit");
  int DecoPointCon = Int("DecoPointCon");  ///< Decoration points that open the slot.
};

/// A clerk's hourly wage. Mind that its two columns are named the wrong way round.
struct AvatarData : Record {
  int Index = Int("Index");
  int Buildingcode = Int("Buildingcode");
  int Floorcode = Int("Floorcode");
  int Lv = Int("Lv");
  int WageUnit = Int("WageUnit");    ///< The value.
  int WageValue = Int("WageValue");  ///< The unit.
  int TotalSellCount = Int("TotalSellCount");
};

/// One floor of a country's building.
struct Building : Record {
  int Id = Int("Id");
  int Group = Int("Group");  ///< Country code.
  int Floor = Int("Floor");
  std::string ImageName = Text("ImageName");
};

/// A country of the world map.
struct BuildingData : Record {
  int Index = Int("Index");
  int Code = Int("Code");
  int Distance = Int("Distance");
  int MtextID = Int("MtextID");
  int Lv = Int("Lv");  ///< The player level that opens it.
  int Choco = Int("Choco");
  int RewardToyId1 = Int("RewardToyId1");
  int RewardToyId2 = Int("RewardToyId2");
};

struct BuildingUpgrade : Record {
  int Index = Int("Index");
  int IDGroup = Int("IDGroup");
  int GoldValue = Int("GoldValue");
  int GoldUnit = Int("GoldUnit");
  int CustomerGenTime = Int("CustomerGenTime");
  int Contents = Int("Contents");
  int Lv = Int("Lv");
};

/// An upgrade cell of the stage game.
struct StoreUpgrade : Record {
  int ID = Int("ID");
  int Type = Int("Type");  ///< 1 clerk slots, 2 speed, 6 showcase charge.
  int Lv = Int("Lv");
  int NextID = Int("NextID");
  int Value = Int("Value");
  int TitleTextID = Int("TitleTextID");
  int DescTextID = Int("DescTextID");
};

}  // namespace DT
}  // namespace quillmart

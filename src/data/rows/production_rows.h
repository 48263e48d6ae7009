/*
 * Describes the table rows for machines, collectors, the warehouse and the truck. The field
 * initialisers do the reading: while `Record::From` builds a row, each field fetches its own
 * column. Columns are found by name, so the order of the fields need not match the file, but a
 * renamed column must be renamed in the string too. Many figures come twice, plain and with
 * `Next`, each from its own column; nothing here derives one from the other.
 */
#pragma once

#include "data/rows/record.h"

namespace quillmart {

namespace DT {

/// Machine slot n, counted from 0, has the key n + 1.
struct MachineSlotPrice : Record {
  int Index = Int("Index");
  // Means little without `GoldUnit`: a value of 5 with unit 2 is 5 × 1000² = 5,000,000.
  int GoldValue = Int("GoldValue");
  int GoldUnit = Int("GoldUnit");
};

/// A toy machine at one level, and the price of the next.
struct MachineSpec : Record {
  int Index = Int("Index");
  int MachineSlotIndex = Int("MachineSlotIndex");
  int Lv = Int("Lv");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
  // Read with `Float`, unlike the whole numbers around it, so it can hold a fraction of work.
  float Productivity = Float("Productivity");  ///< Work done in each step.
  float NextProductivity = Float("NextProductivity");
  int ProductionValue = Int("ProductionValue");
  int NextProductionValue = Int("NextProductionValue");
  int ProductionUnit = Int("ProductionUnit");
  int NextProductionUnit = Int("NextProductionUnit");
  int ProductionSpeed = Int("ProductionSpeed");
  int NextProductionSpeed = Int("NextProductionSpeed");
  int NextID = Int("NextID");
  int Grade = Int("Grade");
};

// Shares its price and storage fields with `AutoToyCollectorSpec`, but has `AutoSystem` where that
// one has the throughput.
struct ToyCollectorSpec : Record {
  int Index = Int("Index");
  int MachineSlotIndex = Int("MachineSlotIndex");
  int Lv = Int("Lv");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
  int StorageLimitValue = Int("StorageLimitValue");
  int StorageLimitUnit = Int("StorageLimitUnit");
  int NextStorageLimitValue = Int("NextStorageLimitValue");
  int NextStorageLimitUnit = Int("NextStorageLimitUnit");
  int AutoSystem = Int("AutoSystem");
};

struct AutoToyCollectorSpec : Record {
  int Index = Int("Index");
  int MachineSlotIndex = Int("MachineSlotIndex");
  int Lv = Int("Lv");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
  int StorageLimitValue = Int("StorageLimitValue");
  int StorageLimitUnit = Int("StorageLimitUnit");
  int NextStorageLimitValue = Int("NextStorageLimitValue");
  int NextStorageLimitUnit = Int("NextStorageLimitUnit");
  // Scaled by `ThroughputUnit`: 20 with unit 1 is 20,000 toys.
  int ThroughputValue = Int("ThroughputValue");  ///< Toys moved by one collection.
  int ThroughputUnit = Int("ThroughputUnit");
  int NextThroughputValue = Int("NextThroughputValue");
  int NextThroughputUnit = Int("NextThroughputUnit");
};

/// The warehouse at one level.
struct StorageSpec : Record {
  // No machine slot goes with this row, unlike those of machines and collectors.
  int Index = Int("Index");
  int Lv = Int("Lv");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
  int StorageLimitValue = Int("StorageLimitValue");
  int StorageLimitUnit = Int("StorageLimitUnit");
  int NextStorageLimitValue = Int("NextStorageLimitValue");
  int NextStorageLimitUnit = Int("NextStorageLimitUnit");
};

/// The truck at one level. A trip takes the country's distance divided by `Speed`, in seconds.
struct DeliverySpec : Record {
  int Index = Int("Index");
  int Lv = Int("Lv");
  int PriceValue = Int("PriceValue");
  int PriceUnit = Int("PriceUnit");
  int DeliveryLimitValue = Int("DeliveryLimitValue");
  int DeliveryLimitUnit = Int("DeliveryLimitUnit");
  int NextDeliveryLimitValue = Int("NextDeliveryLimitValue");
  int NextDeliveryLimitUnit = Int("NextDeliveryLimitUnit");
  // A plain count, with no unit column to scale it.
  int AutoDeliveryCount = Int("AutoDeliveryCount");
  int NextAutoDeliveryCount = Int("NextAutoDeliveryCount");
  // A distance of 600 at speed 20 takes 30 seconds. A record not read from a table has 0 here,
  // which must not reach that division.
  int Speed = Int("Speed");
  int NextSpeed = Int("NextSpeed");
};

}  // namespace DT
}  // namespace quillmart

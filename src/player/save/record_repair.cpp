/*
 * Brings the fields of a loaded record into line with the game's tables and with each other.
 * `Mend` goes through the record one group of fields at a time, and `Tidy` then recomputes values
 * that follow from the mended ones. Two helpers do the shared work in place: `FitLevel` on a
 * single level, and `FitEntries` on an id list together with the lists that run parallel to it.
 */
#include "player/save/record_repair.h"

#include "player/operations/mailbox.h"
#include "player/time/clock_text.h"

namespace quillmart {

void RecordRepair::Mend() {
  // The moon pays up to three units above the idle profit.
  constexpr int kUnitsAboveProfit = 3;
  MendGold(data.goldList, 0);
  MendGold(data.leaveProfitValue, kUnitsAboveProfit);
  data.feverPoint = std::max(data.feverPoint, 0.f);
  FitLevel(data.userLv, 1, [&](int lv) { return lookup.FindLvData(lv); });
  std::erase(data.storeName, "");

  MendCollection();
  MendBoard();
  MendTown();
  MendMachines();
  MendWarehouse();
  MendStaff();
  MendQuest();
  MendAchievements();
  MendMail();
  MendTimes();
}

// Needs `Mend` first, which gives the totals one slot for each row of machine counts; the indexing
// by slot relies on that. Mail positions are renumbered in list order, so 2, 5, 9 become 0, 1, 2.
void RecordRepair::Tidy() {
  data.goldList = Gold::Carried(data.goldList);
  data.leaveProfitValue = Gold::Carried(data.leaveProfitValue);
  for (size_t slot = 0; slot < data.machineCollectToyCount.size(); ++slot) {
    int& total = data.totalMachineCollectCountList[slot] = 0;
    for (const int count : data.machineCollectToyCount[slot]) Increase(total, count);
  }
  for (int position = 0; IntList & mail : data.postList) mail[Mailbox::kPositionColumn] = position++;
}

// The climb stops at the first missing row, so with rows 1 to 5 a level of 9 becomes 5. `least`
// itself is accepted without a row, and anything below it is raised to it.
void RecordRepair::FitLevel(int& level, int least, const std::function<bool(int)>& hasRow) {
  if (level == least || (level > least && hasRow(level))) return;
  int fitted = least;
  while (fitted < level && hasRow(fitted + 1)) ++fitted;
  level = fitted;
}

void RecordRepair::FitEntries(IntList& ids, const std::function<bool(int)>& isKnown,
                              std::initializer_list<IntList*> others, int filler) {
  for (IntList* other : others) other->resize(ids.size(), filler);
  size_t kept = 0;
  std::set<int> seen;
  // Compacting in place works because `kept` never passes `place`. The first of two equal ids
  // wins: ids 4, 4, 7 with counts 2, 5, -1 and filler 0 end as 4, 7 with counts 2, 0.
  for (size_t place = 0; place < ids.size(); ++place) {
    if (!isKnown(ids[place]) || !seen.insert(ids[place]).second) continue;
    for (IntList* other : others) (*other)[kept] = (*other)[place] < 0 ? filler : (*other)[place];
    ids[kept++] = ids[place];
  }
  ids.resize(kept);
  for (IntList* other : others) other->resize(kept);
}

void RecordRepair::MendGold(GoldAmount& amount, int spareUnits) const {
  for (int& group : amount) group = std::max(group, 0);
  // The lowest group needs no unit. With units 1 to 5 in the table this gives 6 groups when
  // `spareUnits` is 0, but 3 when it is 3, because group 2 then already reaches unit 5.
  int groups = 1;
  while (tables.dicGoldUnit.Contains(groups + spareUnits)) ++groups;
  // More than has a unit code could not be shown.
  if (std::ssize(Gold::Trimmed(Gold::Carried(amount))) > groups) amount.assign(groups, Gold::kBase - 1);
  if (std::ssize(amount) > groups) amount.resize(groups);
}

void RecordRepair::MendQuest() {
  const IntList& quest = data.questType;
  if (quest.size() != 3 || !tables.dicQuestType.Contains(quest[0]) || quest[1] < 0 || quest[2] < 0)
    data.questType.clear();
  if (data.questData.size() != 1 || !lookup.FindQuestDataIndex(data.questData[0])) data.questData.clear();
}

void RecordRepair::MendAchievements() {
  FitEntries(
      data.achievementIdList, [](int type) { return type > 0; },
      {&data.achievementStepList, &data.achievementCountList}, 0);
}

void RecordRepair::MendMail() {
  std::erase_if(data.postList, [&](const IntList& mail) {
    return mail.size() <= Mailbox::kPositionColumn || !Mailbox::Carries(PostReward(mail[0])) ||
           !IsPair(mail[1], mail[2]);
  });
}

void RecordRepair::MendTimes() {
  for (std::string* time : {&data.chocoAdTime, &data.goldAdTime, &data.costumeAdTime}) {
    if (!ParseClockText(*time)) time->clear();
  }
  // A stamp that is missing copies its partner, which makes the time between them nothing.
  auto& last = data.lastGamePlayTime;
  auto& current = data.currentGamePlayTime;
  size_t length = std::max(last.size(), current.size());
  last.resize(length);
  current.resize(length);
  for (size_t building = 0; building < length; ++building) {
    if (!ParseClockText(last[building])) last[building] = current[building];
    if (!ParseClockText(current[building])) current[building] = last[building];
    // Neither stamp can be read, so both lists are cut before this building. Lowering `length`
    // also ends the loop.
    if (!ParseClockText(last[building])) length = building;
  }
  last.resize(length);
  current.resize(length);
}

}  // namespace quillmart

#pragma once

#include "data/rows/record.h"

namespace quillmart {

struct DtMText : Record {
  int ID = Int("ID");
  std::string kr = Text("KR");
  std::string eng = Text("EN");
};

/// The letters shown after an amount of 1000 to the power `index`.
struct DtGoldUnit : Record {
  int index = Int("Index");
  std::string code = Text("Code");
};

namespace DT {

struct NoticeTextData : Record {
  int Index = Int("Index");
  int MtextId = Int("MtextId");
};

/// The words of one kind of letter.
struct Post : Record {
  int Index = Int("Index");
  int Type = Int("Type");
  int TitleTextID = Int("TitleTextID");
  int DescTextID = Int("DescTextID");
};

/// A line of dialogue. The first line with an `Id` begins that chain.
struct DialLogueData : Record {
  int Index = Int("Index");
  int Id = Int("Id");
  int MtextId = Int("MtextId");
  int NextIndex = Int("NextIndex");  ///< 0 ends the chain.
};

/// A line of the comic, chained in the same way.
using Cartoon = DialLogueData;

struct TutorialData : Record {
  int Index = Int("Index");
  int MtextIndex = Int("MtextIndex");
};

}  // namespace DT
}  // namespace quillmart

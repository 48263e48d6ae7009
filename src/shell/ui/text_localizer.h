#pragma once

#include "data/dt_handler.h"
#include "engine/widgets/text.h"

namespace quillmart {

/// Fills a text with a row of the text table, as soon as the tables have been loaded.
class TextLocalizer : public Component {
 public:
  TextLocalizer(Node& node, Text& text, const DTHandler& dt, TextId MtextId);

  /// Writes the text again, in case the language has changed.
  void Reload();

 private:
  Routine WaitForTables();

  Text& text;
  const DTHandler& dt;
  TextId MtextId;
};

}  // namespace quillmart

/*
 * Waits frame by frame until the tables are loaded, then writes the text through Reload, which
 * does nothing before that.
 */
#include "shell/ui/text_localizer.h"

namespace quillmart {

TextLocalizer::TextLocalizer(Node& node, Text& text, const DTHandler& dt, TextId MtextId)
    : Component(node), text(text), dt(dt), MtextId(MtextId) {
  StartRoutine(WaitForTables());
}

void TextLocalizer::Reload() {
  if (dt.tables.isLoaded()) text.text = dt.GetMtext(MtextId);
}

Routine TextLocalizer::WaitForTables() {
  while (!dt.tables.isLoaded()) co_await NextFrame();
  Reload();
}

}  // namespace quillmart

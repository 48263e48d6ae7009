/*
 * Adds up found and existing toys over its types and shows both as one text, which changes when
 * Reload is called and stays empty of counts until then.
 */
#include "research/collection/collect_state_ui.h"

namespace quillmart {

CollectStateUI::CollectStateUI(Node& node, DebugPlayerManager& player, std::string icon,
                               std::vector<int> types)
    : Component(node),
      player(player),
      types(std::move(types)),
      collectCountText(AddPill(node, "count", std::move(icon), {0, 0}, node.size).text) {
  collectCountText.style = theme::kLabel;
}

void CollectStateUI::Reload() {
  int found = 0, all = 0;
  for (const int type : types) {
    found += player.collection.GetToyTypeCollectCount(type);
    // A type that is missing from the table makes at() throw.
    all += player.lookup.tables.dtToyTypeCount.at(type);
  }
  collectCountText.text = fmt::format("{} / {}", found, all);
}

}  // namespace quillmart

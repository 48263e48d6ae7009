/*
 * Shows short toasts that remove themselves: a text-table row is filled with its arguments and
 * handed to ShowText, which builds a new node for each call.
 */
#include "shell/ui/notices.h"

#include <fmt/args.h>

#include "engine/motion/tween.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

constexpr Seconds kLifetime = 2s;

}  // namespace

void Notices::ShowNoticePopup(NoticeId id, const std::vector<std::string>& arguments) {
  // Arguments are stored as strings, so a numeric format such as {:d} in the row would throw.
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& argument : arguments) store.push_back(argument);
  ShowText(fmt::vformat(dt.GetMtext(dt.FindNoticeTextData(id).MtextId), store));
}

void Notices::ShowText(std::string text) {
  Node& toast = AddBox(node, "notice", {0, 40}, {1240, 190}, {theme::kInk, 70, theme::kCream.base, 6}).node;
  AddIcon(toast, "icons/bell", {-520, 0}, 104);
  AddText(toast, "notice_text", {55, 0}, {1000, 150}, theme::kBody.Colored(theme::kCream.base)).text =
      std::move(text);
  tween::MoveY(toast, 0, 0.2s).Eased(Ease::OutBack);
  toast.After(kLifetime, [&toast] { toast.Destroy(); });
}

}  // namespace quillmart

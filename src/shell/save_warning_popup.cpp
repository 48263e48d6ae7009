#include "shell/save_warning_popup.h"

namespace quillmart {
namespace {

/// By `SaveProblem::Kind`.
constexpr std::array kExplanations{TextId{100040}, TextId{100041}, TextId{100042}};

}  // namespace

SaveWarningPopup::SaveWarningPopup(Node& node, Ui& ui, SaveHandler& save)
    : MessagePopup(node, ui), save(save) {
  // Polled, because a problem can arise before there are texts to tell it in.
  Every(
      0s, 0.25s, [this] { ShowNext(); }, Clock::Real);
}

void SaveWarningPopup::ShowNext() {
  if (IsShown() || !ui.dt.tables.isLoaded()) return;
  std::ranges::move(save.TakeProblems(), std::back_inserter(untold));
  if (untold.empty()) return;
  const SaveProblem& problem = untold.front();
  std::string text = ui.dt.GetMtext(kExplanations[size_t(problem.kind)]);
  if (!problem.keptFile.empty()) text += "\n" + problem.keptFile.filename().string();
  CustomShow(std::move(text));
  untold.pop_front();
}

}  // namespace quillmart

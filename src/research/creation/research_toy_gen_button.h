#pragma once

#include "research/board/research_toy_position_manager.h"

namespace quillmart {

class AdManager;

/// The research button: a meter fills up charges, and a tap spends one on a new toy.
class ResearchToyGenButton : public Component {
 public:
  /// In a scene with a tutorial the meter runs at half speed for good, and not at all before the second toy
  /// is asked for.
  ResearchToyGenButton(Node& node, Ui& ui, DebugPlayerManager& player, ResearchToyPositionManager& board,
                       ProgressLink& progress, AdManager& ads, bool sceneHasTutorial);

  void StartChargeResearch();
  void StopChargeResearch() { charging.Stop(); }

 private:
  static constexpr int chargeLimit = 5;
  /// The meter counts in tenths of a point, so that a charge always takes the same number of steps.
  static constexpr int chargeTotalTime = 200;

  struct View {
    std::vector<Image*> segments;
    Button& button;
    Node& maskImage;
    Text& researchText;
    Button& toyGetAdButton;
  };
  static View BuildView(Node& node, Ui& ui);
  void ShowMeter();
  void ShowCharges();

  Routine Run();
  void Charge();
  void TouchResearch();
  void PlayAd(AdManager& ads);
  void AdCharge();
  void SetChargeCount(int count);

  Ui& ui;
  DebugPlayerManager& player;
  ResearchToyPositionManager& board;
  ProgressLink& progress;
  bool sceneHasTutorial;
  View view;
  int chargeState = 0;
  Job charging;
};

}  // namespace quillmart

#pragma once

#include "shell/ui/widgets.h"
#include "store/world/country_reward.h"

namespace quillmart {

/// How far the present country has come towards its reward: a step for each floor.
class WorldMapRewardBoard : public Component {
 public:
  static constexpr Vec2 kSize{1160, 520};

  WorldMapRewardBoard(Node& node, Ui& ui, DebugPlayerManager& player);

  void Init();

  struct View {
    Image& buildingThumbnail;
    std::vector<Node*> rewardStepImageList;
    Node& rewardBoxImage;
    std::array<Image*, 2> rewardImages;
    Button& listButton;
    Button& rewardButton;
    Node& rewardAlreadyGetButton;
  };
  const View view;

 private:
  Ui& ui;
  DebugPlayerManager& player;
};

}  // namespace quillmart

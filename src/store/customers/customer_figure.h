#pragma once

#include "engine/widgets/image.h"

namespace quillmart {

/// How a customer feels about the wait. The numbers are those of the day's tallies.
enum class CustomerState { Smile, Normal, Angry };

/// The round face that stands for a mood in bubbles and on tabs.
const char* MoodIcon(CustomerState mood);

/// One of the four animal customers, standing or walking. It fills its node, which should be 4:5, and
/// leaves moving that node to its owner.
class CustomerFigure : public Component {
 public:
  static constexpr int kLooks = 4;

  enum class Pose { Smile, Normal, Angry, Happy };

  /// Any number is a look: they repeat after `kLooks`.
  CustomerFigure(Node& node, int look);

  static std::string Sprite(int look, Pose pose = Pose::Smile);

  /// Stops walking.
  void Stand(Pose pose);
  /// Steps on the spot until told to stand.
  void Walk();
  /// Keeps the pose and waddles, to leave in a mood.
  void Waddle();
  /// It faces left at first.
  void FaceRight(bool right) { image.node.scale.x = right ? -1 : 1; }

  const int look;

 private:
  Image& image;
  Job stepping;
};

}  // namespace quillmart

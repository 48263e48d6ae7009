#pragma once

#include <string>

#include "engine/widgets/image.h"

namespace quillmart {

enum class ClerkMood { Idle, Limpid, Blink, Crying, Embarrased, Shocking, Laugh, Upset };

/// Pomi as a stack of layers that costumes replace. She fills her node, which should be 4:5.
class Doll : public Component {
 public:
  /// Starts as the base doll of the set: 0 the girl, 1 the boy.
  Doll(Node& node, int avatarType);

  /// Back to the base doll of a set.
  void Undress(int avatarType);
  /// Changes her face, and moves her head and arms to match.
  void SetMood(ClerkMood value);
  ClerkMood Mood() const { return mood; }

  Image& backHairImage;
  Image& shoes;
  Image& cloth;
  Image& leftArm;
  Image& rightArm;
  Image& faceImage;

 private:
  Image& AddLayer(std::string name, Vec2 pivot, bool mirrored = false);
  void ShowFeatures(ClerkMood shown);
  Routine Blinking();

  Image& features;
  std::string set;
  ClerkMood mood = ClerkMood::Idle;
};

}  // namespace quillmart

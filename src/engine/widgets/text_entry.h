#pragma once

#include <string>

#include "engine/scene/input.h"
#include "engine/widgets/text.h"

namespace quillmart {

/// One line of typed text. A tap gives it the keyboard; `hint` shows while it is empty and idle.
class TextEntry : public Touchable {
 public:
  TextEntry(Node& node, Text& label, Node& hint);

  /// With the syllable that is still being composed, since the player already sees it.
  std::string Value() const { return typed + composing; }
  void SetValue(std::string text);
  void Focus();

  Signal<> submitted;  ///< The return key.
  size_t mostCharacters = 40;

 private:
  void OnDisable() override;
  bool HasKeyboard() const;
  void Append(const std::string& text);
  void OnKey(const std::string& key);
  void Redraw();

  Text& label;
  Node& hint;
  std::string typed;
  std::string composing;
};

/// The text without white space at its ends.
std::string Trimmed(std::string_view text);
size_t Utf16Length(const std::string& text);

}  // namespace quillmart

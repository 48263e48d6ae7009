/*
 * Keeps a line of typed text in step with the keyboard and with the label that shows it. Finished
 * characters go into `typed` and an unfinished syllable into `composing`; a change to either ends
 * in Redraw, which rewrites the label. Each entry listens to the world's input but acts on it only
 * while it is enabled and its node holds the keyboard focus.
 */
#include "engine/widgets/text_entry.h"

#include <utf8cpp/utf8.h>

#include "engine/scene/world.h"

namespace quillmart {
namespace {

// Editing works on code points, so a cut can't split a UTF-8 sequence. Bad bytes are replaced
// first because utf8to32 throws on them.
std::u32string Decode(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

}  // namespace

TextEntry::TextEntry(Node& owner, Text& label, Node& hint) : Touchable(owner), label(label), hint(hint) {
  Input& input = node.world.input;
  tapped.Connect(*this, [this] { Focus(); });
  input.textTyped.Connect(*this, [this](const std::string& text) {
    if (HasKeyboard()) Append(text);
  });
  input.textComposed.Connect(*this, [this](const std::string& text) {
    if (!HasKeyboard()) return;
    composing = utf8::replace_invalid(text);
    Redraw();
  });
  input.keyPressed.Connect(*this, [this](const std::string& key) {
    // While a syllable is being composed the keys belong to the input method.
    if (HasKeyboard() && composing.empty()) OnKey(key);
  });
}

void TextEntry::SetValue(std::string text) {
  typed.clear();
  Append(text);
}

void TextEntry::Focus() {
  node.world.input.keyboardFocus = node;
  Redraw();
}

void TextEntry::OnDisable() {
  Handle<Node>& focus = node.world.input.keyboardFocus;
  if (focus.Get() == &node) focus = {};
  // Value is read before SetValue clears `typed`, so a half-composed syllable is kept as typed
  // text. The focus has to be released first, or Redraw would leave the caret in the label.
  SetValue(Value());
}

bool TextEntry::HasKeyboard() const { return node.world.input.keyboardFocus.Get() == &node && IsEnabled(); }

void TextEntry::Append(const std::string& text) {
  std::u32string characters = Decode(typed + text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  // With a limit of 40, adding 5 characters to 38 keeps the first 2 of them.
  typed = utf8::utf32to8(characters.substr(0, mostCharacters));
  composing.clear();
  Redraw();
}

void TextEntry::OnKey(const std::string& key) {
  if (key == "Return" || key == "Keypad Enter") submitted.Emit();
  if (key != "Backspace" || typed.empty()) return;
  std::u32string characters = Decode(typed);
  characters.pop_back();
  SetValue(utf8::utf32to8(characters));
}

void TextEntry::Redraw() {
  const bool focused = node.world.input.keyboardFocus.Get() == &node;
  label.text = focused ? Value() + "|" : Value();
  // The caret counts as text, so focusing an empty entry already hides the hint.
  hint.SetActive(label.text.empty());
}

std::string Trimmed(std::string_view text) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00A0\u2002\u2003\u2009\u2028\u2029\u3000";
  const std::u32string characters = Decode(text);
  const size_t first = characters.find_first_not_of(kSpaces);
  if (first == std::u32string::npos) return {};
  // For " ab " the first kept index is 1 and the last is 2, so 2 + 1 - 1 = 2 characters are
  // copied.
  return utf8::utf32to8(characters.substr(first, characters.find_last_not_of(kSpaces) + 1 - first));
}

size_t Utf16Length(const std::string& text) { return utf8::utf8to16(utf8::replace_invalid(text)).size(); }

}  // namespace quillmart

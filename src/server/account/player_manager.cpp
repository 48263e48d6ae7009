/*
 * Guards the session token, passes it along when values are described for the log, and reads state
 * counts kept as text.
 */
#include "server/account/player_manager.h"

#include "server/link/json_value.h"

namespace quillmart {

void PlayerManager::SetToken(const std::string& value) {
  // Taking each byte as unsigned matters: as a negative char, a byte above 0x7F would count as
  // less than a space. A refused token leaves the old one in place.
  if (std::ranges::any_of(value, [](unsigned char c) { return c < ' ' || c == 0x7F; }))
    throw BadReply("the token holds a control character");
  token = value;
}

std::string PlayerManager::ForLog(const JsonValue& value) const { return value.Describe(token.value_or("")); }

int PlayerManager::Get_Var_Count_Value(PlayerState state) const {
  // A state beyond the end of the list counts as 0.
  return size_t(state) < var_count.size() ? std::stoi(var_count[size_t(state)]) : 0;
}

}  // namespace quillmart

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses a JSON text as every data file, settings file and script line of the game is read:
// no exception escapes, whatever the text. A syntax error, a number beyond a double ("1e400")
// and a member name repeated within one object are errors; `error` then says which, with its
// line and column (for a repeated name: the name and the path of its object). // and /* */
// comments are allowed when `allowComments` is set.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error,
                   bool allowComments = true);

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding), as written and read by
// the save files.
//
// Errors: Decode of text that is not Base64 gives an empty optional and logs nothing; its caller
// reports it.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);

  // Decodes padded Base64. ASCII white space anywhere in the text is skipped (files edited or
  // copied by hand often end in a newline); anything else outside the alphabet, a wrong length
  // or misplaced padding gives nullopt.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine

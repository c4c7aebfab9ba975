#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence at text[i] (1 to 4), or 0 when none starts there
// (a stray continuation byte, an overlong form, a surrogate, a code point above U+10FFFF, a
// sequence cut short).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// The byte offset of the first ill-formed sequence, or npos when the text is UTF-8.
size_t FindInvalidUtf8(std::string_view text);

}  // namespace engine

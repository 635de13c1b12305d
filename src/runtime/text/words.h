#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morwick {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Where a word is, counted in characters rather than bytes.
struct WordRange {
    int first = 0;
    int length = 0;

    int End() const { return first + length; }
    bool operator==(const WordRange&) const = default;
};

/// Words are runs of letters and digits, with any apostrophes and hyphens inside them. The content build counts the
/// words of a narration by the same rule.
std::vector<WordRange> FindWords(std::u32string_view text);

}  // namespace Morwick

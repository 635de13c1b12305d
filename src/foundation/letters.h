#pragma once

#include <string>
#include <string_view>

#include "runtime/core/reflection.h"

/// The case of letters, in any script and whatever the language. A letter without the other case stays as it is.
namespace Morwick::LetterCase {

char32_t ToUpper(char32_t letter);
char32_t ToLower(char32_t letter);
std::string ToUpper(std::string_view text);

}  // namespace Morwick::LetterCase

namespace Morwick {

/// The text of one letter.
std::string TextOf(char32_t letter);

/// Content writes a letter as its text.
template <>
struct Codec<char32_t> {
    static void Read(const Data& data, char32_t& letter, const ReadContext& context);
    static Data Write(char32_t letter) { return TextOf(letter); }
};

}  // namespace Morwick

/*
 * Changes the case of letters and converts single letters to and from UTF-8 text. Case changes go
 * through one shared locale, and whole texts are decoded, changed letter by letter and encoded
 * again.
 */
#include "foundation/letters.h"

#include <fmt/core.h>

#include <locale>

#include "runtime/core/errors.h"
#include "runtime/text/words.h"

namespace Morwick {
namespace {

/// Not the user's locale, in which a Turkish "i" would get another capital. Without it only ASCII has cases.
const std::locale& UnicodeLocale() {
    // Built on first use and then kept, so a missing locale is discovered only once.
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

}  // namespace

// The cast is needed because the standard library has character-class facets for `wchar_t` but
// none for `char32_t`.
char32_t LetterCase::ToUpper(char32_t letter) { return std::toupper(static_cast<wchar_t>(letter), UnicodeLocale()); }

char32_t LetterCase::ToLower(char32_t letter) { return std::tolower(static_cast<wchar_t>(letter), UnicodeLocale()); }

std::string LetterCase::ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // One letter gives one letter, so "ß" can't become "SS".
    for (char32_t& letter : letters) letter = ToUpper(letter);
    return EncodeUtf8(letters);
}

std::string TextOf(char32_t letter) { return EncodeUtf8({&letter, 1}); }

void Codec<char32_t>::Read(const Data& data, char32_t& letter, const ReadContext& context) {
    const auto text = FromData<std::string>(data, context);
    const std::u32string letters = DecodeUtf8(text);
    // Empty text is refused too, and `letter` is left untouched on failure.
    if (letters.size() != 1) throw FormatError(fmt::format("\"{}\" is not one character", text));
    letter = letters.front();
}

}  // namespace Morwick

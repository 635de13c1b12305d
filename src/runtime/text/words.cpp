/*
 * Converts between UTF-8 and code points, and finds words among code points. `DecodeUtf8` comes
 * first, since `FindWords` counts in characters; none of the functions keeps state.
 */
#include "runtime/text/words.h"

#include <hb.h>

#include <bit>

namespace Morwick {

namespace {

constexpr char32_t Replacement = 0xFFFD;

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsLetterOrDigit(char32_t character) {
    // The range leans on the order of HarfBuzz's categories, in which marks stand between letters
    // and numbers. Combining accents thus count as part of a word.
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
           category <= HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER;
}

bool JoinsWords(char32_t character) { return character == U'\'' || character == U'’' || character == U'-'; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that doesn't continue the sequence, so the next character survives:
        // E2 82 41 gives one U+FFFD and `A`.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // Comparing lengths turns away overlong forms such as C0 80, and leads with more than four
        // ones.
        const bool whole = length > 1 && read == length && length == EncodedLength(character) && character <= 0x10FFFF;
        characters += whole ? character : Replacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
            continue;
        }
        int following = EncodedLength(character) - 1;
        // For U+00E9 one byte follows: the lead is C0 | 3 = C3, and then comes 80 | 29 = A9.
        bytes += static_cast<char>(0xFF80 >> following | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

std::vector<WordRange> FindWords(std::u32string_view text) {
    const int size = static_cast<int>(text.size());
    const auto isLetter = [&](int index) { return index < size && IsLetterOrDigit(text[index]); };
    std::vector<WordRange> words;
    for (int at = 0; at < size; ++at) {
        if (!isLetter(at)) continue;
        // A joiner counts only with a letter or digit right behind it: `well-known` is one word,
        // `well--known` two.
        const int first = at;
        while (isLetter(at) || (isLetter(at + 1) && JoinsWords(text[at]))) ++at;
        words.push_back({first, at - first});
    }
    return words;
}

}  // namespace Morwick

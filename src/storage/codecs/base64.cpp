/*
 * Converts bytes to padded base64 text and back through a bit buffer, where `count` tells how many
 * low bits are still unused. Used bits stay above them until the mask or the cast drops them.
 */
#include "storage/codecs/base64.h"

#include "runtime/core/errors.h"

namespace Morwick::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += Alphabet[bits >> (count - 6) & 63];
    }
    // Fills the last group with zero bits: the single byte "M" leaves 01, which becomes 010000,
    // and the text is "TQ==".
    if (count > 0) text += Alphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("The text is not base64");
    // At most two signs are padding. A third stays and is rejected below, since `=` is not in the
    // alphabet.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t digit = Alphabet.find(letter);
        if (digit == std::string_view::npos) throw FormatError("The text is not base64");
        bits = bits << 6 | digit;
        // Fewer than eight bits left at the end are filler and are dropped unchecked.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace Morwick::Base64

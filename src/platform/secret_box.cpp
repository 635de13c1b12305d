/*
 * Seals text with libsodium's secretbox and opens it again. A box is the hexadecimal form of a
 * random nonce, then the authentication tag and the encrypted text. `Seal` and `Open` take their
 * key through `KeyBytes`, which starts the library and throws on a malformed key, whereas a bad
 * box gives an empty answer.
 */
#include "platform/secret_box.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace Morwick::Platform::SecretBox {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

void RequireLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("The cipher library can't start");
}

std::string ToHex(const Bytes& bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // The closing zero lands on the string's own terminator, hence the one extra byte of room.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

/// Empty unless all of the text is hexadecimal.
Bytes FromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2);
    // An odd number of digits fails too: "abc" has room for one byte, and the digit left over is
    // an error.
    if (bytes.empty() ||
        sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr)) {
        return {};
    }
    return bytes;
}

Bytes KeyBytes(std::string_view key) {
    RequireLibrary();
    if (!IsKey(key)) throw std::invalid_argument("That is no key for a secret box");
    return FromHex(key);
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    RequireLibrary();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string NewKey() { return RandomHex(crypto_secretbox_KEYBYTES); }

bool IsKey(std::string_view text) { return FromHex(text).size() == crypto_secretbox_KEYBYTES; }

std::string Seal(std::string_view text, std::string_view key) {
    const Bytes secret = KeyBytes(key);
    // With a 24-byte nonce and a 16-byte tag, five bytes of text make a box of 45 bytes, or 90
    // digits.
    Bytes box(Overhead + text.size());
    // Each box needs a nonce of its own, as a repeated one under the same key would reveal how the
    // texts relate.
    randombytes_buf(box.data(), NonceSize);
    crypto_secretbox_easy(box.data() + NonceSize, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                          box.data(), secret.data());
    return ToHex(box);
}

std::optional<std::string> Open(std::string_view box, std::string_view key) {
    const Bytes secret = KeyBytes(key);
    const Bytes bytes = FromHex(box);
    // Also catches text that isn't hexadecimal, and keeps the subtraction below from wrapping
    // around.
    if (bytes.size() < Overhead) return std::nullopt;
    std::string text(bytes.size() - Overhead, '\0');
    const int failed =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), bytes.data() + NonceSize,
                                   bytes.size() - NonceSize, bytes.data(), secret.data());
    return failed ? std::nullopt : std::optional(text);
}

}  // namespace Morwick::Platform::SecretBox

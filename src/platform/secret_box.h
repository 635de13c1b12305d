#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Authenticated encryption under a secret key. Keys and boxes are hexadecimal text. Safe to use from any thread.
namespace Morwick::Platform::SecretBox {

/// `bytes` random bytes from the system, as twice as many lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

std::string NewKey();
bool IsKey(std::string_view text);

std::string Seal(std::string_view text, std::string_view key);
/// None when the box is damaged or was sealed with another key.
std::optional<std::string> Open(std::string_view box, std::string_view key);

}  // namespace Morwick::Platform::SecretBox

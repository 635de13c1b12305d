#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with padding and without line breaks.
namespace Morwick::Base64 {

std::string Encode(std::string_view bytes);
/// Throws `FormatError`.
std::string Decode(std::string_view text);

}  // namespace Morwick::Base64

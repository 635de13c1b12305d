#pragma once

#include <string_view>

/// Checks of what a parent types, in UTF-8. Text that isn't valid UTF-8 fails them.
namespace Morwick::RegexUtilities {

/// Something, an at-sign and a dotted domain, which may be in any script; no white space.
bool IsValidEmail(std::string_view email);

/// Letters of any script, spaces, full stops and hyphens. White space at the ends is ignored.
bool IsValidName(std::string_view name);

}  // namespace Morwick::RegexUtilities

#pragma once

#include <string>

namespace Morwick::Platform {

/// Hands a web or mail address to the user's browser or mail program, without waiting for it. Other kinds of address
/// are refused. Answers whether it was handed over.
bool OpenUrl(std::string url);

/// Whether a network interface other than the loopback is up.
bool HasNetwork();

}  // namespace Morwick::Platform

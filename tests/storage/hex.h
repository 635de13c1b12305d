#pragma once

#include <fmt/core.h>

#include <ostream>
#include <string>
#include <string_view>

#include "storage/value.h"

namespace Morwick {

/// Bytes from pairs of hexadecimal digits and 'quoted text'; spaces between them are for the eye.
inline std::string Hex(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            while (text[++i] != '\'') bytes += text[i];
        } else if (text[i] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

inline std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << EnumName(value.Kind()) << ' ' << value.ToString();
}

}  // namespace Morwick

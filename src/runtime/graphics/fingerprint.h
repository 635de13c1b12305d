#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>

namespace Morwick {

/// A running hash of plain values, to tell whether a frame differs from the last.
class Fingerprinter {
public:
    /// The values must have no padding. They are hashed as one run of bytes: a hash of a few bytes costs little more
    /// than its call.
    template <class... Values>
    void Add(const Values&... values) {
        std::array<char, (std::size_t{0} + ... + sizeof(Values))> bytes;
        std::size_t at = 0;
        ((std::memcpy(bytes.data() + at, &values, sizeof values), at += sizeof values), ...);
        AddBytes({bytes.data(), bytes.size()});
    }
    template <class Value>
    void AddAll(std::span<const Value> values) {
        AddBytes({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
    }
    void AddBytes(std::string_view bytes) {
        _hash = (_hash ^ std::hash<std::string_view>()(bytes)) * 0x100000001B3 + 1;
    }

    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 0;
};

}  // namespace Morwick

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/codecs.h"

namespace Morwick {

/// A moment in UTC, to a tenth of a microsecond.
using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

DateTime UtcNow();

/// "2026-03-01T09:30:00.25Z": the fraction has no trailing zeros, and is left out when it is zero.
std::string ToIso8601(DateTime date);
/// Also takes an offset ("+02:00") or no zone, which means UTC. Throws `FormatError`.
DateTime ParseIso8601(std::string_view text);

template <>
struct Codec<DateTime> {
    static void Read(const Data& data, DateTime& date, const ReadContext& /*context*/) {
        date = ParseIso8601(data.AsString());
    }
    static Data Write(DateTime date) { return ToIso8601(date); }
};

}  // namespace Morwick

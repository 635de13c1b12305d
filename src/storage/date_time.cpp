/*
 * Turns moments in UTC into ISO 8601 text and back. Reading goes through the text once: each
 * helper tests the front of `_rest` and cuts off what it accepted, so the calls in `Parse` must
 * follow the order of the format. A part that doesn't fit ends in `Fail`, which reports the whole
 * text.
 */
#include "storage/date_time.h"

#include <fmt/core.h>

namespace Morwick {
namespace {

using namespace std::chrono;

class DateParser {
public:
    explicit DateParser(std::string_view text) : _text(text), _rest(text) {}

    DateTime Parse() {
        const year years(Number(4, 9999));
        const month months(NumberAfter('-', 12));
        const year_month_day date(years, months, day(NumberAfter('-', 31)));
        // `Number` checks only upper limits, so month 00 or "2026-02-30" gets this far and is
        // refused here.
        if (!date.ok()) Fail();
        DateTime moment = sys_days(date) + hours(NumberAfter('T', 23));
        moment += minutes(NumberAfter(':', 59));
        moment += seconds(NumberAfter(':', 59));
        if (Skip('.')) moment += Fraction();
        // An offset tells how far the local time is ahead of UTC, so it is taken off:
        // "09:30:00+02:00" gives 07:30.
        if (Skip('+')) {
            moment -= Offset();
        } else if (Skip('-')) {
            moment += Offset();
        } else {
            Skip('Z');
        }
        if (!_rest.empty()) Fail();
        return moment;
    }

private:
    [[noreturn]] void Fail() const { throw FormatError(fmt::format("'{}' is not a date and time", _text)); }

    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    bool Skip(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    int Number(int digits, int highest) {
        int number = 0;
        for (; digits > 0; --digits, _rest.remove_prefix(1)) {
            if (!AtDigit()) Fail();
            number = number * 10 + (_rest[0] - '0');
        }
        if (number > highest) Fail();
        return number;
    }

    int NumberAfter(char separator, int highest) {
        if (!Skip(separator)) Fail();
        return Number(2, highest);
    }

    DateTime::duration Fraction() {
        DateTime::duration fraction{};
        // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. From the eighth digit on `place` is 0,
        // so further digits are read but add nothing.
        for (auto place = DateTime::duration(seconds(1)) / 10; AtDigit(); place /= 10) fraction += place * Number(1, 9);
        return fraction;
    }

    minutes Offset() {
        const hours whole(Number(2, 23));
        return whole + minutes(NumberAfter(':', 59));
    }

    std::string_view _text;
    std::string_view _rest;
};

}  // namespace

DateTime UtcNow() { return floor<DateTime::duration>(system_clock::now()); }

std::string ToIso8601(DateTime date) {
    // `floor` rounds down before 1970 too, which keeps the time of day from being negative.
    const sys_days midnight = floor<days>(date);
    const year_month_day calendar(midnight);
    const hh_mm_ss time(date - midnight);
    std::string fraction = fmt::format(".{:07}", time.subseconds().count());
    // ".2500000" becomes ".25". In ".0000000" nothing else is found, and `npos + 1` is 0, so the
    // whole text goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(calendar.year()),
                       static_cast<unsigned>(calendar.month()), static_cast<unsigned>(calendar.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(), fraction);
}

DateTime ParseIso8601(std::string_view text) { return DateParser(text).Parse(); }

}  // namespace Morwick

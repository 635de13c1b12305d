#include "runtime/text/direction.h"

#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/text/words.h"

namespace Morwick {
namespace {

// The kinds of character that decide the order: a small part of what the Unicode bidirectional algorithm tells apart,
// whose rules the steps below follow, leaving out embeddings, isolates and brackets that pair.
enum class Kind : std::uint8_t { Left, Right, Number, Separator, NumberSign, Mark, Neutral };

hb_unicode_funcs_t* Unicode() {
    static hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    return unicode;
}

Kind KindOf(char32_t character) {
    switch (character) {
        case U'\u200E': return Kind::Left;   // The left-to-right mark.
        case U'\u200F': return Kind::Right;  // The right-to-left mark.
        case U'.':
        case U',':
        case U':':
        case U'/':
        case U'+':
        case U'-': return Kind::Separator;
        case U'%':
        case U'#':
        case U'\u00B0': return Kind::NumberSign;
        default: break;
    }
    switch (hb_unicode_general_category(Unicode(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
            return hb_script_get_horizontal_direction(hb_unicode_script(Unicode(), character)) == HB_DIRECTION_RTL
                       ? Kind::Right
                       : Kind::Left;
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return Kind::Mark;
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return Kind::Number;
        case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL: return Kind::NumberSign;
        default: return Kind::Neutral;
    }
}

/// How a character that is not neutral sways the neutrals beside it: numbers as right-to-left letters.
Kind Sway(Kind kind) { return kind == Kind::Left ? Kind::Left : Kind::Right; }

/// One character with the marks on it, which move together.
struct Cluster {
    std::size_t first = 0;
    std::size_t end = 0;
    int level = 0;
};

void AppendInDisplayOrder(std::u32string_view line, std::u32string& shown) {
    std::vector<Kind> kinds(line.size());
    std::ranges::transform(line, kinds.begin(), KindOf);
    if (std::ranges::find(kinds, Kind::Right) == kinds.end()) {
        shown += line;
        return;
    }
    std::vector<bool> isMark(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        isMark[i] = kinds[i] == Kind::Mark;
        if (isMark[i]) kinds[i] = i > 0 ? kinds[i - 1] : Kind::Neutral;
    }
    const auto firstLetter = std::ranges::find_if(kinds, [](Kind kind) { return kind <= Kind::Right; });
    const Kind direction = firstLetter != kinds.end() ? *firstLetter : Kind::Left;

    // A separator between two digits, and signs beside a number, belong to the number.
    const std::size_t count = kinds.size();
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (kinds[i] == Kind::Separator && kinds[i - 1] == Kind::Number && kinds[i + 1] == Kind::Number) {
            kinds[i] = Kind::Number;
        }
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (kinds[i] == Kind::NumberSign && kinds[i - 1] == Kind::Number) kinds[i] = Kind::Number;
    }
    for (std::size_t i = count - 1; i-- > 0;) {
        if (kinds[i] == Kind::NumberSign && kinds[i + 1] == Kind::Number) kinds[i] = Kind::Number;
    }
    // A number after a left-to-right letter reads as part of that text.
    Kind lastLetter = direction;
    for (Kind& kind : kinds) {
        if (kind == Kind::Left || kind == Kind::Right) lastLetter = kind;
        if (kind == Kind::Number && lastLetter == Kind::Left) kind = Kind::Left;
    }
    // Neutrals take the direction around them where both sides agree, and the line's where they don't.
    for (std::size_t first = 0; first < count;) {
        if (kinds[first] <= Kind::Number) {
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < count && kinds[end] > Kind::Number) ++end;
        const Kind before = first > 0 ? Sway(kinds[first - 1]) : direction;
        const Kind after = end < count ? Sway(kinds[end]) : direction;
        std::fill(kinds.begin() + first, kinds.begin() + end, before == after ? before : direction);
        first = end;
    }

    const auto levelOf = [direction](Kind kind) {
        if (direction == Kind::Left) return kind == Kind::Left ? 0 : kind == Kind::Right ? 1 : 2;
        return kind == Kind::Right ? 1 : 2;
    };
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < count; ++i) {
        if (isMark[i] && !clusters.empty()) {
            clusters.back().end = i + 1;
        } else {
            clusters.push_back({i, i + 1, levelOf(kinds[i])});
        }
    }
    // From the highest level down to 1, each run at that level or above turns round.
    const int highest = std::ranges::max(clusters, {}, &Cluster::level).level;
    for (int level = highest; level >= 1; --level) {
        for (auto run = clusters.begin(); run != clusters.end();) {
            if (run->level < level) {
                ++run;
                continue;
            }
            const auto end = std::find_if(run, clusters.end(), [level](const Cluster& c) { return c.level < level; });
            std::reverse(run, end);
            run = end;
        }
    }
    for (const Cluster& cluster : clusters) {
        for (std::size_t i = cluster.first; i < cluster.end; ++i) {
            shown += cluster.level % 2 == 1 ? hb_unicode_mirroring(Unicode(), line[i]) : line[i];
        }
    }
}

}  // namespace

std::string InDisplayOrder(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    if (std::ranges::none_of(characters, [](char32_t character) { return KindOf(character) == Kind::Right; })) {
        return std::string(text);
    }
    std::u32string shown;
    shown.reserve(characters.size());
    const std::u32string_view all(characters);
    for (std::size_t first = 0; first <= all.size();) {
        const std::size_t end = std::min(all.find(U'\n', first), all.size());
        AppendInDisplayOrder(all.substr(first, end - first), shown);
        if (end < all.size()) shown += U'\n';
        first = end + 1;
    }
    return EncodeUtf8(shown);
}

}  // namespace Morwick

/*
 * Decides whether typed text will do as an e-mail address or a name by matching all of it against
 * a PCRE2 pattern. For an address, libidn2 first turns the domain into ASCII, and the pattern then
 * sees that form behind the unchanged local part. Nothing is kept between calls, so each match
 * compiles its pattern anew.
 */
#include "foundation/text_checks.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <idn2.h>
#include <pcre2.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/errors.h"

namespace Morwick::RegexUtilities {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Whether the whole text matches.
bool Matches(const std::string& text, const char* pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const Owned<pcre2_code> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_UTF | PCRE2_UCP | PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &errorOffset, nullptr),
        pcre2_code_free);
    // Depends on the pattern alone, so no typed text can cause this error.
    if (!code) throw FormatError(std::string("Bad pattern: ") + pattern);
    const Owned<pcre2_match_data> match(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.c_str());
    // Invalid UTF-8 gives a negative code just as a mismatch does, so both answer false.
    return pcre2_match(code.get(), subject, text.size(), 0, 0, match.get(), nullptr) >= 0;
}

std::optional<std::string> ToAsciiDomain(const std::string& domain) {
    // The converter reads a C string and would stop at an embedded NUL, leaving the rest
    // unchecked.
    if (domain.find('\0') != std::string::npos) return std::nullopt;
    char* ascii = nullptr;
    if (idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK) return std::nullopt;
    const Owned<void> owner(ascii, idn2_free);
    // The conversion lets empty labels through.
    std::string converted = ascii;
    if (converted.starts_with('.') || converted.find("..") != std::string::npos) return std::nullopt;
    return converted;
}

}  // namespace

bool IsValidEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos) return false;
    const auto domain = ToAsciiDomain(std::string(email.substr(at + 1)));
    return domain && Matches(std::string(email.substr(0, at + 1)) + *domain, R"([^@\s]+@[^@\s]+\.[^@\s]+)");
}

// The possessive quantifiers give nothing back: a name of spaces alone loses them all to the first
// part, leaves none for the middle one and fails.
bool IsValidName(std::string_view name) { return Matches(std::string(name), R"(\s*+[\p{L} .\-]++\s*+)"); }

}  // namespace Morwick::RegexUtilities

#include "platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Morwick::Log {
namespace {

TEST(Log, AQuotedValueIsEscapedAndALongOneCutBetweenCharactersWithItsLength) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", R"("")"},
        {"http://a/b?c=d", R"("http://a/b?c=d")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"two\nlines\r\t\x7f", R"("two\x0alines\x0d\x09\x7f")"},
        {std::string(QuotedLength, 'a'), '"' + std::string(QuotedLength, 'a') + '"'},
        {std::string(10'000'000, 'a'), '"' + std::string(QuotedLength, 'a') + "\"… (10000000 bytes)"},
        // The cut falls inside the second byte of an "é", which is left out whole.
        {std::string(QuotedLength - 1, 'a') + "éé", '"' + std::string(QuotedLength - 1, 'a') + "\"… (123 bytes)"},
    };
    for (const auto& [value, quoted] : cases) EXPECT_EQ(Quoted(value), quoted) << value.substr(0, 20);
}

}  // namespace
}  // namespace Morwick::Log

/** @file ShellExecuteTest.cpp Tests of the web addresses that ShellExecute's "open" makes of a link. */
#include "platform/win32/ShellExecute.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellExecuteTest, ALinkWithoutAWebSchemeGetsOneAndBadCharactersMakeNoAddress)
{
    struct Case {
        const char* link;
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {"example.org/forum?id=3", "http://example.org/forum?id=3"},
        {"http://example.org", "http://example.org"},
        {"https://example.org/a%20b", "https://example.org/a%20b"},
        {"ftp://example.org", "http://ftp://example.org"},
        {"HTTP://example.org", "http://HTTP://example.org"},
        {"example.org/a b", std::nullopt},
        {"example.org/\x01", std::nullopt},
        {"example.org/\"x\"", std::nullopt},
        {"example.org/<x>", std::nullopt},
        {"example.org/\xC3\xA9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Tarsk::UrlForLink(c.link), c.url);
    }
}

TEST(ShellExecuteTest, OnlyOpenOpensAndTheAnswerIsAlwaysZero)
{
    // A link that makes no address is refused before the system is asked.
    EXPECT_EQ(Tarsk::OpenURL("not a link"), 0);
    EXPECT_EQ(Windows::ShellExecute(nullptr, "open", "not a link", nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(Windows::ShellExecute(nullptr, "print", "example.org", nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(Windows::ShellExecute(nullptr, nullptr, nullptr, nullptr, nullptr, 1), nullptr);
}

} // namespace

/** @file WindowTextTest.cpp Tests of a text of the database filled for a window: formatted only when it fits its arguments, and never longer than the windows' buffers. */
#include "windows/WindowText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowTextTest, ATextIsFilledWhenItsConversionsFitAndCutAtTheBuffersEnd)
{
    const std::string longName(2000, 'x');
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"two numbers as asked", "(born %d, aged %d)", "(born 1060, aged 40)"},
        {"a text where a number stands", "(born %s, aged %d)", "(born %s, aged %d)"},
        {"one conversion too many", "(born %d, aged %d, %d)", "(born %d, aged %d, %d)"},
        {"a writing conversion", "%n%d", "%n%d"},
        {"longer than the buffer", longName + "%d", std::string(1023, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWindowText(c.text.c_str(), 1060, 40), c.shown) << c.what;
    }
    EXPECT_EQ(FormatWindowText(nullptr, 1, 2), "");
    EXPECT_EQ(FormatWindowText(std::string(1023, 'y').c_str()).size(), 1023U) << "the buffer's last byte ends the text";
}

} // namespace

/** @file WinStringsTest.cpp Tests of the case-insensitive comparisons, the case changes, the number texts and the text conversions. */
#include "platform/win32/WinStrings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The results are exactly -1, 0 or 1, not the distance between the two characters.
TEST(WinStringsTest, ComparisonsIgnoreTheCaseOfLettersAndAnswerTheSignOnly)
{
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Letters are compared in lower case, which matters for the characters between the alphabets:
    // '[' is 0x5B and 'a' 0x61, hence -1. Folding to upper case would give 1. The first difference
    // decides before the length does, as in "zz" against "a".
    const Case cases[] = {
        {"Abc", "aBC", 0}, {"abc", "abd", -1}, {"abcd", "abc", 1}, {"", "", 0}, {"", "a", -1},
        {"b", "A", 1},     {"zz", "a", 1},     {"[", "a", -1},      // '[' sorts before 'a' though after 'A'
        {"\xE9", "a", 1},  // a byte above 127 sorts after every ASCII letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows::stricmp(c.a, c.b), c.result) << c.a << " / " << c.b;
    }
    // The first three letters agree; the fourth compares 'l' with 'i' and gives 1.
    EXPECT_EQ(Windows::strnicmp("ENGLAND", "engine", 3), 0);
    EXPECT_EQ(Windows::strnicmp("ENGLAND", "engine", 4), 1);
    // A limit beyond the end is harmless, as the comparison stops at the terminating zero.
    EXPECT_EQ(Windows::strnicmp("ab", "AB", 10), 0);
    EXPECT_EQ(Windows::strnicmp("a", "b", 0), 0);
}

TEST(WinStringsTest, OnlyTheLettersAToZFold)
{
    // The bytes at the edges of both alphabets, each beside the byte 0x20 above or below it.
    const struct {
        char c;
        // Unsigned, so that 0xC0 is 192 here and not a negative char.
        unsigned char folded;
        const char* other;
        int result;
    } cases[] = {
        {'@', '@', "`", -1}, {'A', 'a', "a", 0}, {'Z', 'z', "z", 0}, {'[', '[', "{", -1},
        {'`', '`', "@", 1},  {'a', 'a', "A", 0}, {'z', 'z', "Z", 0}, {'{', '{', "[", 1},
        {'\xC0', 0xC0, "\xE0", -1}, // no letter of another alphabet folds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tarsk::FoldAZ(c.c), c.folded) << c.c;
        const char text[] = {c.c, '\0'};
        EXPECT_EQ(Windows::stricmp(text, c.other), c.result) << text << " / " << c.other;
        EXPECT_EQ(Windows::strnicmp(text, c.other, 1), c.result) << text << " / " << c.other;
    }
}

TEST(WinStringsTest, CaseChangesTouchLettersOnly)
{
    // A writable array and not a pointer to a literal, because the change is made in place and the
    // same pointer is returned.
    char upper[] = "Anno 1066: york-[x]";
    EXPECT_EQ(Windows::strupr(upper), upper);
    EXPECT_STREQ(upper, "ANNO 1066: YORK-[X]");
    char lower[] = "Anno 1066: YORK-@Z";
    EXPECT_EQ(Windows::strlwr(lower), lower);
    EXPECT_STREQ(lower, "anno 1066: york-@z");
}

TEST(WinStringsTest, NumberTextsAreDecimalOrTheHexadecimalOfTheBits)
{
    struct Case {
        int value;
        int base;
        const char* text;
    };
    // The smallest int is written as a difference because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {-1, 16, "ffffffff"}, {255, 16, "ff"}, {-1, 10, "-1"}, {0, 10, "0"}, {-2147483647 - 1, 10, "-2147483648"},
    };
    for (const Case& c : cases) {
        // The longest text, "-2147483648", has 11 characters, so 12 bytes just hold it with its
        // zero.
        char buffer[12] = "unchanged";
        EXPECT_EQ(Windows::itoa(c.value, buffer, c.base), buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    char buffer[12] = "";
    // Bases other than 10 and 16 throw, even those the usual itoa knows.
    for (int base : {8, 2, 0, 36}) {
        try {
            Windows::itoa(9, buffer, base);
            ADD_FAILURE() << "base " << base << " was accepted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Unknown base value.");
        }
    }
}

TEST(WinStringsTest, TextsConvertBetweenUtf16AndAscii)
{
    const std::vector<std::uint16_t> wide{'Y', 'o', 0x00E9, 'k'};
    char narrow[8] = "xxxxxxx";
    // The answer 4 leaves out the terminating zero, which is written all the same: the buffer was
    // full of x before. The character 0x00E9 is not ASCII and turns into a question mark.
    EXPECT_EQ(Tarsk::WideToNarrow(0, 0, wide.data(), 4, narrow, 8), 4);
    EXPECT_STREQ(narrow, "Yo?k");
    char small[3] = "ab";
    // The text needs 5 bytes and the buffer has 3. The result is 4 as before, so it does not
    // reveal that nothing was written.
    EXPECT_EQ(Tarsk::WideToNarrow(0, 0, wide.data(), 4, small, 3), 4); // too long: the buffer is left
    EXPECT_STREQ(small, "ab");

    std::uint16_t out[8] = {};
    // With no buffer, or one that is too small, the answer is 10, the bytes taken by four letters
    // and a zero at 2 bytes each. A successful call answers in characters instead.
    EXPECT_EQ(Tarsk::NarrowToWide(0, 0, "Kent", 4, nullptr, 0), 10);
    EXPECT_EQ(Tarsk::NarrowToWide(0, 0, "Kent", 4, out, 4), 10); // not larger than the text
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(Tarsk::NarrowToWide(0, 0, "K\xE9nt", 4, out, 8), 4);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(out)), u"K?nt");
    EXPECT_EQ(Tarsk::NarrowToWide(0, 0, "Kent", 5, out, 8), 5); // the zero counted
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(out)), u"Kent");
}

} // namespace

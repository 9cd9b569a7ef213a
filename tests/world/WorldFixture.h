/** @file WorldFixture.h A throw-away data folder with keywords, texts and bitmaps, for the tests of terrain, effects and improvements. */
#pragma once

#include "data/CNewText.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

/// Builds the keyword tree for the data files written on the spot and frees the text
/// database again, so each test starts from nothing.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override
    {
        DeleteTextDatabase();
        FreeKeywordTree();
    }

    /// The fatal error text of a call that must fail.
    template <typename Call>
    static std::string FailureOf(Call call)
    {
        EXPECT_THROW(call(), CFatalDataError);
        return GetFatalErrorText();
    }

    /// A text database in which every key reads as the key in brackets.
    void LoadKeysAsTexts(std::initializer_list<std::string> keys)
    {
        std::string table;
        for (const std::string& key : keys) {
            table += key + ";[" + key + "];;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    /// The headers of an 8-bit bitmap of the size, which is all a sprite reads of it.
    static std::string BitmapHeader(std::int32_t width, std::int32_t height)
    {
        std::string bytes = "BM";
        const auto put = [&bytes](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
            }
        };
        put(54, 4);  // file size, as far as it goes
        put(0, 4);   // reserved
        put(54, 4);  // pixel offset
        put(40, 4);  // info header size
        put(static_cast<std::uint32_t>(width), 4);
        put(static_cast<std::uint32_t>(height), 4);
        put(1, 2);   // planes
        put(8, 2);   // bits per pixel
        bytes.append(24, '\0');
        return bytes;
    }

    TempDataFolder folder_;
};

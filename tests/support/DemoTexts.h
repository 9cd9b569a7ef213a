/** @file DemoTexts.h Checking that the demo data's texts hold the keys the game looks up, with the conversions their callers pass. */
#pragma once

#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/FormatText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <vector>

/// A key of the text database and the arguments its callers format it with.
struct DemoTextKey {
    const char* key;
    std::vector<TextArgument> arguments;
};

/// Loads the demo data's text database and expects each key in it, its conversions
/// taking exactly the key's arguments; the database is deleted again after.
inline void ExpectDemoTexts(std::span<const DemoTextKey> keys)
{
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    for (const DemoTextKey& k : keys) {
        const char* text = GetTextDatabase()->GetText(k.key);
        EXPECT_STRNE(text, CNewText::kUnknownString) << k.key;
        EXPECT_TRUE(TextConversionsMatch(text, k.arguments)) << k.key << ": " << text;
    }
    DeleteTextDatabase();
}

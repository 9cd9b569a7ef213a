/** @file TitleWorldTest.h The base of the tests that give titles to characters: the 1,423 titles, the registries and a clock. */
#pragma once

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "realm/CCharacter.h"
#include "realm/TitleTable.h"
#include "support/BlockFileTest.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The 1,423 titles, the registries, a clock on 3 May 1100 and characters with ids.
class TitleWorldTest : public BlockFileTest {
protected:
    static constexpr std::uint16_t kCharacterKind = 6;

    void SetUp() override
    {
        BlockFileTest::SetUp();
        ResetTagTables();
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        CreateAllTitles();
    }
    void TearDown() override
    {
        DeleteAllTitles();
        characters_.clear();
        SetClockDate(nullptr);
        ClearIdRegistries();
        BlockFileTest::TearDown();
    }

    CCharacter& Character(std::int32_t number)
    {
        characters_.push_back(std::make_unique<CCharacter>());
        characters_.back()->SetId(CTQID{kCharacterKind, number});
        return *characters_.back();
    }
    static CTitle& T(std::int32_t index) { return *LookupTitle(index); }

    CDate today_{0, 4, 1100};
    std::vector<std::unique_ptr<CCharacter>> characters_;
};

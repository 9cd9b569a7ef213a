/** @file SmallComputerGame.h The small demo scenario running with every country the computer's: ALEP at war with POLA, and ALEP's vassal, the county of C449 in province 449. */
#pragma once

#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "core/TagTable.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"

#include "support/AISubscribers.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"

class SmallComputerGame : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        InstallComputerCountries();
        InstallAISubscribers();
        game_ = CreateGame("scenarios\\small.tqg", 0);
        StartGameTimer(*game_);
    }
    void TearDown() override
    {
        GameWorld::TearDown();
        GetCountryClasses() = CountryClasses{};
        UninstallAISubscribers();
    }

    static CTQAI* Computer(const char* tag) { return dynamic_cast<CTQAI*>(GetCountryAt(GetIdFromTag(tag))); }

    CTQGame* game_ = nullptr;
};

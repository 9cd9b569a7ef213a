/** @file CTQAITitlesWorld.h A fixture for the tests of a computer country's title decisions: the small map's countries, titles held and claimed, and the title commands queued. */
#pragma once

#include "ai/CAIStats.h"
#include "ai/CTQAI.h"
#include "core/ControllerTable.h"
#include "events/TitleEvents.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"

#include "ComputerMapWorld.h"
#include "support/QueuedEvents.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// The small map of the computer country (4) beside b (3), both capitals in region 5,
/// with country a (2) elsewhere; every ruler a catholic. Titles are made and held on
/// demand, the counts of the computer countries start at 0, and the queued commands
/// are read back.
class TitlesWorld : public ComputerMapWorld {
protected:
    void SetUp() override
    {
        ComputerMapWorld::SetUp();
        rulerB_.SetReligion(kReligionCatholic);
        GetAIStats() = CAIStats{};
    }
    void TearDown() override
    {
        for (const auto& title : held_) {
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        claims_.clear();
        GetScheduler()->Clear();
        ResetCountryControl();
        ComputerMapWorld::TearDown();
    }

    /// A title of the index in the title table, held by the character (null: by nobody).
    CTitle& Hold(CCharacter* holder, std::int32_t index)
    {
        held_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *held_.back();
        // The map's own helpers may make a title of one index too.
        title.Unregister();
        SetTitleAt(index, &title);
        if (holder != nullptr) {
            title.GetHoldings().Insert(new CTitleHolding(holder));
            holder->AddTitle(title);
        }
        return title;
    }
    void ClaimOn(CCharacter& claimant, std::uint32_t index)
    {
        claims_.push_back(std::make_unique<CClaim>(index, claimant.GetId()));
        claims_.back()->AssignNewId();
        claimant.GetClaims().AddTail(claims_.back()->GetId());
    }
    /// The (character or title id number, title index) of each title command of the type
    /// queued, in order; the queue is emptied.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Commands(std::uint32_t type)
    {
        using D = CTQCountryTwoIdEventData;
        std::vector<std::pair<std::int32_t, std::int32_t>> commands;
        for (CTQEvent* event : QueuedOfType(type)) {
            const CTQCountryTwoIdEvent command(*event);
            commands.emplace_back(command.Get(D::first).number, command.Get(D::second).number);
        }
        GetScheduler()->Clear();
        return commands;
    }

    std::vector<std::unique_ptr<CTitle>> held_;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

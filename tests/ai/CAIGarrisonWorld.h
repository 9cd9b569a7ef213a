/** @file CAIGarrisonWorld.h The computer king's small realm with a started garrison minister of its king, for the garrison's tests. */
#pragma once

#include "KingWorld.h"
#include "ai/CAIGarrisonMinister.h"

#include <memory>

/// The king's world with a garrison minister of country a's king, attached and started;
/// the scheduler is emptied of its first think.
class GarrisonWorld : public KingWorld {
protected:
    void SetUp() override
    {
        KingWorld::SetUp();
        garrison_ = std::make_unique<CAIGarrisonMinister>(king_.get());
        garrison_->Attach(king_.get());
        garrison_->Start();
        ClearQueued();
    }
    void TearDown() override
    {
        garrison_.reset();
        KingWorld::TearDown();
    }

    std::unique_ptr<CAIGarrisonMinister> garrison_;
};

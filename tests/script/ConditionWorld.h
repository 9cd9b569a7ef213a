/** @file ConditionWorld.h The small game of the script tests with conditions read from text and a condition that records where it was asked. */
#pragma once

#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "script/CAndCondition.h"
#include "script/ScriptWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Answers as told and keeps every scope it was asked for.
class RecordingCondition : public CCondition {
public:
    RecordingCondition(bool answer, std::vector<TQEventScope>& asked) : answer_(answer), asked_(asked) {}
    bool Evaluate(const TQEventScope& scope) const override
    {
        asked_.push_back(scope);
        return answer_;
    }

private:
    bool answer_;
    std::vector<TQEventScope>& asked_;
};

class ConditionWorld : public ScriptWorld {
protected:
    void TearDown() override
    {
        reader_.Close();
        ScriptWorld::TearDown();
    }

    /// The conditions of the text, the statements of a trigger block of the scope kind.
    std::unique_ptr<CAndCondition> Trigger(std::int32_t kind, const std::string& statements)
    {
        auto trigger = std::make_unique<CAndCondition>(kind);
        trigger->Read(Open(statements + " }"));
        return trigger;
    }

    /// Whether the one condition "condition = { <block> }" of the scope's kind holds.
    bool Holds(const std::string& block, const TQEventScope& scope)
    {
        return Trigger(scope.kind, "condition = { " + block + " }")->Evaluate(scope);
    }

    /// The fatal error of reading the condition block in a trigger of the kind.
    std::string FailureOf(std::int32_t kind, const std::string& block)
    {
        EXPECT_THROW(Trigger(kind, "condition = { " + block + " }"), CFatalDataError) << block;
        return GetFatalErrorText();
    }

    /// The scope-changing condition of the block (the trigger's only one), with a
    /// recording condition answering as told appended to its list.
    CConditionList& Recording(std::int32_t kind, const std::string& block, bool answer)
    {
        trigger_ = Trigger(kind, "condition = { " + block + " }");
        auto& list = dynamic_cast<CConditionList&>(*trigger_->GetConditions().front());
        list.Append(std::make_unique<RecordingCondition>(answer, asked_));
        return list;
    }

    /// The first ids of the scopes asked, in order.
    std::vector<CTQID> AskedIds() const
    {
        std::vector<CTQID> ids;
        for (const TQEventScope& scope : asked_) {
            ids.push_back(scope.firstId);
        }
        return ids;
    }

    std::vector<TQEventScope> asked_;

private:
    CScriptReader& Open(const std::string& text)
    {
        reader_.Close();
        folder_.Write("db/conditions.txt", text + " ");
        reader_.Open("db\\conditions.txt", "r");
        return reader_;
    }

    CScriptReader reader_;
    std::unique_ptr<CAndCondition> trigger_;
};

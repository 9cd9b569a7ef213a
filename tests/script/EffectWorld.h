/** @file EffectWorld.h The small scripted game with effects read from text, run for a scope, and what they post and write. */
#pragma once

#include "core/GameRandom.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "script/EffectFactory.h"
#include "script/ScriptWorld.h"
#include "support/TestTexts.h"

#include <memory>
#include <string>
#include <vector>

/// ScriptWorld, where a test reads an effect from the text of its block, runs it as the
/// scripted events do (the generator seeded with the scope's seed before Prepare and
/// again before Describe and Execute) and looks at the events it queued and the text it
/// wrote. The texts of the effects name their arguments plainly: "%s" for a name,
/// "%.2f" for an amount.
class EffectWorld : public ScriptWorld {
protected:
    void TearDown() override
    {
        reader_.Close();
        DeleteTextDatabase();
        ScriptWorld::TearDown();
    }

    /// The effect of a character list (or of the kind given) that the block's
    /// statements make, as "effect = { <block> }" of an event file.
    std::unique_ptr<CEventEffect> Effect(const std::string& block, std::int32_t kind = TQEventScope::kCharacter)
    {
        OpenEffect(block);
        return ReadEventEffect(reader_, kind);
    }

    /// The fatal error that reading the block gives.
    std::string FailureOf(const std::string& block)
    {
        OpenEffect(block);
        EXPECT_THROW(ReadEventEffect(reader_, TQEventScope::kCharacter), CFatalDataError) << block;
        return GetFatalErrorText();
    }

    /// Prepares and executes the effect for the scope; the events it queued, in order.
    std::vector<std::unique_ptr<CTQEvent>> Run(CEventEffect& effect, const TQEventScope& scope)
    {
        GetScheduler()->Clear();
        GameSrand(scope.GetSeed());
        effect.Prepare(scope);
        GameSrand(scope.GetSeed());
        effect.Execute(scope);
        std::vector<std::unique_ptr<CTQEvent>> queued;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            queued.emplace_back(event);
        }
        return queued;
    }

    /// Prepares the effect for the scope and the text it describes.
    static std::string Describe(CEventEffect& effect, const TQEventScope& scope)
    {
        GameSrand(scope.GetSeed());
        effect.Prepare(scope);
        GameSrand(scope.GetSeed());
        CEffectDescription text;
        effect.Describe(text, scope);
        return text.GetText();
    }

    /// The texts of the keys, each with the given format.
    void Texts(std::initializer_list<std::pair<const char*, const char*>> texts) { LoadTestTexts(folder_, texts); }

    /// The id of character (6, number).
    static CTQID Id(int number) { return CTQID{6, number}; }

private:
    void OpenEffect(const std::string& block)
    {
        reader_.Close();
        folder_.Write("db/effect.txt", "effect = { " + block + " } ");
        reader_.Open("db\\effect.txt", "r");
        reader_.ReadStatement();
    }

    CScriptReader reader_;
};

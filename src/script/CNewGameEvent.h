/** @file CNewGameEvent.h One scripted event of an event file: trigger, mean time to happen, immediate effect and actions A..D. */
#pragma once

#include "core/CIdentity.h"
#include "core/TQEventScope.h"
#include "countries/CGameEventOptions.h"
#include "data/CReadOnly.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CAndCondition;
class CCompositeEventEffect;
class CMeanTimeToHappen;
class CTQExecuteEffectEventEvent;
class CTQTriggerEventEvent;

/// A scripted event. The daily pass tests it against characters and provinces and
/// posts a trigger (477) to its id {18, "id"}; every machine then prepares it, the
/// host runs its immediate effect, and the scope's country chooses one of its
/// actions, which the host carries out on the execution message (479). Random draws
/// inside it come from the scope's seed: each action n runs from seed + n x 4711, the
/// immediate effect from seed - 4711, so that every machine draws alike.
class CNewGameEvent : public CReadOnly, public CIdentity, public CGameEventOptions {
public:
    static constexpr int kActionCount = 4;
    /// The days an event without a mean time to happen counts as.
    static constexpr float kNoMeanTimeDays = 720000.0F;

    /// An event of the kind: 0 character, 1 province, 2 pair of characters, 3 pair of provinces.
    explicit CNewGameEvent(std::int32_t kind);
    ~CNewGameEvent() override;

    int ReadField(CScriptReader& reader) override;
    /// 3 for the trigger (477) and the execution (479), which it carries out; 0 for the rest.
    int HandleEvent(CTQEvent* event) override;

    std::int32_t GetKind() const { return kind_; }
    /// The stored name; without one, the text of "EVT_<id>_NAME".
    std::string GetName() const;
    /// The picture as written; empty without one.
    const std::string& GetPicture() const { return picture_; }
    /// 0..4: the actions present from A on without a gap (a missing A hides all).
    int GetActionCount() const;
    /// The text of "ACTIONNAME<id><letter>"; an index outside 0..3 names A.
    std::string GetActionName(int index) const;
    /// The shortest mean time to happen in days; 720000 without one.
    float GetShortestMTTH() const;
    /// The chance that the event happens for the scope within n days: 0 when the
    /// trigger fails or without a mean time to happen.
    float GetProbability(const TQEventScope& scope, std::int32_t n) const;

    /// Seeds the generator with the scope's seed and prepares actions A..D and the
    /// immediate effect, in that order.
    void Prepare(const TQEventScope& scope);
    /// The action's description with the scope's seed plus index x 4711, in the shared
    /// action buffer (empty for an absent action); the scope keeps the seed change.
    const char* DescribeAction(int index, TQEventScope& scope);
    /// The immediate effect's description with the seed minus 4711, in the second
    /// shared buffer; the scope keeps the seed change.
    const char* DescribeImmediate(TQEventScope& scope);
    /// On the authoritative machine: the immediate effect with the seed minus 4711.
    void ExecuteImmediate(TQEventScope& scope);
    /// The computer's weight of the action for the scope; 0 when absent or outside 0..3.
    float GetActionWeight(int index, const TQEventScope& scope) const;

    CTQID GetEventId() const override { return GetId(); }
    float GetOptionWeight(int option, const TQEventScope& scope) const override;

private:
    /// The action of the index; null when absent or outside 0..3.
    CCompositeEventEffect* ActionAt(int index) const;
    /// Reads a block of the event's kind into a new object of type T.
    template <typename T>
    std::unique_ptr<T> ReadBlock(CScriptReader& reader) const;
    /// The display text of a "tag" value; empty when it gives none.
    static std::string TagText(const CScriptReader& reader);

    void OnTrigger(const CTQTriggerEventEvent& event);
    void OnExecute(const CTQExecuteEffectEventEvent& event);

    std::string picture_;
    bool hasName_ = false;
    std::string name_;
    std::int32_t kind_;
    std::unique_ptr<CAndCondition> trigger_;
    std::unique_ptr<CMeanTimeToHappen> meanTimeToHappen_;
    std::unique_ptr<CCompositeEventEffect> immediate_;
    std::array<std::unique_ptr<CCompositeEventEffect>, kActionCount> actions_;
};

/// The scripted event registered under {18, number}; null when none is.
CNewGameEvent* FindScriptedEvent(std::int32_t number);

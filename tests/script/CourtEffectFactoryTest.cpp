/** @file CourtEffectFactoryTest.cpp The keywords of the effects on the character and his court, and the class each makes. */
#include "data/KeywordTable.h"
#include "script/CCharacterClaimEffects.h"
#include "script/CCharacterCourtOfficeEffects.h"
#include "script/CCharacterCourtierDefectEffect.h"
#include "script/CCharacterCreateCourtierEffect.h"
#include "script/CCharacterDeathEffect.h"
#include "script/CCharacterScoreEffects.h"
#include "script/CCharacterSetToRealmReligionEffect.h"
#include "script/CCharacterTraitEffects.h"
#include "script/CCharacterTriggerEffect.h"
#include "script/CCharacterValueEffects.h"
#include "script/CourtEffectFactory.h"
#include "script/EffectFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Checks that each keyword of the court effects makes an object of the expected class and that the
// court factory declines every other keyword of the table. Is turns a class into a plain function,
// so that one map can pair words with type checks. The test walks the whole keyword table, looks
// each word up in that map and counts the matches. A null effect fails the check without a crash,
// since dynamic_cast of null gives null.
template <class Effect>
bool Is(const CEventEffect* effect)
{
    return dynamic_cast<const Effect*>(effect) != nullptr;
}

TEST(CourtEffectFactoryTest, EachKeywordMakesItsEffectInCharacterListsAndNoOtherKeywordDoes)
{
    // Every instance of Is has the same signature, so its address fits the one function pointer
    // type of the map.
    const std::map<std::string, bool (*)(const CEventEffect*)> made = {
        {"diplomacy", &Is<CCharacterDiplomacyEffect>},
        {"intrigue", &Is<CCharacterIntrigueEffect>},
        {"stewardship", &Is<CCharacterStewardshipEffect>},
        {"fertility", &Is<CCharacterFertilityEffect>},
        {"martial", &Is<CCharacterMartialEffect>},
        {"health", &Is<CCharacterHealthEffect>},
        {"loyalty", &Is<CCharacterLoyaltyEffect>},
        {"badboy", &Is<CCharacterBadboyEffect>},
        {"piety", &Is<CCharacterPietyEffect>},
        {"prestige", &Is<CCharacterPrestigeEffect>},
        {"gold", &Is<CCharacterGoldEffect>},
        {"add_trait", &Is<CCharacterAddTraitEffect>},
        {"remove_trait", &Is<CCharacterRemoveTraitEffect>},
        {"set_to_realm_religion", &Is<CCharacterSetToRealmReligionEffect>},
        {"death", &Is<CCharacterDeathEffect>},
        {"create_courtier", &Is<CCharacterCreateCourtierEffect>},
        {"steward", &Is<CCharacterStewardEffect>},
        {"marshal", &Is<CCharacterMarshalEffect>},
        {"spymaster", &Is<CCharacterSpyMasterEffect>},
        {"chaplain", &Is<CCharacterChaplainEffect>},
        {"chancellor", &Is<CCharacterChanchellorEffect>},
        {"add_title_claim", &Is<CCharacterAddTitleClaimEffect>},
        {"independence", &Is<CCharacterIndependenceEffect>},
        {"courtier_defect", &Is<CCharacterCourtierDefectEffect>},
        {"trigger", &Is<CCharacterTriggerEffect>},
    };
    std::size_t found = 0;
    for (const KeywordEntry& entry : GetKeywordTable()) {
        const auto effect = made.find(entry.text);
        if (effect == made.end()) {
            // A word outside the map is put to the court factory directly, because the general
            // factory may know it as another kind of effect.
            EXPECT_EQ(CreateCourtEffect(entry.id), nullptr) << entry.text;
            continue;
        }
        ++found;
        // Expected words go through the general factory with scope kind 0, which also proves that
        // it passes them on. The temporary effect lives until the check has returned.
        EXPECT_TRUE(effect->second(CreateEventEffect(0, entry.id).get())) << entry.text;
    }
    // Without this count, an expected word that the keyword table lacks would never be tested and
    // the loop would still pass.
    EXPECT_EQ(found, made.size());
}

} // namespace

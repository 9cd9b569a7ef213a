/** @file EventCatalogueTest.cpp Tests of the catalogue of type ids: names, classes, record sizes, network form. */
#include "events/EventCatalogue.h"

#include "events/CTQCreatePeaceOfferEvent.h"
#include "events/CTQSpeechEvent.h"
#include "events/ConstructionEvents.h"
#include "events/CountryEvents.h"
#include "events/EventFactory.h"
#include "events/EventNames.h"
#include "events/GenericEvents.h"

#include "EventTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

/// The class table as the game's design lists it: class, the size GetSize reports
/// (for a counted record the fixed number of its formula, with the entry size), the
/// ids that the factory rebuilds with it and the ids only built here.
struct DesignClass {
    const char* name;
    // For a counted record this is the size with no entries at all, which is 2 more than the size
    // in its layout.
    std::uint32_t size;
    // Zero marks a record of fixed size.
    std::uint32_t entrySize;
    // Ids are separated by commas and may be ranges such as "424-433", in the form that ParseIds
    // reads. An empty string means none.
    const char* rebuilt;
    // An id may stand here in one row and under rebuilt in another; the class built locally then
    // differs from the one the factory makes, as with 112 and 263.
    const char* local;
};

// Each row needs an id in at least one of its two lists, because the size test finds the class
// through the first id of the row. An id may appear only once among the rebuilt lists: a second
// row would silently replace the first, and the total of 312 would then expose it only if the
// count changed.
const DesignClass kDesignClasses[] = {
    {"CTQAddDivisionEvent", 40, 0, "105, 107", ""},
    {"CTQAnimTickEvent", 24, 0, "", "26"},
    {"CTQAnnexationEvent", 32, 0, "203", ""},
    {"CTQAssassinateEvent", 44, 0, "440", ""},
    {"CTQBattleLostEvent", 28, 0, "114", ""},
    {"CTQBattleResultEvent", 124, 0, "480", ""},
    {"CTQBattleWonEvent", 42, 4, "113", ""},
    {"CTQBirthEvent", 92, 0, "418", ""},
    {"CTQBootUpEvent", 24, 0, "11, 262", ""},
    {"CTQBudgetPercentageEvent", 48, 0, "229", ""},
    {"CTQBuildArmyEvent", 76, 0, "100", ""},
    {"CTQBuildFleetEvent", 76, 0, "103", ""},
    {"CTQChangeCourtPosEvent", 32, 0, "66", ""},
    {"CTQChangeModifierEvent", 32, 0, "128", ""},
    {"CTQCharacterCreationEvent", 132, 0, "444", ""},
    {"CTQCharacterFloatEvent", 32, 0, "377, 424-433", ""},
    {"CTQCharacterReligionEvent", 32, 0, "435", ""},
    {"CTQCharacterTraitEvent", 32, 0, "438, 439", ""},
    {"CTQChatEvent", 30, 1, "0", ""},
    {"CTQCivilWarEvent", 24, 0, "365", ""},
    {"CTQCoastalFortEvent", 28, 0, "374", ""},
    {"CTQCombatEvent", 40, 0, "27, 28, 32-34", ""},
    {"CTQCombatUnitEvent", 40, 0, "29-31", ""},
    {"CTQConstructionSpriteEvent", 32, 0, "127", ""},
    {"CTQConvoyEvent", 32, 0, "322", ""},
    {"CTQCountryEvent", 28, 0, "157, 231", "263"},
    {"CTQCountryIntEvent", 28, 0, "445", ""},
    {"CTQCountryTwoIdEvent", 40, 0, "484-488", ""},
    {"CTQCreateClaimEvent", 40, 0, "483", ""},
    {"CTQCreateCountryEvent", 50, 4, "156", ""},
    {"CTQCreateFortressUnitEvent", 60, 0, "39", ""},
    {"CTQCreateRandomCousinEvent", 40, 0, "443", ""},
    {"CTQDeactivateTechEvent", 24, 0, "390", ""},
    {"CTQDeathEvent", 36, 0, "419", ""},
    {"CTQDetoriateWarscoreEvent", 24, 0, "126", ""},
    {"CTQDiplomaticEvent", 168, 0, "125", ""},
    {"CTQDivisionEvent", 116, 0, "104", ""},
    {"CTQDivisionLossesEvent", 152, 0, "282", ""},
    {"CTQEfficiencyModifierEvent", 28, 0, "391", ""},
    {"CTQExecuteEffectEventEvent", 48, 0, "479", ""},
    {"CTQFlagEvent", 280, 0, "404, 405", ""},
    {"CTQFloatEvent", 24, 0, "293, 294, 297-309, 311-318, 324-330, 412-414, 416, 423, 455-462", ""},
    {"CTQFortressEvent", 28, 0, "40", ""},
    {"CTQGameEventEvent", 40, 0, "124, 149", ""},
    {"CTQGenericEvent", 20, 0,
     "1, 10, 25, 71-75, 78, 79, 98, 144, 166, 167, 223, 254, 261, 296, 310, 331, 411, 492-494", "7, 244"},
    {"CTQGiftEvent", 28, 0, "222", ""},
    {"CTQIdEvent", 28, 0, "422, 489, 495, 496", ""},
    {"CTQIdentityEvent", 28, 0, "169, 235, 236, 281, 392, 396", ""},
    {"CTQImpregnationEvent", 44, 0, "417", ""},
    {"CTQIndustryEvent", 28, 0, "372", ""},
    {"CTQInfrastructureEvent", 28, 0, "373", ""},
    {"CTQInheritEvent", 82, 8, "442", ""},
    {"CTQInitPacketEvent", 28, 0, "271", ""},
    {"CTQInputEvent", 36, 0, "", "12-15, 17-21"},
    {"CTQIntCountryEvent", 28, 0, "421, 463, 465", ""},
    {"CTQIntEvent", 24, 0,
     "63, 96, 97, 99, 139, 267-270, 273, 275, 289, 292, 338-346, 348-357, 370, 407, 448, 491", "168"},
    {"CTQIntFloatEvent", 28, 0, "323, 453, 454", ""},
    {"CTQIntIntEvent", 28, 0, "446, 447, 449-452, 481, 482", ""},
    {"CTQInvestmentEvent", 40, 0, "142, 143", ""},
    {"CTQKillDivisionEvent", 40, 0, "106", ""},
    {"CTQLandFortEvent", 28, 0, "375", ""},
    {"CTQLevelEvent", 24, 0, "41", ""},
    {"CTQLoanEvent", 28, 0, "290, 291", ""},
    {"CTQMaintenanceEvent", 32, 0, "177, 178", ""},
    {"CTQMoneyEvent", 28, 0, "82, 83", ""},
    {"CTQNewRulerEvent", 36, 0, "441", ""},
    {"CTQOneIdRequestEvent", 52, 0, "475", ""},
    {"CTQOptionsEvent", 30, 4, "276", ""},
    {"CTQPacketEvent", 2076, 0, "272", ""},
    {"CTQPauseEvent", 24, 0, "170-172", ""},
    {"CTQPeaceEvent", 28, 0, "378", ""},
    {"CTQPeaceOfferEvent", 36, 0, "193, 194", ""},
    {"CTQPeaceRequestEvent", 98, 8, "474", ""},
    {"CTQPhantomZoneEvent", 28, 0, "54", ""},
    {"CTQProjectEvent", 36, 0, "394", ""},
    {"CTQProvChangeEvent", 32, 0, "111, 112", ""},
    {"CTQProvEvent", 24, 0, "55, 58, 59, 88, 242, 248, 249", "112"},
    {"CTQProvinceCultureEvent", 28, 0, "436", ""},
    {"CTQProvinceIncomeEvent", 24, 0, "237-241", ""},
    {"CTQProvinceKeypointsEvent", 28, 0, "376", ""},
    {"CTQProvinceReligionEvent", 28, 0, "434", ""},
    {"CTQPureTwoCountryEvent", 28, 0, "490", ""},
    {"CTQQuestionEvent", 24, 0, "", "265, 266"},
    {"CTQReinforceDivisionEvent", 32, 0, "109", ""},
    {"CTQRelationEvent", 36, 0, "255, 256", ""},
    {"CTQRemovePlayerEvent", 24, 0, "9", ""},
    {"CTQRenameObjectEvent", 92, 0, "56", ""},
    {"CTQResearchModifierEvent", 28, 0, "385-388", ""},
    {"CTQResponseEvent", 32, 0, "467", ""},
    {"CTQRetreatEvent", 36, 0, "35, 36", ""},
    {"CTQRetreatMoraleEvent", 24, 0, "53", ""},
    {"CTQSelectEffectEventEvent", 56, 0, "478", ""},
    {"CTQSendPlayerEvent", 108, 0, "8", ""},
    {"CTQSetAllowedToSendDateEvent", 32, 0, "164", ""},
    {"CTQSetCountryEvent", 32, 0, "3", ""},
    {"CTQSetOptionsEvent", 56, 0, "6", ""},
    {"CTQSetPeaceEvent", 36, 0, "497", ""},
    {"CTQSetScenarioEvent", 160, 0, "2", ""},
    {"CTQSetVictoryEvent", 24, 0, "5", ""},
    {"CTQSiegeResultEvent", 36, 0, "38", ""},
    {"CTQSimpleRequestEvent", 44, 0, "469, 471, 472, 476", ""},
    {"CTQStartProjectEvent", 48, 0, "395", ""},
    {"CTQTickResourceEvent", 24, 0, "176", ""},
    {"CTQTimerEvent", 28, 0, "22-24", ""},
    {"CTQTransferLeaderEvent", 44, 0, "87", ""},
    {"CTQTransferTroopsEvent", 40, 0, "84-86", ""},
    {"CTQTriggerEventEvent", 44, 0, "477", ""},
    {"CTQTwoCountryEvent", 32, 0, "230", ""},
    {"CTQTwoIdRequestEvent", 60, 0, "473", ""},
    {"CTQUnitEvent", 32, 0, "46-48, 51, 60-62, 64, 65, 67, 68, 165", ""},
    {"CTQUnitFinishedEvent", 24, 0, "69", ""},
    {"CTQUnitMergeEvent", 36, 0, "70", ""},
    {"CTQUnitModifierEvent", 28, 0, "397", ""},
    {"CTQUnitMoveAddDestEvent", 44, 0, "50", ""},
    {"CTQUnitMoveDateEvent", 36, 0, "45", ""},
    {"CTQUnitMoveEvent", 32, 0, "42, 44", ""},
    {"CTQUnitMovePathEvent", 38, 2, "49", ""},
    {"CTQUnitServerMoveUpdateEvent", 32, 0, "57", ""},
    {"CTQUnitSizeLossesEvent", 48, 0, "277", ""},
    {"CTQUpdateDivisionEvent", 32, 0, "", "381, 382"},
    {"CTQUpgradeDivisionEvent", 40, 0, "108", ""},
    {"CTQVictoryEvent", 28, 0, "263", ""},
    {"CTQVpEvent", 28, 0, "274", ""},
    {"CTQWarEvent", 44, 0, "184, 185, 188, 196, 216", ""},
    {"CTQWinnerEvent", 24, 0, "76", ""},
};

// Turns the size in a layout into the one GetSize gives for an event without entries. Chat, for
// instance, has 28 in its layout and reports 30, while a fixed record reports its layout size
// unchanged.
std::uint32_t ReportedSize(const EventRecordLayout& record)
{
    return record.IsCounted() ? record.size + 2 : record.size;
}

TEST(EventCatalogueTest, NamesById)
{
    struct Case {
        std::uint32_t id;
        const char* name;
    };
    for (const Case& c : {Case{0, "APPMSG_CHATSTRING"}, Case{22, "_CTQEVT_TIMER_DAY_"}, Case{497, "_CTQEVT_SET_PEACE_"},
                          Case{7, "_CTQEVT_UPDATE_PLAYERS_"}, Case{430, "_CTQEVT_LOYALTY_"}}) {
        ASSERT_NE(FindEventType(c.id), nullptr);
        EXPECT_STREQ(FindEventType(c.id)->name, c.name) << c.id;
    }
    // Id 431 lies inside the table, so it has an entry whose name is null. Id 498 is one past the
    // end and has no entry, so callers must check the entry before they look at its name.
    EXPECT_EQ(FindEventType(431)->name, nullptr);
    EXPECT_EQ(FindEventType(498), nullptr);

    // The set drops repeated names, so its size counts distinct ones. Ids 0 to 497 make 498
    // entries, and taking away the unnamed 431 leaves 497.
    std::set<std::string> names;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        if (FindEventType(id)->name != nullptr) {
            names.insert(FindEventType(id)->name);
        }
    }
    EXPECT_EQ(names.size(), 497U); // every other id has a name of its own
}

TEST(EventCatalogueTest, UnnamedIdsShareOneText)
{
    CTQGenericEvent event;
    event.SetType(22);
    EXPECT_STREQ(GetEventName(&event), "_CTQEVT_TIMER_DAY_");
    event.SetType(431);
    const char* first = GetEventName(&event);
    EXPECT_STREQ(first, "Uknown event 431");
    event.SetType(498);
    const char* second = GetEventName(&event);
    // Comparing two const char pointers with EXPECT_EQ compares addresses, not characters. Both
    // calls return the same buffer, so the text for 431 has been overwritten by the one for 498; a
    // caller that wants to keep such a name must copy it before asking for the next.
    EXPECT_EQ(second, first);
    EXPECT_STREQ(second, "Uknown event 498");
}

TEST(EventCatalogueTest, EveryIdHasTheClassesOfTheDesign)
{
    // Two maps are built from the table: the class the factory should make for an id, and the
    // class used when the event is built here. The second defaults to the first unless a row says
    // otherwise.
    std::map<std::uint32_t, std::string> rebuilt;
    std::map<std::uint32_t, std::string> local;
    for (const DesignClass& design : kDesignClasses) {
        if (*design.rebuilt != '\0') {
            for (std::uint32_t id : ParseIds(design.rebuilt)) {
                rebuilt[id] = design.name;
                // The order of rows must not matter. emplace leaves an existing entry alone, while
                // the assignment in the local branch overwrites. For 263 the CTQCountryEvent row
                // comes first and the later CTQVictoryEvent row does not displace it; for 112
                // CTQProvChangeEvent is entered first and then replaced by CTQProvEvent.
                local.emplace(id, design.name);
            }
        }
        if (*design.local != '\0') {
            for (std::uint32_t id : ParseIds(design.local)) {
                local[id] = design.name;
            }
        }
    }
    // Counts distinct ids over all rows, so a mistyped range in the table stops the test before
    // the comparison of single ids.
    ASSERT_EQ(rebuilt.size(), 312U);
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        // A missing class becomes an empty name, so ids without a class are compared too: a class
        // in the catalogue that the table does not list fails just like one that is absent.
        const std::string factory = type.factoryClass != nullptr ? ClassName(*type.factoryClass->type) : "";
        const std::string builder = type.localClass != nullptr ? ClassName(*type.localClass->type) : "";
        // Looking up with count first keeps operator[] from adding empty entries to the map for
        // ids that are not in it.
        EXPECT_EQ(factory, rebuilt.count(id) != 0 ? rebuilt[id] : "") << id;
        EXPECT_EQ(builder, local.count(id) != 0 ? local[id] : "") << id;
    }
    // These two ids are spelled out because their local and factory classes differ; they do not
    // depend on how the maps above were merged.
    EXPECT_EQ(ClassName(*FindEventType(112)->localClass->type), "CTQProvEvent");
    EXPECT_EQ(ClassName(*FindEventType(112)->factoryClass->type), "CTQProvChangeEvent");
    EXPECT_EQ(ClassName(*FindEventType(263)->localClass->type), "CTQCountryEvent");
    EXPECT_EQ(ClassName(*FindEventType(263)->factoryClass->type), "CTQVictoryEvent");
}

TEST(EventCatalogueTest, RecordSizesAreThoseOfTheDesign)
{
    for (const DesignClass& design : kDesignClasses) {
        const std::string ids = *design.rebuilt != '\0' ? design.rebuilt : design.local;
        // One id per class is enough here, as the preceding test ties every id to its class. A
        // class that is only built locally, such as CTQInputEvent, is found through its first
        // local id, 12.
        const EventTypeInfo& type = *FindEventType(ParseIds(ids).front());
        const EventClassInfo* eventClass = *design.rebuilt != '\0' ? type.factoryClass : type.localClass;
        // The pointer is dereferenced next, so a missing class ends the whole test instead of
        // moving on to the next row.
        ASSERT_NE(eventClass, nullptr) << design.name;
        // For CTQInheritEvent the layout must hold 80, as 80 + 2 = 82 is listed, with entries of 8
        // bytes.
        EXPECT_EQ(ReportedSize(*eventClass->record), design.size) << design.name;
        EXPECT_EQ(eventClass->record->entrySize, design.entrySize) << design.name;
    }
    // The classes that carry no id of the table.
    EXPECT_EQ(CTQBoolEvent().GetSize(), 24U);
    EXPECT_EQ(CTQResourceEvent().GetSize(), 24U);
    EXPECT_EQ(CTQPopComplexEvent().GetSize(), 40U);
    EXPECT_EQ(CTQDeployDevelopmentEvent().GetSize(), 56U);
    // Layout and event are checked side by side for these two counted classes: 120 against 122 and
    // 28 against 30, the same difference of 2 that ReportedSize adds.
    EXPECT_EQ(kRecordLayout<CTQCreatePeaceOfferEventData>.size, 120U);
    EXPECT_EQ(CTQCreatePeaceOfferEvent().GetSize(), 122U);
    EXPECT_EQ(kRecordLayout<CTQSpeechEventData>.size, 28U);
    EXPECT_EQ(CTQSpeechEvent().GetSize(), 30U);
}

TEST(EventCatalogueTest, NetworkFormOfEveryId)
{
    std::vector<std::uint32_t> headerOnly;
    std::vector<std::uint32_t> refused;
    std::vector<std::uint32_t> staysLocal;
    std::uint32_t payload = 0;
    // Ids are visited in rising order, so the collected lists can be compared directly with the
    // parsed ones, which are written in rising order as well.
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        switch (type.wire) {
        case EventWireForm::HeaderOnly:
            headerOnly.push_back(id);
            break;
        case EventWireForm::Refused:
            refused.push_back(id);
            break;
        case EventWireForm::Payload:
            ++payload;
            break;
        }
        // Kept outside the switch because this flag is separate from the wire form: an id can be
        // in both lists.
        if (type.staysLocal) {
            staysLocal.push_back(id);
        }
    }
    // These 24 ids are exactly those that the design table has the factory rebuild as
    // CTQGenericEvent.
    EXPECT_EQ(headerOnly, ParseIds("1, 10, 25, 71-75, 78, 79, 98, 144, 166, 167, 223, 254, 261, 296, 310, 331, 411, "
                                   "492-494"));
    // Being refused does not mean that the factory has no class: 53, 63-65, 67 and 68 are listed
    // here and still have one in the design table.
    EXPECT_EQ(refused,
              ParseIds("4, 7, 12-21, 26, 37, 43, 52, 53, 63-65, 67, 68, 77, 80, 81, 89-95, 101, 102, 110, 115-123, "
                       "129-138, 140, 141, 145-148, 150-155, 158-163, 168, 173-175, 179-183, 186, 187, 189-192, 195, "
                       "197-202, 204-215, 217-221, 224-228, 232-234, 243-247, 250-253, 257-260, 264-266, 278-280, "
                       "283-288, 295, 319-321, 332-337, 347, 358-364, 366-369, 371, 379-384, 389, 393, 398-403, 406, "
                       "408-410, 415, 420, 437, 464, 466, 468, 470"));
    // The three forms cover the whole table: 24 with a header only, 192 refused and 282 with a
    // payload make 498. Moving an id from one form to another therefore changes two of these
    // checks.
    EXPECT_EQ(payload, 282U);
    // Both ids are also among the refused ones, in the range 379-384, and have only a local class,
    // CTQUpdateDivisionEvent.
    EXPECT_EQ(staysLocal, (std::vector<std::uint32_t>{381, 382}));
}

TEST(EventCatalogueTest, FactoryBuildsTheClassOfEveryRebuiltId)
{
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        // Ids without a factory class are passed over. Id 53 is left out by number although the
        // table gives it CTQRetreatMoraleEvent, so this test says nothing about what the factory
        // makes of it.
        if (type.factoryClass == nullptr || id == 53) {
            continue;
        }
        const EventRecordLayout& record = *type.factoryClass->record;
        // A counted record is given a count of 0 at its own count offset and 2 bytes more than its
        // layout, so that the raw size agrees with what GetSize works out for no entries. For chat
        // that is 28 + 2 = 30 bytes.
        const auto raw = record.IsCounted() ? RawEvent(id, record.size + 2, record.countOffset, 0)
                                            : RawEvent(id, record.size);
        // The factory's result is owned here and freed at the end of each pass. The raw event
        // stays with its own pointer and must remain valid after the call, as its size is read
        // again below.
        const std::unique_ptr<CTQEvent> event(CreateEventFromNet(raw.get()));
        ASSERT_NE(event, nullptr) << id;
        const CTQEvent& made = *event;
        // typeid is applied to a reference to the base class, which yields the class of the object
        // actually made; applied to a pointer it would give only the pointer's declared type.
        EXPECT_EQ(ClassName(typeid(made)), ClassName(*type.factoryClass->type)) << id;
        EXPECT_EQ(event->GetType(), id);
        EXPECT_EQ(event->GetSize(), raw->GetSize()) << id;
    }
}

} // namespace

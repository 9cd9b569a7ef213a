/** @file EventCatalogue.h The catalogue of the 498 event type ids: names, classes, records, network form and trust. */
#pragma once

#include "events/EventField.h"
#include "events/EventTrust.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

class CTQEvent;

// Where each event class is declared (the record of each class, CTQxxxEventData or
// CTQxxxData, sits beside it):
//   CTQEvent.h             CTQEvent, the base of every event
//   CTQEventTemplate.h     CTQEventTemplate<D>, the typed event over record D
//   CTQNetEvent.h          CTQNetEvent, the raw network copy
//   GenericEvents.h        CTQGenericEvent, CTQIntEvent, CTQFloatEvent, CTQIdEvent, CTQIdentityEvent,
//                          CTQIntIntEvent, CTQIntFloatEvent, CTQBoolEvent, CTQResourceEvent
//   SessionEvents.h        CTQSetCountryEvent, CTQSetVictoryEvent, CTQSetOptionsEvent, CTQSendPlayerEvent,
//                          CTQRemovePlayerEvent, CTQBootUpEvent, CTQPauseEvent, CTQWinnerEvent, CTQVictoryEvent,
//                          CTQInitPacketEvent, CTQPacketEvent
//   ClockEvents.h          CTQTimerEvent, CTQSetAllowedToSendDateEvent, CTQTickResourceEvent, CTQAnimTickEvent
//   CountryEvents.h        CTQCountryEvent, CTQIntCountryEvent, CTQCountryIntEvent, CTQPureTwoCountryEvent,
//                          CTQTwoCountryEvent, CTQPeaceEvent, CTQCivilWarEvent, CTQDetoriateWarscoreEvent,
//                          CTQCreateCountryEvent, CTQAnnexationEvent, CTQResearchModifierEvent,
//                          CTQDeactivateTechEvent, CTQEfficiencyModifierEvent, CTQVpEvent, CTQPopComplexEvent
//   EconomyEvents.h        CTQMoneyEvent, CTQGiftEvent, CTQLoanEvent, CTQBudgetPercentageEvent,
//                          CTQInvestmentEvent, CTQMaintenanceEvent
//   DiplomacyEvents.h      CTQRelationEvent, CTQDiplomaticEvent, CTQSimpleRequestEvent, CTQOneIdRequestEvent,
//                          CTQTwoIdRequestEvent, CTQResponseEvent
//   WarEvents.h            CTQWarEvent, CTQPeaceOfferEvent, CTQSetPeaceEvent
//   CombatEvents.h         CTQCombatEvent, CTQCombatUnitEvent, CTQRetreatEvent, CTQRetreatMoraleEvent,
//                          CTQSiegeResultEvent, CTQCreateFortressUnitEvent, CTQFortressEvent, CTQLevelEvent,
//                          CTQBattleWonEvent, CTQBattleLostEvent, CTQBattleResultEvent
//   UnitEvents.h           CTQUnitEvent, CTQUnitMoveEvent, CTQUnitMoveDateEvent, CTQUnitMoveAddDestEvent,
//                          CTQPhantomZoneEvent, CTQUnitServerMoveUpdateEvent, CTQUnitFinishedEvent,
//                          CTQUnitMergeEvent, CTQTransferTroopsEvent, CTQTransferLeaderEvent,
//                          CTQUnitSizeLossesEvent, CTQUnitModifierEvent, CTQBuildArmyEvent, CTQBuildFleetEvent,
//                          CTQConvoyEvent
//   DivisionEvents.h       CTQDivisionEvent, CTQDivisionLossesEvent, CTQAddDivisionEvent, CTQKillDivisionEvent,
//                          CTQUpgradeDivisionEvent, CTQReinforceDivisionEvent, CTQUpdateDivisionEvent
//   ConstructionEvents.h   CTQConstructionSpriteEvent, CTQProjectEvent, CTQStartProjectEvent,
//                          CTQDeployDevelopmentEvent
//   CharacterEvents.h      CTQChangeCourtPosEvent, CTQCharacterFloatEvent, CTQCharacterTraitEvent,
//                          CTQCharacterReligionEvent, CTQDeathEvent, CTQImpregnationEvent, CTQBirthEvent,
//                          CTQAssassinateEvent, CTQNewRulerEvent, CTQCreateRandomCousinEvent,
//                          CTQCharacterCreationEvent
//   TitleEvents.h          CTQCountryTwoIdEvent, CTQCreateClaimEvent
//   ProvinceEvents.h       CTQProvEvent, CTQProvChangeEvent, CTQProvinceIncomeEvent, CTQProvinceCultureEvent,
//                          CTQProvinceReligionEvent, CTQIndustryEvent, CTQInfrastructureEvent, CTQCoastalFortEvent,
//                          CTQLandFortEvent, CTQProvinceKeypointsEvent, CTQChangeModifierEvent,
//                          CTQRenameObjectEvent
//   ScriptEvents.h         CTQGameEventEvent, CTQTriggerEventEvent, CTQSelectEffectEventEvent,
//                          CTQExecuteEffectEventEvent, CTQFlagEvent
//   one header each        CTQChatEvent, CTQSpeechEvent, CTQSetScenarioEvent, CTQOptionsEvent,
//                          CTQUnitMovePathEvent, CTQInheritEvent, CTQPeaceRequestEvent,
//                          CTQCreatePeaceOfferEvent, CTQInputEvent, CTQQuestionEvent

/// Type ids run from 0 to 497.
inline constexpr std::uint32_t kEventTypeCount = 498;

/// What the network packer makes of an id.
enum class EventWireForm : std::uint8_t {
    Refused,    ///< no support: the message is the header alone, with a complaint
    HeaderOnly, ///< the header is all there is to send
    Payload,    ///< the header, then the record's payload items
};

/// One concrete event class.
struct EventClassInfo {
    const std::type_info* type;
    const EventRecordLayout* record;
    /// A new event of the class whose record is a copy of the source's.
    CTQEvent* (*fromEvent)(const CTQEvent& source);
};

template <class E>
CTQEvent* BuildEventFrom(const CTQEvent& source)
{
    return new E(source);
}

/// The description of class E.
template <class E>
inline constexpr EventClassInfo kEventClass{&typeid(E), &kRecordLayout<typename E::Data>, &BuildEventFrom<E>};

/// The fields of a record that name a country by its slot, which a country that moves
/// to another slot rewrites in every queued event. They are 32-bit words counted from
/// the start of the record: word 5 is the first field after the header.
struct EventCountryWords {
    static constexpr std::size_t kMostWords = 3;
    /// The words in ascending order; 0 ends the list.
    std::array<std::uint8_t, kMostWords> words{};
    /// The record ends in a list of countries: a 16-bit count in word 8, the slots from
    /// word 9 on.
    bool countedList = false;
};

/// One type id. This table is the one list of the ids: names (from EventTypes.h),
/// classes, record sizes (through the class's record), the network form and what a
/// receiving machine holds a message to are all read from it.
struct EventTypeInfo {
    std::uint32_t id;
    const char* name;                   ///< null for the one id without a name
    const EventClassInfo* localClass;   ///< the class the game's own code builds it with; null if no code does
    const EventClassInfo* factoryClass; ///< the class a received record is rebuilt as; null: no network support
    EventWireForm wire;
    /// Posted for every machine by code that does not know better, though no
    /// receiver could rebuild it: posting must process it here and never send it.
    bool staysLocal;
    /// Who may send it, for whom, to whom, and its values' ranges: checked where
    /// messages arrive, before anything is carried out.
    EventTrust trust{};
    /// The fields that name a country by its slot.
    EventCountryWords countryWords{};
};

/// The id's entry; null for an id above 497.
const EventTypeInfo* FindEventType(std::uint32_t id);

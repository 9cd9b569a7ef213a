/** @file WellKnownIds.h The fixed ids that events are addressed to. */
#pragma once

#include "data/CTQID.h"

/// Nobody: events addressed to it are dropped.
constexpr CTQID kNullId{0, 0};
/// The system: the event router's own receivers.
constexpr CTQID kSystemId{kSystemKind, -1};
/// The client identity, which applies the host's day steps on every machine.
constexpr CTQID kClientId{kClientKind, 1};
/// The host event handler, the receiver of every host channel.
constexpr CTQID kServerId{kServerKind, 1};
/// The game-event server; its events go to the client identity.
constexpr CTQID kGameEventServerId{kServerKind, 7};

/// The papacy.
constexpr CTQID kPapacyId{14, 12};
/// The crusade.
constexpr CTQID kCrusadeId{14, 13};
/// Host channel 2: combats.
constexpr CTQID kCombatServerId{kServerKind, 2};
/// Host channel 3: units.
constexpr CTQID kUnitServerId{kServerKind, 3};
/// Host channel 4; nothing handles it.
constexpr CTQID kHostChannel4Id{kServerKind, 4};
/// Host channel 6: realm requests.
constexpr CTQID kRealmRequestId{kServerKind, 6};
/// Host channel 8; nothing handles it.
constexpr CTQID kHostChannel8Id{kServerKind, 8};
/// Host channel 9: the request queue.
constexpr CTQID kRequestQueueId{kServerKind, 9};
/// Host channel 10: characters.
constexpr CTQID kCharacterServerId{kServerKind, 10};
/// The scripted-event manager, which the router reaches directly.
constexpr CTQID kScriptedEventManagerId{kServerKind, 11};
/// Every host channel at once.
constexpr CTQID kAllHostChannelsId{kServerKind, -1};
/// Any country.
constexpr CTQID kAnyCountryId{kCountryKind, -1};
/// Every player.
constexpr CTQID kAllPlayersId{kPlayersKind, -1};
/// The reserved character who leads troops when nobody else can.
constexpr CTQID kDefaultCharacterId{10, -2};
/// The reserved character who rules the rebels.
constexpr CTQID kRebelLeaderId{10, -3};

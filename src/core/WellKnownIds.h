/** @file WellKnownIds.h The fixed ids that events are addressed to. */
#pragma once

#include "data/CTQID.h"

/// Nobody: events addressed to it are dropped.
constexpr CTQID kNullId{0, 0};
/// The system: the event router's own receivers.
constexpr CTQID kSystemId{0xFFFF, -1};
/// The client identity, which applies the host's day steps on every machine.
constexpr CTQID kClientId{8, 1};
/// The host event handler, the receiver of every host channel.
constexpr CTQID kServerId{2, 1};
/// The game-event server; its events go to the client identity.
constexpr CTQID kGameEventServerId{2, 7};

/// The papacy.
constexpr CTQID kPapacyId{14, 12};
/// The crusade.
constexpr CTQID kCrusadeId{14, 13};
/// Host channel 2: combats.
constexpr CTQID kCombatServerId{2, 2};
/// Host channel 3: units.
constexpr CTQID kUnitServerId{2, 3};
/// Host channel 4; nothing handles it.
constexpr CTQID kHostChannel4Id{2, 4};
/// Host channel 6: realm requests.
constexpr CTQID kRealmRequestId{2, 6};
/// Host channel 8; nothing handles it.
constexpr CTQID kHostChannel8Id{2, 8};
/// Host channel 9: the request queue.
constexpr CTQID kRequestQueueId{2, 9};
/// Host channel 10: characters.
constexpr CTQID kCharacterServerId{2, 10};
/// The scripted-event manager, which the router reaches directly.
constexpr CTQID kScriptedEventManagerId{2, 11};
/// Every host channel at once.
constexpr CTQID kAllHostChannelsId{2, -1};
/// Any country.
constexpr CTQID kAnyCountryId{3, -1};
/// Every player.
constexpr CTQID kAllPlayersId{1, -1};
/// The reserved character who leads troops when nobody else can.
constexpr CTQID kDefaultCharacterId{10, -2};

/** @file IdRegistries.h The registries of identities and dynamic objects, the dynamic id counter and the lookups by id. */
#pragma once

#include "data/CTQID.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

class CIdentity;
class CTQDynamicObject;
class CTQStaticObject;
// Every event's delivery and every reference asks FindIdentity, so most of the game
// includes this file; the registry's workings stay with the few files that insert,
// remove and count, and only the views of its flat tables, which FindIdentity reads
// inline, stand here.
template <typename T>
class CIdRegistry;

using IdentityRegistry = CIdRegistry<CIdentity>;
using DynamicObjectRegistry = CIdRegistry<CTQDynamicObject>;

/// The kind of the objects that machine 0 of a session creates in play; machine n
/// uses this kind plus n, so that objects made on different machines never share an id.
constexpr std::uint16_t kFirstDynamicKind = 4712;
/// The kind an identity takes when it leaves the registry; its number stays.
constexpr std::uint16_t kUnregisteredKind = 65534;

/// Kinds whose identities go into the identity registry: the world objects read from
/// scenarios and saves (6, 7, 9..14, 17, 18) and every kind above 4711.
constexpr bool IsRegistrableKind(std::uint16_t type)
{
    switch (type) {
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
        return true;
    default:
        return type >= kFirstDynamicKind;
    }
}

/// The kinds whose answers stand in a flat table by number: those below 32 (the world
/// objects of scenarios and saves, numbered from 1) and the 32 kinds from 4712 on (the
/// objects made in play, counted up from 0 by each machine).
constexpr std::uint16_t kIdRegistryLowKinds = 32;
constexpr std::uint16_t kIdRegistryDynamicKinds = 32;
constexpr int kIdRegistryFlatTables = kIdRegistryLowKinds + kIdRegistryDynamicKinds;

/// The flat table of the id's kind, or -1 when the kind has none.
constexpr int IdRegistryFlatTable(CTQID id)
{
    if (id.number < 0) {
        return -1;
    }
    if (id.type < kIdRegistryLowKinds) {
        return id.type;
    }
    if (id.type >= kFirstDynamicKind && id.type - kFirstDynamicKind < kIdRegistryDynamicKinds) {
        return kIdRegistryLowKinds + (id.type - kFirstDynamicKind);
    }
    return -1;
}

/// A view of one flat table of a registry: its answers by number, as far as it reaches.
template <typename T>
struct FlatAnswers {
    T* const* answers = nullptr;
    std::size_t count = 0;
};

/// The identity registry; null while the registries do not exist.
IdentityRegistry* GetIdentityRegistry();
/// The dynamic-object registry; null while the registries do not exist.
DynamicObjectRegistry* GetDynamicObjectRegistry();

/// Called when a game is built and when scenario information is read. The null id
/// starts afresh: the old registries go, and the counter restarts at number 0 of this
/// machine's kind (kFirstDynamicKind + the player index in the session). The
/// registries are then made if they do not exist. An id of the counter's kind restores
/// the counter's number from a save.
void InitIdRegistries(CTQID id, std::uint32_t playerIndex);
/// Frees both registries (never the objects) and resets the counter to the null id.
void ClearIdRegistries();
/// The next id for an object created in play on this machine.
CTQID NewDynamicId();
/// The next id for an object that a game file gave none: of the first dynamic kind on
/// every machine, so that every machine reading the file gives the object the same id.
/// The host's kind is that kind, and it counts on from its own counter.
CTQID NewFileObjectId();
/// For the save: entry i becomes (kFirstDynamicKind + i, the highest number, compared
/// unsigned, that a registered object of that kind carries; 0 when none does). Identities
/// of one machine alone do not count: every machine writes the same counters.
void UpdateDynamicIdCounters(std::span<CTQID> table);
/// Raises this machine's counter, and that of the first dynamic kind, to the highest
/// number of its kind in use, once a file has been read: a counter restored below it
/// would hand out a used id again.
void RaiseDynamicIdCounter();

/// The host event handler (kind 2), the country slots (kind 3) and the province slots
/// (kind 4) belong to tables that stand above the registries, in the game and the
/// world. Each table lends its lookup while it exists (null takes it back), so that an
/// id reaches its object without the registries knowing the tables.
using ServerLookup = CTQStaticObject* (*)();
using CountryLookup = CTQStaticObject* (*)(std::int32_t slot);
using ProvinceLookup = CIdentity* (*)(std::int32_t id);
void SetServerLookup(ServerLookup lookup);
void SetCountryLookup(CountryLookup lookup);
void SetProvinceLookup(ProvinceLookup lookup);

namespace id_registries {
/// The identity registry's flat tables as FindIdentity reads them inline: every event's
/// delivery and every reference asks, millions of times a season. Empty while the
/// registries do not exist; written by the registry alone, as its tables grow, so that
/// readers on any thread see them as the last change left them.
extern std::array<FlatAnswers<CIdentity>, kIdRegistryFlatTables> g_flatIdentities;
} // namespace id_registries

/// The lookup FindIdentity falls back on where no flat view reaches the id: the
/// province table, the registry's memo and chains.
CIdentity* FindIdentityElsewhere(CTQID id);

/// Province ids (kind 4) resolve to the province table, registrable kinds to the
/// identity registry; every other kind, and an unknown id, to null.
inline CIdentity* FindIdentity(CTQID id)
{
    const int table = IdRegistryFlatTable(id);
    if (table >= 0 && IsRegistrableKind(id.type)) {
        const FlatAnswers<CIdentity>& flat = id_registries::g_flatIdentities[static_cast<std::size_t>(table)];
        const auto number = static_cast<std::size_t>(id.number);
        if (number < flat.count) {
#ifndef NDEBUG
            // The view must be what the registry itself answers.
            if (flat.answers[number] != FindIdentityElsewhere(id)) {
                std::fprintf(stderr, "id registry: the lent answer for (%u, %d) is not the registry's\n",
                             static_cast<unsigned>(id.type), static_cast<int>(id.number));
                std::abort();
            }
#endif
            return flat.answers[number];
        }
    }
    return FindIdentityElsewhere(id);
}
/// Kind 2, whatever the number, is the host event handler; kind 3 the country in that
/// slot; anything else null, as is a kind whose table lends no lookup.
CTQStaticObject* FindStaticObject(CTQID id);
/// The dynamic-object registry's object under the id; null when none is registered.
CTQDynamicObject* FindDynamicObject(CTQID id);

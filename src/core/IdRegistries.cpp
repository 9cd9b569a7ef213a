/** @file IdRegistries.cpp The process-wide id registries, the dynamic id counter and the lookups by id. */
#include "core/IdRegistries.h"

#include "core/CIdRegistry.h"
#include "core/CIdentity.h"
#include "core/CTQDynamicObject.h"
#include "core/WellKnownIds.h"

#include <memory>

namespace {

/// Both registries exist together, from InitIdRegistries to ClearIdRegistries.
struct IdRegistries {
    IdentityRegistry identities;
    DynamicObjectRegistry dynamicObjects;
};

// Sole owner of both registries; null is the state in which lookups find nothing registered.
std::unique_ptr<IdRegistries> g_registries;

/// This machine's dynamic kind and the last number handed out.
CTQID g_dynamicIdCounter = kNullId;
/// The last number of the first dynamic kind given to an object of a file, on a
/// machine whose own kind is another.
std::int32_t g_fileIdNumber = 0;

ServerLookup g_serverLookup = nullptr;
CountryLookup g_countryLookup = nullptr;
ProvinceLookup g_provinceLookup = nullptr;

} // namespace

// These views stand outside the registries object because FindIdentity reads them inline even
// while no registries exist; a count of 0 then sends it on to FindIdentityElsewhere.
std::array<FlatAnswers<CIdentity>, kIdRegistryFlatTables> id_registries::g_flatIdentities = {};

IdentityRegistry* GetIdentityRegistry()
{
    return g_registries != nullptr ? &g_registries->identities : nullptr;
}

DynamicObjectRegistry* GetDynamicObjectRegistry()
{
    return g_registries != nullptr ? &g_registries->dynamicObjects : nullptr;
}

void InitIdRegistries(CTQID id, std::uint32_t playerIndex)
{
    if (id == kNullId) {
        // Clearing comes first because it also sets the counter to the null id, so the new counter
        // has to be stored after it. Player index 2, for example, then starts at (4714, 0).
        ClearIdRegistries();
        g_dynamicIdCounter = CTQID{static_cast<std::uint16_t>(kFirstDynamicKind + playerIndex), 0};
        g_fileIdNumber = 0;
    }
    // With a non-null id, registries that already exist keep their contents; they are made here
    // only when missing.
    if (g_registries == nullptr) {
        g_registries = std::make_unique<IdRegistries>();
        g_registries->identities.LendFlatTables(id_registries::g_flatIdentities);
    }
    // This test and the next are independent: where the counter's kind is 4712, an id of that kind
    // sets both numbers; where it is 4713, the same id sets the file number alone.
    if (id.type == g_dynamicIdCounter.type) {
        g_dynamicIdCounter.number = id.number;
    }
    if (id.type == kFirstDynamicKind) {
        g_fileIdNumber = id.number;
    }
}

void ClearIdRegistries()
{
    g_registries.reset();
    g_dynamicIdCounter = kNullId;
    g_fileIdNumber = 0;
}

// Increments before returning, so a counter at 0 gives number 1 first. The kind is whatever
// InitIdRegistries last stored, so that must have run with the null id beforehand.
CTQID NewDynamicId()
{
    // Counted in unsigned arithmetic: a counter restored at the top of the range wraps
    // instead of overflowing.
    g_dynamicIdCounter.number = static_cast<std::int32_t>(static_cast<std::uint32_t>(g_dynamicIdCounter.number) + 1);
    return g_dynamicIdCounter;
}

void UpdateDynamicIdCounters(std::span<CTQID> table)
{
    // The table is filled before the registries are looked at, so the caller gets proper kinds
    // with number 0 even when none exist.
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = CTQID{static_cast<std::uint16_t>(kFirstDynamicKind + i), 0};
    }
    if (g_registries == nullptr) {
        return;
    }
    const auto raise = [table](const auto& object) {
        const CTQID id = object.GetId();
        if (id.type < kFirstDynamicKind) {
            return;
        }
        const auto index = static_cast<std::size_t>(id.type - kFirstDynamicKind);
        // Kinds past the end of the table are skipped: with 8 entries, 4719 is the last kind
        // counted.
        if (index >= table.size()) {
            return;
        }
        CTQID& entry = table[index];
        // The unsigned comparison matches the wrap in NewDynamicId: 2147483647 is followed by
        // -2147483648, which reads as 2147483648 and so still counts as higher.
        if (static_cast<std::uint32_t>(id.number) > static_cast<std::uint32_t>(entry.number)) {
            entry.number = id.number;
        }
    };
    g_registries->identities.ForEach([&raise](const CIdentity& identity) {
        if (identity.IsSharedState()) {
            raise(identity);
        }
    });
    g_registries->dynamicObjects.ForEach(raise);
}

CTQID NewFileObjectId()
{
    if (g_dynamicIdCounter.type == kFirstDynamicKind) {
        return NewDynamicId();
    }
    // Counted apart from g_dynamicIdCounter, so reading a file on a machine of kind 4714 leaves
    // that machine's own sequence where it was.
    g_fileIdNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(g_fileIdNumber) + 1);
    return CTQID{kFirstDynamicKind, g_fileIdNumber};
}

void RaiseDynamicIdCounter()
{
    if (g_registries == nullptr) {
        return;
    }
    // Unlike the count for the save, this one includes identities that are not shared, since their
    // numbers are taken on this machine too. Counters only move up, so a repeated call changes
    // nothing.
    const auto raise = [](const auto& object) {
        const CTQID id = object.GetId();
        const auto above = [&id](std::int32_t number) {
            return static_cast<std::uint32_t>(id.number) > static_cast<std::uint32_t>(number);
        };
        if (id.type == g_dynamicIdCounter.type && above(g_dynamicIdCounter.number)) {
            g_dynamicIdCounter.number = id.number;
        }
        if (id.type == kFirstDynamicKind && above(g_fileIdNumber)) {
            g_fileIdNumber = id.number;
        }
    };
    g_registries->identities.ForEach(raise);
    g_registries->dynamicObjects.ForEach(raise);
}

void SetServerLookup(ServerLookup lookup)
{
    g_serverLookup = lookup;
}

void SetCountryLookup(CountryLookup lookup)
{
    g_countryLookup = lookup;
}

void SetProvinceLookup(ProvinceLookup lookup)
{
    g_provinceLookup = lookup;
}

CIdentity* FindIdentityElsewhere(CTQID id)
{
    // Kind 4 is not registrable, so this test has to come before the next one, which would answer
    // null for it.
    if (id.type == kProvinceKind) {
        return g_provinceLookup != nullptr ? g_provinceLookup(id.number) : nullptr;
    }
    if (!IsRegistrableKind(id.type) || g_registries == nullptr) {
        return nullptr;
    }
    return g_registries->identities.Find(id);
}

CTQStaticObject* FindStaticObject(CTQID id)
{
    // No registry is consulted for these two kinds, so they resolve even while the registries do
    // not exist, as long as a lookup is lent.
    if (id.type == kServerKind) {
        return g_serverLookup != nullptr ? g_serverLookup() : nullptr;
    }
    if (id.type == kCountryKind) {
        return g_countryLookup != nullptr ? g_countryLookup(id.number) : nullptr;
    }
    return nullptr;
}

CTQDynamicObject* FindDynamicObject(CTQID id)
{
    return g_registries != nullptr ? g_registries->dynamicObjects.Find(id) : nullptr;
}

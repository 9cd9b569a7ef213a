/** @file CQLIdentity.cpp A party of the lobby's remote calls, found by its key in one process-wide registry. */
#include "network/lobby/CQLIdentity.h"

#include "network/lobby/Mutex.h"

#include <memory>
#include <vector>

namespace {

// Finds live identities by key through a chained hash table that one mutex guards. Keying an
// identity takes out its old entry, stores the new key and pushes a new entry at the head of its
// bucket; a lookup walks that bucket from the head, so the latest registration wins. The table
// exists only between initIdentityRegistry and destroyIdentityRegistry; outside that span keys are
// still stored, but nothing can be found. Entries point at identities without owning them, so an
// identity's destructor must remove its own.
constexpr std::uint32_t kBucketCount = 8191;

struct Entry {
    CQLIdentity* identity;
    Entry* next;
};

/// The buckets of the registry's keys; new entries go to the head of their bucket.
struct Table {
    std::vector<Entry*> buckets = std::vector<Entry*>(kBucketCount, nullptr);

    ~Table()
    {
        for (Entry* head : buckets) {
            while (head != nullptr) {
                Entry* next = head->next;
                delete head;
                head = next;
            }
        }
    }
};

struct Registry {
    Mutex mutex{"CQLIdentity Mutex"};
    std::unique_ptr<Table> table;
    std::uint32_t baseType = 0;
    std::uint32_t counter = 0;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::uint32_t BucketOf(IdentityKey key)
{
    // Unsigned overflow does no harm, since equal keys still meet in one bucket. Key {1, 5} gives
    // 5 + 65536 = 65541, which is bucket 13.
    return (key.number + key.type * 65536u) % kBucketCount;
}

} // namespace

void initIdentityRegistry(IdentityKey base)
{
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    registry.baseType = base.type;
    registry.counter = base.number;
    registry.table = std::make_unique<Table>();
}

IdentityKey newIdentityKey()
{
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    ++registry.counter;
    return {registry.baseType, registry.counter};
}

CQLIdentity* findIdentity(IdentityKey key)
{
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    if (registry.table == nullptr) {
        return nullptr;
    }
    for (Entry* entry = registry.table->buckets[BucketOf(key)]; entry != nullptr; entry = entry->next) {
        // An entry holds no key of its own, so the identity's current key decides; other keys
        // sharing the bucket are passed over.
        if (entry->identity->GetId() == key) {
            return entry->identity;
        }
    }
    return nullptr;
}

void destroyIdentityRegistry()
{
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    registry.table.reset();
}

CQLIdentity::~CQLIdentity()
{
    // Not the virtual slot: a derived class is already gone here.
    CQLIdentity::Unregister();
}

int CQLIdentity::AssignNewId()
{
    return SetId(newIdentityKey());
}

int CQLIdentity::SetIdParts(std::uint32_t type, std::uint32_t number)
{
    return SetId({type, number});
}

int CQLIdentity::SetId(IdentityKey key)
{
    // This comes before key_ changes, because Unregister finds the bucket from the old key.
    if (!GetId().IsNull()) {
        Unregister();
    }
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    key_ = key;
    if (registry.table == nullptr || key.IsNull()) {
        return 1;
    }
    Entry*& head = registry.table->buckets[BucketOf(key)];
    head = new Entry{this, head};
    // Keeps newIdentityKey from handing out this number again: with the counter at 10, number 15
    // moves it to 15 and the next new key gets 16.
    if (key.type == registry.baseType && key.number > registry.counter) {
        registry.counter = key.number;
    }
    return 1;
}

int CQLIdentity::Unregister()
{
    Registry& registry = TheRegistry();
    MutexHold hold(registry.mutex);
    int removed = 0;
    if (registry.table != nullptr) {
        // link is the pointer that leads to the entry, so unlinking the head needs no special
        // case.
        for (Entry** link = &registry.table->buckets[BucketOf(key_.load())]; *link != nullptr; link = &(*link)->next) {
            if ((*link)->identity == this) {
                Entry* entry = *link;
                *link = entry->next;
                delete entry;
                removed = 1;
                break;
            }
        }
    }
    key_ = IdentityKey{};
    return removed;
}

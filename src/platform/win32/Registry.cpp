/** @file Registry.cpp The Win32 registry over the user's preferences: each root a nested dictionary of them. */
#include "platform/win32/Registry.h"

#include "platform/shell/Prefs.h"
#include "platform/win32/IUnknownImp.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Windows {

namespace {

using Tarsk::kDXFailure;
using Tarsk::PlistValue;

// A handle from here up to seven above it is a root, and its distance from here is the index into
// kRootNames: 0x80000002 gives 2, "RegLocalMachine".
constexpr std::uintptr_t kFirstRoot = 0x80000000u;
/// The preference names of the roots, in the order of their handles.
constexpr std::array<const char*, 7> kRootNames = {"RegRoot",     "RegUser",   "RegLocalMachine", "RegAllUsers",
                                                   "RegPerformance", "RegConfig", "RegDynData"};

// One record per open, not per name: opening the same sub-key twice gives two handles whose names
// lead to the same dictionary, so a write through one is seen through the other.
struct RegistryKey {
    /// Whether the last create under this key made a new one.
    bool created = false;
    // Null marks a root, which ends the walks in RootOf and ValuesOf. A parent outlives its
    // sub-keys, because Destroy takes them first.
    RegistryKey* parent = nullptr;
    std::string name;
    /// The keys opened under this one, closed with it.
    std::vector<RegistryKey*> opened;
    /// A root's whole tree; a sub-key's values are the dictionary under its name in its
    /// parent's, reached through the names, so one root is one nested dictionary.
    PlistValue values;
    // Index into kRootNames and Registry::roots, or -1 for a sub-key.
    int rootIndex = -1;
};

struct Registry {
    // Guards both members below and the trees inside the keys. The helpers taking a Registry&
    // expect it held and must not lock it again, as std::mutex is not recursive.
    std::mutex mutex;
    /// Every live key; the handles of sub-keys are their addresses, checked against this.
    std::vector<std::unique_ptr<RegistryKey>> keys;
    // Borrowed pointers into keys, null until a root is first used and again after it is closed.
    std::array<RegistryKey*, kRootNames.size()> roots{};
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Loads a root's tree from the preferences; an entry that is missing or no dictionary gives an
// empty tree, which is not stored until something under it changes.
RegistryKey* MakeRoot(Registry& registry, std::size_t index)
{
    auto root = std::make_unique<RegistryKey>();
    root->name = kRootNames[index];
    root->rootIndex = static_cast<int>(index);
    std::optional<PlistValue> stored = Tarsk::Prefs::Shared().GetValue(root->name);
    root->values = stored && stored->IsDictionary() ? std::move(*stored) : PlistValue::Dictionary();
    // Taken before the move below, which leaves root null.
    registry.roots[index] = root.get();
    return registry.keys.emplace_back(std::move(root)).get();
}

/// The live key a handle names (a root made on its first use); null for anything else.
RegistryKey* Resolve(Registry& registry, HKEY handle)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= kFirstRoot && value < kFirstRoot + kRootNames.size()) {
        const std::size_t index = value - kFirstRoot;
        return registry.roots[index] != nullptr ? registry.roots[index] : MakeRoot(registry, index);
    }
    // The handle is compared as a number and not followed, so an unknown one is simply not found.
    // Roots are skipped: they answer to their fixed handles, not to their addresses.
    for (const auto& key : registry.keys) {
        if (key->rootIndex < 0 && reinterpret_cast<std::uintptr_t>(key.get()) == value) {
            return key.get();
        }
    }
    return nullptr;
}

RegistryKey& RootOf(RegistryKey& key)
{
    RegistryKey* root = &key;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    return *root;
}

/// The key's dictionary of values and sub-keys; null when it is gone from its parent's.
PlistValue* ValuesOf(RegistryKey& key)
{
    if (key.parent == nullptr) {
        return &key.values;
    }
    // Looked up anew at each call, from the root down: for B opened under A, the root's tree is
    // searched for "A" and that dictionary for "B". If any step is missing or no longer a
    // dictionary, the result is null and the calls on that key fail.
    PlistValue* parent = ValuesOf(*key.parent);
    PlistValue* values = parent != nullptr ? parent->Find(key.name) : nullptr;
    return values != nullptr && values->IsDictionary() ? values : nullptr;
}

/// The root's tree into the preferences; the file gets it when a key is closed.
void StoreRoot(RegistryKey& key)
{
    // The preferences hold a root as a single value, so a change in the deepest sub-key stores the
    // whole tree again.
    RegistryKey& root = RootOf(key);
    Tarsk::Prefs::Shared().StoreValue(root.name, root.values);
}

// Makes the handle alone; the caller has already seen to it that the parent's dictionary holds a
// dictionary under this name.
HKEY OpenUnder(Registry& registry, RegistryKey& parent, const char* name)
{
    auto key = std::make_unique<RegistryKey>();
    key->parent = &parent;
    key->name = name;
    parent.opened.push_back(key.get());
    return reinterpret_cast<HKEY>(registry.keys.emplace_back(std::move(key)).get());
}

// Closes a key and, depth first, those opened under it. The stored values stay; just the records
// go.
void Destroy(Registry& registry, RegistryKey* key)
{
    while (!key->opened.empty()) {
        // The nested call removes that child from opened, which is what brings this loop to its
        // end.
        Destroy(registry, key->opened.back());
    }
    if (key->parent != nullptr) {
        std::erase(key->parent->opened, key);
    }
    if (key->rootIndex >= 0) {
        registry.roots[static_cast<std::size_t>(key->rootIndex)] = nullptr;
    }
    // Comes last, since it frees the key that the lines above still read.
    std::erase_if(registry.keys, [key](const std::unique_ptr<RegistryKey>& live) { return live.get() == key; });
}

LONG Open(HKEY key, const char* subKey, HKEY* result)
{
    if (result == nullptr) {
        return kDXFailure;
    }
    *result = nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    RegistryKey* parent = Resolve(registry, key);
    PlistValue* values = parent != nullptr ? ValuesOf(*parent) : nullptr;
    const PlistValue* entry = values != nullptr && subKey != nullptr ? values->Find(subKey) : nullptr;
    // A plain value under this name is not a key, so it fails like a missing one.
    if (entry == nullptr || !entry->IsDictionary()) {
        return kDXFailure;
    }
    *result = OpenUnder(registry, *parent, subKey);
    return 0;
}

LONG Create(HKEY key, const char* subKey, HKEY* result, DWORD* disposition)
{
    if (result == nullptr) {
        return kDXFailure;
    }
    *result = nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    RegistryKey* parent = Resolve(registry, key);
    PlistValue* values = parent != nullptr ? ValuesOf(*parent) : nullptr;
    if (values == nullptr || subKey == nullptr) {
        return kDXFailure;
    }
    // Cleared first, so that the disposition below speaks of this create and not of an earlier one
    // under the same parent.
    parent->created = false;
    const PlistValue* entry = values->Find(subKey);
    if (entry == nullptr) {
        values->Put(subKey, PlistValue::Dictionary());
        // Stored at once, so the new empty key is in the preferences even if no value is ever set
        // in it.
        StoreRoot(*parent);
        parent->created = true;
    } else if (!entry->IsDictionary()) {
        return kDXFailure; // a value of that name: no key to open
    }
    *result = OpenUnder(registry, *parent, subKey);
    if (disposition != nullptr) {
        *disposition = parent->created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return 0;
}

} // namespace

LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result)
{
    return Open(key, subKey, result);
}

// The options and access arguments are ignored, so this is the same as RegOpenKey.
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, DWORD, HKEY* result)
{
    return Open(key, subKey, result);
}

LONG RegCreateKey(HKEY key, const char* subKey, HKEY* result)
{
    return Create(key, subKey, result, nullptr);
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, DWORD, void*, HKEY* result,
                    DWORD* disposition)
{
    return Create(key, subKey, result, disposition);
}

// Changes the tree in memory, then passes the root on to the preferences; an unknown type returns
// before either happens.
LONG RegSetValueEx(HKEY key, const char* name, DWORD, DWORD type, const std::uint8_t* data, DWORD size)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    RegistryKey* target = Resolve(registry, key);
    PlistValue* values = target != nullptr ? ValuesOf(*target) : nullptr;
    if (values == nullptr || name == nullptr || data == nullptr) {
        return kDXFailure;
    }
    switch (type) {
    case REG_SZ:
        // Reads up to the terminator and ignores size, so data must be a terminated string.
        values->Put(name, PlistValue::Text(reinterpret_cast<const char*>(data)));
        break;
    case REG_BINARY:
        values->Put(name, PlistValue::Data(data, size));
        break;
    case REG_DWORD: {
        std::int32_t number = 0;
        // Copied bytewise because data need not be aligned for a 32-bit integer.
        std::memcpy(&number, data, sizeof number);
        values->Put(name, PlistValue::Integer(number));
        break;
    }
    default:
        return kDXFailure;
    }
    StoreRoot(*target);
    return 0;
}

LONG RegQueryValueEx(HKEY key, const char* name, DWORD*, DWORD*, std::uint8_t* data, DWORD* size)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    RegistryKey* target = Resolve(registry, key);
    PlistValue* values = target != nullptr ? ValuesOf(*target) : nullptr;
    const PlistValue* value = values != nullptr && name != nullptr ? values->Find(name) : nullptr;
    if (value == nullptr) {
        return kDXFailure;
    }
    // Kept before *size is overwritten with the value's length. A null size counts as a buffer of
    // 0 bytes, so a text asked for with data set then fails.
    const DWORD given = size != nullptr ? *size : 0;
    if (value->IsText()) {
        const auto length = static_cast<DWORD>(value->text.size());
        if (size != nullptr) {
            *size = length;
        }
        if (data == nullptr) {
            return 0;
        }
        // The terminator needs room too: "abc" reports 3 but takes a buffer of 4. On this failure
        // *size already holds 3, so a caller can retry with one more.
        if (length + 1 > given) {
            return kDXFailure;
        }
        std::memcpy(data, value->text.c_str(), length + 1);
        return 0;
    }
    if (value->IsData()) {
        const std::vector<std::uint8_t> bytes = value->Bytes();
        if (size != nullptr) {
            *size = static_cast<DWORD>(bytes.size());
        }
        if (data == nullptr) {
            return 0;
        }
        // Bytes carry no terminator, so a buffer of exactly the reported count is enough.
        if (bytes.size() > given) {
            return kDXFailure;
        }
        std::copy(bytes.begin(), bytes.end(), data);
        return 0;
    }
    if (value->IsInteger()) {
        if (data != nullptr) {
            const auto number = static_cast<std::int32_t>(value->Number());
            std::memcpy(data, &number, sizeof number);
        }
        return 0;
    }
    return kDXFailure; // a sub-key, or a kind of value the registry does not keep
}

LONG RegCloseKey(HKEY key)
{
    // Runs before the handle is looked at, so even a close that fails writes the preferences.
    // Earlier changes are included, since each was handed over by StoreRoot when it was made.
    Tarsk::Prefs::Shared().Synchronize();
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    RegistryKey* target = nullptr;
    if (value >= kFirstRoot && value < kFirstRoot + kRootNames.size()) {
        // Read directly and not through Resolve, which would load an unused root just to close it.
        target = registry.roots[value - kFirstRoot];
        if (target == nullptr) {
            return 0; // a root not in use: nothing to close
        }
    } else {
        target = Resolve(registry, key);
    }
    if (target == nullptr) {
        return kDXFailure;
    }
    // Handles opened under this key stop resolving as well, so callers must not go on using them.
    Destroy(registry, target);
    return 0;
}

} // namespace Windows

/** @file CQLIdentity.h A party of the lobby's remote calls, found by its key in one process-wide registry. */
#pragma once

#include <atomic>
#include <cstdint>

/// The key {type, number} by which remote calls name their sender and receiver; {0, 0}
/// is the null key.
struct IdentityKey {
    std::uint32_t type = 0;
    std::uint32_t number = 0;

    bool IsNull() const { return type == 0 && number == 0; }
    bool operator==(const IdentityKey&) const = default;
};

/// An object that remote calls can reach: keying it registers it under its key, re-keying
/// or destroying it takes its entry out. The registry never owns it.
class CQLIdentity {
public:
    CQLIdentity() = default;
    virtual ~CQLIdentity();
    CQLIdentity(const CQLIdentity&) = delete;
    CQLIdentity& operator=(const CQLIdentity&) = delete;

    /// Keys this identity with the registry's next key.
    virtual int AssignNewId();
    virtual int SetIdParts(std::uint32_t type, std::uint32_t number);
    /// Unregisters the old key, registers the new one and moves the registry's counter past
    /// a key of its base type: 1.
    virtual int SetId(IdentityKey key);
    /// Takes this identity's entry out and makes its key null: 1 when an entry was removed.
    virtual int Unregister();

    bool IsCreated() const { return !GetId().IsNull(); }
    IdentityKey GetId() const { return key_; }

private:
    /// Read by the endpoint's threads while another thread keys it.
    std::atomic<IdentityKey> key_{IdentityKey{}};
};

/// Starts a new, empty registry whose keys count on from base: identities of an earlier
/// registry are no longer found. Until the first call, keying registers nothing.
void initIdentityRegistry(IdentityKey base);
/// The next key: {base type, counter + 1}.
IdentityKey newIdentityKey();
/// The identity registered last under key, or null.
CQLIdentity* findIdentity(IdentityKey key);
/// Frees the registry; keying registers nothing until it is started again.
void destroyIdentityRegistry();

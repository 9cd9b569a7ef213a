/** @file CRef.h A reference to an object by its id, resolved when used. */
#pragma once

#include "core/CIdentity.h"
#include "core/IdRegistries.h"
#include "data/CTQID.h"

#include <typeinfo>

/// Names an object of class T by its id, so that it survives saves, the network and
/// the object's death: each use looks the id up again. An id that finds no object, or
/// an object of another class (a province, a dynasty under a character's id), resolves
/// to null. References are equal when their ids are.
template <class T>
class CRef {
public:
    /// The null reference.
    CRef() = default;
    explicit CRef(CTQID id) : id_(id) {}
    /// The object's id; the null id for null.
    explicit CRef(const T* object) : id_(object != nullptr ? object->GetId() : CTQID{}) {}

    CTQID GetId() const { return id_; }
    /// The object carrying the id, if it is a T; null otherwise. An object of class T
    /// itself, the usual answer, is told by its type's record alone, without the cast's
    /// search of the class tree: the game resolves ids all day long. Another record of
    /// the same type, or a class derived from T, takes the cast.
    T* Get() const
    {
        CIdentity* identity = FindIdentity(id_);
        if (identity != nullptr && &typeid(*identity) == &typeid(T)) {
            return static_cast<T*>(identity);
        }
        return dynamic_cast<T*>(identity);
    }

    friend bool operator==(const CRef&, const CRef&) = default;

private:
    CTQID id_;
};

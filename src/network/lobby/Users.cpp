/** @file Users.cpp A table of lobby users by id, owning none of them. */
#include "network/lobby/Users.h"

#include "network/lobby/User.h"

// Keeps users in a map keyed by id and checks names by scanning the entries. It stores bare
// pointers, so a record must outlive its entry.
bool Users::EraseMapEntry(const User* user)
{
    return table_.erase(user->getID()) != 0;
}

bool Users::hasUserNamed(const User* user) const
{
    for (const auto& [id, entry] : table_) {
        if (entry->getName() == user->getName()) {
            return true;
        }
    }
    return false;
}

User* Users::InsertMapEntryUnique(User* user)
{
    if (hasUserNamed(user)) {
        return nullptr;
    }
    table_.emplace(user->getID(), user);
    return user;
}

User* Users::find(std::uint32_t id) const
{
    const auto found = table_.find(id);
    return found == table_.end() ? nullptr : found->second;
}

bool Users::contains(const User* user) const
{
    // Compares the record, not just the id: another record with id 5 is not contained when 5 maps
    // to a different one.
    return find(user->getID()) == user;
}

/** @file Users.h A table of lobby users by id, owning none of them. */
#pragma once

#include <cstdint>
#include <map>

class User;

/// The users of a channel or of one game, in ascending id order. The records belong to
/// the game provider: taking an entry out or destroying the table leaves them alone.
class Users {
public:
    using Table = std::map<std::uint32_t, User*>;

    virtual ~Users() = default;

    /// Takes out the entry under the user's id; true when there was one.
    bool EraseMapEntry(const User* user);
    /// Whether some record has exactly the user's name (case counts).
    bool hasUserNamed(const User* user) const;
    /// Adds the user under its id unless a record has its name (then null). An id already
    /// present keeps its old entry.
    User* InsertMapEntryUnique(User* user);

    /// The record under the id; null when none.
    User* find(std::uint32_t id) const;
    bool contains(const User* user) const;
    std::size_t size() const { return table_.size(); }
    bool empty() const { return table_.empty(); }
    void clear() { table_.clear(); }
    Table::const_iterator begin() const { return table_.begin(); }
    Table::const_iterator end() const { return table_.end(); }

private:
    Table table_;
};

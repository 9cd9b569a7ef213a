/** @file CLScripter.h The interface of every object that is written into a saved game. */
#pragma once

class CLScript;

/// An object that is saved describes its block as a save tree; the save writer
/// attaches the tree to a symbol of its own, writes it and destroys it. Reading is
/// not part of the interface: every class reads its block with an operation of its own.
class CLScripter {
public:
    virtual ~CLScripter() = default;

    /// A new tree describing the object, its root with reference count 0 and owned by
    /// the caller; null for objects that are not saved through a tree.
    virtual CLScript* Write() = 0;
    /// Does nothing in every class.
    virtual void Hook() {}
};

/** @file CCharacterListOwner.h What a character list box tells the window that owns it: a line was clicked. */
#pragma once

/// The window that holds a CCharacterListBox and acts on the line clicked (the court
/// window shows the clicked courtier's position). It reads the clicked line from the
/// box, which keeps it as its clicked entry.
class CCharacterListOwner {
public:
    CCharacterListOwner() = default;
    CCharacterListOwner(const CCharacterListOwner&) = delete;
    CCharacterListOwner& operator=(const CCharacterListOwner&) = delete;
    virtual ~CCharacterListOwner() = default;

    /// A line of the owner's list was clicked.
    virtual void OnSelectionChanged() = 0;
};

/** @file CFileIdHold.h The new ids that this machine's own objects ask for while a game file is read, held back until the file has been read. */
#pragma once

class CIdentity;

/// Lives while a game file is read; a file read inside it (an include) holds its own.
/// The objects that ask for a new id meanwhile (AssignNewIdAfterFile) get it only when
/// the outermost hold is released: drawn earlier, the id could be one that the rest of
/// the file gives to an object of its own, and the file would no longer load.
class CFileIdHold {
public:
    CFileIdHold();
    /// A hold that ends unreleased (a fatal error in the file) draws no id.
    ~CFileIdHold();
    CFileIdHold(const CFileIdHold&) = delete;
    CFileIdHold& operator=(const CFileIdHold&) = delete;

    /// The file has been read: the counter rises above its ids (RaiseDynamicIdCounter),
    /// and the outermost hold gives the held objects their ids, in the order they asked.
    void Release();
};

/// The object's AssignNewId at once; inside a hold, an id of the first dynamic kind when the
/// outermost hold is released.
void AssignNewIdAfterFile(CIdentity& identity);
/// Takes the object off the held ones: it is going away.
void ForgetHeldId(const CIdentity& identity);

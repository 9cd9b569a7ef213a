/** @file CFrontFile.h One end of the save transfer between the host and a joining client. */
#pragma once

class CMessageBox;
class CTQEvent;

/// The host page and the client page hand every event they see to their transfer's
/// end; each end takes what belongs to it.
class CFrontFile {
public:
    CFrontFile() = default;
    virtual ~CFrontFile() = default;
    CFrontFile(const CFrontFile&) = delete;
    CFrontFile& operator=(const CFrontFile&) = delete;

    virtual int HandleEvent(CTQEvent* event) = 0;

protected:
    /// A notice of the text's key on the interface's windows, replacing the one shown;
    /// none without an interface.
    void ShowBox(const char* key);
    /// The notice shown, off the interface and deleted; nothing when the interface
    /// took it down already.
    void RemoveBox();

private:
    CMessageBox* box_ = nullptr;
};

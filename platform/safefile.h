// Files the program writes on the side: the temporary files of an open or
// a save, and the pending file of a safe save.
//
// A safe save writes the new contents to a pending file (the target's name
// and ".gmsave") beside the file it replaces, and only once everything is
// written does the pending file take the target's place.  The file
// replaced keeps its mode and owner; a target that is a symbolic link is
// saved into the file it points to, and the link stays.  A failed or
// abandoned save leaves the previous file as it was.
//
// Temporary files are made with mkstemp in the temporary folder, under a
// name that carries the program's process id; the record removes its file
// when it goes, however the work ends.  What a killed program left behind
// (its temporary files and pending saves) is removed by the next start.
#pragma once

#include <string>

#include "platform/wintypes.h"

struct SafeSave {
    std::u16string pending; // the pending file's device path
    std::string pendingHost;
    std::string target; // the host file replaced (a link's target)
    DWORD error;        // the platform error of a failed step
    bool begun;

    SafeSave() : error(0), begun(false) {}
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;
    ~SafeSave();
};

// Names the pending file for a save to path and records it, so that a
// killed save's file is found by the next start.  The caller creates and
// writes the file itself.  0 when the path is unusable.
i32 SafeSaveBegin(SafeSave* s, LPCWSTR path);
// Ends a save whose pending file is completely written: it is flushed to
// the disk, given the replaced file's mode and owner and moved into its
// place.  0 (the pending file removed, s->error set) when any step fails.
i32 SafeSaveCommit(SafeSave* s);
// Removes the pending file of a save that failed.
void SafeSaveAbandon(SafeSave* s);

// A temporary file of this program in the temporary folder.
struct ProgramTempFile {
    std::u16string path; // device path; empty when none was made

    ProgramTempFile() = default;
    ProgramTempFile(const ProgramTempFile&) = delete;
    ProgramTempFile& operator=(const ProgramTempFile&) = delete;
    ~ProgramTempFile();
};

// Makes a new empty temporary file (mode 0600); 0 when none could be made.
i32 ProgramTempFileCreate(ProgramTempFile* t);
void ProgramTempFileRemove(ProgramTempFile* t);

// Removes what programs of this user that are no longer running left in
// the temporary folder: their temporary files and the pending files of
// their unfinished saves.  Called once at start-up.
void RemoveStaleProgramFiles();

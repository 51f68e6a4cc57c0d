// The macro storage's streams: the "dir" stream read into the workbook's
// project and written back from it, module source texts loaded from and
// stored into their streams, and the small streams "_VBA_PROJECT",
// "PROJECTwm" and "PROJECT" rebuilt from the project.
//
// The "dir" stream is a run of records, each a 16-bit id, a 32-bit size and
// that many bytes (one exception: the version record's size field says 4
// and 6 bytes follow).  Reading takes the records the project keeps and
// skips every other by its size; a record whose size runs past the end of
// the stream ends the reading.  Writing emits the records in the one order
// the format fixes, every number little-endian.
#include "macro/storage/storage.h"

#include <cstring>

#include "foundation/memory.h"
#include "macro/language/records.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

namespace {

// Most texts come as a pair of records, one in the code page and one in UTF-16. Reading takes the
// UTF-16 one and skips its twin; the project name is the exception and is read from its 8-bit
// record. Writing emits both halves of a pair from the same field.
enum : u32 {
    RecSysKind = 0x0001,
    RecLcid = 0x0002,
    RecCodePage = 0x0003,
    RecName = 0x0004,
    RecDocString = 0x0005,
    RecHelpFile = 0x0006,
    RecHelpContext = 0x0007,
    RecLibFlags = 0x0008,
    RecVersion = 0x0009,
    RecConstants = 0x000C,
    RecReferenceRegistered = 0x000D,
    RecReferenceProject = 0x000E,
    RecModules = 0x000F,
    RecTerminator = 0x0010,
    RecCookie = 0x0013,
    RecLcidInvoke = 0x0014,
    RecReferenceName = 0x0016,
    RecModuleName = 0x0019,
    RecModuleStreamName = 0x001A,
    RecModuleDocString = 0x001C,
    RecModuleHelpContext = 0x001E,
    RecModuleProcedural = 0x0021,
    RecModuleDocument = 0x0022,
    RecModuleEnd = 0x002B,
    RecModuleCookie = 0x002C,
    RecReferenceControl = 0x002F,
    RecReferenceControlExtended = 0x0030,
    RecModuleOffset = 0x0031,
    RecModuleStreamNameUnicode = 0x0032,
    RecConstantsUnicode = 0x003C,
    RecHelpFileUnicode = 0x003D,
    RecReferenceNameUnicode = 0x003E,
    RecDocStringUnicode = 0x0040,
    RecModuleNameUnicode = 0x0047,
    RecModuleDocStringUnicode = 0x0048,
};

// Every project carries the same identifier.
constexpr char kProjectId[] = "{719C90C2-4127-47E2-A79C-2CB56A0B76C3}";

// Built byte by byte, so p needs no alignment and the machine's byte order plays no part. The
// caller must have checked that the four bytes are there.
u32 ReadU32(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24); }
u32 ReadU16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

Workbook* CurrentWorkbook() { return BookAt(CurrentBook); }

// A heap copy of n UTF-16 units read from little-endian bytes, terminated.
char16_t* CopyUnicodeText(const u8* p, u32 bytes) {
    // An odd last byte is dropped: 5 bytes give 2 units in a block of 3, the last one the
    // terminator.
    const u32 n = bytes / 2;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, (n + 1) * sizeof(char16_t))) return nullptr;
    for (u32 i = 0; i < n; ++i) text[i] = char16_t(ReadU16(p + 2 * i));
    text[n] = 0;
    return text;
}

// Zero bytes give an empty string and not null, so a null result can only mean that the allocation
// failed.
char* CopyByteText(const u8* p, u32 bytes) {
    char* text = nullptr;
    if (!AllocBlock(&text, bytes + 1)) return nullptr;
    if (bytes > 0) memcpy(text, p, bytes);
    text[bytes] = 0;
    return text;
}

// Null stands for an empty input as well as for a failed allocation. Callers therefore set the
// stored size to 0 whenever the pointer is null, which keeps pointer and size in agreement.
u8* CopyBytes(const u8* p, u32 bytes) {
    if (bytes == 0) return nullptr;
    u8* copy = nullptr;
    if (!AllocBlock(&copy, bytes)) return nullptr;
    memcpy(copy, p, bytes);
    return copy;
}

// The copy is made before the old text is freed, so the field keeps its old value when memory runs
// out. A size of 0 stores an empty string.
void ReplaceUnicodeText(char16_t** field, const u8* p, u32 bytes) {
    char16_t* text = CopyUnicodeText(p, bytes);
    if (text == nullptr) return;
    FreeBlock(field);
    *field = text;
}

// The records after a name record do not say which reference they describe; they belong to the one
// appended last. The array keeps ownership of the result.
VbaReference* LastReference(VbaProject* project) {
    return project->references.count > 0 ? project->references.data[project->references.count - 1] : nullptr;
}

// Null until the first module name record has been read; module records that come before it are
// then ignored.
MacroModule* LastModule(VbaProject* project) {
    return project->modules.count > 0 ? project->modules.data[project->modules.count - 1] : nullptr;
}

// The record of a reference (registered, project or control): kept whole,
// a later one replacing an earlier one of the same reference, except that
// the extended part of a control is kept beside the control's first part.
void TakeReferenceRecord(VbaProject* project, u32 id, const u8* p, u32 size) {
    // A reference record with no reference before it gets a nameless one, so its bytes are kept
    // and written back.
    VbaReference* r = LastReference(project);
    if (r == nullptr) {
        r = NewVbaReference();
        if (r == nullptr) return;
        // The array owns the reference only once the append has succeeded; until then it must be
        // freed here.
        if (!VbaReferenceArrayAppend(&project->references, r)) {
            FreeVbaReference(&r);
            return;
        }
    }
    // recordId stays RecReferenceControl here, which is what makes BuildDirStream write both parts
    // again. An extended record that follows anything else falls through and is kept as the main
    // record under its own id.
    if (id == RecReferenceControlExtended && r->recordId == RecReferenceControl) {
        FreeBlock(&r->extendedBytes);
        r->extendedBytes = CopyBytes(p, size);
        r->extendedSize = r->extendedBytes != nullptr ? size : 0;
        return;
    }
    // A new main record also drops the extended part, which belonged to the record being replaced.
    FreeBlock(&r->recordBytes);
    FreeBlock(&r->extendedBytes);
    r->extendedSize = 0;
    r->recordBytes = CopyBytes(p, size);
    r->recordId = id;
    r->recordSize = r->recordBytes != nullptr ? size : 0;
}

// The loop keeps pos between 0 and length: a header is read only when its 6 bytes are there, and
// pos moves over a body only after the size test. Records may come in nearly any order, except
// that those of a reference or module attach to the latest one started.
void ReadDirRecords(VbaProject* project, const u8* data, i32 length) {
    i32 pos = 0;
    while (length - pos >= 6) {
        const u32 id = ReadU16(data + pos);
        u32 size = ReadU32(data + pos + 2);
        pos += 6;
        // The version record's size field says 4; a major and a minor follow.
        if (id == RecVersion) size = 6;
        // The comparison is unsigned, and length - pos cannot be negative here. A size such as
        // 0xFFFFFFFF thus ends the loop instead of turning into a negative step.
        if (size > u32(length - pos)) break;
        const u8* p = data + pos;
        // The position moves on before the record is looked at, so a case can give up on a short
        // or unwanted record and the next header is still found.
        pos += i32(size);
        switch (id) {
            case RecSysKind:
                // A record too short for its number leaves the field as NewVbaProject set it; the
                // other numeric cases test their sizes for the same reason.
                if (size >= 4) project->systemKind = ReadU32(p);
                break;
            case RecCodePage:
                if (size >= 2) project->codePage = ReadU16(p);
                break;
            // Kept as the 8-bit bytes found in the stream, with no conversion; BuildDirStream and
            // BuildProjectInfoStream write them back unchanged.
            case RecName: {
                char* name = CopyByteText(p, size);
                if (name == nullptr) break;
                FreeBlock(&project->projectName);
                project->projectName = name;
                break;
            }
            case RecHelpContext:
                if (size >= 4) project->helpContext = ReadU32(p);
                break;
            case RecVersion:
                project->versionMajor = ReadU32(p);
                project->versionMinor = u16(ReadU16(p + 4));
                break;
            // An empty text leaves the field alone. Nothing is lost by that, since the writer
            // gives size 0 for null and for empty text alike.
            case RecDocStringUnicode:
                if (size != 0) ReplaceUnicodeText(&project->docString, p, size);
                break;
            case RecHelpFileUnicode:
                if (size != 0) ReplaceUnicodeText(&project->helpFile, p, size);
                break;
            case RecConstantsUnicode:
                if (size != 0) ReplaceUnicodeText(&project->constants, p, size);
                break;
            // This record's bytes are not used: it starts a new reference, and the UTF-16 record
            // fills in the name.
            case RecReferenceName: {
                VbaReference* r = NewVbaReference();
                if (r != nullptr && !VbaReferenceArrayAppend(&project->references, r)) FreeVbaReference(&r);
                break;
            }
            case RecReferenceNameUnicode:
                if (VbaReference* r = LastReference(project)) ReplaceUnicodeText(&r->name, p, size);
                break;
            case RecReferenceRegistered:
            case RecReferenceProject:
            case RecReferenceControl:
            case RecReferenceControlExtended: TakeReferenceRecord(project, id, p, size); break;
            // The count only reserves room. How many modules the project gets depends on the
            // module name records that follow.
            case RecModules:
                if (size >= 2) MacroModuleArrayReserve(&project->modules, i32(ReadU16(p)));
                break;
            // Starts a new module. Its name is filled from the stream name record and not from the
            // module name, because FindModuleStream looks the stream up by m->name.
            case RecModuleName: {
                MacroModule* m = NewMacroModule();
                if (m != nullptr && !MacroModuleArrayAppend(&project->modules, m)) FreeMacroModule(&m);
                break;
            }
            case RecModuleStreamNameUnicode:
                if (MacroModule* m = LastModule(project)) ReplaceUnicodeText(&m->name, p, size);
                break;
            case RecModuleDocStringUnicode:
                if (MacroModule* m = LastModule(project)) ReplaceUnicodeText(&m->docString, p, size);
                break;
            case RecModuleOffset:
                if (MacroModule* m = LastModule(project); m != nullptr && size >= 4) m->textOffset = ReadU32(p);
                break;
            case RecModuleHelpContext:
                if (MacroModule* m = LastModule(project); m != nullptr && size >= 4) m->helpContext = ReadU32(p);
                break;
            // The record id itself is stored as the module's type; BuildDirStream later compares
            // it with MacroDocumentModule to choose the record to write.
            case RecModuleProcedural:
            case RecModuleDocument:
                if (MacroModule* m = LastModule(project)) m->moduleType = i32(id);
                break;
            default: break;
        }
    }
}

// A stream of that name from index 2 on, held by the storage at index
// holder (0 the root, 1 "VBA") when the directory ids say who holds it; a
// new entry, whose ids are not known yet, matches by its name alone.
VbaStorageEntry* FindStream(Workbook* book, const char16_t* name, i32 holder) {
    if (name == nullptr) return nullptr;
    const VbaStorageEntryArray* list = &book->macroStorage;
    // When the list is too short to have the holder, the id becomes -1 and the test on the parent
    // below is switched off.
    const i32 holderId = holder < list->count ? list->data[holder]->entryId : -1;
    // Entries 0 and 1 are the two storages themselves, so the search for streams starts behind
    // them.
    for (i32 i = 2; i < list->count; ++i) {
        VbaStorageEntry* e = list->data[i];
        if (e->entryType != VbaEntryStream || e->name == nullptr || _wcsicmp(e->name, name) != 0) continue;
        // Names alone can clash: a module called "Project" has a stream in "VBA" that matches the
        // root's "PROJECT" when case is ignored. With both ids known, a stream of the wrong
        // storage is passed over here.
        if (holderId != -1 && e->parentId != -1 && e->parentId != holderId) continue;
        return e;
    }
    return nullptr;
}

VbaStorageEntry* FindModuleStream(Workbook* book, const char16_t* name) { return FindStream(book, name, 1); }

// Hands the buffer's block to the entry as its whole content (an empty
// buffer leaves an empty stream); the old content is freed.
void ReplaceEntryData(VbaStorageEntry* entry, ByteBuf* bytes) {
    // The old content goes first, so callers must come here only with a finished buffer; there is
    // no way back to the old bytes.
    FreeBlock(&entry->data);
    if (bytes->count == 0) {
        ByteBufClear(bytes, 1);
        entry->size = 0;
        return;
    }
    // The block changes hands without being copied. Resetting the buffer afterwards lets the
    // callers clear it on their way out without freeing what the entry now owns.
    entry->data = bytes->data;
    entry->size = bytes->count;
    *bytes = ByteBuf{};
}

// ---- Writing the "dir" stream ------------------------------------------------

void AppendRecord(ByteBuf* out, u32 id, const void* bytes, u32 size) {
    // The results of the appends are not tested here or in the builders. The Write functions
    // compare OutOfMemoryReports() before and after building instead, and drop the buffer when it
    // changed.
    ByteBufAppendU16(out, id);
    ByteBufAppendU32(out, size);
    ByteBufAppendBytes(out, bytes, i32(size));
}

void AppendU32Record(ByteBuf* out, u32 id, u32 value) {
    ByteBufAppendU16(out, id);
    ByteBufAppendU32(out, 4);
    ByteBufAppendU32(out, value);
}

void AppendU16Record(ByteBuf* out, u32 id, u32 value) {
    ByteBufAppendU16(out, id);
    ByteBufAppendU32(out, 2);
    ByteBufAppendU16(out, value);
}

// A text in the code page; null or empty gives size 0.
void AppendCodePageRecord(ByteBuf* out, u32 id, const char16_t* text, u32 codePage) {
    // When the conversion fails, bytes is null and length 0, so the record is still well formed,
    // with an empty body.
    i32 length = 0;
    u8* bytes = ConvertToCodePage(text, codePage, &length);
    AppendRecord(out, id, bytes, u32(length));
    FreeBlock(&bytes);
}

// The size counts bytes without a terminator: "Sheet1" has 6 units and gives size 12. Null is
// written like an empty text.
void AppendUnicodeRecord(ByteBuf* out, u32 id, const char16_t* text) {
    const u32 n = text != nullptr ? u32(wcslen(text)) : 0;
    ByteBufAppendU16(out, id);
    ByteBufAppendU32(out, 2 * n);
    for (u32 i = 0; i < n; ++i) ByteBufAppendU16(out, text[i]);
}

// The sequence is project settings, references, modules, terminator. A field that ReadDirRecords
// keeps must be written here too, or it is lost the next time the stream is rewritten.
void BuildDirStream(const VbaProject* project, ByteBuf* out) {
    const u32 cp = project->codePage;
    AppendU32Record(out, RecSysKind, project->systemKind);
    AppendU32Record(out, RecLcid, 0x409);
    AppendU32Record(out, RecLcidInvoke, 0x409);
    AppendU16Record(out, RecCodePage, cp);
    const char* name = project->projectName;
    AppendRecord(out, RecName, name, name != nullptr ? u32(strlen(name)) : 0);
    AppendCodePageRecord(out, RecDocString, project->docString, cp);
    AppendUnicodeRecord(out, RecDocStringUnicode, project->docString);
    AppendCodePageRecord(out, RecHelpFile, project->helpFile, cp);
    AppendUnicodeRecord(out, RecHelpFileUnicode, project->helpFile);
    AppendU32Record(out, RecHelpContext, project->helpContext);
    AppendU32Record(out, RecLibFlags, 0);
    // Written by hand because the size field says 4 while 6 bytes follow, a 32-bit major and a
    // 16-bit minor. AppendRecord would put the true size there.
    ByteBufAppendU16(out, RecVersion);
    ByteBufAppendU32(out, 4);
    ByteBufAppendU32(out, project->versionMajor);
    ByteBufAppendU16(out, project->versionMinor);
    AppendCodePageRecord(out, RecConstants, project->constants, cp);
    AppendUnicodeRecord(out, RecConstantsUnicode, project->constants);
    for (i32 i = 0; i < project->references.count; ++i) {
        const VbaReference* r = project->references.data[i];
        // The name pair is written even for a nameless reference, as two empty records. The first
        // of them is what makes ReadDirRecords start a new reference.
        AppendCodePageRecord(out, RecReferenceName, r->name, cp);
        AppendUnicodeRecord(out, RecReferenceNameUnicode, r->name);
        if (r->recordId == RecReferenceRegistered || r->recordId == RecReferenceProject ||
            r->recordId == RecReferenceControl || r->recordId == RecReferenceControlExtended)
            AppendRecord(out, r->recordId, r->recordBytes, r->recordBytes != nullptr ? r->recordSize : 0);
        if (r->recordId == RecReferenceControl && r->extendedBytes != nullptr)
            AppendRecord(out, RecReferenceControlExtended, r->extendedBytes, r->extendedSize);
    }
    // The count must match the module blocks written below, so both come from the same array.
    AppendU16Record(out, RecModules, u32(project->modules.count));
    AppendU16Record(out, RecCookie, 0xFFFF);
    for (i32 i = 0; i < project->modules.count; ++i) {
        const MacroModule* m = project->modules.data[i];
        // One name serves for the module and for its stream. Changing m->name without renaming the
        // storage entry would leave the module's text out of reach.
        AppendCodePageRecord(out, RecModuleName, m->name, cp);
        AppendUnicodeRecord(out, RecModuleNameUnicode, m->name);
        AppendCodePageRecord(out, RecModuleStreamName, m->name, cp);
        AppendUnicodeRecord(out, RecModuleStreamNameUnicode, m->name);
        AppendCodePageRecord(out, RecModuleDocString, m->docString, cp);
        AppendUnicodeRecord(out, RecModuleDocStringUnicode, m->docString);
        // Where the compressed text starts within the module's stream. It must describe the stream
        // as it now stands, which is why SaveVbaModule rewrites "dir" after setting it to 0.
        AppendU32Record(out, RecModuleOffset, m->textOffset);
        AppendU32Record(out, RecModuleHelpContext, m->helpContext);
        AppendU16Record(out, RecModuleCookie, 0xFFFF);
        AppendRecord(out, m->moduleType == MacroDocumentModule ? RecModuleDocument : RecModuleProcedural, nullptr, 0);
        AppendRecord(out, RecModuleEnd, nullptr, 0);
    }
    AppendRecord(out, RecTerminator, nullptr, 0);
}

// ---- The PROJECT stream --------------------------------------------------------

// The format's obfuscation of the protection, password and visibility
// states, applied with one fixed seed and fixed filler bytes so that every
// project gets the same texts: unprotected, no password, visible.
void AppendEncryptedState(ByteBuf* out, const u8* data, u32 length) {
    // The key is the sum of the identifier's characters modulo 256, so the texts produced here fit
    // only a stream that carries the same kProjectId in its ID line.
    u8 projKey = 0;
    for (const char* c = kProjectId; *c != 0; ++c) projKey = u8(projKey + u8(*c));
    const u8 seed = 0x8E; // (seed & 6) / 2 = 3 filler bytes
    // Room for 3 leading bytes, 3 fillers, 4 length bytes and the data, so length may be at most
    // 54. The callers pass 4 and 1, giving 14 and 11 bytes, or 28 and 22 hex digits.
    u8 bytes[64];
    i32 n = 0;
    bytes[n++] = seed;
    bytes[n++] = u8(seed ^ 2);
    bytes[n++] = u8(seed ^ projKey);
    u8 unencrypted1 = projKey, encrypted1 = bytes[2], encrypted2 = bytes[1];
    // Each byte is mixed with the plain byte before it and the encoded byte two places back, so
    // the calls must run in output order. The first filler 0x5A becomes 0x5A ^ (0x8C + projKey),
    // the sum cut to 8 bits, with 0x8C being seed ^ 2.
    auto put = [&](u8 plain) {
        const u8 enc = u8(plain ^ u8(encrypted2 + unencrypted1));
        bytes[n++] = enc;
        encrypted2 = encrypted1;
        encrypted1 = enc;
        unencrypted1 = plain;
    };
    const i32 ignored = (seed & 6) / 2;
    for (i32 i = 0; i < ignored; ++i) put(u8(0x5A + i));
    for (i32 i = 0; i < 4; ++i) put(u8(length >> (8 * i)));
    for (u32 i = 0; i < length; ++i) put(data[i]);
    static const char hex[] = "0123456789ABCDEF";
    // Two uppercase digits per byte, high half first: the seed 0x8E opens the text as "8E".
    for (i32 i = 0; i < n; ++i) {
        ByteBufAppendBytes(out, &hex[bytes[i] >> 4], 1);
        ByteBufAppendBytes(out, &hex[bytes[i] & 15], 1);
    }
}

void AppendLine(ByteBuf* out, const char* text) {
    ByteBufAppendCStr(out, text);
    ByteBufAppendCStr(out, "\r\n");
}

void AppendCodePageText(ByteBuf* out, const char16_t* text, u32 codePage) {
    i32 length = 0;
    u8* bytes = ConvertToCodePage(text, codePage, &length);
    ByteBufAppendBytes(out, bytes, length);
    FreeBlock(&bytes);
}

// Plain text lines ending in CR LF, not compressed. The modules are listed twice, first by kind
// and then under [Workspace], both times in the order of the project's array.
void BuildProjectInfoStream(const VbaProject* project, ByteBuf* out) {
    const u32 cp = project->codePage;
    ByteBufAppendCStr(out, "ID=\"");
    ByteBufAppendCStr(out, kProjectId);
    AppendLine(out, "\"");
    for (i32 i = 0; i < project->modules.count; ++i) {
        const MacroModule* m = project->modules.data[i];
        // A document module gives "Document=ThisWorkbook/&H00000000", a standard one
        // "Module=Module1".
        const i32 document = m->moduleType == MacroDocumentModule;
        ByteBufAppendCStr(out, document ? "Document=" : "Module=");
        AppendCodePageText(out, m->name, cp);
        AppendLine(out, document ? "/&H00000000" : "");
    }
    ByteBufAppendCStr(out, "Name=\"");
    ByteBufAppendCStr(out, project->projectName);
    AppendLine(out, "\"");
    AppendLine(out, "HelpContextID=\"0\"");
    AppendLine(out, "VersionCompatible32=\"393222000\"");
    const u8 protection[4] = {0, 0, 0, 0};
    const u8 noPassword = 0x00, visible = 0xFF;
    ByteBufAppendCStr(out, "CMG=\"");
    AppendEncryptedState(out, protection, 4);
    AppendLine(out, "\"");
    ByteBufAppendCStr(out, "DPB=\"");
    AppendEncryptedState(out, &noPassword, 1);
    AppendLine(out, "\"");
    ByteBufAppendCStr(out, "GC=\"");
    AppendEncryptedState(out, &visible, 1);
    AppendLine(out, "\"");
    AppendLine(out, "");
    AppendLine(out, "[Host Extender Info]");
    AppendLine(out, "&H00000001={3832D640-CF90-11CF-8E43-00A0C911005A};VBE;&H00000000");
    AppendLine(out, "");
    AppendLine(out, "[Workspace]");
    for (i32 i = 0; i < project->modules.count; ++i) {
        AppendCodePageText(out, project->modules.data[i]->name, cp);
        AppendLine(out, "=0, 0, 0, 0, C");
    }
}

} // namespace

u8* ConvertToCodePage(const char16_t* text, u32 codePage, i32* length) {
    *length = 0;
    if (text == nullptr || text[0] == 0) return nullptr;
    const i32 units = i32(wcslen(text));
    // The first call only measures. Passing the unit count instead of -1 keeps a terminating zero
    // out of the result; a character the code page lacks becomes the system's default character.
    const int n = WideCharToMultiByte(codePage, 0, text, units, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return nullptr;
    u8* bytes = nullptr;
    if (!AllocBlock(&bytes, u32(n))) return nullptr;
    const int written =
        WideCharToMultiByte(codePage, 0, text, units, reinterpret_cast<char*>(bytes), n, nullptr, nullptr);
    // *length is set only on success, so callers can rely on a null result going with length 0.
    if (written <= 0) {
        FreeBlock(&bytes);
        return nullptr;
    }
    *length = written;
    return bytes;
}

void ReadVbaDirStream(Workbook* book) {
    if (book == nullptr || book->macroProject != nullptr) return;
    VbaProject* project = NewVbaProject();
    if (project == nullptr) return;
    // Attached before anything is read: a workbook without a "dir" stream still ends up with an
    // empty project, and a second call returns at the first test.
    AttachVbaProject(book, project);
    const VbaStorageEntry* dir = FindStream(book, u"dir", 1);
    if (dir == nullptr || dir->data == nullptr) return;
    ByteBuf bytes{};
    // The result is not tested. Whatever was unpacked before a failure is still read, and
    // ReadDirRecords stops by itself at a record that is cut off.
    DecompressOvba(dir->data, dir->size, &bytes);
    ReadDirRecords(project, bytes.data, bytes.count);
    ByteBufClear(&bytes, 1);
}

void LoadVbaModuleText(MacroModule* module) {
    Workbook* book = CurrentWorkbook();
    if (module == nullptr || module->source != nullptr || book == nullptr || book->macroProject == nullptr) return;
    const VbaStorageEntry* entry = FindModuleStream(book, module->name);
    // With no stream, source stays null, so a later call looks again.
    if (entry == nullptr) return;
    ByteBuf bytes{};
    // An offset at or past the end of the stream unpacks nothing, and the module gets an empty
    // text.
    if (entry->data != nullptr && module->textOffset < u32(entry->size))
        DecompressOvba(entry->data + module->textOffset, entry->size - i32(module->textOffset), &bytes);
    // A last chunk stored raw is padded with zero bytes, which are no text.
    i32 n = bytes.count;
    while (n > 0 && bytes.data[n - 1] == 0) --n;
    const u32 cp = book->macroProject->codePage;
    const int units = n > 0 ? MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(bytes.data), n, nullptr, 0) : 0;
    char16_t* text = nullptr;
    // The block is made even for 0 units. The empty string marks the module as loaded, as null
    // would mean that it has not been read yet.
    if (AllocBlock(&text, u32(units + 1) * sizeof(char16_t))) {
        const int written =
            units > 0 ? MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(bytes.data), n, text, units) : 0;
        text[written > 0 ? written : 0] = 0;
        module->source = text;
    }
    ByteBufClear(&bytes, 1);
}

void SaveVbaModule(const char16_t* moduleName) {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr) return;
    MacroModule* module = FindMacroModule(&book->macroProject->modules, moduleName);
    if (module == nullptr) return;
    VbaStorageEntry* entry = FindModuleStream(book, module->name);
    if (entry == nullptr) return;
    i32 length = 0;
    u8* text = ConvertToCodePage(module->source, book->macroProject->codePage, &length);
    // ConvertToCodePage returns null for an empty text and for a failure. Only a source that has
    // characters tells the two apart, and then the old stream is kept.
    if (module->source != nullptr && module->source[0] != 0 && text == nullptr) return;
    ByteBuf packed{};
    // An empty text must not reach CompressOvba, whose 0 for length 0 would look like a failure.
    // It leaves packed empty instead, and the entry becomes an empty stream.
    if (length > 0 && !CompressOvba(text, length, &packed)) {
        FreeBlock(&text);
        return;
    }
    FreeBlock(&text);
    ReplaceEntryData(entry, &packed);
    // The new stream holds nothing but the text, so an offset of, say, 1200 from the old one must
    // become 0 or the next load would skip into the text. With the offset already 0, "dir" needs
    // no rewriting.
    if (module->textOffset != 0) {
        module->textOffset = 0;
        WriteVbaDirStream();
    }
    WriteVbaProjectStream();
}

void WriteVbaDirStream() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr) return;
    VbaStorageEntry* dir = FindStream(book, u"dir", 1);
    if (dir == nullptr) return;
    ByteBuf plain{}, packed{};
    const i32 reports = OutOfMemoryReports();
    BuildDirStream(book->macroProject, &plain);
    // The entry is touched only when the whole stream was built and packed; otherwise the old
    // "dir" stays. After the hand-over packed is empty, so clearing it below is harmless.
    if (OutOfMemoryReports() == reports && CompressOvba(plain.data, plain.count, &packed))
        ReplaceEntryData(dir, &packed);
    ByteBufClear(&plain, 1);
    ByteBufClear(&packed, 1);
}

// Its content is fixed and takes nothing from the project, so only a workbook and the entry are
// needed.
void WriteVbaProjectStream() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr) return;
    VbaStorageEntry* entry = FindStream(book, u"_VBA_PROJECT", 1);
    if (entry == nullptr) return;
    // The form of the stream that carries no compiled code.
    static const u8 bytes[7] = {0xCC, 0x61, 0xFF, 0xFF, 0x00, 0x00, 0x00};
    ByteBuf out{};
    if (ByteBufAppendBytes(&out, bytes, 7)) ReplaceEntryData(entry, &out);
    ByteBufClear(&out, 1);
}

void WriteVbaProjectWmStream() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr) return;
    VbaStorageEntry* entry = FindStream(book, u"PROJECTwm", 0);
    if (entry == nullptr) return;
    const VbaProject* project = book->macroProject;
    ByteBuf out{};
    const i32 reports = OutOfMemoryReports();
    // For each module the name goes out in the code page with a zero byte, then in UTF-16 with a
    // 16-bit zero. "Module1" takes 8 + 16 = 24 bytes, and a project with that module alone 26 with
    // the closing zero.
    for (i32 i = 0; i < project->modules.count; ++i) {
        const char16_t* name = project->modules.data[i]->name;
        AppendCodePageText(&out, name, project->codePage);
        ByteBufAppendBytes(&out, "\0", 1);
        for (const char16_t* c = name; c != nullptr && *c != 0; ++c) ByteBufAppendU16(&out, *c);
        ByteBufAppendU16(&out, 0);
    }
    // Written even without modules, so the stream is never empty.
    ByteBufAppendU16(&out, 0);
    if (OutOfMemoryReports() == reports) ReplaceEntryData(entry, &out);
    ByteBufClear(&out, 1);
}

void WriteVbaProjectInfoStream() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr) return;
    // Holder 0, as "PROJECT" lies in the root storage beside "PROJECTwm", not in "VBA".
    VbaStorageEntry* entry = FindStream(book, u"PROJECT", 0);
    if (entry == nullptr) return;
    ByteBuf out{};
    const i32 reports = OutOfMemoryReports();
    BuildProjectInfoStream(book->macroProject, &out);
    if (OutOfMemoryReports() == reports) ReplaceEntryData(entry, &out);
    ByteBufClear(&out, 1);
}

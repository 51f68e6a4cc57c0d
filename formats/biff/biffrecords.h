// The record layer that every BIFF reader and writer shares: walking the
// records of a stream held in memory, reading a record's fields without
// ever leaving its body, records that go on in CONTINUE records, RK numbers,
// the font and cell-format index mappings, and the record writer that builds
// a stream in memory and patches positions known only later.
//
// Guarantees of the reading side:
//   1. BiffNextRecord never hands out a record whose body runs past the end
//      of the stream: a cut record ends the walk (truncated is set).
//   2. A BiffField never reads outside its body: a field beyond the end
//      reads as zero and sets bad, which stays set.
//   3. A continued read or skip crosses only into records that exist.
#pragma once

#include "foundation/buffers.h"
#include "foundation/richtext.h"
#include "model/sheetrecord.h"
#include "model/tokens.h"

struct CellValue;
struct Font;
struct RowProps;
struct SheetPageSetup;
struct Workbook;

constexpr u32 kBiffMaxBody = 8224;

// The substream types a BOF record opens (a worksheet's, chart's and macro
// sheet's are the numbers of the program's sheet types).
constexpr u32 BofGlobals = 0x0005, BofModule = 0x0006, BofWorksheet = 0x0010, BofChart = 0x0020, BofMacroSheet = 0x0040;
// The BOUNDSHEET type byte of a sheet of the given type: 0 a worksheet, 1 a
// macro sheet, 6 a module sheet (which a read gives the type of its BOF),
// 2 any other, a chart sheet.
inline u32 BoundSheetTypeOf(u32 sheetType) {
    return sheetType == SheetWorksheet ? 0 : sheetType == SheetMacro ? 1 : sheetType == BofModule ? 6 : 2;
}

// The option bits of the sheet records: ROW (its outline level in bits 0
// to 2; the last bit is set in every ROW), WINDOW2, WSBOOL and SETUP (its
// error printing mode in bits 10 and 11).
constexpr u32 RowCollapsed = 0x0010;
constexpr u32 RowHidden = 0x0020;
constexpr u32 RowCustomHeight = 0x0040;
constexpr u32 RowCustomFormat = 0x0080;
constexpr u32 RowAlwaysSet = 0x0100;
constexpr u32 Window2Formulas = 0x0001;
constexpr u32 Window2Gridlines = 0x0002;
constexpr u32 Window2Headers = 0x0004;
constexpr u32 Window2Frozen = 0x0008;
constexpr u32 Window2Zeros = 0x0010;
constexpr u32 Window2DefaultColour = 0x0020;
constexpr u32 Window2Outline = 0x0080;
constexpr u32 Window2FrozenNoSplit = 0x0100;
constexpr u32 Window2Selected = 0x0200;
constexpr u32 Window2Active = 0x0400;
constexpr u32 WsBoolAutoBreaks = 0x0001;
constexpr u32 WsBoolRowSumsBelow = 0x0040;
constexpr u32 WsBoolColumnSumsRight = 0x0080;
constexpr u32 WsBoolFitToPage = 0x0100;
constexpr u32 WsBoolOutline = 0x0400;
constexpr u32 SetupLeftToRight = 0x0001;
constexpr u32 SetupPortrait = 0x0002;
constexpr u32 SetupNoPrinterData = 0x0004;
constexpr u32 SetupBlackAndWhite = 0x0008;
constexpr u32 SetupDraft = 0x0010;
constexpr u32 SetupNotes = 0x0020;
constexpr u32 SetupNoOrientation = 0x0040;
constexpr u32 SetupFirstPageNumber = 0x0080;
constexpr u32 SetupNotesAtEnd = 0x0200;

// The ROW options of a row: its outline level and the bits above.
u32 BiffRowOptions(const RowProps* props);

enum : u16 {
    BiffFormula = 0x0006,
    BiffEof = 0x000A,
    BiffCalcCount = 0x000C,
    BiffCalcMode = 0x000D,
    BiffPrecision = 0x000E,
    BiffRefMode = 0x000F,
    BiffDelta = 0x0010,
    BiffIteration = 0x0011,
    BiffProtect = 0x0012,
    BiffPassword = 0x0013,
    BiffHeader = 0x0014,
    BiffFooter = 0x0015,
    BiffExternSheet = 0x0017,
    BiffName = 0x0018,
    BiffWindowProtect = 0x0019,
    BiffNote = 0x001C,
    BiffSelection = 0x001D,
    BiffDateMode = 0x0022,
    BiffExternName = 0x0023,
    BiffLeftMargin = 0x0026,
    BiffRightMargin = 0x0027,
    BiffTopMargin = 0x0028,
    BiffBottomMargin = 0x0029,
    BiffPrintHeaders = 0x002A,
    BiffPrintGridlines = 0x002B,
    BiffFilePass = 0x002F,
    BiffFont = 0x0031,
    BiffContinue = 0x003C,
    BiffWindow1 = 0x003D,
    BiffBackup = 0x0040,
    BiffPane = 0x0041,
    BiffCodePage = 0x0042,
    BiffPls = 0x004D,
    BiffDefColWidth = 0x0055,
    BiffWriteAccess = 0x005C,
    BiffSaveRecalc = 0x005F,
    BiffObjProtect = 0x0063,
    BiffColInfo = 0x007D,
    BiffGuts = 0x0080,
    BiffWsBool = 0x0081,
    BiffGridSet = 0x0082,
    BiffHCenter = 0x0083,
    BiffVCenter = 0x0084,
    BiffBoundSheet = 0x0085,
    BiffCountry = 0x008C,
    BiffHideObj = 0x008D,
    BiffPalette = 0x0092,
    BiffStandardWidth = 0x0099,
    BiffFilterMode = 0x009B,
    BiffFnGroupCount = 0x009C,
    BiffAutoFilterInfo = 0x009D,
    BiffAutoFilter = 0x009E,
    BiffScl = 0x00A0,
    BiffSetup = 0x00A1,
    BiffMulRk = 0x00BD,
    BiffMulBlank = 0x00BE,
    BiffMms = 0x00C1,
    BiffObProj = 0x00D3,
    BiffRString = 0x00D6,
    BiffDbCell = 0x00D7,
    BiffBookBool = 0x00DA,
    BiffScenProtect = 0x00DD,
    BiffXf = 0x00E0,
    BiffInterfaceHdr = 0x00E1,
    BiffInterfaceEnd = 0x00E2,
    BiffMergedCells = 0x00E5,
    BiffMsoDrawingGroup = 0x00EB,
    BiffMsoDrawing = 0x00EC,
    BiffSst = 0x00FC,
    BiffLabelSst = 0x00FD,
    BiffExtSst = 0x00FF,
    BiffTabId = 0x013D,
    BiffUsesElfs = 0x0160,
    BiffDsf = 0x0161,
    BiffSupBook = 0x01AE,
    BiffProt4Rev = 0x01AF,
    BiffCondFmt = 0x01B0,
    BiffCf = 0x01B1,
    BiffDVal = 0x01B2,
    BiffRefreshAll = 0x01B7,
    BiffHLink = 0x01B8,
    BiffCodeName = 0x01BA,
    BiffProt4RevPass = 0x01BC,
    BiffDv = 0x01BE,
    BiffDimensions = 0x0200,
    BiffBlank = 0x0201,
    BiffNumber = 0x0203,
    BiffLabel = 0x0204,
    BiffBoolErr = 0x0205,
    BiffString = 0x0207,
    BiffRow = 0x0208,
    BiffIndex = 0x020B,
    BiffArray = 0x0221,
    BiffDefaultRowHeight = 0x0225,
    BiffTable = 0x0236,
    BiffWindow2 = 0x023E,
    BiffRk = 0x027E,
    BiffStyle = 0x0293,
    BiffFormat = 0x041E,
    BiffShrFmla = 0x04BC,
    BiffBof = 0x0809,
    BiffSheetExt = 0x0862,
    BiffFeatHdr = 0x0867,
};
// The shared-feature type of the sheet header that holds the allowances of
// a protected sheet.
inline constexpr u32 BiffFeatureProtection = 2;

// A stream of records held in memory.
struct BiffStream {
    const u8* data;
    u32 size;
    u32 position; // of the next record header
    u32 id;       // the current record
    u32 length;
    const u8* body;
    i32 truncated; // a record header or body ran past the end
};

void InitBiffStream(BiffStream* s, const u8* data, u32 size);
// Steps to the next record: 1 with id, length and body set; 0 at the end
// of the stream or at a cut record.
i32 BiffNextRecord(BiffStream* s);
// The id of the record after the current one without stepping; -1 at the end.
i32 BiffPeekNextId(const BiffStream* s);

// Passes over the rest of a substream whose BOF is the current record, up
// to its EOF, nested substreams included; 0 when the stream ends first.
i32 BiffSkipSubstream(BiffStream* s);

// A cursor over one body: reads past the end give zero and set bad.
struct BiffField {
    const u8* p;
    u32 n;
    u32 at;
    i32 bad;
};

inline BiffField BiffBody(const BiffStream* s) { return {s->body, s->length, 0, 0}; }
inline BiffField BiffFieldOf(const u8* p, u32 n) { return {p, n, 0, 0}; }
u32 BiffU8(BiffField* f);
u32 BiffU16(BiffField* f);
i32 BiffI16(BiffField* f);
u32 BiffU32(BiffField* f);
double BiffDouble(BiffField* f);
void BiffSkip(BiffField* f, u32 n);
inline u32 BiffLeft(const BiffField* f) { return f->at < f->n ? f->n - f->at : 0; }
// The unread bytes, or null when n of them are not there (sets bad).
const u8* BiffTake(BiffField* f, u32 n);

// A BIFF8 string body of count characters (flag byte, then 8-bit or 16-bit
// units); null and bad set when the body is too short.  The caller frees it.
char16_t* BiffReadString8(BiffField* f, u32 count);
// A string led by a u16 count, or a u8 count.
char16_t* BiffReadString16Count(BiffField* f);
char16_t* BiffReadString8Count(BiffField* f);

// 8-bit text of the older versions, count bytes in the code page of
// workbook book (the conversion ends at a NUL byte); null and bad set when
// the body is too short.  The caller frees it.
char16_t* BiffReadAnsi(BiffField* f, u32 count, i32 book);
// The same led by a u8 or a u16 count.
char16_t* BiffReadAnsi8Count(BiffField* f, i32 book);
char16_t* BiffReadAnsi16Count(BiffField* f, i32 book);
// count bytes at p widened with the code page of book; never null.
char16_t* BiffAnsiBytesToWide(const u8* p, u32 count, i32 book);
// A defined name's text as the older versions may store it: a built-in
// name spelled out (Print_Area, Auto_Open with a suffix ...) is replaced by
// its code form, as the names that carry the built-in flag are kept.
void BiffSpelledBuiltinNameToCode(char16_t** name);

// Continued reading: a position within the current record of a stream; when
// more bytes are asked for than it has left, the following records (of any
// id) supply the rest.  0 when the stream ends first.
struct BiffContinued {
    BiffStream* stream;
    u32 at;
};
i32 BiffReadContinued(BiffContinued* c, u8* out, u32 n);
i32 BiffSkipContinued(BiffContinued* c, u32 n);

// RK numbers.
double DecodeRkNumber(u32 rk);
// 0, 1, 2 or 3; -1 when the number has no RK form.
i32 ChooseRkForm(double x);
u32 EncodeRkNumber(double x);

// Index mappings between the workbook's lists and the file's numbering.
// The writers write at least four FONT records (a shorter list is filled
// up with its first font), since the file's font 4 is missing.
i32 BiffFontIndexToInternal(i32 index);
i32 BiffFontIndexFromInternal(i32 index);
i32 BiffXfIndexFromInternal(i32 index);

// The value a FORMULA record caches in its 8 result bytes (null: none).
void BiffFormulaResultValue(const u8* result, CellValue* v);
// Takes a FONT record's font, the fontsRead-th of the file (1-based), with
// its face name (freed here) into the workbook's list: the first empties
// the list of its defaults and sets the default column width.
void BiffAddReadFont(Workbook* book, i32 fontsRead, Font* font, char16_t* face);

// 1 when some character is above 255.
i32 TextNeedsUnicode(const char16_t* text);
// True when a character at 1 <= k <= length - 2 is ':' (or U+FF1A) followed
// by '/'.
i32 IsUrlText(const char16_t* text);

// Rewrites in place the relative-offset references of a shared formula (in
// the program's token form) into plain references for the cell at (row,
// col).  The tokens must have passed CheckTokenBytes.
void MakeSharedFormulaAbsolute(u8* tokens, i32 tokenBytes, i32 row, i32 col);

// The record writer: the stream is built in memory, each record by
// BiffBeginRecord, its fields, BiffEndRecord (which fills in the length).
struct BiffWriter {
    ByteBuf out;
    i32 recordStart; // -1 outside a record
    i32 failed;      // memory ran out, or a body grew beyond kBiffMaxBody
};
void InitBiffWriter(BiffWriter* w);
void FreeBiffWriter(BiffWriter* w);
inline u32 BiffPosition(const BiffWriter* w) { return u32(w->out.count); }
void BiffBeginRecord(BiffWriter* w, u32 id);
void BiffEndRecord(BiffWriter* w);
void BiffPutU8(BiffWriter* w, u32 v);
void BiffPutU16(BiffWriter* w, u32 v);
void BiffPutU32(BiffWriter* w, u32 v);
void BiffPutDouble(BiffWriter* w, double v);
void BiffPutBytes(BiffWriter* w, const void* p, i32 n);
void BiffPutZeros(BiffWriter* w, i32 n);
void BiffPatchU32(BiffWriter* w, u32 position, u32 v);
// The characters of a text, 8-bit when bit16 is 0 (low bytes) else 16-bit.
void BiffPutChars(BiffWriter* w, const char16_t* text, i32 count, i32 bit16);
// Flag byte and characters, 8-bit when possible.
void BiffPutString8(BiffWriter* w, const char16_t* text, i32 count);
// u16 count, flag byte, characters.
void BiffPutString16Count(BiffWriter* w, const char16_t* text);
// The byte size of BiffPutString8 for the text.
i32 BiffString8Bytes(const char16_t* text, i32 count);

// The view records every version writes alike.  BiffApplyWindow2 takes
// WINDOW2's option bits (BIFF2's option bytes mapped onto them) with its
// top row and left column: the frozen panes' origin when the panes are
// frozen, else the first visible cell.  BiffReadPane takes where frozen
// panes split (nothing unless WINDOW2 froze them), BiffReadScl the sheet's
// zoom (10 to 400 percent).
struct Sheet;
struct SheetGrid;
void BiffApplyWindow2(SheetGrid* g, u32 flags, u32 top, u32 left);
void BiffReadPane(SheetGrid* g, BiffField* f);
void BiffReadScl(Sheet* sheet, BiffField* f);

// The older BIFF versions (2 to 7) store their texts in an 8-bit code page
// named by the CODEPAGE record.  A workbook is written in its own 8-bit
// code page while that one holds all its texts (the ANSI code page of the
// interface language when it has none: UTF-16 from a BIFF8 file, UTF-8),
// else in the first common page that holds them all, else in its own;
// OldBiffCodePageBegin sets the workbook's stored and conversion code pages
// to it for the length of one write and OldBiffCodePageEnd puts the
// workbook's own back.
struct Workbook;
struct OldBiffCodePage {
    Workbook* book;
    u32 codePage, textCodePage;
};
u32 InterfaceAnsiCodePage();
void OldBiffCodePageBegin(OldBiffCodePage* saved, Workbook* book);
void OldBiffCodePageEnd(OldBiffCodePage* saved);

// A text in the code page of workbook book as WideToAnsi makes it, for the
// older writers: a text with characters that the code page has no place for
// (written as "?") is counted in BiffLostTexts, which a check of what a
// save keeps sets to 0 before it builds the stream.
const char* BiffWideToAnsi(i32 book, const char16_t* text);
extern u32 BiffLostTexts;
// Texts that BiffPutAnsi and BiffAnsiLength cut to their record's length,
// counted like BiffLostTexts.
extern u32 BiffCutTexts;

// A text in the code page of workbook book, at most maxBytes of it, led by
// a count of countBytes (0, 1 or 2) bytes.
void BiffPutAnsi(BiffWriter* w, i32 book, const char16_t* text, i32 countBytes, u32 maxBytes);
// The byte length BiffPutAnsi gives the text (without the count).
u32 BiffAnsiLength(i32 book, const char16_t* text, u32 maxBytes);

void WriteEmptyRecord(BiffWriter* w, u32 id);
void WriteRecordU16(BiffWriter* w, u32 id, u32 value);
// The LEFTMARGIN to BOTTOMMARGIN records of the margins set (not 0).
void WriteBiffMargins(BiffWriter* w, const SheetPageSetup* ps);
void WriteRecord2U16(BiffWriter* w, u32 id, u32 a, u32 b);
// A record of u16 count, flag byte and characters; an empty body without a
// text.
void WriteBiff8StringRecord(BiffWriter* w, u32 id, const char16_t* text);

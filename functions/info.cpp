// Facts about values, cells and the workbook: ENCODEURL, FIELDVALUE,
// FORMULATEXT, the IS family, N, NA, TYPE, INFO, SHEET and SHEETS.
#include <cmath>

#include "formula/formulatext.h"
#include "foundation/buffers.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/lexer_number.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/smallrecords.h"
#include "model/workbook.h"
#include "platform/sysinfo.h"
#include "platform/wcrt.h"

// The buffer is cleared only after SetString, because StrBufCStr hands out the text that b holds.
void FnENCODEURL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    StrBuf b{};
    StrBufAppendUrl(&b, args[0].text);
    SetString(result, StrBufCStr(&b));
    StrBufClear(&b, 1);
}

// The answer is #N/A whatever the arguments are; none of them is read.
void FnFIELDVALUE(CellValue*, i32, CellValue* result, const EvalContext*) { SetErrNA(result); }

// Gives the text of the formula in one cell: the first cell of the first area, on the first sheet
// the reference names. An argument that is no reference gives #REF!, while a cell without a
// formula to show gives #N/A.
void FnFORMULATEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area a;
    CellValue* r = &args[0];
    // A plain area carries no sheet of its own and so lies on the calling sheet; a reference list
    // names its sheets through externSheet, which is resolved against the calling workbook.
    if (r->tag == ValArea)
        a = *r->area;
    else if (r->tag == ValRefList && r->refs->areas.count > 0) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(r->refs->externSheet), &span)) return SetErrRef(result);
        book = span.book;
        sheet = span.firstSheet;
        a = *r->refs->areas.data[0];
    } else {
        return SetErrRef(result);
    }
    // This has to come before the cell lookup, which takes firstRow and firstColumn as the cell
    // wanted.
    NormalizeArea(&a);
    Workbook* wb = BookAt(book);
    // The sheet index is checked here because the next line uses it directly as a position in the
    // sheet list.
    if (wb == nullptr || sheet < 0 || sheet >= wb->sheets.count) return SetErrNA(result);
    Sheet* s = wb->sheets.data[sheet];
    if (!IsGridSheet(s) || (s->type != SheetWorksheet && s->type != SheetMacro)) return SetErrNA(result);
    SheetGrid* g = SheetGridOf(s);
    Cell* cell = g != nullptr ? FindCell(g, a.firstRow, a.firstColumn) : nullptr;
    if (cell == nullptr || !CellHasFormula(cell)) return SetErrNA(result);
    // The format index is compared with the table's size before it is used. A cell whose format
    // keeps its formula from being shown answers #N/A, just like a cell without one.
    if (cell->format < u32(wb->cellFormats.count) && !IsCellFormatFormulaShown(wb->cellFormats.data[cell->format]))
        return SetErrNA(result);
    // Base and R1C1 positions are the formula's own cell, not the calling cell, so relative
    // references read as they do in the cell that holds them.
    const char16_t* text = FormulaToText(CellTokens(cell), {.language = CurrentLanguage,
                                                            .book = book,
                                                            .baseRow = cell->row,
                                                            .baseCol = cell->column,
                                                            .r1c1Row = cell->row,
                                                            .r1c1Col = cell->column,
                                                            .flags = FormulaTextA1});
    if (text == nullptr) return SetErrNA(result);
    SetString(result, text);
}

namespace {

// Reduces v in place to one value and returns its tag: a reference is read, and an array gives the
// element that belongs to the calling cell. Callers rely on the rewrite, for they read the error
// or the number from the same slot afterwards.
u32 SingleTag(CellValue* v, const EvalContext* ctx) {
    DerefToValueOrArray(v, ctx);
    if (v->tag == ValArray) ArrayElementForContext(v, ctx);
    return v->tag;
}

// The resolved span of a reference list, or 0.
i32 ResolveRefList(const CellValue* v, const EvalContext* ctx, SheetSpan* span) {
    // The externSheet index has a meaning only within the workbook that refers, so that book must
    // be set before the call.
    span->referringBook = ctx->workbook;
    return ResolveExternSheet(i32(v->refs->externSheet), span);
}

// Parity test of ISEVEN and ISODD: 1 and the lowest bit, else 0 with the
// error in result.
i32 LowestBit(CellValue* v, const EvalContext* ctx, CellValue* result, i32* bit) {
    // Booleans are refused before the conversion, which has a rule of its own for them and would
    // let them through as numbers.
    if (SingleTag(v, ctx) == ValBoolean) {
        SetErrValue(result);
        return 0;
    }
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        // After a failed conversion the slot holds the error, which is passed on as it is.
        CopyValue(result, v);
        return 0;
    }
    // Sign and fraction are dropped before the test: -3.7 becomes 3 and is odd, -2.5 becomes 2 and
    // is even. Working in doubles avoids overflowing an integer with large numbers.
    double t = std::trunc(std::fabs(v->number));
    *bit = std::fmod(t, 2.0) != 0;
    return 1;
}

// The keywords INFO takes, in the order DIRECTORY, MEMAVAIL, MEMUSED,
// NUMFILE, ORIGIN, OSVERSION, RECALC, RELEASE, SYSTEM, TOTMEM: the English
// row, and the rows of the languages that name them otherwise (by the
// language's number).
const char16_t* const InfoTypeNames[10] = {u"DIRECTORY", u"MEMAVAIL", u"MEMUSED", u"NUMFILE", u"ORIGIN",
                                           u"OSVERSION", u"RECALC",   u"RELEASE", u"SYSTEM",  u"TOTMEM"};

// One language's keywords. A name's place in the row is the case number FnINFO switches on, so
// each row must keep the order of InfoTypeNames and fill all ten places; a missing one would be a
// null pointer handed to the comparison.
struct LanguageInfoNames {
    i32 language;
    const char16_t* names[10];
};

// clang-format off
const LanguageInfoNames LocalInfoNames[] = {
    {1, {u"DIRETÓRIO", u"MEMDISP", u"MEMUSADA", u"NÚMARQUIVO", u"ORIGEM", u"OSVERSÃO", u"RECALC", u"RELEASE", u"SISTEMA", u"MEMTOT"}},
    {4, {u"ADRESÁŘ", u"DOSTUPPAM", u"POUŽPAM", u"POČETSOUB", u"PŮVOD", u"OSVERZE", u"PŘEPOČET", u"VYDÁNÍ", u"SYSTÉM", u"CELKEMPAM"}},
    {5, {u"BIBLIOTEK", u"LEDIGHUK", u"BRUGTHUK", u"ANTALFIL", u"OPRINDELSE", u"OSVERSION", u"GENBEREGN", u"VERSION", u"SYSTEM", u"HUKIALT"}},
    {6, {u"MAP", u"BESCHIKBAAR_GEHEUGEN", u"GEHEUGEN_GEBRUIKT", u"AANTAL_BLADEN", u"BEGIN", u"VERSIE_BESTURING", u"HERBEREKENING", u"VERSIE_GRIDMOOR", u"SYSTEEM", u"TOTAAL_GEHEUGEN"}},
    {7, {u"HAKEMISTO", u"KÄYTTMUISTI", u"TALLMUISTI", u"TIEDMÄÄRÄ", u"ALKUPERÄ", u"JÄRJVERSIO", u"UUDLASKE", u"OHJVERSIO", u"JÄRJESTELMÄ", u"KOKMUISTI"}},
    {8, {u"REPERTOIRE", u"MEMDISPO", u"MEMUTIL", u"NBFICH", u"CELLULE", u"VERSIONSE", u"RECALCUL", u"VERSION", u"SYSTEXPL", u"MEMTOT"}},
    {9, {u"VERZEICHNIS", u"VERFSPEICH", u"BENUTZTSPEICH", u"DATEIENZAHL", u"URSPRUNG", u"SYSVERSION", u"RECHENMODUS", u"VERSION", u"SYSTEM", u"GESAMTSPEICH"}},
    {10, {u"KÖNYVTÁR", u"SZABADMEMÓRIA", u"MEMFOGLALÁS", u"FILESZÁM", u"EREDET", u"OPRENDSZER", u"SZÁMOLÁS", u"VERZIÓ", u"RENDSZER", u"ÖSSZMEMÓRIA"}},
    {11, {u"DIRECTORY", u"MEMDISPO", u"MEM_USATA", u"NUMFILE", u"ORIGINE", u"VERSIONE_OS", u"RICALC", u"VERSIONE", u"SISTEMA", u"MEM_TOT"}},
    {14, {u"KATALOG", u"MINNETILGJ", u"MINNEBRUKT", u"NUMFIL", u"STARTPUNKT", u"OSVERSJON", u"OMBEREGN", u"SLIPP", u"SYSTEM", u"TOTMINNE"}},
    {15, {u"KATALOG", u"DOSTĘPNA_PAMIĘĆ", u"PAMIĘĆ_UŻYWANA", u"LICZBA_PLIKÓW", u"POCHODZENIE", u"WERSJA_SYSTEMU", u"PRZELICZENIE", u"WERSJA", u"SYSTEM", u"PAMIĘĆ_CAŁKOWITA"}},
    {17, {u"КАТАЛОГ", u"ДОСТУПНАЯПАМЯТЬ", u"ИСПОЛЬЗУЕМАЯПАМЯТЬ", u"ЧИСЛОФАЙЛОВ", u"ИСТОЧНИК", u"ВЕРСИЯОС", u"ПЕРЕВЫЧИСЛИТЬ", u"ВЕРСИЯ", u"СИСТЕМА", u"ПАМЯТЬВСЕГО"}},
    {18, {u"DIRECTORIO", u"MEMDISP", u"MEMUSADA", u"ARCHIVOS", u"ORIGEN", u"VERSIONSO", u"ACTUAL", u"VERSION", u"SISTEMA", u"MEMTOT"}},
    {19, {u"KATALOG", u"LMINNE", u"ANVMINNE", u"FILER", u"STARTCELL", u"OSVERSION", u"BERÄKNA", u"VERSION", u"SYSTEM", u"TOTMINNE"}},
    {20, {u"DİZİN", u"BOŞBELLEK", u"DOLUBELLEK", u"SAYFASAYI", u"ORJIN", u"ISVERSIYONU", u"YENIDENHESAP", u"SÜRÜM", u"SİSTEM", u"TOPLAMBELLEK"}},
    {23, {u"каталог", u"MEMAVAIL", u"MEMUSED", u"ном_файлу", u"джерело", u"версія_ос", u"перерах", u"випуск", u"система", u"TOTMEM"}},
};
// clang-format on

// The place of type in names, or 10 when it is none of them.
i32 FindInfoType(const char16_t* type, const char16_t* const* names) {
    // Case is ignored, so "numfile" is found at place 3 of the English row. The bound of 10 must
    // match the length of the rows.
    i32 k = 0;
    while (k < 10 && _wcsicmp(type, names[k]) != 0) ++k;
    return k;
}

// The keyword's place: the current language's row first, then the English one.
i32 InfoTypeOf(const char16_t* type) {
    // With language 9, "DATEIENZAHL" is place 3 of its own row; "NUMFILE" is not in that row but
    // is place 3 of the English one, so both keywords work. A language without a row here goes
    // straight to the English names.
    for (const LanguageInfoNames& l : LocalInfoNames) {
        if (l.language != CurrentLanguage) continue;
        const i32 k = FindInfoType(type, l.names);
        if (k < 10) return k;
    }
    return FindInfoType(type, InfoTypeNames);
}

} // namespace

// Like its neighbours, this reads args[0] without looking at the count, so the caller must supply
// at least one argument.
void FnISBLANK(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValEmpty);
}
void FnISERR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // SingleTag has to run first, as it puts the value into args[0]; the && makes sure that the
    // error is read only after that, and only when there is one.
    SetBoolean(result, SingleTag(&args[0], ctx) == ValError && args[0].error != ErrNA);
}
void FnISERROR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValError);
}
void FnISLOGICAL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValBoolean);
}
void FnISNA(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValError && args[0].error == ErrNA);
}
void FnISNONTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // Everything but a text counts, so an empty cell, a number, a boolean and an error all give
    // TRUE.
    SetBoolean(result, SingleTag(&args[0], ctx) != ValString);
}
void FnISNUMBER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValNumber);
}
void FnISTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    SetBoolean(result, SingleTag(&args[0], ctx) == ValString);
}

void FnISEVEN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 bit = 0;
    // When LowestBit returns 0 the error is already in result and must not be overwritten.
    if (LowestBit(&args[0], ctx, result, &bit)) SetBoolean(result, !bit);
}
void FnISODD(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    i32 bit = 0;
    if (LowestBit(&args[0], ctx, result, &bit)) SetBoolean(result, bit);
}

void FnISREF(CellValue* args, i32, CellValue* result, const EvalContext*) {
    // The tag is tested as it arrives. Going through SingleTag would replace the reference by the
    // value behind it, and the answer would be lost.
    SetBoolean(result, args[0].tag == ValRefList || args[0].tag == ValArea);
}

// Looks at the first cell of the first area on the first sheet, as FnFORMULATEXT does, but a sheet
// without a grid or a cell that does not exist gives FALSE rather than an error.
void FnISFORMULA(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const CellValue* a = &args[0];
    i32 book = ctx->workbook, sheet = ctx->sheet;
    // Stays null for an argument that is no reference and for a list without areas; both end in
    // #REF!.
    const Area* area = nullptr;
    if (a->tag == ValArea)
        area = a->area;
    else if (a->tag == ValRefList && a->refs->areas.count > 0) {
        SheetSpan span{};
        if (!ResolveRefList(a, ctx, &span)) {
            SetErrRef(result);
            return;
        }
        book = span.book;
        sheet = span.firstSheet;
        area = a->refs->areas.data[0];
    }
    if (!area) {
        SetErrRef(result);
        return;
    }
    SheetGrid* g = GridOfSheet(book, sheet);
    // Holds a position only once FindCellIndex has succeeded, so the order of the && chain below
    // matters.
    i32 index = 0;
    SetBoolean(result, g && FindCellIndex(&g->cells, area->firstRow, area->firstColumn, &index) &&
                           CellHasFormula(g->cells.data[index]));
}

// Turns a value into a number: a number stays, TRUE is 1, text and empty are 0, and errors pass
// through. References and arrays are first narrowed to their first element.
void FnN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    CellValue* a = &args[0];
    if (a->tag == ValArea || a->tag == ValRefList) {
        i32 book = 0, sheet = 0;
        if (a->tag == ValRefList) {
            SheetSpan span{};
            if (!ResolveRefList(a, ctx, &span)) {
                SetErrRef(result);
                return;
            }
            // A reference that spans several sheets has no single first cell here and gives
            // #VALUE!.
            if (span.firstSheet != span.lastSheet) {
                SetErrValue(result);
                return;
            }
            // A sheet without a cell grid cannot be read and gives #REF!.
            if (!GridOfSheet(span.book, span.firstSheet)) {
                SetErrRef(result);
                return;
            }
            book = span.book;
            sheet = span.firstSheet;
        } else {
            book = ctx->workbook;
            sheet = ctx->sheet;
        }
        const Area* area = a->tag == ValArea ? a->area : a->refs->areas.count ? a->refs->areas.data[0] : nullptr;
        if (!area) {
            SetErrRef(result);
            return;
        }
        // Only the first cell decides.
        ReadCellValue(book, sheet, area->firstRow, area->firstColumn, result);
        // From here a and result are the same slot, which the error case below has to allow for.
        a = result;
    } else if (a->tag == ValArray) {
        // Checked because element 0 is read next.
        if (a->array->elements.count == 0) {
            SetErrValue(result);
            return;
        }
        a = a->array->elements.data[0];
    }
    switch (a->tag) {
        case ValEmpty:
        case ValString: SetZero(result); break;
        case ValNumber: SetNumber(result, a->number); break;
        case ValBoolean: SetNumber(result, a->boolean ? 1 : 0); break;
        case ValError:
            // An error read from a cell already sits in result; copying it would copy the slot
            // onto itself.
            if (a != result) CopyValue(result, a);
            break;
        default: SetErrValue(result); break;
    }
}

void FnNA(CellValue*, i32, CellValue* result, const EvalContext*) { SetErrNA(result); }

// The tag itself is the number returned, so the values of the Val constants are visible to
// formulas: renumbering them would change what TYPE answers.
void FnTYPE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValNumber:
        case ValString:
        case ValBoolean:
        case ValError:
        case ValArray: SetNumber(result, a->tag); return;
        // A reference to an empty cell arrives already read, as an empty value.
        case ValEmpty: SetNumber(result, 0); return;
        // A reference is not a type of its own; the answer is the type of the value it leads to.
        case ValRefList:
        case ValArea: SetNumber(result, SingleTag(a, ctx)); return;
        default: SetErrValue(result); return;
    }
}

// The keyword is turned into its place in the name rows, and each case number below is such a
// place. Reordering the cases or the names separately would answer the wrong question.
void FnINFO(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    const i32 k = InfoTypeOf(args[0].text);
    MEMORYSTATUS m{};
    switch (k) {
        case 0: {
            char16_t folder[261] = {};
            // The count passed is the length of the array, which starts zeroed.
            GetCurrentFolder(261, folder);
            SetString(result, folder);
            return;
        }
        case 1:
            GlobalMemoryStatus(&m);
            SetNumber(result, double(m.dwAvailPhys));
            return;
        case 2:
            GlobalMemoryStatus(&m);
            // Memory in use is the physical total less what is available: 8000 in total with 3000
            // available gives 5000.
            SetNumber(result, double(m.dwTotalPhys - m.dwAvailPhys));
            return;
        // Counts the workbooks open in this program.
        case 3: SetNumber(result, OpenWorkbooks.count); return;
        case 4: {
            // The sheet's view position is not kept with the sheet; the
            // origin is its first cell.
            char16_t text[64] = u"$A:";
            const char16_t* ref = FormatA1CellRef(0, 0, 1, 1);
            // Writing starts after the three units of "$A:". The bound n < 63 keeps the last of
            // the 64 places for the terminator.
            i32 n = 3;
            for (i32 i = 0; ref[i] && n < 63; ++i) text[n++] = ref[i];
            text[n] = 0;
            SetString(result, text);
            return;
        }
        case 5: {
            OSVERSIONINFOW v{};
            // GetVersionExW identifies the structure by this size and fails when it is not set
            // beforehand.
            v.dwOSVersionInfoSize = sizeof v;
            GetVersionExW(&v);
            // The minor version becomes hundredths: 6 and 1 give 6.01, and 10 and 0 give 10.
            SetNumber(result, double(v.dwMajorVersion) + double(v.dwMinorVersion) / 100.0);
            return;
        }
        case 6: {
            // The index is checked before the list is read; a context without a valid workbook
            // reports "Automatic".
            i32 manual = ctx->workbook >= 0 && ctx->workbook < OpenWorkbooks.count &&
                         OpenWorkbooks.data[ctx->workbook]->calculationManual;
            SetString(result, manual ? u"Manual" : u"Automatic");
            return;
        }
        // This text and the next are fixed and do not depend on the machine.
        case 7: SetString(result, u"8.0e"); return;
        case 8: SetString(result, u"pcdos"); return;
        case 9:
            GlobalMemoryStatus(&m);
            SetNumber(result, double(m.dwTotalPhys));
            return;
        // Place 10, a keyword found in neither row, ends here.
        default: SetErrValue(result); return;
    }
}

// Sheets are counted from 0 inside and from 1 in formulas, hence the + 1 on every number returned.
// An empty argument counts as omitted and asks for the calling sheet.
void FnSHEET(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ArgumentOmitted(args, argc, 0)) {
        SetNumber(result, ctx->sheet + 1);
        return;
    }
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValString: {
            // The name is looked up in the calling workbook only; a negative index means that it
            // was not found.
            i32 s = FindSheetByName(ctx->workbook, a->text);
            if (s < 0)
                SetErrNA(result);
            else
                SetNumber(result, s + 1);
            return;
        }
        // A span of sheets answers with its first one: sheets 2 to 4 by index give 3.
        case ValRefList: {
            SheetSpan span{};
            if (!ResolveRefList(a, ctx, &span))
                SetErrNA(result);
            else
                SetNumber(result, span.firstSheet + 1);
            return;
        }
        // An area without a sheet part belongs to the calling sheet.
        case ValArea: SetNumber(result, ctx->sheet + 1); return;
        case ValError: CopyValue(result, a); return;
        default: SetErrNA(result); return;
    }
}

void FnSHEETS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ArgumentOmitted(args, argc, 0)) {
        // A context without a valid workbook counts no sheets instead of reading beyond the list.
        i32 n = ctx->workbook >= 0 && ctx->workbook < OpenWorkbooks.count
                    ? OpenWorkbooks.data[ctx->workbook]->sheets.count
                    : 0;
        SetNumber(result, n);
        return;
    }
    CellValue* a = &args[0];
    switch (a->tag) {
        // Text is refused here, although FnSHEET takes it as a sheet name.
        case ValString: SetErrValue(result); return;
        case ValRefList: {
            SheetSpan span{};
            // Both ends of the span count, so indices 1 to 3 give 3 - 1 + 1 = 3 sheets.
            if (!ResolveRefList(a, ctx, &span))
                SetErrNA(result);
            else
                SetNumber(result, span.lastSheet - span.firstSheet + 1);
            return;
        }
        case ValArea: SetNumber(result, 1); return;
        case ValError: CopyValue(result, a); return;
        default: SetErrNA(result); return;
    }
}

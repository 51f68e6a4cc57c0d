// Variable handles and plain assignment.
#include "macro/runtime/assign.h"

#include "macro/language/errors.h"

i32 IsDynamicArrayOrVariant(const MacroModule* module, const MacroProcedure* procedure, MacroToken slot) {
    const u32 index = MacroTokenOperand(slot);
    const MacroVariableArray* list = nullptr;
    switch (MacroTokenClassOf(slot)) {
        case TokLocalVar: list = procedure != nullptr ? &procedure->variables : nullptr; break;
        case TokModuleVar: list = module != nullptr ? &module->variables : nullptr; break;
        default: return 0;
    }
    if (list == nullptr || index >= u32(list->count)) return 0;
    const MacroVariable* v = list->data[index];
    return GetArrayState(v) == MacroDynamicArray || v->declaredType == MacroTypeVariant;
}

// ---- Assignment ----------------------------------------------------------------

#include <cmath>

#include "editing/entryrules.h"
#include "editing/storecell.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/datetext.h"
#include "model/eventsink.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/propread.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "model/cellinput.h"
#include "model/arraybound.h"
#include "model/cellvalue.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"
#include "model/sheetrecord.h"
#include "model/valuetext.h"
#include "model/workbook.h"

namespace {

// Cells a single assignment may write: beyond this a macro gets "Out of
// memory" instead of taking the machine down.  A range read into an array
// meets the bound of every array value (ArrayTooLarge) the same way.
constexpr i64 MaxAssignedCells = i64(1) << 22;

void Raise(MacroContext* context, i32 error) { context->pendingError = error; }

bool IsRangeValueType(MacroToken t) { return t == MacroClassRange || t == KindRangeValue || t == KindRangeValue2; }

bool IsCellWriteKind(MacroToken t) {
    switch (t) {
        case MacroClassRange:
        case KindRangeFormula:
        case KindRangeFormulaLocal:
        case KindRangeFormulaR1C1:
        case KindRangeFormulaR1C1Local:
        case KindRangeValue:
        case KindRangeValue2: return true;
        default: return false;
    }
}

// Empties a variable's value and its array shape (bounds, elements, state):
// it holds Empty.
void ResetValue(MacroVariable* v) {
    ClearMacroVariable(v);
    IntArrayClear(&v->lowerBounds, 1);
    IntArrayClear(&v->upperBounds, 1);
    MacroVariableArrayClear(&v->elements, 1);
    SetArrayState(v, MacroScalar);
    SetDimensionCount(v, 0);
    v->currentType = MacroTypeEmpty;
}

// A copy of text as the variable's String (a null text stays null).
bool SetStringValue(MacroVariable* v, const char16_t* text) {
    char16_t* copy = nullptr;
    if (text != nullptr && !SetWideString(&copy, text)) return false;
    SetMacroStringText(v, copy);
    v->currentType = MacroTypeString;
    return true;
}

// The resolved range of a variable: indexes, the area and its size.
struct RangeRef {
    i32 book = -1;
    i32 sheet = -1;
    Area area{};
    i64 rows = 0;
    i64 columns = 0;
};

bool ResolveRangeRef(MacroVariable* v, RangeRef* r) {
    ResolveRange(v, nullptr, &r->book, nullptr, &r->sheet, &r->area);
    if (r->book < 0 || r->sheet < 0) return false;
    r->rows = i64(r->area.lastRow) - r->area.firstRow + 1;
    r->columns = i64(r->area.lastColumn) - r->area.firstColumn + 1;
    return r->rows > 0 && r->columns > 0;
}

// A cell's value as the typed value of a variable: empty Empty, a number
// Double, a text String, a Boolean Boolean, anything else otherType (with
// a Double 0).
bool CellToVariable(const CellValue* c, MacroVariable* v, MacroToken otherType) {
    switch (c->tag) {
        case ValEmpty: v->currentType = MacroTypeEmpty; return true;
        case ValNumber:
            v->currentType = MacroTypeDouble;
            SetMacroDouble(v, c->number);
            return true;
        case ValString: return SetStringValue(v, c->text);
        case ValBoolean:
            v->currentType = MacroTypeBoolean;
            SetMacroInt16(v, c->boolean ? -1 : 0);
            return true;
        default:
            v->currentType = otherType;
            if (otherType == MacroTypeDouble) SetMacroDouble(v, 0);
            return true;
    }
}

// The cells of a range as a two-dimensional array of element variables
// (lower bounds 1), each made by fill from its cell.
template <class Fill>
bool FillArrayFromRange(MacroContext* context, MacroVariable* target, const RangeRef& r, Fill fill) {
    if (ArrayTooLarge(double(r.rows), double(r.columns))) {
        Raise(context, ErrOutOfMemory);
        return false;
    }
    if (!IntArrayAppend(&target->lowerBounds, 1) || !IntArrayAppend(&target->lowerBounds, 1) ||
        !IntArrayAppend(&target->upperBounds, i32(r.rows)) || !IntArrayAppend(&target->upperBounds, i32(r.columns)) ||
        !MacroVariableArrayReserve(&target->elements, i32(r.rows * r.columns))) {
        Raise(context, ErrOutOfMemory);
        return false;
    }
    SetArrayState(target, MacroDynamicArray);
    SetDimensionCount(target, 2);
    CellValue cell{};
    for (i64 i = 0; i < r.rows; ++i) {
        for (i64 j = 0; j < r.columns; ++j) {
            MacroVariable* e = NewMacroVariable();
            if (e == nullptr) {
                Raise(context, ErrOutOfMemory);
                return false;
            }
            MacroVariableArrayAppend(&target->elements, e);
            GetCellValue(r.book, r.sheet, r.area.firstRow + i32(i), r.area.firstColumn + i32(j), &cell);
            if (!fill(&cell, e)) {
                ClearValue(&cell);
                Raise(context, ErrOutOfMemory);
                return false;
            }
        }
    }
    ClearValue(&cell);
    return true;
}

// An array value (a series' values, an evaluated array) as an array of
// element variables with lower bounds 1: one dimension for a single row or
// column, two otherwise.
bool FillArrayFromMatrix(MacroContext* context, MacroVariable* target, const ValueMatrix* m) {
    const bool line = m->rows == 1 || m->columns == 1;
    const i32 count = m->elements.count;
    bool ok = IntArrayAppend(&target->lowerBounds, 1) && MacroVariableArrayReserve(&target->elements, count);
    if (line) {
        ok = ok && IntArrayAppend(&target->upperBounds, count);
    } else {
        ok = ok && IntArrayAppend(&target->lowerBounds, 1) && IntArrayAppend(&target->upperBounds, i32(m->rows)) &&
             IntArrayAppend(&target->upperBounds, i32(m->columns));
    }
    if (!ok) {
        Raise(context, ErrOutOfMemory);
        return false;
    }
    SetArrayState(target, MacroDynamicArray);
    SetDimensionCount(target, line ? 1 : 2);
    for (i32 i = 0; i < count; ++i) {
        MacroVariable* e = NewMacroVariable();
        if (e == nullptr) {
            Raise(context, ErrOutOfMemory);
            return false;
        }
        MacroVariableArrayAppend(&target->elements, e);
        e->declaredType = MacroTypeVariant;
        const CellValue* c = m->elements.data[i];
        if (c->tag == ValError) {
            e->currentType = MacroTypeError;
            SetMacroInt32(e, MacroErrorNumberOfCellError(c->error));
        } else if (!CellToVariable(c, e, MacroTypeEmpty)) {
            Raise(context, ErrOutOfMemory);
            return false;
        }
    }
    return true;
}

// The text of a worksheet value as a cell receives it: numbers with 15
// significant digits, texts, TRUE and FALSE, error texts, the words in the
// language the text is read back in.
void AppendValueText(StrBuf* buf, const CellValue* v, i32 language) { StrBufAppendValueInLanguage(buf, v, language); }

// ---- Variant ----

void StoreVariant(MacroContext* context, MacroVariable* target, MacroToken source) {
    if (GetArrayState(target) == MacroFixedArray) {
        // An array with declared bounds is not replaced by a value.
        Raise(context, ErrTypeMismatch);
        return;
    }
    i32 found = 0;
    switch (MacroTokenClassOf(source)) {
        case TokString: {
            const char16_t* s = MacroPoolString(context->module, source);
            ResetValue(target);
            if (s == nullptr) {
                Raise(context, ErrTypeMismatch);
            } else if (!SetStringValue(target, s)) {
                Raise(context, ErrOutOfMemory);
            }
            return;
        }
        case TokInteger: {
            i32 n = MacroPoolInteger(context->module, source, &found);
            ResetValue(target);
            if (!found) {
                Raise(context, ErrTypeMismatch);
                return;
            }
            target->currentType = MacroTypeLong;
            SetMacroInt32(target, n);
            return;
        }
        case TokDouble: {
            double x = MacroPoolDouble(context->module, source, &found);
            ResetValue(target);
            if (!found) {
                Raise(context, ErrTypeMismatch);
                return;
            }
            target->currentType = MacroTypeDouble;
            SetMacroDouble(target, x);
            return;
        }
        case TokTempVar:
        case TokLocalVar:
        case TokModuleVar: break;
        default:
            ResetValue(target);
            Raise(context, ErrTypeMismatch);
            return;
    }
    MacroVariable* src = ResolveMacroHandle(context, source);
    if (src == nullptr) {
        ResetValue(target);
        Raise(context, ErrTypeMismatch);
        return;
    }
    if (src == target) return; // a value assigned to itself stays
    MacroToken t = src->currentType;
    if (IsMacroClassId(t) && t != MacroClassRange && t != MacroClassDocumentProperty) {
        // Objects are assigned with Set.
        ResetValue(target);
        Raise(context, ErrNoMember);
        return;
    }
    // The new value is made aside first: the source may be an element of
    // the target.
    MacroVariable* made = NewMacroVariable();
    if (made == nullptr) {
        Raise(context, ErrOutOfMemory);
        return;
    }
    bool ok = true;
    if (IsRangeValueType(t)) {
        RangeRef r;
        if (!ResolveRangeRef(src, &r)) {
            Raise(context, ErrObjectGone);
            ok = false;
        } else if (r.rows == 1 && r.columns == 1) {
            CellValue cell{};
            GetCellValue(r.book, r.sheet, r.area.firstRow, r.area.firstColumn, &cell);
            ok = CellToVariable(&cell, made, MacroTypeDouble);
            ClearValue(&cell);
            if (!ok) Raise(context, ErrOutOfMemory);
        } else {
            made->currentType = MacroTypeVariant;
            ok = FillArrayFromRange(context, made, r, [](const CellValue* c, MacroVariable* e) {
                e->declaredType = MacroTypeVariant;
                return CellToVariable(c, e, MacroTypeEmpty);
            });
        }
    } else if (t == KindWorkbookColors) {
        Workbook* book = nullptr;
        ResolveWorkbook(src, &book, nullptr);
        if (book == nullptr) {
            Raise(context, ErrObjectGone);
            ok = false;
        } else {
            made->currentType = MacroTypeVariant;
            ok = IntArrayAppend(&made->lowerBounds, 1) && IntArrayAppend(&made->upperBounds, PaletteSize - 8) &&
                 MacroVariableArrayReserve(&made->elements, PaletteSize - 8);
            SetArrayState(made, MacroFixedArray);
            SetDimensionCount(made, 1);
            for (i32 i = 8; ok && i < PaletteSize; ++i) {
                MacroVariable* e = NewMacroVariable();
                ok = e != nullptr;
                if (!ok) break;
                e->declaredType = MacroTypeVariant;
                e->currentType = MacroTypeDouble;
                SetMacroDouble(e, double(book->palette[i]));
                MacroVariableArrayAppend(&made->elements, e);
            }
            if (!ok) Raise(context, ErrOutOfMemory);
        }
    } else if (IsMacroValueKind(t)) {
        // A property is read now: the variable keeps the value, not the
        // property, so a later change of the property does not show in it.
        CellValue value{};
        ReadPropertyRef(context, src, &value);
        if (context->pendingError != 0) {
            ok = false;
        } else if (value.tag == ValError) {
            made->currentType = MacroTypeError;
            SetMacroInt32(made, MacroErrorNumberOfCellError(value.error));
        } else if (value.tag == ValArray) {
            made->currentType = MacroTypeVariant;
            ok = FillArrayFromMatrix(context, made, value.array);
        } else {
            ok = CellToVariable(&value, made, MacroTypeEmpty);
            if (!ok) Raise(context, ErrOutOfMemory);
        }
        ClearValue(&value);
    } else {
        AssignMacroVariable(made, src);
    }
    ResetValue(target);
    if (ok) {
        // Hand the made value over: types, shape, payload and elements.
        target->currentType = made->currentType;
        SetArrayState(target, GetArrayState(made));
        SetDimensionCount(target, GetDimensionCount(made));
        IntArraySwap(&target->lowerBounds, &made->lowerBounds);
        IntArraySwap(&target->upperBounds, &made->upperBounds);
        MacroVariableArraySwap(&target->elements, &made->elements);
        for (i32 i = 0; i < 8; ++i) target->scalar[i] = made->scalar[i];
        for (i32 i = 0; i < 4; ++i) target->words[i] = made->words[i];
        for (i32 i = 0; i < 4; ++i) target->halves[i] = made->halves[i];
        // The owned parts now belong to the target.
        made->currentType = MacroTypeNone;
        for (uintptr_t& w : made->words) w = 0;
    }
    FreeMacroVariable(&made);
}

// ---- String ----

void StoreString(MacroContext* context, MacroVariable* target, MacroToken source) {
    if (GetArrayState(target) != MacroScalar) {
        MacroVariable* src = IsMacroVariableHandle(source) ? ResolveMacroHandle(context, source) : nullptr;
        if (src == nullptr || src == target) {
            if (src == nullptr) Raise(context, ErrTypeMismatch);
            return;
        }
        if (src->currentType == MacroTypeString && GetArrayState(src) != MacroScalar) {
            ClearMacroVariable(target);
            AssignMacroVariable(target, src);
            return;
        }
        if (!IsRangeValueType(src->currentType)) {
            Raise(context, ErrTypeMismatch);
            return;
        }
        RangeRef r;
        if (!ResolveRangeRef(src, &r)) {
            Raise(context, ErrObjectGone);
            return;
        }
        if (ArrayTooLarge(double(r.rows), double(r.columns))) {
            Raise(context, ErrOutOfMemory);
            return;
        }
        ResetValue(target);
        target->currentType = MacroTypeString;
        FillArrayFromRange(context, target, r, [](const CellValue* c, MacroVariable* e) {
            e->declaredType = MacroTypeString;
            StrBuf buf{};
            if (c->tag == ValNumber || c->tag == ValString || c->tag == ValBoolean)
                AppendValueText(&buf, c, CurrentLanguage);
            bool ok = SetStringValue(e, buf.count > 0 ? StrBufCStr(&buf) : nullptr);
            StrBufClear(&buf, 1);
            return ok;
        });
        return;
    }
    char16_t* text = nullptr;
    if (!MacroValueToString(context, source, &text)) return;
    // A fixed-length string keeps its length: cut, or padded with spaces.
    i32 fixed = GetFixedStringLength(target);
    if (fixed > 0) {
        StrBuf buf{};
        i32 n = 0;
        for (const char16_t* p = text; p != nullptr && *p != 0 && n < fixed; ++p, ++n) StrBufAppendChar(&buf, *p);
        for (; n < fixed; ++n) StrBufAppendChar(&buf, u' ');
        FreeBlock(&text);
        text = StrBufCStr(&buf);
        if (text != buf.data) {
            // No room for the text: nothing is stored.
            StrBufClear(&buf, 1);
            Raise(context, ErrOutOfMemory);
            return;
        }
    }
    ClearMacroVariable(target);
    SetMacroStringText(target, text);
    target->currentType = MacroTypeString;
}

// ---- Numbers ----

double RoundHalfAway(double x) { return x >= 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x); }

void StoreNumber(MacroContext* context, MacroVariable* target, MacroToken source) {
    if (GetArrayState(target) != MacroScalar) {
        Raise(context, ErrTypeMismatch);
        return;
    }
    double x = 0;
    if (!MacroValueToDouble(context, source, &x)) return;
    MacroToken d = target->declaredType;
    double r = RoundHalfAway(x);
    switch (d) {
        case MacroTypeByte:
            if (!(r >= 0 && r <= 255)) return Raise(context, ErrOverflow);
            SetMacroByte(target, u8(r));
            break;
        case MacroTypeInteger:
            if (!(r >= -32768 && r <= 32767)) return Raise(context, ErrOverflow);
            SetMacroInt16(target, i16(r));
            break;
        case MacroTypeLong:
            if (!(r >= -2147483648.0 && r <= 2147483647.0)) return Raise(context, ErrOverflow);
            SetMacroInt32(target, i32(r));
            break;
        case MacroTypeLongLong:
            if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return Raise(context, ErrOverflow);
            SetMacroInt64(target, i64(r));
            break;
        case MacroTypeSingle:
            if (std::isfinite(x) && std::fabs(x) > 3.4028234663852886e38) return Raise(context, ErrOverflow);
            SetMacroSingle(target, float(x));
            break;
        case MacroTypeBoolean: SetMacroInt16(target, x != 0 ? -1 : 0); break;
        default: SetMacroDouble(target, x); break; // Double and Date
    }
    // A variable cleared to no value takes its declared type back.
    target->currentType = d;
}

// ---- Writing cells ----

// How the texts of one range write are entered.  The cell entry reads A1
// formulas: a formula in R1C1 style is compiled at its own cell and entered
// as the A1 text of the same formula.
enum : i32 { StyleA1 = 0, StyleR1C1 = 1, StyleA1OrR1C1 = 2 };

struct CellWrite {
    i32 book;
    i32 sheet;
    i32 language;
    i32 style;
};

bool IsFormulaIn(const CellWrite& w, i32 row, i32 column, const char16_t* text, i32 a1Style) {
    return ParseCellInput({w.language, w.book, w.sheet, row, column, a1Style}, text) == CellInputFormula;
}

void EnterText(const CellWrite& w, i32 row, i32 column, const char16_t* text) {
    bool r1c1 = false;
    if (text != nullptr && text[0] == u'=') {
        if (w.style == StyleR1C1)
            r1c1 = IsFormulaIn(w, row, column, text, 0);
        else if (w.style == StyleA1OrR1C1)
            r1c1 = !IsFormulaIn(w, row, column, text, 1) && IsFormulaIn(w, row, column, text, 0);
    }
    if (!r1c1) {
        StoreCellTyped({w.book, w.sheet, row, column}, text, w.language);
        return;
    }
    TokenArray tokens{};
    CompileFormula({w.language, w.book, w.sheet, row, column, 0}, text, 'V', &tokens);
    const char16_t* a1 = FormulaToText(&tokens, {.language = w.language,
                                                 .book = w.book,
                                                 .baseRow = row,
                                                 .baseCol = column,
                                                 .r1c1Row = row,
                                                 .r1c1Col = column,
                                                 .flags = FormulaTextA1});
    StoreCellTyped({w.book, w.sheet, row, column}, a1, w.language);
    InitTokenArray(&tokens);
}

// The last day a date can name, 31 December 9999.
constexpr double LastDateSerial = 2958465;

// A date into one cell, as typing it would enter it: its serial with the
// date, time, or date and time format of its typing.  A date that typing
// reads as a text (one before 1900) goes in as that text.  The cell takes
// the day typing gives, which a day before March 1900 or a book counting
// from 1904 differs from, and the time of the date to its last bit.
void EnterDate(const CellWrite& w, i32 row, i32 column, double date, StrBuf* buf) {
    buf->count = 0;
    FormatTypedDate(buf, date);
    const char16_t* text = StrBufCStr(buf);
    double typed = 0;
    if (ParseCellInput({w.language, w.book, w.sheet, row, column, 1}, text, {.number = &typed}) != CellInputNumber) {
        EnterText(w, row, column, text);
        return;
    }
    const double serial = std::floor(typed) + std::fabs(date - std::trunc(date));
    StoreCellTyped({w.book, w.sheet, row, column}, text, w.language, &serial);
}

// A source value into one cell: a number as its double, every bit kept
// (its text only for a cell formatted as text), a date (a number the
// source showed as one) as EnterDate enters it, anything else as the text
// a cell receives for it, its words (the #N/A that fills the cells a source
// does not reach, TRUE) in the language the write reads its texts in:
// another language's word would be stored as a text.  In line: a macro's
// write of one cell goes through here.
inline __attribute__((always_inline)) void EnterValue(const CellWrite& w, i32 row, i32 column, const CellValue* v,
                                                      StrBuf* buf, bool date = false) {
    if (date && v->tag == ValNumber && v->number >= 0 && v->number < LastDateSerial + 1)
        return EnterDate(w, row, column, v->number, buf);
    buf->count = 0;
    AppendValueText(buf, v, w.language);
    if (v->tag == ValNumber)
        StoreCellNumber({w.book, w.sheet, row, column}, v->number, StrBufCStr(buf), w.language);
    else
        EnterText(w, row, column, StrBufCStr(buf));
}

// An array element into one cell.
void EnterElement(MacroContext* context, const CellWrite& w, i32 row, i32 column, MacroVariable* e, StrBuf* buf) {
    CellValue v{};
    ReadPropertyRef(context, e, &v);
    if (context->pendingError == 0) EnterValue(w, row, column, &v, buf, e->currentType == MacroTypeDate);
    ClearValue(&v);
}

// Whether the cell at (row, column) shows its number as a date or a time.
bool ShowsDate(i32 book, i32 sheet, i32 row, i32 column) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return g != nullptr && FormatHasDateCode(BookAt(book), u32(GetCellFormatIndex(g, row, column)));
}

bool IsDateSource(const MacroVariable* src) {
    return src != nullptr && GetArrayState(src) == MacroScalar && src->currentType == MacroTypeDate;
}

// 1 when the source is a number of a numeric type (a literal or a variable
// of the types Byte to Double, or a Date, as its serial).  A cell takes a
// Date through EnterDate instead, with the format of its typing.
bool IsPlainNumberSource(MacroToken source, const MacroVariable* src) {
    if (IsDateSource(src)) return true;
    switch (MacroTokenClassOf(source)) {
        case TokInteger:
        case TokDouble: return true;
        default: break;
    }
    if (src == nullptr || GetArrayState(src) != MacroScalar) return false;
    switch (src->currentType) {
        case MacroTypeByte:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeSingle:
        case MacroTypeDouble: return true;
        default: return false;
    }
}

void WriteCells(MacroContext* context, MacroVariable* target, MacroToken source) {
    RangeRef t;
    if (!ResolveRangeRef(target, &t)) return Raise(context, ErrObjectGone);
    if (t.rows * t.columns > MaxAssignedCells) return Raise(context, ErrOutOfMemory);
    MacroToken kind = target->declaredType;
    CellWrite w{t.book, t.sheet,
                kind == KindRangeFormulaLocal || kind == KindRangeFormulaR1C1Local ? CurrentLanguage : LanguageEnglish,
                kind == KindRangeFormulaR1C1 || kind == KindRangeFormulaR1C1Local ? StyleR1C1 : StyleA1};
    const Area& a = t.area;
    MacroVariable* src = IsMacroVariableHandle(source) ? ResolveMacroHandle(context, source) : nullptr;

    if (src != nullptr && IsRangeValueType(src->currentType)) {
        RangeRef s;
        if (!ResolveRangeRef(src, &s)) return Raise(context, ErrObjectGone);
        // Overlapping on one sheet: visit so that every source cell is read
        // before it is overwritten.
        bool same = s.book == t.book && s.sheet == t.sheet;
        bool rowsBack = same && a.firstRow > s.area.firstRow && a.firstRow <= s.area.lastRow;
        bool colsBack = same && a.firstColumn > s.area.firstColumn && a.firstColumn <= s.area.lastColumn;
        CellValue v{};
        StrBuf buf{};
        for (i64 ii = 0; ii < t.rows; ++ii) {
            i64 i = rowsBack ? t.rows - 1 - ii : ii;
            for (i64 jj = 0; jj < t.columns; ++jj) {
                i64 j = colsBack ? t.columns - 1 - jj : jj;
                i64 si = s.rows == 1 ? 0 : i;
                i64 sj = s.columns == 1 ? 0 : j;
                bool date = false;
                if (si >= s.rows || sj >= s.columns) {
                    SetError(&v, ErrNA);
                } else {
                    const i32 row = s.area.firstRow + i32(si), column = s.area.firstColumn + i32(sj);
                    GetCellValue(s.book, s.sheet, row, column, &v);
                    date = v.tag == ValNumber && ShowsDate(s.book, s.sheet, row, column);
                }
                EnterValue(w, a.firstRow + i32(i), a.firstColumn + i32(j), &v, &buf, date);
            }
        }
        ClearValue(&v);
        StrBufClear(&buf, 1);
    } else if (src != nullptr && GetArrayState(src) != MacroScalar) {
        if (GetDimensionCount(src) != 2 || src->lowerBounds.count < 2 || src->upperBounds.count < 2)
            return Raise(context, ErrTypeMismatch);
        i64 rows = i64(src->upperBounds.data[0]) - src->lowerBounds.data[0] + 1;
        i64 columns = i64(src->upperBounds.data[1]) - src->lowerBounds.data[1] + 1;
        if (rows < 0 || columns < 0 || rows * columns > src->elements.count) return Raise(context, ErrTypeMismatch);
        CellValue notAvailable{};
        SetError(&notAvailable, ErrNA);
        StrBuf buf{};
        for (i64 i = 0; i < t.rows; ++i) {
            for (i64 j = 0; j < t.columns; ++j) {
                if (i >= rows || j >= columns)
                    EnterValue(w, a.firstRow + i32(i), a.firstColumn + i32(j), &notAvailable, &buf);
                else
                    EnterElement(context, w, a.firstRow + i32(i), a.firstColumn + i32(j),
                                 src->elements.data[i * columns + j], &buf);
                if (context->pendingError != 0) break;
            }
        }
        StrBufClear(&buf, 1);
        if (context->pendingError != 0) return;
    } else if (src != nullptr && src->currentType == MacroTypeError) {
        // An error value (CVErr) is written as the error it stands for, as
        // an array's error element is, not as its number.
        StrBuf buf{};
        for (i32 row = a.firstRow; row <= a.lastRow && context->pendingError == 0; ++row)
            for (i32 column = a.firstColumn; column <= a.lastColumn; ++column)
                EnterElement(context, w, row, column, src, &buf);
        StrBufClear(&buf, 1);
        if (context->pendingError != 0) return;
    } else if (IsDateSource(src)) {
        const double date = GetMacroDouble(src);
        StrBuf buf{};
        for (i32 row = a.firstRow; row <= a.lastRow; ++row)
            for (i32 column = a.firstColumn; column <= a.lastColumn; ++column) EnterDate(w, row, column, date, &buf);
        StrBufClear(&buf, 1);
    } else if (double number = 0; MacroNumberSource(context, source, &number)) {
        CellValue v{};
        SetNumber(&v, number);
        StrBuf buf{};
        for (i32 row = a.firstRow; row <= a.lastRow; ++row)
            for (i32 column = a.firstColumn; column <= a.lastColumn; ++column) EnterValue(w, row, column, &v, &buf);
        StrBufClear(&buf, 1);
    } else if (context->pendingError != 0) {
        return;
    } else {
        char16_t* text = nullptr;
        if (!MacroValueToStringInLanguage(context, source, w.language, &text)) return;
        // A literal formula that is no A1 formula may be one in R1C1 style.
        if (src == nullptr && (kind == KindRangeFormula || kind == KindRangeFormulaLocal)) w.style = StyleA1OrR1C1;
        if (src == nullptr && (text == nullptr || text[0] == 0)) {
            // An empty literal clears the cells.
            ClearCellContentsInArea(t.book, t.sheet, &a, 0);
        } else {
            for (i32 row = a.firstRow; row <= a.lastRow; ++row)
                for (i32 column = a.firstColumn; column <= a.lastColumn; ++column)
                    EnterText(w, row, column, text != nullptr ? text : u"");
        }
        FreeBlock(&text);
    }

    RecalcAfterRangeChange(t.book, t.sheet, &a);
    MacroEvents.FireSheetChange(BookAt(t.book), SheetAt(t.book, t.sheet), &a);
    Workbook* book = BookAt(t.book);
    if (book != nullptr) book->dirty = 1;
    if (t.book == CurrentBook && book != nullptr && t.sheet == book->activeSheet) {
        Host.UpdateFormulaBar();
        Host.InvalidateGridRect();
    }
}

// ---- Properties ----

bool SourceValue(MacroContext* context, MacroToken source, CellValue* value) {
    if (!HandleToCellValue(context, source, value)) {
        Raise(context, ErrTypeMismatch);
        return false;
    }
    return context->pendingError == 0;
}

void StoreSpecial(MacroContext* context, MacroVariable* target, MacroToken source) {
    MacroToken kind = target->declaredType;
    if (kind == KindSeriesValues || kind == KindSeriesXValues) {
        auto let = kind == KindSeriesValues ? MacroObjects.SeriesValuesLet : MacroObjects.SeriesXValuesLet;
        if (let == nullptr) return Raise(context, ErrNoMember);
        let(context, target, source);
        return;
    }
    CellValue v{};
    if (!SourceValue(context, source, &v)) {
        ClearValue(&v);
        return;
    }
    switch (kind) {
        case KindApplicationStatusBar:
            if (v.tag == ValString) {
                if (MacroObjects.ApplicationStatusBarLet == nullptr)
                    Raise(context, ErrNoMember);
                else
                    MacroObjects.ApplicationStatusBarLet(v.text);
            } else if (v.tag == ValBoolean && v.boolean == 0) {
                if (MacroObjects.ApplicationStatusBarLet == nullptr)
                    Raise(context, ErrNoMember);
                else
                    MacroObjects.ApplicationStatusBarLet(nullptr);
            } else {
                Raise(context, ErrInvalidCall);
            }
            break;
        case KindDocumentPropertyValue:
            if (MacroObjects.DocumentPropertyValueLet == nullptr)
                Raise(context, ErrNoMember);
            else
                MacroObjects.DocumentPropertyValueLet(target, &v);
            break;
        case KindWindowZoom:
            if (v.tag != ValNumber && v.tag != ValBoolean)
                Raise(context, ErrTypeMismatch);
            else if (MacroObjects.WindowZoomLet == nullptr)
                Raise(context, ErrNoMember);
            else
                MacroObjects.WindowZoomLet(target, &v);
            break;
        case KindWorkbookColors:
            if (MacroObjects.WorkbookColorsLet == nullptr)
                Raise(context, ErrNoMember);
            else
                MacroObjects.WorkbookColorsLet(context, target, &v);
            break;
        default: Raise(context, ErrTypeMismatch); break;
    }
    ClearValue(&v);
}

void StoreProperty(MacroContext* context, MacroVariable* target, MacroToken source) {
    MacroToken kind = target->declaredType;
    switch (kind) {
        case KindApplicationStatusBar:
        case KindDocumentPropertyValue:
        case KindWindowZoom:
        case KindWorkbookColors:
        case KindSeriesValues:
        case KindSeriesXValues: StoreSpecial(context, target, source); return;
        default: break;
    }
    switch (MacroKindGroupOf(kind)) {
        case KindGroupNumber:
        case KindGroupNumberD:
        case KindGroupMixed:
        case KindGroupMixedD: {
            double x = 0;
            if (MacroValueToDouble(context, source, &x)) SetPropertyNumber(context, target, x);
            return;
        }
        case KindGroupBool:
        case KindGroupTri: {
            i32 b = 0;
            if (MacroValueToBool(context, source, &b)) SetPropertyBool(context, target, b);
            return;
        }
        case KindGroupBorrowed:
        case KindGroupNewText: {
            if (const MacroDoubleSetter let = MacroObjects.numberTextLet[MacroPropertySlot(kind)]) {
                double number = 0;
                if (MacroNumberSource(context, source, &number)) return let(context, target, number);
                if (context->pendingError != 0) return;
            }
            char16_t* text = nullptr;
            if (!MacroValueToString(context, source, &text)) return;
            SetPropertyText(context, target, text);
            FreeBlock(&text);
            return;
        }
        default: Raise(context, ErrTypeMismatch); return;
    }
}

} // namespace

i32 MacroNumberSource(MacroContext* context, MacroToken source, double* number) {
    const MacroVariable* src = IsMacroVariableHandle(source) ? ResolveMacroHandle(context, source) : nullptr;
    if (!IsPlainNumberSource(source, src)) return 0;
    CellValue v{};
    const i32 ok = HandleToCellValue(context, source, &v) && context->pendingError == 0 && v.tag == ValNumber;
    if (ok)
        *number = v.number;
    else if (context->pendingError == 0)
        Raise(context, ErrTypeMismatch);
    ClearValue(&v);
    return ok;
}

i32 IsMacroNumberType(MacroToken t) {
    switch (t) {
        case MacroTypeBoolean:
        case MacroTypeByte:
        case MacroTypeDate:
        case MacroTypeDouble:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
        case MacroTypeSingle: return 1;
        default: return 0;
    }
}

void StoreMacroValue(MacroContext* context, MacroVariable* target, MacroToken source) {
    if (target == nullptr) {
        Raise(context, ErrTypeMismatch);
        return;
    }
    MacroToken d = target->declaredType;
    switch (d) {
        case MacroTypeVariant: StoreVariant(context, target, source); return;
        case MacroTypeString: StoreString(context, target, source); return;
        default: break;
    }
    if (IsMacroNumberType(d)) {
        StoreNumber(context, target, source);
        return;
    }
    if (IsCellWriteKind(d)) {
        WriteCells(context, target, source);
        return;
    }
    if (IsMacroValueKind(d)) {
        StoreProperty(context, target, source);
        return;
    }
    // Object classes, Currency, LongPtr, object, the object kinds, no type.
    Raise(context, ErrTypeMismatch);
}

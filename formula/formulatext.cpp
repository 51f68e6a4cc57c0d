// Formula text from tokens.
#include "formula/formulatext.h"

#include <cstring>

#include "formula/catalogue.h"
#include "formula/functionids.h"
#include "formula/lexer.h"
#include "formula/lexer_builtinnames.h"
#include "formula/openformula.h"
#include "formula/operators.h"
#include "foundation/arrays.h"
#include "foundation/numbertext.h"
#include "model/cellvalue.h"
#include "model/reftext.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Turns a formula's postfix tokens into infix text in one pass from left to right. Operands are
// appended to one output buffer while a stack keeps the offset where each begins; operators and
// calls then insert their text at those offsets and merge operands, so no tree is built.
// FormulaToText drives the pass and hands functions, names, references and constants to the
// helpers above it. Buffer and stack are shared by all calls, so a returned text lasts only until
// the next call, and code that may re-enter in mid-formula must first set both aside.
StrBuf FormulaTextBuffer;
// Where each finished operand's text begins; grows as deep as a formula
// needs, so no formula can overrun it.
IntArray OperandStarts;
StrBuf NameBuffer;

// The state of one pass. baseRow and baseCol resolve the offsets of tRefN and tAreaN tokens, while
// r1c1Row and r1c1Col are the cell that R1C1 text is written relative to.
struct Writer {
    i32 language;
    i32 book;
    const TokenArray* tokens;
    i32 baseRow, baseCol, r1c1Row, r1c1Col;
    u32 flags;
    StrBuf* out;
    // With the equals sign written this is 1, without it 0. InsertAt clamps to it, so no operator
    // or name can land before the sign.
    i32 floor; // output length before the first operand
};

// A number constant: the 15 digits shown, or for a file every digit of the
// double, so that the file's formula holds the number the cell's does.
void AppendNumberConstant(StrBuf* out, double v, u32 flags) {
    if (!(flags & FormulaTextExactNumbers)) {
        // The sum of 0.1 and 0.2 is a double that needs 17 digits, 0.30000000000000004; 15 digits
        // show 0.3, which reads back as a different double.
        StrBufAppend(out, NumberToText(v, 15));
        return;
    }
    char buf[ExactNumberRoom];
    const char* end = AppendExactNumber(buf, v);
    for (const char* p = buf; p < end; ++p) StrBufAppendChar(out, char16_t(*p));
}

// Must run before the operand's text is appended, as it records the current end of the output. For
// A1+B2 the text reaches "=A1B2" with the starts 1 and 3; the operator pops 3 and inserts there,
// and the 1 left behind is the start of the joined operand "A1+B2".
void Push(Writer* w) { IntArrayAppend(&OperandStarts, w->out->count); }
i32 Pop(Writer* w) {
    // With no operand left the end of the text is returned, so the insertion becomes an append.
    // Top falls back to the floor instead, which puts a prefix before the whole text.
    if (OperandStarts.count == 0) return w->out->count;
    return OperandStarts.data[--OperandStarts.count];
}
i32 Top(Writer* w) { return OperandStarts.count > 0 ? OperandStarts.data[OperandStarts.count - 1] : w->floor; }

// Text after the insertion point moves, yet the offsets still on the stack stay right: callers
// insert at the start of the topmost operand or of one just popped, and the remaining starts lie
// at or before that point.
void InsertAt(Writer* w, i32 at, const char16_t* text) {
    if (at < w->floor) at = w->floor;
    if (at > w->out->count) at = w->out->count;
    StrBufInsert(w->out, at, text);
}

const char16_t* ListSeparatorText() {
    static char16_t t[2];
    t[0] = ListSeparator;
    t[1] = 0;
    return t;
}

// Joins the top n operands with list separators into one.
void JoinArguments(Writer* w, i32 n) {
    // Works from the last argument to the first, so an insertion does not move the starts still to
    // be popped. For three arguments "=123" with starts 1, 2, 3 becomes "=12,3" and then "=1,2,3";
    // start 1 remains for the joined list. With n of 0 or 1 nothing happens.
    for (i32 k = 1; k < n; ++k) InsertAt(w, Pop(w), ListSeparatorText());
}

void WrapCall(Writer* w, const char16_t* name) {
    i32 at = Top(w);
    if (at < w->floor) at = w->floor;
    // The parenthesis goes in first and the name then at the same offset, which leaves the name in
    // front of it. The start stays on the stack, so the finished call is again one operand.
    InsertAt(w, at, u"(");
    InsertAt(w, at, name);
    StrBufAppendChar(w->out, u')');
}

void AppendString(StrBuf* out, const ByteBuf* b, i32 at, i32 n) {
    StrBufAppendChar(out, u'"');
    for (i32 k = 0; k < n; ++k) {
        // n counts UTF-16 units, not bytes, hence the step of two. A quote inside the string is
        // doubled: a"b is written as "a""b".
        char16_t c = char16_t(TokGetU16(b, at + 2 * k));
        StrBufAppendChar(out, c);
        if (IsQuoteChar(c)) StrBufAppendChar(out, u'"');
    }
    StrBufAppendChar(out, u'"');
}

const char16_t* ErrorText(i32 language, u32 code) { return ErrorTexts[language * 8 + BiffCodeToErrorIndex(code)]; }

// One array constant from the extra block at *cursor.
void AppendArray(Writer* w, i32* cursor) {
    const ByteBuf* b = &w->tokens->bytes;
    i32 n = b->count;
    StrBuf* out = w->out;
    StrBufAppendChar(out, u'{');
    // The block begins with two 32-bit counts, rows and then columns, with the elements following
    // row by row. The cursor is shared by all array constants of the formula, so it must end
    // behind this block for the next constant to find its own.
    if (*cursor + 8 <= n) {
        u32 rows = TokGetU32(b, *cursor), cols = TokGetU32(b, *cursor + 4);
        *cursor += 8;
        // OpenFormula parts a row's elements with ';' and the rows with '|'.
        const i32 od = (w->flags & FormulaTextOpenDocument) != 0;
        // A 2 by 2 array reads {1,2;3,4} when the list separator is a comma, {1\2;3\4} when it is
        // not, and {1;2|3;4} in OpenFormula. The backslash keeps columns distinct from rows, which
        // already use the semicolon.
        const char16_t colSep = od ? u';' : IsCommaChar(ListSeparator) ? u',' : u'\\';
        const char16_t rowSep = od ? u'|' : u';';
        for (u32 r = 0; r < rows; ++r) {
            for (u32 c = 0; c < cols; ++c) {
                i32 at = *cursor;
                if (at >= n) goto done;
                u8 type = b->data[at];
                if (type == ArrayNumber && at + 9 <= n) {
                    AppendNumberConstant(out, TokGetDouble(b, at + 1), w->flags);
                    *cursor += 9;
                } else if (type == ArrayText && at + 3 <= n && at + 3 + 2 * i32(TokGetU16(b, at + 1)) <= n) {
                    i32 len = i32(TokGetU16(b, at + 1));
                    AppendString(out, b, at + 3, len);
                    *cursor += 3 + 2 * len;
                } else if (type == ArrayBoolean && at + 2 <= n) {
                    StrBufAppend(out, BooleanTexts[w->language * 2 + (b->data[at + 1] ? 1 : 0)]);
                    *cursor += 2;
                } else if (type == ArrayError && at + 5 <= n) {
                    StrBufAppend(out, ErrorText(w->language, b->data[at + 1]));
                    *cursor += 5;
                } else {
                    // An unknown element type or one cut short ends the constant; what was read so
                    // far is kept and the brace is still closed.
                    goto done;
                }
                if (c + 1 < cols) StrBufAppendChar(out, colSep);
            }
            if (r + 1 < rows) StrBufAppendChar(out, rowSep);
        }
    }
done:
    StrBufAppendChar(out, u'}');
}

void AppendCell(Writer* w, i32 row, i32 col, u32 relBits) {
    i32 rowRel = (relBits & TokRelFlagRow) != 0, colRel = (relBits & TokRelFlagColumn) != 0;
    // The two formatters take opposite flags: the A1 one is told which parts are absolute, the
    // R1C1 one which are relative, along with the cell they are relative to.
    const char16_t* t = (w->flags & FormulaTextA1)
                            ? FormatA1CellRef(row, col, !rowRel, !colRel)
                            : FormatR1C1CellRef(row, col, rowRel, colRel, w->r1c1Row, w->r1c1Col);
    StrBufAppend(w->out, t);
}

// An area of a tArea or tArea3d token whose first row field is at off.
void AppendArea(Writer* w, i32 off) {
    const ByteBuf* b = &w->tokens->bytes;
    // Both rows come first, then both columns. The relative bits of a corner, for its row as well
    // as its column, sit in the second byte of its column field, hence off + 9 and off + 11.
    Area a{TokGetRow(b, off), TokGetRow(b, off + 4), TokGetCol(b, off + 8), TokGetCol(b, off + 10)};
    u32 f1 = TokGetRelFlags(b, off + 9), f2 = TokGetRelFlags(b, off + 11);
    if (w->flags & FormulaTextOpenDocument) {
        // The caller writes the brackets, giving [.A1:.B2]. In a 3-D area the sheet prefix is
        // already out, and this same dot then parts sheet and cell.
        StrBufAppendChar(w->out, u'.');
        AppendCell(w, a.firstRow, a.firstColumn, f1);
        StrBufAppendAscii(w->out, ":.");
        AppendCell(w, a.lastRow, a.lastColumn, f2);
        return;
    }
    i32 flags = ((f1 & TokRelFlagRow) ? RefFirstRowRelative : 0) | ((f1 & TokRelFlagColumn) ? RefFirstColRelative : 0) |
                ((f2 & TokRelFlagRow) ? RefLastRowRelative : 0) | ((f2 & TokRelFlagColumn) ? RefLastColRelative : 0);
    if (w->flags & FormulaTextA1) flags |= RefTextA1;
    StrBufAppend(w->out, FormatReferenceText(w->book, -1, &a, flags | RefTextRange, w->r1c1Row, w->r1c1Col));
}

const DefinedName* DefinedNameAt(const Workbook* wb, u32 number) {
    // Name numbers in tokens count from 1, so 0 is as invalid as a number beyond the list; both
    // give null.
    if (wb == nullptr || number < 1 || number > u32(wb->names.count)) return nullptr;
    return wb->names.data[number - 1];
}

void AppendDefinedName(Writer* w, const DefinedName* dn) {
    StrBuf* out = w->out;
    const char16_t* stored = dn->name != nullptr ? dn->name : u"";
    const char16_t* text = BuiltinNameText(stored, &NameBuffer, w->language);
    i32 future = IsFutureFunctionName(dn);
    // OpenDocument names a newer function as OpenFormula does, or as the
    // other programs that write it do, without the "_xlfn." of the files
    // that keep it a hidden name.
    if (future && (w->flags & FormulaTextOpenDocument)) {
        // The stored name is looked up in the table of language 0, and a name found there is
        // written and done with. It thus skips the "$$" mark below, which is for names that are
        // not functions of the table.
        const i32 row = LookupNewerFunctionName(0, stored);
        if (row >= 0) {
            const OpenFormulaName* of = OpenFormulaNameFor(FunctionSpaceNewer, NewerFunctionNames[0][row].id);
            StrBufAppend(out, of != nullptr ? of->name : NewerFunctionNames[0][row].name);
            return;
        }
    }
    if (future && w->language != 0) {
        // Translates by way of the id: the stored name gives a row in language 0, and that row's
        // id gives the one in the wanted language. A "_xlfn." prefix is carried over so that the
        // steps below can strip or keep it as for an untranslated name. If either lookup fails,
        // the text stays as it was.
        i32 row = LookupNewerFunctionName(0, stored);
        if (row >= 0) {
            i32 local = FindNewerFunctionRowById(w->language, NewerFunctionNames[0][row].id);
            if (local >= 0) {
                StrBufClear(&NameBuffer, 0);
                if (_wcsnicmp(stored, u"_xlfn.", 6) == 0) StrBufAppend(&NameBuffer, u"_xlfn.");
                StrBufAppend(&NameBuffer, NewerFunctionNames[w->language][local].name);
                text = StrBufCStr(&NameBuffer);
            }
        }
    }
    // "_xlfn.CONCAT" is shown as "CONCAT". The length test keeps a name that is nothing but the
    // prefix from becoming empty.
    if (future && !(w->flags & FormulaTextKeepXlfn) && wcslen(text) > 6 && _wcsnicmp(text, u"_xlfn.", 6) == 0)
        text += 6;
    // Files name SORT and FILTER "_xlfn._xlws.SORT".
    if (future && (w->flags & FormulaTextKeepXlfn) && _wcsnicmp(text, u"_xlfn.", 6) == 0 &&
        NewerFunctionCarriesSheetPrefix(text) && _wcsnicmp(text + 6, u"_xlws.", 6) != 0) {
        // Writes both prefixes anew and skips the six characters of the old one, so "_xlfn.SORT"
        // becomes "_xlfn._xlws.SORT". A name that already has the second prefix does not get here
        // and is not given it twice.
        StrBufAppendAscii(out, "_xlfn._xlws.");
        text += 6;
    }
    if (w->flags & FormulaTextOpenDocument) StrBufAppendAscii(out, "$$");
    if ((w->flags & FormulaTextXlnm) && stored[0] >= 1 && stored[0] <= BuiltinNameCount)
        StrBufAppendAscii(out, "_xlnm.");
    StrBufAppend(out, text);
}

void AppendNameX(Writer* w, i32 off) {
    const ByteBuf* b = &w->tokens->bytes;
    StrBuf* out = w->out;
    const Workbook* wb = BookAt(w->book);
    // The sheet entry is counted from 0 but the name from 1. The entry leads to a book, whose
    // bookNumber decides the form: 1 takes the name from this workbook's own list, 2 writes the
    // name bare, 3 puts a lone "!" before it, and other values write a book prefix.
    u32 es = TokGetU16(b, off + 1), number = TokGetU32(b, off + 3);
    if (wb == nullptr || es >= u32(wb->externSheets.count)) {
        StrBufAppend(out, ErrorTexts[w->language * 8 + ErrRef]);
        return;
    }
    const ExternSheet* sheet = wb->externSheets.data[es];
    if (sheet->book < 0 || sheet->book >= wb->externBooks.count) {
        StrBufAppend(out, ErrorTexts[w->language * 8 + ErrRef]);
        return;
    }
    const ExternBook* eb = wb->externBooks.data[sheet->book];
    if (eb->bookNumber == 1) {
        const DefinedName* dn = DefinedNameAt(wb, number);
        if (dn == nullptr) {
            StrBufAppend(out, ErrorTexts[w->language * 8 + ErrRef]);
            return;
        }
        // Scope is the sheet's number counted from 1, and the name is written without a sheet when
        // it is not positive.
        if (dn->scope > 0) {
            const Sheet* s = SheetAt(w->book, dn->scope - 1);
            const char16_t* name = s != nullptr ? s->name : u"";
            // Sheet!Name, or Sheet.Name in OpenFormula, the form the peers
            // read; the sheet quoted where it must be.
            const i32 openDocument = (w->flags & FormulaTextOpenDocument) != 0;
            // OpenFormula ends the sheet name with a dot, so a name that itself holds one must be
            // quoted: the name Rate on sheet v1.2 is written 'v1.2'.Rate.
            const i32 q = NameNeedsQuotes(name) || (openDocument && wcspbrk(name, u".$#[]") != nullptr);
            if (q) StrBufAppendChar(out, u'\'');
            if (q)
                AppendWithinQuotes(out, name);
            else
                StrBufAppend(out, name);
            if (q) StrBufAppendChar(out, u'\'');
            StrBufAppendChar(out, openDocument ? u'.' : u'!');
        }
        const char16_t* stored = dn->name != nullptr ? dn->name : u"";
        if (stored[0] >= 1 && stored[0] <= BuiltinNameCount) {
            if (w->flags & FormulaTextXlnm) StrBufAppendAscii(out, "_xlnm.");
            StrBufAppend(out, BuiltinNameText(stored, &NameBuffer, w->language));
        } else {
            StrBufAppend(out, stored);
        }
        return;
    }
    // A number outside the book's list gives an empty name, so that only the prefix appears.
    const ExternName* xn = number >= 1 && number <= u32(eb->names.count) ? eb->names.data[number - 1] : nullptr;
    const char16_t* name = xn != nullptr && xn->name != nullptr ? xn->name : u"";
    if (eb->bookNumber == 2) {
        StrBufAppend(out, name);
        return;
    }
    if (eb->bookNumber == 3) {
        StrBufAppendChar(out, u'!');
        StrBufAppend(out, name);
        return;
    }
    i32 numbered = (w->flags & FormulaTextBookNumbers) != 0;
    u32 scope = xn != nullptr ? xn->word : 0;
    if (scope >= 1 && scope <= u32(eb->sheetNames.count)) {
        const char16_t* sheetName = eb->sheetNames.data[scope - 1] ? eb->sheetNames.data[scope - 1] : u"";
        const char16_t* prefix =
            ExternSheetPrefix(w->language, w->book, i32(es),
                              {.bang = 0, .forceQuote = NameNeedsQuotes(sheetName), .numbered = numbered});
        i32 len = i32(wcslen(prefix));
        // One pair of quotes has to enclose book and sheet together. The closing quote of the
        // prefix is therefore dropped, the sheet name added and the quote written again: '[2]'
        // with the sheet My Sheet gives '[2]My Sheet'!.
        if (len > 0 && prefix[len - 1] == u'\'') {
            StrBufAppendN(out, prefix, len - 1);
            AppendWithinQuotes(out, sheetName);
            StrBufAppendAscii(out, "'!");
        } else {
            StrBufAppend(out, prefix);
            StrBufAppend(out, sheetName);
            StrBufAppendChar(out, u'!');
        }
    } else {
        StrBufAppend(out, ExternSheetPrefix(w->language, w->book, i32(es), {.brackets = 0, .bang = 0, .numbered = numbered}));
        StrBufAppendChar(out, u'!');
    }
    StrBufAppend(out, name);
}

void Append3dPrefix(Writer* w, u32 es, i32 bang) {
    StrBufAppend(
        w->out, ExternSheetPrefix(w->language, w->book, i32(es),
                                            {.bang = bang, .numbered = (w->flags & FormulaTextBookNumbers) != 0}));
}

i32 RelativeCoordinate(u32 stored, i32 base, i32 relative, u32 modulus) {
    // A relative coordinate is an offset that wraps round the sheet's edge. An offset of one row
    // up is stored as 1048575; from base row 5 that gives (1048575 + 5) % 1048576 = 4. Both moduli
    // are powers of two, so an overflow of the unsigned sum would not change the result.
    return relative ? i32((stored + u32(base)) % modulus) : i32(stored);
}

void AppendRelativeCell(Writer* w, i32 rowOff, i32 colOff) {
    const ByteBuf* b = &w->tokens->bytes;
    u32 rel = TokGetRelFlags(b, colOff + 1);
    i32 row = RelativeCoordinate(u32(TokGetRow(b, rowOff)), w->baseRow, (rel & TokRelFlagRow) != 0, 1u << 20);
    i32 col = RelativeCoordinate(u32(TokGetCol(b, colOff)), w->baseCol, (rel & TokRelFlagColumn) != 0, 1u << 14);
    StrBufAppend(w->out, FormatA1CellRef(row, col, !(rel & TokRelFlagRow), !(rel & TokRelFlagColumn)));
}

// Label references of old files: the edit text of the label cell on the
// active sheet.  A formula cell's text is itself made by FormulaToText, so
// the text built so far is set aside meanwhile; a label inside such a
// formula is not followed again.
i32 LabelDepth = 0;

void AppendLabelCell(Writer* w, i32 off) {
    const ByteBuf* b = &w->tokens->bytes;
    u8 subtype = b->data[off + 1];
    // Returning here leaves the empty operand that the caller has pushed, so later operators still
    // find the operands they expect.
    if (!(subtype == 2 || subtype == 3 || subtype == 6 || subtype == 7 || subtype == 10) || LabelDepth > 0) return;
    const Workbook* wb = BookAt(w->book);
    if (wb == nullptr) return;
    const SheetGrid* grid = SheetGridOf(SheetAt(w->book, wb->activeSheet));
    i32 index;
    if (grid == nullptr || !FindCellIndex(&grid->cells, i32(TokGetU16(b, off + 2)), b->data[off + 4], &index)) return;
    StrBuf kept{};
    IntArray starts{};
    // The locals are empty, so the swap parks the outer text and starts in them and gives the
    // nested run blank ones. Without it, a nested FormulaToText would clear the outer formula half
    // written.
    GrowArraySwap(&kept, w->out);
    GrowArraySwap(&starts, &OperandStarts);
    ++LabelDepth;
    const char16_t* text = CellTextInLanguage(w->book, grid->cells.data[index], CurrentLanguage);
    StrBuf label{};
    // Copied before the swap back, because the text may lie in the very buffer that is about to be
    // exchanged and cleared.
    if (text != nullptr) StrBufAppend(&label, text);
    --LabelDepth;
    GrowArraySwap(&kept, w->out);
    GrowArraySwap(&starts, &OperandStarts);
    // After the second swap these hold what the nested run left, so clearing them does not touch
    // the outer formula.
    StrBufClear(&kept, 1);
    IntArrayClear(&starts, 1);
    StrBufAppendN(w->out, label.data, label.count);
    StrBufClear(&label, 1);
}

void WriteFunction(Writer* w, u32 id, i32 n) {
    if (n > 1) JoinArguments(w, n);
    // A call without arguments needs an empty operand of its own to wrap. Without it, the NOW() in
    // 1+NOW() would enclose the 1 before it.
    if (n == 0) Push(w);
    i32 row = FindFunctionRowById(w->language, id);
    const char16_t* name = row >= 0 ? FunctionNames[w->language][row].name : u"?";
    if (w->flags & FormulaTextOpenDocument) {
        const OpenFormulaName* of = OpenFormulaNameFor(FunctionSpaceBuiltin, id);
        if (of != nullptr) {
            name = of->name;
            // Has to come before WrapCall, which closes the parenthesis; whatever is appended here
            // still falls inside the call.
            AppendOpenFormulaArguments(of, n, w->out);
        }
    }
    WrapCall(w, name);
}

// The table row of a call by name whose arguments' text begins at
// arguments, by the name written before them; null for a name the table
// does not change.
const OpenFormulaName* OpenFormulaCallee(Writer* w, i32 arguments) {
    // The caller has popped the arguments' start, so the top of the stack is now where the
    // callee's name begins. The name is not terminated in the buffer, which is why lengths are
    // compared before the characters, and the match is case-sensitive.
    const i32 start = Top(w);
    const i32 length = arguments - start;
    if (length <= 0 || arguments > w->out->count) return nullptr;
    for (i32 r = 0; r < OpenFormulaNameCount; ++r) {
        const OpenFormulaName* row = &OpenFormulaNames[r];
        if (row->use == OpenFormulaBoth && i32(wcslen(row->name)) == length &&
            wcsncmp(row->name, w->out->data + start, size_t(length)) == 0)
            return row;
    }
    return nullptr;
}

// A binary operator between the texts of its two operands.
void AppendBinaryOperator(Writer* w, u8 base, i32 od) {
    // Indexed by the token's distance from tAdd, so the entries must keep the order of the token
    // values. Union and intersection are chosen before the table is used, so its null entry is not
    // reached.
    static const char16_t* const ops[] = {u"+", u"-",  u"*", u"/",  u"^", u"&",    u"<", u"<=",
                                          u"=", u">=", u">", u"<>", u" ", nullptr, u":"};
    // OpenFormula writes the union as '~' and the intersection as '!'.
    const char16_t* op = base == tUnion   ? (od ? u"~" : ListSeparatorText())
                         : base == tIsect ? (od ? u"!" : u" ")
                                          : ops[base - tAdd];
    // Only the right operand's start is popped; the left one's stays and becomes the start of the
    // combined text.
    InsertAt(w, Pop(w), op);
}

} // namespace

const char16_t* FormulaToText(const TokenArray* tokens, const FormulaTextOptions& options) {
    i32 language = options.language;
    const i32 book = options.book;
    const u32 flags = options.flags;
    StrBuf* out = &FormulaTextBuffer;
    StrBufClear(out, 0);
    StrBufReserve(out, 64);
    IntArrayClear(&OperandStarts, 0);
    // The language is used as an index into the text tables, so one out of range falls back to 0.
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    if (!(flags & FormulaTextNoEquals)) StrBufAppendChar(out, u'=');
    // Tokens that are absent, or that claim more bytes than the array holds, give just the equals
    // sign, or an empty text when that is switched off.
    if (tokens == nullptr || tokens->tokenBytes <= 0 || tokens->tokenBytes > tokens->bytes.count)
        return StrBufCStr(out);
    Writer w{language,        book,  tokens, options.baseRow, options.baseCol, options.r1c1Row,
             options.r1c1Col, flags, out,    out->count};
    const ByteBuf* b = &tokens->bytes;
    const i32 n = tokens->tokenBytes;
    // Data too long for the tokens themselves, such as array elements, follows the token bytes in
    // the order of the tokens that own it.
    i32 cursor = n;
    i32 od = (flags & FormulaTextOpenDocument) != 0;
    for (i32 off = 0; off < n;) {
        u8 id = b->data[off];
        u8 base = TokenBaseId(id);
        // Offset of the token's last byte, not of the one after it. A token that cannot be
        // measured or runs past the end stops the loop, and the text made so far is returned.
        i32 last;
        if (base == tTbl) {
            last = off + 4;
        } else if (!TokenEndChecked(b->data, n, off, &last)) {
            break;
        }
        if (last > n - 1) break;
        switch (base) {
            case tUplus: InsertAt(&w, Top(&w), u"+"); break;
            case tUminus: InsertAt(&w, Top(&w), u"-"); break;
            // Can simply be appended, since the topmost operand reaches to the end of the output.
            case tPercent: StrBufAppendChar(out, u'%'); break;
            case tParen:
                // Parentheses come from tokens of their own and are not worked out from
                // precedence. For (1+2)*3 the text goes from "=1+2" to "=(1+2)", then "=(1+2)3",
                // and the operator is inserted at 6.
                InsertAt(&w, Top(&w), u"(");
                StrBufAppendChar(out, u')');
                break;
            // An omitted argument is an empty operand, which still gets its separators: IF(A1,,2).
            case tMissArg: Push(&w); break;
            case tStr:
                Push(&w);
                AppendString(out, b, off + 3, i32(TokGetU16(b, off + 1)));
                break;
            case tErr:
                Push(&w);
                StrBufAppend(out, ErrorText(language, b->data[off + 1]));
                break;
            case tBool:
                Push(&w);
                StrBufAppend(out, BooleanTexts[language * 2 + (b->data[off + 1] ? 1 : 0)]);
                break;
            case tInt:
                Push(&w);
                StrBufAppendInt(out, i32(TokGetU16(b, off + 1)));
                break;
            case tNum:
                Push(&w);
                AppendNumberConstant(out, TokGetDouble(b, off + 1), flags);
                break;
            case tArray:
                Push(&w);
                AppendArray(&w, &cursor);
                break;
            case tMemArea:
            case tExp: {
                i32 size = 0;
                // These tokens write nothing, but they may own extra data. The cursor must step
                // over it, or the next array constant would be read from the wrong place.
                if (cursor <= b->count && ExtraBlockBytes(base, b->data + cursor, b->count - cursor, &size))
                    cursor += size;
                break;
            }
            case tFunc: {
                u32 fid = TokGetU16(b, off + 1);
                i32 d = FindFunctionDescriptor(fid);
                // The token holds no argument count; it is the length of the descriptor's class
                // string, one character for each argument. An id without a descriptor is written
                // with none.
                WriteFunction(&w, fid, d >= 0 ? i32(strlen(FunctionDescriptors[d].classes)) : 0);
                break;
            }
            case tFuncVar: {
                i32 count = b->data[off + 1];
                u32 fid = TokGetU16(b, off + 2);
                if (fid != kFunctionCallByName) {
                    WriteFunction(&w, fid, count);
                } else if (count <= 1) {
                    StrBufAppendAscii(out, "()");
                } else {
                    // The first operand is the callee's name and is included in count. For MyFunc
                    // with 1 and 2, count is 3 and "=MyFunc12" has the starts 1, 7 and 8; joining
                    // gives "=MyFunc1,2", the pop yields 7, and the parentheses make it
                    // "=MyFunc(1,2)".
                    JoinArguments(&w, count - 1);
                    const i32 arguments = Pop(&w);
                    if (od) AppendOpenFormulaArguments(OpenFormulaCallee(&w, arguments), count - 1, out);
                    InsertAt(&w, arguments, u"(");
                    StrBufAppendChar(out, u')');
                }
                break;
            }
            case tAttr: {
                u8 kind = b->data[off + 1];
                if (kind == AttrSum) {
                    const char16_t* sum = FunctionNameById(language, 4);
                    // A sum of one argument is stored as an attribute rather than a function
                    // token, so it wraps the operand already on top.
                    WrapCall(&w, sum != nullptr ? sum : u"SUM");
                } else if ((kind == AttrSpace || kind == AttrSpaceVolatile) && b->data[off + 2] == 6) {
                    // Only spaces of this one kind are written, as many as the next byte says;
                    // other space attributes leave no trace in the text.
                    for (i32 k = 0; k < b->data[off + 3]; ++k) StrBufAppendChar(out, u' ');
                }
                break;
            }
            case tName: {
                Push(&w);
                const DefinedName* dn = DefinedNameAt(BookAt(book), TokGetU32(b, off + 1));
                if (dn != nullptr)
                    AppendDefinedName(&w, dn);
                else
                    StrBufAppend(out, ErrorTexts[language * 8 + ErrName]);
                break;
            }
            case tNameX:
                Push(&w);
                AppendNameX(&w, off);
                break;
            case tRef:
                Push(&w);
                if (od) StrBufAppendAscii(out, "[.");
                AppendCell(&w, TokGetRow(b, off + 1), TokGetCol(b, off + 5), TokGetRelFlags(b, off + 6));
                if (od) StrBufAppendChar(out, u']');
                break;
            case tArea:
                Push(&w);
                if (od) StrBufAppendChar(out, u'[');
                AppendArea(&w, off + 1);
                if (od) StrBufAppendChar(out, u']');
                break;
            case tRefN:
                Push(&w);
                if (od) StrBufAppendAscii(out, "[.");
                AppendRelativeCell(&w, off + 1, off + 5);
                if (od) StrBufAppendChar(out, u']');
                break;
            case tAreaN:
                Push(&w);
                if (od) StrBufAppendAscii(out, "[.");
                // The token holds both rows before both columns, so the first corner pairs offsets
                // 1 and 9 and the second 5 and 11.
                AppendRelativeCell(&w, off + 1, off + 9);
                StrBufAppendAscii(out, od ? ":." : ":");
                AppendRelativeCell(&w, off + 5, off + 11);
                if (od) StrBufAppendChar(out, u']');
                break;
            case tRef3d:
            case tArea3d: {
                Push(&w);
                u32 es = TokGetU16(b, off + 1);
                if (od) {
                    StrBufAppendAscii(out, "[$");
                    Append3dPrefix(&w, es, 0);
                    if (base == tRef3d) {
                        // Needed only for a single cell, as AppendArea writes its own leading dot
                        // in this mode.
                        StrBufAppendChar(out, u'.');
                        AppendCell(&w, TokGetRow(b, off + 3), TokGetCol(b, off + 7), TokGetRelFlags(b, off + 8));
                    } else {
                        AppendArea(&w, off + 3);
                    }
                    StrBufAppendChar(out, u']');
                } else {
                    Append3dPrefix(&w, es, 1);
                    if (base == tRef3d)
                        AppendCell(&w, TokGetRow(b, off + 3), TokGetCol(b, off + 7), TokGetRelFlags(b, off + 8));
                    else
                        AppendArea(&w, off + 3);
                }
                break;
            }
            case tRefErr:
            case tAreaErr:
            case tRefErr3d:
            case tAreaErr3d:
                Push(&w);
                // Only the error text is written, even for the 3-D forms, whose sheet does not
                // appear.
                StrBufAppend(out, ErrorTexts[language * 8 + ErrRef]);
                break;
            case tExtended:
                Push(&w);
                AppendLabelCell(&w, off);
                break;
            case tTbl: {
                // The empty operand gives WrapCall a place of its own, so the result is the table
                // name with empty parentheses.
                Push(&w);
                const char16_t* table = FunctionNameById(language, kCommandTable);
                WrapCall(&w, table != nullptr ? table : u"TABLE");
                break;
            }
            default:
                // Tokens that are neither handled above nor binary operators are passed over
                // without text and without an operand.
                if (IsBinaryOperatorToken(base)) AppendBinaryOperator(&w, base, od);
                break;
        }
        off = last + 1;
    }
    return StrBufCStr(out);
}

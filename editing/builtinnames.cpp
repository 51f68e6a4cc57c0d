// Built-in names defined from areas.  The formula is compiled from its A1
// text, so it carries the same 3-D tokens a typed reference would.
#include "editing/builtinnames.h"

#include <string>

#include "editing/sheetops.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/tokens.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

std::u16string QuotedName(const Sheet* s) {
    std::u16string t = u"'";
    for (const char16_t* p = s->name; *p != 0; ++p) {
        t += *p;
        if (*p == u'\'') t += u'\'';
    }
    return t + u"'!";
}

i32 IndexOfBuiltin(const Workbook* b, i32 sheet, i32 builtin) {
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (n->scope == sheet + 1 && n->name != nullptr && n->name[0] == char16_t(builtin + 1) && n->name[1] == 0)
            return i;
    }
    return -1;
}

} // namespace

i32 CompileAreaReference(i32 book, i32 refSheet, std::span<const Area> areas, TokenArray* out) {
    const Sheet* s = SheetAt(book, refSheet);
    if (s == nullptr || areas.empty()) return 0;
    std::u16string text = u"=";
    for (size_t i = 0; i < areas.size(); ++i) {
        const Area& a = areas[i];
        if (i > 0) text += u',';
        text += QuotedName(s);
        text += FormatA1CellRef(a.firstRow, a.firstColumn, 1, 1);
        if (a.lastRow != a.firstRow || a.lastColumn != a.firstColumn) {
            text += u':';
            text += FormatA1CellRef(a.lastRow, a.lastColumn, 1, 1);
        }
    }
    if (areas.size() > 1) text = u"=(" + text.substr(1) + u")";
    CompileFormula({0, book, refSheet, 0, 0, 1}, text.c_str(), 'R', out);
    return out->tokenBytes > 0;
}

i32 DefineBuiltinNameForAreas(i32 book, i32 sheet, i32 builtin, i32 refSheet, std::span<const Area> areas) {
    Workbook* b = BookAt(book);
    if (b == nullptr || SheetAt(book, sheet) == nullptr) return 0;
    TokenArray tokens{};
    if (!CompileAreaReference(book, refSheet, areas, &tokens)) {
        InitTokenArray(&tokens);
        return 0;
    }
    i32 index = IndexOfBuiltin(b, sheet, builtin);
    if (index < 0) {
        DefinedName* n = NewDefinedName();
        const char16_t code[2] = {char16_t(builtin + 1), 0};
        if (n == nullptr || !SetWideString(&n->name, code) || !DefinedNameArrayAppend(&b->names, n)) {
            FreeDefinedName(&n);
            InitTokenArray(&tokens);
            return 0;
        }
        n->scope = sheet + 1;
        if (builtin == BuiltinFilterDatabase) SetDefinedNameHidden(n, 1);
        index = b->names.count - 1;
    }
    DefinedName* n = b->names.data[index];
    InitTokenArray(&n->formula);
    n->formula = tokens;
    MarkNameChanged(book, index);
    return 1;
}

i32 DefineBuiltinNameForArea(i32 book, i32 sheet, i32 builtin, i32 refSheet, const Area* area) {
    return DefineBuiltinNameForAreas(book, sheet, builtin, refSheet, std::span<const Area>(area, 1));
}

void RemoveBuiltinName(i32 book, i32 sheet, i32 builtin) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return;
    const i32 index = IndexOfBuiltin(b, sheet, builtin);
    if (index < 0 || b->names.data[index]->formula.tokenBytes == 0) return;
    InitTokenArray(&b->names.data[index]->formula);
    MarkNameChanged(book, index);
}

namespace {

void AppendArea3d(ByteBuf* b, i32 externSheet, i32 firstRow, i32 lastRow, i32 firstColumn, i32 lastColumn) {
    const i32 at = b->count;
    for (i32 i = 0; i < 15; ++i) ByteBufAppendByte(b, 0);
    TokPutByte(b, at, tArea3d);
    TokPutU16(b, at + 1, u32(externSheet));
    TokPutU32(b, at + 3, u32(firstRow));
    TokPutU32(b, at + 7, u32(lastRow));
    TokPutU16(b, at + 11, u32(firstColumn));
    TokPutU16(b, at + 13, u32(lastColumn));
}

} // namespace

i32 SetPrintTitleAreas(i32 book, i32 sheet, const Area* rows, const Area* columns) {
    Workbook* b = BookAt(book);
    if (b == nullptr || SheetAt(book, sheet) == nullptr) return 0;
    if (rows == nullptr && columns == nullptr) {
        RemoveBuiltinName(book, sheet, BuiltinPrintTitles);
        MarkBookChanged(book);
        return 1;
    }
    const SheetSpan span{book, book, sheet, sheet};
    i32 externSheet = 0;
    if (!GetExternSheetForSpan(&span, &externSheet)) return 0;
    TokenArray tokens{};
    if (rows != nullptr) AppendArea3d(&tokens.bytes, externSheet, rows->firstRow, rows->lastRow, 0, MaxColumn);
    if (columns != nullptr)
        AppendArea3d(&tokens.bytes, externSheet, 0, MaxRow, columns->firstColumn, columns->lastColumn);
    if (rows != nullptr && columns != nullptr) ByteBufAppendByte(&tokens.bytes, tUnion);
    tokens.tokenBytes = tokens.bytes.count;
    i32 index = IndexOfBuiltin(b, sheet, BuiltinPrintTitles);
    if (index < 0) {
        DefinedName* n = NewDefinedName();
        const char16_t code[2] = {char16_t(BuiltinPrintTitles + 1), 0};
        if (n == nullptr || !SetWideString(&n->name, code) || !DefinedNameArrayAppend(&b->names, n)) {
            FreeDefinedName(&n);
            InitTokenArray(&tokens);
            return 0;
        }
        n->scope = sheet + 1;
        index = b->names.count - 1;
    }
    DefinedName* n = b->names.data[index];
    InitTokenArray(&n->formula);
    n->formula = tokens;
    MarkNameChanged(book, index);
    MarkBookChanged(book);
    return 1;
}

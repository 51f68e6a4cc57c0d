// Conversion and comparison of macro values.
#include "macro/runtime/convert.h"

#include <string>

#include "model/reftext.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "model/valuewords.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/propread.h"
#include "macro/runtime/datetext.h"
#include "model/cellvalue.h"
#include "model/valuetext.h"
#include "model/refchars.h"
#include "model/smallrecords.h"
#include "platform/wcrt.h"

namespace {

// What one handle reads as, before it is turned into the wanted kind.
enum ReadKind {
    // The default kind. A path that returns without setting a kind, such as a handle that resolves
    // to no variable, therefore counts as a failed read.
    ReadFail,
    ReadMissing,
    ReadEmpty,
    ReadInteger, // an integer literal or an integer type
    ReadDouble,  // a floating literal, Single, Double, a number property
    ReadDate,
    ReadErrorNumber, // an Error value's number
    ReadBool,
    ReadText,      // text may be null (an empty String variable)
    ReadCell,      // a range's top-left cell
    ReadDocProp,   // a document property's value
    ReadStatusBar, // text null when the status bar shows its own
};

// The result of one read, filled by ReadHandle and then switched on by each conversion. Text is a
// view that may point into the constant pool, a variable or owned; only owned and cell are
// released here. Copying is deleted because two copies would free the same block.
struct HandleRead {
    ReadKind kind = ReadFail;
    double number = 0;
    i32 flag = 0;
    const char16_t* text = nullptr;
    char16_t* owned = nullptr;
    CellValue cell{};
    // ReadVariable sets this for whatever it reads, properties included, while a string literal
    // leaves it false. IsEmptyText relies on that difference.
    bool variable = false; // the text came from a String variable
    i32 errorBefore = 0;   // the pending error before the read
    HandleRead() = default;
    HandleRead(const HandleRead&) = delete;
    HandleRead& operator=(const HandleRead&) = delete;
    ~HandleRead() {
        FreeBlock(&owned);
        ClearValue(&cell);
    }
};

// Returns 0 so that a conversion can end with return Fail(context). It overwrites the pending
// error, so a more specific one raised by a getter reaches the macro as a type mismatch.
i32 Fail(MacroContext* context) {
    context->pendingError = ErrTypeMismatch;
    return 0;
}

// Reads a property by the group its type belongs to, which decides the getter, the kind of result
// and who owns a text. A type outside these groups cannot be read as a value and fails.
void ReadProperty(MacroContext* context, MacroVariable* v, HandleRead* r) {
    MacroToken t = v->currentType;
    switch (MacroKindGroupOf(t)) {
        case KindGroupNumber:
        case KindGroupNumberD:
            r->number = GetPropertyNumber(context, v);
            r->kind = ReadDouble;
            return;
        case KindGroupMixed:
        case KindGroupMixedD:
            r->number = GetPropertyDouble(context, v);
            // A property whose cells differ has no single value.
            r->kind = r->number == -1.0 ? ReadFail : ReadDouble;
            return;
        case KindGroupBorrowed:
            // Stored in text alone, so the destructor leaves it alone. The next group hands over a
            // new block, which goes into owned to be freed with the read.
            r->text = GetPropertyStringCopy(context, v);
            r->kind = ReadText;
            return;
        case KindGroupNewText:
            r->owned = GetPropertyString(context, v);
            r->text = r->owned;
            r->kind = ReadText;
            return;
        case KindGroupBool:
            r->flag = GetPropertyBool(context, v);
            r->kind = ReadBool;
            return;
        case KindGroupTri: {
            // The getter answers -1 when there is no single state; that must become a failure
            // here, or the nonzero flag would read as True.
            i32 b = GetPropertyTriState(context, v);
            r->flag = b;
            r->kind = b == -1 ? ReadFail : ReadBool;
            return;
        }
        default: r->kind = ReadFail; return;
    }
}

// Sorts a resolved variable by its current type, not its declared one, so a Variant reads as
// whatever it holds now. Types without a case of their own are tried as properties.
void ReadVariable(MacroContext* context, MacroVariable* v, HandleRead* r) {
    MacroToken t = v->currentType;
    r->variable = true;
    switch (t) {
        case MacroTypeBoolean:
            // Any nonzero stored value becomes 1. MacroValueToDouble turns it back into -1, the
            // number True has in a macro.
            r->flag = GetMacroInt16(v) != 0;
            r->kind = ReadBool;
            return;
        case MacroTypeByte:
        case MacroTypeInteger:
        case MacroTypeLong:
        case MacroTypeLongLong:
            // The number field is a double, so a LongLong is exact only up to 2^53 in magnitude.
            r->number = GetPropertyNumber(context, v);
            r->kind = ReadInteger;
            return;
        case MacroTypeSingle:
        case MacroTypeDouble:
            r->number = GetPropertyNumber(context, v);
            r->kind = ReadDouble;
            return;
        case MacroTypeDate:
            r->number = GetMacroDouble(v);
            r->kind = ReadDate;
            return;
        case MacroTypeEmpty: r->kind = ReadEmpty; return;
        case MacroTypeError:
            r->number = GetMacroInt32(v);
            r->kind = ReadErrorNumber;
            return;
        case MacroTypeString:
            r->text = GetMacroStringText(v);
            r->kind = ReadText;
            return;
        case MacroClassRange:
        case KindRangeColumns:
        case KindRangeRows:
        case KindRangeValue:
        case KindRangeValue2:
            // Fills cell with a value that may hold a text; the destructor of HandleRead clears
            // it, so the conversions can return from anywhere.
            ReadPropertyRef(context, v, &r->cell);
            r->kind = ReadCell;
            return;
        case MacroClassDocumentProperty:
        case KindDocumentPropertyValue:
            ReadPropertyRef(context, v, &r->cell);
            r->kind = ReadDocProp;
            return;
        case KindApplicationStatusBar:
            // The getter is a slot that can be unset. The kind then stays ReadFail, so the caller
            // stops before using any text.
            if (MacroObjects.ApplicationStatusBarGet == nullptr) {
                context->pendingError = ErrNoMember;
                return;
            }
            r->text = MacroObjects.ApplicationStatusBarGet();
            r->kind = ReadStatusBar;
            return;
        default: ReadProperty(context, v, r); return;
    }
}

// The common first step of the conversions: turns a handle into a HandleRead without converting
// it. Literals come from the module's pools and need a module; variables go through
// ResolveMacroHandle.
void ReadHandle(MacroContext* context, MacroToken h, HandleRead* r) {
    // Must be taken before any getter runs, because Usable compares the pending error with it
    // afterwards.
    r->errorBefore = context->pendingError;
    // Tested before the token classes because an omitted argument is one particular token, not a
    // literal or a variable.
    if (h == MacroTypeMissing) {
        r->kind = ReadMissing;
        return;
    }
    // Stays 0 when there is no module or the pool has no such entry, which makes the read fail
    // instead of yielding 0.
    i32 found = 0;
    switch (MacroTokenClassOf(h)) {
        case TokString:
            r->text = context->module != nullptr ? MacroPoolString(context->module, h) : nullptr;
            r->kind = r->text != nullptr ? ReadText : ReadFail;
            return;
        case TokInteger:
            r->number = context->module != nullptr ? MacroPoolInteger(context->module, h, &found) : 0;
            r->kind = found ? ReadInteger : ReadFail;
            return;
        case TokDouble:
            r->number = context->module != nullptr ? MacroPoolDouble(context->module, h, &found) : 0;
            r->kind = found ? ReadDouble : ReadFail;
            return;
        case TokTempVar:
        case TokLocalVar:
        case TokModuleVar: {
            MacroVariable* v = ResolveMacroHandle(context, h);
            if (v != nullptr) ReadVariable(context, v, r);
            return;
        }
        default: r->kind = ReadFail; return;
    }
}

// A read that a getter's error spoilt counts as a failure.
bool Usable(MacroContext* context, const HandleRead* r) {
    // Compares with the earlier error instead of with none, so an error that was already pending
    // does not spoil a read that went well.
    return r->kind != ReadFail && context->pendingError == r->errorBefore;
}

// An empty String variable holds no text; it reads as 0, False and "".
bool IsEmptyText(const HandleRead* r) { return r->text == nullptr || (r->variable && r->text[0] == 0); }

i32 TextToNumber(const char16_t* text, double* number) { return ParseNumberText(text, number); }

// The interface language's words, and the English ones a macro written
// for any language uses.
i32 TextToBool(const char16_t* text, i32* flag) {
    u32 b = 0;
    // The interface language is tried first, then language 0. The flag is written only after a
    // match, so a caller's own default survives a failure.
    if (!MatchBooleanText(text, &b) && !MatchBooleanTextInLanguage(text, 0, &b)) return 0;
    *flag = b != 0;
    return 1;
}

const char16_t* BooleanWord(i32 language, i32 flag) {
    // An unknown language falls back to the first pair of words. Each language has two entries,
    // False then True: language 3 with a true flag picks index 3 * 2 + 1 = 7.
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    return BooleanTexts[language * 2 + (flag ? 1 : 0)];
}

void AppendNumberText(StrBuf* buf, double x, ReadKind kind) {
    // The range is checked before the cast, since converting a double outside the i32 range is
    // undefined. Larger integers, such as 3000000000, go through the general number format.
    if (kind == ReadInteger && x >= -2147483648.0 && x <= 2147483647.0)
        StrBufAppendInt(buf, i32(x));
    else
        StrBufAppendNumber(buf, x);
}

// The number of a worksheet value for the column reading: numbers only.
bool CellNumber(const CellValue* c, double* x) {
    // Empty and Boolean cells are refused too, so an empty cell is no column although it converts
    // to the number 0 elsewhere.
    if (c->tag != ValNumber) return false;
    *x = c->number;
    return true;
}

} // namespace

// Converts by kind: nothing gives 0, True gives -1, text is parsed. The result is written only on
// success; on failure *number keeps its old value and a type mismatch is pending.
i32 MacroValueToDouble(MacroContext* context, MacroToken handle, double* number) {
    HandleRead r;
    ReadHandle(context, handle, &r);
    if (!Usable(context, &r)) return Fail(context);
    double x = 0;
    switch (r.kind) {
        case ReadMissing:
        case ReadEmpty: break;
        case ReadInteger:
        case ReadDouble:
        case ReadDate:
        case ReadErrorNumber: x = r.number; break;
        case ReadBool: x = r.flag ? -1.0 : 0.0; break;
        case ReadText:
        case ReadStatusBar:
            // A null text or an empty one held by a variable leaves x at 0. An empty string
            // literal is not covered, since its variable flag is false, and goes on to the parser.
            if (IsEmptyText(&r) && (r.kind == ReadStatusBar || r.variable || r.text == nullptr)) break;
            if (!TextToNumber(r.text, &x)) return Fail(context);
            break;
        case ReadCell:
            switch (r.cell.tag) {
                case ValEmpty: break;
                case ValNumber: x = r.cell.number; break;
                case ValString:
                    // A cell's text gets no shortcut for being empty; whatever the parser refuses
                    // is a mismatch.
                    if (!TextToNumber(r.cell.text, &x)) return Fail(context);
                    break;
                case ValBoolean: x = r.cell.boolean ? -1.0 : 0.0; break;
                // Any other tag, such as a worksheet error, has no number.
                default: return Fail(context);
            }
            break;
        case ReadDocProp:
            // A property value that is no number reads as 0.
            ValueToNumber(&r.cell);
            // ValueToNumber has changed the cell in place. Unlike text in a range's cell, text
            // that does not parse raises no error here.
            x = r.cell.tag == ValNumber ? r.cell.number : 0.0;
            break;
        default: return Fail(context);
    }
    *number = x;
    return 1;
}

// Follows the same path as MacroValueToDouble, but numbers are tested against zero and texts are
// matched against the Boolean words instead of being parsed. *flag is set to 0 or 1, and only on
// success.
i32 MacroValueToBool(MacroContext* context, MacroToken handle, i32* flag) {
    HandleRead r;
    ReadHandle(context, handle, &r);
    if (!Usable(context, &r)) return Fail(context);
    i32 b = 0;
    switch (r.kind) {
        case ReadMissing:
        case ReadEmpty: break;
        case ReadInteger:
        case ReadDouble:
        case ReadDate:
        case ReadErrorNumber: b = r.number != 0; break;
        case ReadBool: b = r.flag != 0; break;
        case ReadText:
        case ReadStatusBar:
            if (IsEmptyText(&r) && (r.kind == ReadStatusBar || r.variable || r.text == nullptr)) break;
            if (!TextToBool(r.text, &b)) return Fail(context);
            break;
        case ReadCell:
            switch (r.cell.tag) {
                case ValEmpty: break;
                case ValNumber: b = r.cell.number != 0; break;
                case ValString:
                    if (!TextToBool(r.cell.text, &b)) return Fail(context);
                    break;
                case ValBoolean: b = r.cell.boolean != 0; break;
                default: return Fail(context);
            }
            break;
        case ReadDocProp:
            // A document property never causes a mismatch at this point: a text that is no Boolean
            // word, or any other tag, gives False.
            if (r.cell.tag == ValNumber)
                b = r.cell.number != 0;
            else if (r.cell.tag == ValBoolean)
                b = r.cell.boolean != 0;
            else if (r.cell.tag == ValString && !TextToBool(r.cell.text, &b))
                b = 0;
            break;
        default: return Fail(context);
    }
    *flag = b;
    return 1;
}

i32 MacroValueToString(MacroContext* context, MacroToken handle, char16_t** text) {
    return MacroValueToStringInLanguage(context, handle, CurrentLanguage, text);
}

// On success *text is a new block that the caller must free, or null for an omitted argument, so a
// result of 1 does not promise a text. The language affects Booleans and cell values, not the
// number formatting of literals and variables.
i32 MacroValueToStringInLanguage(MacroContext* context, MacroToken handle, i32 language, char16_t** text) {
    HandleRead r;
    ReadHandle(context, handle, &r);
    if (!Usable(context, &r)) return Fail(context);
    if (r.kind == ReadMissing) {
        *text = nullptr;
        return 1;
    }
    StrBuf buf{};
    switch (r.kind) {
        case ReadEmpty: break;
        case ReadInteger:
        case ReadDouble:
        // An Error value's number is passed as an integer so that it takes the whole number format
        // when it fits in 32 bits.
        case ReadErrorNumber: AppendNumberText(&buf, r.number, r.kind == ReadDouble ? ReadDouble : ReadInteger); break;
        case ReadDate: FormatGeneralDate(&buf, r.number); break;
        case ReadBool: StrBufAppend(&buf, BooleanWord(language, r.flag)); break;
        case ReadText:
            if (r.text != nullptr) StrBufAppend(&buf, r.text);
            break;
        // A null text means the application shows its own status; the macro then sees the fixed
        // word False, whatever the language.
        case ReadStatusBar: StrBufAppend(&buf, r.text != nullptr ? r.text : u"False"); break;
        case ReadCell: StrBufAppendValueInLanguage(&buf, &r.cell, language); break;
        case ReadDocProp:
            // Other tags add nothing, so such a property gives an empty text, not an error.
            if (r.cell.tag == ValNumber || r.cell.tag == ValString || r.cell.tag == ValBoolean)
                StrBufAppendValueInLanguage(&buf, &r.cell, language);
            break;
        default: return Fail(context);
    }
    // When this is the builder's own block, it is handed to the caller, which is why buf is not
    // cleared on the normal path.
    char16_t* s = StrBufCStr(&buf);
    if (s != buf.data) {
        // The builder could not grow; the empty text still needs a block.
        StrBufClear(&buf, 1);
        // The pointer is not a block this function may pass on, so SetWideString has to start from
        // null.
        s = nullptr;
        if (!SetWideString(&s, u"")) {
            context->pendingError = ErrOutOfMemory;
            return 0;
        }
    }
    *text = s;
    return 1;
}

// Gives a column counted from 1, from a number or from letters. Letters stay null for the number
// path. Omitted, empty, Boolean and error values are all mismatches here.
i32 MacroValueToColumn(MacroContext* context, MacroToken handle, i32* column) {
    HandleRead r;
    ReadHandle(context, handle, &r);
    if (!Usable(context, &r)) return Fail(context);
    double x = 0;
    const char16_t* letters = nullptr;
    switch (r.kind) {
        case ReadInteger:
        case ReadDouble:
        case ReadDate: x = r.number; break;
        // A null text becomes an empty one so that it is refused as letters below, not mistaken
        // for a number.
        case ReadText: letters = r.text != nullptr ? r.text : u""; break;
        case ReadCell:
        case ReadDocProp:
            if (r.cell.tag == ValString)
                letters = r.cell.text;
            else if (!CellNumber(&r.cell, &x))
                return Fail(context);
            break;
        default: return Fail(context);
    }
    if (letters == nullptr) {
        // Written as a negated range so that NaN fails as well. The fraction is cut off by the
        // cast: 2.9 gives 2, and 16384.5 still gives 16384.
        if (!(x >= 1.0 && x < 16385.0)) return Fail(context);
        *column = i32(x);
        return 1;
    }
    if (letters[0] == 0) return Fail(context);
    i32 value = 0;
    for (const char16_t* p = letters; *p != 0; ++p) {
        char16_t c = *p;
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
        if (c < u'A' || c > u'Z') return Fail(context);
        // Letters are digits from 1 to 26, with A as 65 - 64 = 1. XFD runs 24, then 24 * 26 + 6 =
        // 630, then 630 * 26 + 4 = 16384.
        value = value * 26 + (c - 64);
        // Checked after every letter, not at the end, so a long text is refused before value can
        // overflow.
        if (value > SheetColumns) return Fail(context);
    }
    *column = value;
    return 1;
}

// ---- Comparison -----------------------------------------------------------------

namespace {

i32 Sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }
i32 SignOf(i32 d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

// A literal or a value variable as a worksheet value; false for an object.
bool ReadAsValue(MacroContext* context, MacroToken h, CellValue* value) {
    i32 found = 0;
    switch (MacroTokenClassOf(h)) {
        case TokString: {
            const char16_t* s = context->module != nullptr ? MacroPoolString(context->module, h) : nullptr;
            if (s == nullptr) return false;
            // Copies nothing into a HandleRead: comparison keeps a value's own type, so a text
            // stays a text even when it looks like a number.
            SetString(value, s);
            return true;
        }
        case TokInteger:
            SetNumber(value, context->module != nullptr ? MacroPoolInteger(context->module, h, &found) : 0);
            return found != 0;
        case TokDouble:
            SetNumber(value, context->module != nullptr ? MacroPoolDouble(context->module, h, &found) : 0);
            return found != 0;
        case TokTempVar:
        case TokLocalVar:
        case TokModuleVar: {
            MacroVariable* v = ResolveMacroHandle(context, h);
            // Objects other than cell values stop here, which CompareMacroValues reports as a
            // mismatch. A getter's error is not tested here; the caller sees it in pendingError.
            if (v == nullptr || !IsMacroCellValueType(v->currentType)) return false;
            ReadPropertyRef(context, v, value);
            return true;
        }
        default:
            // An omitted argument is empty.
            return h == MacroTypeMissing;
    }
}

// The module's compare option decides whether case counts; without a module it does. Only the sign
// of the library result is kept, since its size has no meaning.
i32 CompareTexts(MacroContext* context, const char16_t* a, const char16_t* b) {
    bool ignoreCase = context->module != nullptr && (context->module->optionFlags & MacroOptionCompareText) != 0;
    return SignOf(ignoreCase ? _wcsicmp(a, b) : wcscmp(a, b));
}

// The table of value pairs; false for a type outside empty, number, text
// and Boolean.
bool CompareValues(MacroContext* context, const CellValue* l, const CellValue* r, i32* result) {
    auto kindOf = [](const CellValue* v) {
        switch (v->tag) {
            case ValEmpty: return 0;
            case ValNumber: return 1;
            case ValString: return 2;
            case ValBoolean: return 3;
            default: return -1;
        }
    };
    i32 a = kindOf(l);
    i32 b = kindOf(r);
    if (a < 0 || b < 0) return false;
    i32 c = 0;
    // Packs the two kinds into one index, left * 4 + right: a number (1) against a text (2) is
    // case 6.
    switch (a * 4 + b) {
        case 0: c = 0; break;                                   // empty, empty
        // Empty counts as 0, so against 5 this is Sign(-5), that is -1.
        case 1: c = Sign(0.0 - r->number); break;               // empty, number
        case 2: c = CompareTexts(context, u"", r->text); break; // empty, text
        // Empty equals False and comes before True. Booleans order as 0 and 1 here, not by the -1
        // that True converts to.
        case 3: c = r->boolean ? -1 : 0; break;                 // empty, Boolean
        case 4: c = Sign(l->number); break;                     // number, empty
        case 5: c = l->number < r->number ? -1 : l->number > r->number ? 1 : 0; break;
        case 6:
        // The kinds alone decide, without parsing: the number 10 comes before the text "5".
        case 7: c = -1; break;                                  // number before text and Boolean
        case 8: c = CompareTexts(context, l->text, u""); break; // text, empty
        case 9: c = 1; break;                                   // text, number
        case 10: c = CompareTexts(context, l->text, r->text); break;
        case 11: c = -1; break;                 // text before Boolean
        case 12: c = l->boolean ? 1 : 0; break; // Boolean, empty
        case 13:
        case 14: c = 1; break; // Boolean after number and text
        // Both sides are reduced to 0 or 1, so the difference is already -1, 0 or 1.
        case 15: c = (l->boolean ? 1 : 0) - (r->boolean ? 1 : 0); break;
    }
    *result = c;
    return true;
}

// Workbook position, sheet position, then the area's corners.
struct Position {
    // Ordered from most to least significant; count says how many entries matter for the type.
    i32 keys[6];
    i32 count;
};

// Gives the place of a range, sheet or workbook; false for literals and for variables of any other
// type. The handle kind is checked first because only variable handles can be resolved.
bool PositionOf(MacroContext* context, MacroToken h, MacroToken* type, Position* p) {
    MacroVariable* v = IsMacroVariableHandle(h) ? ResolveMacroHandle(context, h) : nullptr;
    // Range types are folded into one, so that, for instance, two handles of different range types
    // can still be compared by place.
    if (v == nullptr) return false;
    *type = IsRangeType(v->currentType) ? MacroClassRange : v->currentType;
    i32 book = -1;
    i32 sheet = -1;
    Area a{};
    switch (*type) {
        case MacroClassRange:
            ResolveRange(v, nullptr, &book, nullptr, &sheet, &a);
            *p = {{book, sheet, a.firstRow, a.firstColumn, a.lastRow, a.lastColumn}, 6};
            return true;
        case MacroClassWorksheet:
            ResolveSheet(v, nullptr, &book, nullptr, &sheet);
            *p = {{book, sheet, 0, 0, 0, 0}, 2};
            return true;
        case MacroClassWorkbook:
            ResolveWorkbook(v, nullptr, &book);
            *p = {{book, 0, 0, 0, 0, 0}, 1};
            return true;
        default: return false;
    }
}

} // namespace

// Tries places first and falls back to values when either side has no place or the types differ.
// *result becomes -1, 0 or 1, and is left untouched on a mismatch.
i32 CompareMacroValues(MacroContext* context, MacroToken left, MacroToken right, i32* result) {
    // Two ranges (or two sheets, two workbooks) compare by where they are.
    MacroToken lt = 0;
    MacroToken rt = 0;
    Position lp{};
    Position rp{};
    // Equal types also guarantee equal counts, so the loop can use the left one for both sides.
    if (PositionOf(context, left, &lt, &lp) && PositionOf(context, right, &rt, &rp) && lt == rt) {
        i32 c = 0;
        // The first differing key decides. On one sheet, A2:B3 against A2:C3 agrees up to the last
        // column, where B is less than C, giving -1.
        for (i32 i = 0; i < lp.count && c == 0; ++i) c = SignOf(lp.keys[i] - rp.keys[i]);
        *result = c;
        return 1;
    }
    CellValue l{};
    CellValue r{};
    i32 errorBefore = context->pendingError;
    // Both sides are read before either result is judged, so one cleanup serves success and
    // failure alike.
    bool lv = ReadAsValue(context, left, &l);
    bool rv = ReadAsValue(context, right, &r);
    i32 c = 0;
    // The order matters: CompareValues may look at the two values only once both reads are known
    // to have worked.
    bool ok = lv && rv && context->pendingError == errorBefore && CompareValues(context, &l, &r, &c);
    ClearValue(&l);
    ClearValue(&r);
    if (!ok) return Fail(context);
    *result = c;
    return 1;
}

// Converts to text first, then lets MacroPathToDevice rewrite the block in place. An omitted
// argument arrives there as a null text. The caller owns *path only when the result is 1.
i32 MacroValueToPath(MacroContext* context, MacroToken handle, char16_t** path, i32 keepRelative) {
    if (!MacroValueToString(context, handle, path)) return 0;
    if (MacroPathToDevice(path, keepRelative)) return 1;
    // The text from the first step belongs to this function until it succeeds, so it is released
    // before reporting the failure.
    FreeBlock(path);
    context->pendingError = ErrOutOfMemory;
    return 0;
}

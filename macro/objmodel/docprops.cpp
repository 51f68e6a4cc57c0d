// The built-in document properties of a workbook.
#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/appoptions.h"
#include "model/cellvalue.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Lets macros read a workbook's fixed list of built-in properties and write those that are stored
// as text. PushDocumentPropertyItem turns a number or a name into a zero-based row of kProperties
// and pushes an object that holds the workbook and that row. Later reads and writes go through
// LiveProperty, which checks both again before the table is indexed. The row's source then decides
// whether the value is computed or is one of the workbook's own strings.
// InstallDocumentPropertyClasses must run first, as it builds the member indexes and connects the
// getters and setters.
constexpr i32 PropertyCount = 30;

// Name, type (1 number, 3 date, 4 string) and where the value comes from:
// the index of the workbook's property string, or one of the codes below.
enum : i32 {
    // The codes are all negative so that they can't collide with a string index, which starts at
    // 0. ValueLet relies on this to tell which properties can be written.
    FromEmptyText = -1,
    FromUserName = -2,
    FromAppName = -3,
    FromPrinted = -4,
    FromCreated = -5,
    FromSaved = -6,
    FromNotAvailable = -7,
    FromZero = -8
};
// A row's place is its public number less one: Title, at row 0, is item 1. Moving a row changes
// the number macros use for it.
struct BuiltinProperty {
    const char16_t* name;
    i32 type;
    // The highest string index in the table is 7, for Company, so the workbook's property array
    // needs at least eight entries.
    i32 source;
};
// clang-format off
const BuiltinProperty kProperties[PropertyCount] = {
    {u"Title", 4, 0}, {u"Subject", 4, 1}, {u"Author", 4, 2}, {u"Keywords", 4, 3}, {u"Comments", 4, 4},
    {u"Template", 4, FromEmptyText}, {u"Last author", 4, FromUserName}, {u"Revision number", 4, FromEmptyText},
    {u"Application name", 4, FromAppName}, {u"Last print date", 3, FromPrinted},
    {u"Creation date", 3, FromCreated}, {u"Last save time", 3, FromSaved},
    {u"Total editing time", 1, FromNotAvailable}, {u"Number of pages", 1, FromNotAvailable},
    {u"Number of words", 1, FromNotAvailable}, {u"Number of characters", 1, FromNotAvailable},
    {u"Security", 1, FromZero}, {u"Category", 4, 5}, {u"Format", 4, FromEmptyText}, {u"Manager", 4, 6},
    {u"Company", 4, 7}, {u"Number of bytes", 1, FromNotAvailable}, {u"Number of lines", 1, FromNotAvailable},
    {u"Number of paragraphs", 1, FromNotAvailable}, {u"Number of slides", 1, FromNotAvailable},
    {u"Number of notes", 1, FromNotAvailable}, {u"Number of hidden Slides", 1, FromNotAvailable},
    {u"Number of multimedia clips", 1, FromNotAvailable}, {u"Hyperlink base", 4, FromEmptyText},
    {u"Number of characters (with spaces)", 1, FromNotAvailable},
};
// clang-format on

// 100-nanosecond ticks since 1601 as a day serial of the 1900 system, UTC.
void FileTimeValue(const FILETIME& t, CellValue* out) {
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    const u64 ticks = (u64(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    // A time of zero means none was recorded and gives #N/A. Otherwise ticks become days and then
    // a serial: 1 January 1970 is 134774 days after the start of 1601, and 134774 - 109205 =
    // 25569.
    if (ticks == 0)
        SetErrNA(out);
    else
        SetNumber(out, double(ticks) / 864000000000.0 - 109205.0);
}

// The object is fetched but not resolved, so these three members don't check that the workbook is
// still open.
void Simple(MacroContext* c, i32 which) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    if (which == 0)
        PushApplicationObject(c);
    else
        PushLong(c, MacroTypeLong, MacroTypeLong, which == 1 ? CreatorCode : PropertyCount);
}
void PropsApplication(MacroContext* c) { Simple(c, 0); }
void PropsCreator(MacroContext* c) { Simple(c, 1); }
void PropsCount(MacroContext* c) { Simple(c, 2); }

// Listed in both member tables, so the parent of a single property is the workbook too, not the
// collection.
void PropsParent(MacroContext* c) {
    MacroToken o;
    Workbook* b = nullptr;
    if (FetchObjectOnly(c, &o) && ResolveLiveWorkbook(c, ObjectOf(c, o), &b, nullptr))
        PushWorkbook(c, MacroClassWorkbook, b);
}

// The first entry stands for the object itself, which has no argument name; the index can be
// passed by name.
const char16_t* const kItemNames[] = {nullptr, u"Index"};

void PropsItem(MacroContext* c) {
    MacroToken a[2];
    Workbook* b = nullptr;
    if (!FetchMacroArgs(c, 2, 2, kItemNames, a) || c->pendingError != 0) return;
    if (ResolveLiveWorkbook(c, ObjectOf(c, a[0]), &b, nullptr)) PushDocumentPropertyItem(c, b, a[1]);
}

} // namespace

// The property an index names: a number 1 to 30, or a name without regard
// to case.
void PushDocumentPropertyItem(MacroContext* c, Workbook* b, MacroToken index) {
    CellValue v{};
    // Every way out from here on clears v, which may hold text from the conversion.
    if (!HandleToCellValue(c, index, &v) || IsMissingArg(index)) {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    i32 n = 0;
    if (v.tag == ValNumber) {
        // The range is tested on the double, before the cast, so huge values can't overflow it.
        // The fraction is dropped: 30.9 gives 30, while 0.5 and 31 give 0, which means not found.
        n = v.number >= 1 && v.number < PropertyCount + 1 ? i32(v.number) : 0;
    } else if (v.tag == ValString) {
        // The loop ends at the first match, so "title" gives n = 1. A null text matches nothing
        // and ends in ErrSubscript.
        for (i32 i = 0; i < PropertyCount && n == 0; ++i)
            if (v.text != nullptr && _wcsicmp(kProperties[i].name, v.text) == 0) n = i + 1;
    } else {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // The name search reads v.text, so the value can be cleared only now.
    ClearValue(&v);
    if (n == 0)
        RaiseError(c, ErrSubscript);
    else
        PushDocumentProperty(c, MacroClassDocumentProperty, b, n - 1);
}

namespace {

// ---- DocumentProperty -------------------------------------------------------------

i32 LiveProperty(MacroContext* c, MacroVariable* v, Workbook** book, i32* property) {
    // Starts at -1 so that a workbook that can't be resolved fails the test below. The property is
    // checked against the table size because callers index kProperties with it straight after.
    i32 index = -1;
    if (v != nullptr) ResolveDocumentProperty(v, book, &index, property);
    if (v == nullptr || index < 0 || *property < 0 || *property >= PropertyCount) {
        // ValueGet and ValueLet have no context to pass; for them a dead object is reported by the
        // 0 alone.
        if (c != nullptr) RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

// Pushes a reference to the name, type or value rather than its content. The getter or setter
// installed for that kind does the work when the reference is read or assigned.
template <MacroToken Kind> void PushPropertyKind(MacroContext* c) {
    MacroToken o;
    Workbook* b = nullptr;
    i32 property = 0;
    if (FetchObjectOnly(c, &o) && LiveProperty(c, ObjectOf(c, o), &b, &property))
        PushDocumentProperty(c, Kind, b, property);
}

const char16_t* NameGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    i32 property = 0;
    // The text belongs to the constant table, so the caller must not free or change it.
    return LiveProperty(c, p, &b, &property) ? kProperties[property].name : nullptr;
}

i32 TypeGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    i32 property = 0;
    // No row has type 0, so 0 here can only mean that the property didn't resolve.
    return LiveProperty(c, p, &b, &property) ? kProperties[property].type : 0;
}

// Assigning to Name or Type does nothing and raises no error.
void IgnoreText(MacroContext*, MacroVariable*, const char16_t*) {}
void IgnoreInt(MacroContext*, MacroVariable*, i32) {}

i32 ValueGet(MacroVariable* p, CellValue* value) {
    Workbook* b = nullptr;
    i32 property = 0;
    // On a 0 the value has not been touched.
    if (!LiveProperty(nullptr, p, &b, &property)) return 0;
    const i32 source = kProperties[property].source;
    switch (source) {
        case FromEmptyText: SetEmptyString(value); break;
        case FromUserName: SetString(value, AppUiState.userName != nullptr ? AppUiState.userName : u""); break;
        case FromAppName: SetString(value, u"Gridmoor"); break;
        case FromPrinted: SetErrNA(value); break;
        case FromCreated: FileTimeValue(b->created, value); break;
        case FromSaved:
            // The modified time is used only when the workbook has a nonzero file type; otherwise
            // the result is an error value.
            if (b->fileType == 0)
                SetErrValue(value);
            else
                FileTimeValue(b->modified, value);
            break;
        case FromNotAvailable: SetErrNA(value); break;
        case FromZero: SetNumber(value, 0); break;
        // Any source that isn't a code indexes the workbook's strings; one that was never set
        // reads as empty text, not as an error.
        default: SetString(value, b->properties[source] != nullptr ? b->properties[source] : u""); break;
    }
    return 1;
}

// The string properties take the value's text; the others keep theirs.
void ValueLet(MacroVariable* p, const CellValue* value) {
    Workbook* b = nullptr;
    i32 property = 0;
    // Computed and fixed properties have a negative source, so a write to them ends here silently.
    if (!LiveProperty(nullptr, p, &b, &property) || kProperties[property].source < 0) return;
    StrBuf text{};
    StrBufAppendValue(&text, value);
    // Values of other kinds, such as errors, leave the stored text and the changed mark alone. The
    // buffer was filled before this test, so it is cleared below in either case.
    if (value->tag == ValNumber || value->tag == ValString || value->tag == ValBoolean || value->tag == ValEmpty) {
        ReplaceText(&b->properties[kProperties[property].source], StrBufCStr(&text));
        MarkWorkbookChanged(b);
    }
    StrBufClear(&text, 1);
}

// clang-format off
const MemberRow kPropertiesMembers[] = {
    {u"Application", PropsApplication}, {u"Count", PropsCount}, {u"Creator", PropsCreator},
    {u"Item", PropsItem}, {u"Parent", PropsParent}, {u"Add", nullptr},
};
// Row order is free, since BuildMemberIndex sorts. Delete has no handler, so calling it gives
// ErrInvalidCall, as Add does on the collection.
const MemberRow kPropertyMembers[] = {
    {u"Application", PropsApplication}, {u"Creator", PropsCreator},
    {u"Name", PushPropertyKind<KindDocumentPropertyName>}, {u"Parent", PropsParent},
    {u"Type", PushPropertyKind<KindDocumentPropertyType>}, {u"Value", PushPropertyKind<KindDocumentPropertyValue>},
    {u"Delete", nullptr},
};
// clang-format on

MemberIndex PropertiesIndexTable, PropertyIndexTable;

void PropertiesMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, PropertiesIndexTable, word); }
void PropertyMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, PropertyIndexTable, word); }

} // namespace

void InstallDocumentPropertyClasses(MacroObjectModel* model) {
    // The indexes are built before the model gets the functions that search them.
    BuildMemberIndex(&PropertiesIndexTable, kPropertiesMembers);
    BuildMemberIndex(&PropertyIndexTable, kPropertyMembers);
    model->members[MemberSlotDocumentProperties] = PropertiesMembers;
    model->members[MemberSlotDocumentProperty] = PropertyMembers;
    model->borrowedGet[MacroPropertySlot(KindDocumentPropertyName)] = NameGet;
    model->textLet[MacroPropertySlot(KindDocumentPropertyName)] = IgnoreText;
    model->intGet[MacroPropertySlot(KindDocumentPropertyType)] = TypeGet;
    model->intLet[MacroPropertySlot(KindDocumentPropertyType)] = IgnoreInt;
    // Name and Type use the slots for text and integers; the value, which may be text, a number or
    // an error, has its own pair of functions working on a CellValue.
    model->DocumentPropertyValueGet = ValueGet;
    model->DocumentPropertyValueLet = ValueLet;
}

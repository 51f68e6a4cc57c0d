// The workbook part: the sheets with their relationship Ids and states, the
// defined names, the external references, the window settings and the
// workbook properties, in XML or as binary records.
#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsbrecords.h"

#include "formula/lexer_builtinnames.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// State that both readers of the part, XML and binary, fill while they walk it. The pointers come
// from XlsxReadWorkbookPart and outlive the struct, and the containers hold work put off until
// more of the part is known. Sheets have to exist before names are read, because a name's scope is
// checked against the sheet count, and the external Ids have to be listed before the name formulas
// are compiled. The active sheet is range-checked at the very end, once the number of sheets is
// final.
struct WorkbookRead {
    XmlReader* r;
    Workbook* book;
    const RelationshipArray* rels;
    // Relationship Ids of the external references in document order. The XML reader fills the list
    // and the formula compiler gets it as externBooks, so position matters. Binary workbooks use
    // linkedBooks instead.
    StrArray* externIds;
    SheetEntryArray* entries;
    i32 activeSheet; // remembered from the book view
    // The names read so far by scope and name without case, to their index
    // in the book's list: a name defined again replaces the first.
    std::unordered_map<std::u16string, i32> nameIndex;
    // The formula texts of the names, by the name's index: compiled once
    // every name is known, so that a name may use one defined after it.
    std::vector<std::pair<i32, std::u16string>> nameFormulas;
    // The external books of a binary workbook named by relationship: their
    // place in the book's list and their Ids, resolved after the part.
    std::vector<std::pair<i32, std::u16string>> linkedBooks;
};

// The scope comes first as decimal digits, then a bar, then the lowercased name: scope 2 with
// "Rate" gives "2|rate". The bar keeps scope 1 with "2x" ("1|2x") apart from scope 12 with "x"
// ("12|x").
std::u16string NameKey(i32 scope, const char16_t* name) {
    std::u16string key;
    for (char c : std::to_string(scope)) key.push_back(char16_t(c));
    key.push_back(u'|');
    for (const char16_t* p = name; *p != 0; ++p) key.push_back(char16_t(towlower(*p)));
    return key;
}

// An absent attribute leaves its setting as it was. The tab number only goes into w->activeSheet,
// because the sheets it refers to come later in the part and it cannot be checked yet. With
// several views the last activeTab wins.
void ReadWorkbookView(WorkbookRead* w) {
    for (i32 i = 0; i < XmlAttrCount(w->r); ++i) {
        const char16_t* name = XmlAttrName(w->r, i);
        const char16_t* v = XmlAttrValue(w->r, i);
        if (wcscmp(name, u"activeTab") == 0)
            w->activeSheet = XmlParseInt(v);
        else if (wcscmp(name, u"showHorizontalScroll") == 0)
            w->book->hScrollBar = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"showVerticalScroll") == 0)
            w->book->vScrollBar = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"showSheetTabs") == 0)
            w->book->sheetTabs = u32(XmlParseBool(v) != 0);
    }
    // Taken last, since moving the reader on leaves the start tag whose attributes are read above.
    XmlSkipElement(w->r, u"workbookView");
}

void ReadBookViews(WorkbookRead* w) {
    for (;;) {
        i32 kind = XmlNextToken(w->r);
        if (XlsxIsEndOf(w->r, kind, u"bookViews")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(w->r), u"workbookView") == 0) ReadWorkbookView(w);
    }
}

// The entry joins the list before its attributes are read, so from then on the list owns it and no
// later step has to free it. An entry with missing attributes still stays in the list.
void ReadSheetEntry(WorkbookRead* w) {
    SheetEntry* e = NewSheetEntry();
    if (e == nullptr || !PushSheetEntry(w->entries, e)) {
        FreeSheetEntry(&e);
        return;
    }
    for (i32 i = 0; i < XmlAttrCount(w->r); ++i) {
        const char16_t* name = XmlAttrName(w->r, i);
        const char16_t* v = XmlAttrValue(w->r, i);
        // The whole attribute name is compared, so sheetId is not mistaken for the relationship
        // Id.
        if (wcscmp(name, u"id") == 0)
            XlsxSetText(&e->relId, v);
        else if (wcscmp(name, u"name") == 0)
            XlsxSetText(&e->name, v);
        else if (wcscmp(name, u"state") == 0)
            e->state = wcscmp(v, u"hidden") == 0 ? 1 : wcscmp(v, u"veryHidden") == 0 ? 2 : 0;
    }
}

// Entries are only collected inside the loop. The sheets are made in one go after the end tag, so
// that the relationships are indexed once and the sheets exist when the defined names are read.
void ReadSheets(WorkbookRead* w) {
    for (;;) {
        i32 kind = XmlNextToken(w->r);
        if (XlsxIsEndOf(w->r, kind, u"sheets")) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(w->r), u"sheet") == 0) ReadSheetEntry(w);
    }
    CreateSheetsFromEntries(w->entries, w->rels);
}

void ReadExternalReferences(WorkbookRead* w) {
    for (;;) {
        i32 kind = XmlNextToken(w->r);
        if (XlsxIsEndOf(w->r, kind, u"externalReferences")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(w->r), u"externalReference") != 0) continue;
        const char16_t* id = nullptr;
        for (i32 i = 0; i < XmlAttrCount(w->r); ++i)
            if (wcscmp(XmlAttrName(w->r, i), u"id") == 0) id = XmlAttrValue(w->r, i);
        // A reference without an Id still takes a place as empty text. Formulas name external
        // books by number, so dropping one would make [2] point at the third reference.
        StrArrayAppendCopy(w->externIds, id != nullptr ? id : u"");
    }
}

// A defined name: a second definition of the same name and scope replaces
// the flags, shortcut and formula of the first.
void ReadDefinedName(WorkbookRead* w) {
    // The name is built as a separate object first and joins the book's list only if no earlier
    // definition has its key. Until then this function owns it and frees it on the paths that give
    // it up.
    DefinedName* n = NewDefinedName();
    if (n == nullptr) return;
    StrBuf nameText{};
    for (i32 i = 0; i < XmlAttrCount(w->r); ++i) {
        const char16_t* name = XmlAttrName(w->r, i);
        const char16_t* v = XmlAttrValue(w->r, i);
        if (wcscmp(name, u"hidden") == 0) {
            SetDefinedNameHidden(n, XmlParseBool(v));
        } else if (wcscmp(name, u"localSheetId") == 0) {
            // The file counts sheets from 0, while scope keeps 0 for the whole workbook:
            // localSheetId 0 becomes scope 1, and CompileNameFormulas takes the 1 off again.
            n->scope = XmlParseInt(v) + 1;
        } else if (wcscmp(name, u"name") == 0) {
            // Six is the length of "_xlnm.", so v + 6 is the bare built-in name. It is turned into
            // its code here, so the key built below and the stored name both use the code form.
            if (wcsncmp(v, u"_xlnm.", 6) == 0) {
                StrBuf code{};
                BuiltinNameToCode(v + 6, &code);
                StrBufClear(&nameText, 0);
                StrBufAppendN(&nameText, code.data, code.count);
                StrBufClear(&code, 1);
            } else {
                StrBufClear(&nameText, 0);
                StrBufAppend(&nameText, v);
            }
        } else if (wcscmp(name, u"shortcutKey") == 0) {
            if (v[0] != 0) n->shortcut = v[0];
        } else if (wcscmp(name, u"xlm") == 0) {
            if (XmlParseBool(v)) n->flags |= NameCommand;
        }
    }
    XlsxSetText(&n->name, StrBufCStr(&nameText));
    StrBufClear(&nameText, 1);
    StrBuf formula{};
    // The text is read even if the name is about to be rejected, because this also moves the
    // reader past the element. It comes after the attribute loop, which needs the start tag.
    XlsxReadElementText(w->r, u"definedName", &formula);
    // With three sheets, scopes 0 to 3 pass: localSheetId 2 gives 3 and is kept, 3 gives 4 and is
    // dropped, and -2 gives -1 and is dropped.
    if (n->scope < 0 || n->scope > w->book->sheets.count || n->name == nullptr || n->name[0] == 0) {
        FreeDefinedName(&n); // a scope without its sheet, or no name: nothing to define
        StrBufClear(&formula, 1);
        return;
    }
    DefinedName* target = n;
    DefinedNameArray* names = &w->book->names;
    // The index is seeded from names already in the book when it is still empty, usually at the
    // first definition. After that the append below keeps it in step. If two listed names share a
    // key, emplace keeps the first one's index.
    if (w->nameIndex.empty())
        for (i32 i = 0; i < names->count; ++i)
            if (names->data[i]->name != nullptr)
                w->nameIndex.emplace(NameKey(names->data[i]->scope, names->data[i]->name), i);
    const std::u16string key = NameKey(n->scope, n->name);
    const auto found = w->nameIndex.find(key);
    if (found != w->nameIndex.end()) {
        // The old object stays at its index and only takes over the new values, so indexes already
        // stored in nameIndex and nameFormulas remain valid.
        DefinedName* old = names->data[found->second];
        old->flags = n->flags;
        old->shortcut = n->shortcut;
        FreeDefinedName(&n);
        target = old;
    }
    if (target == n) {
        if (!DefinedNameArrayAppend(names, n)) {
            FreeDefinedName(&n);
            StrBufClear(&formula, 1);
            return;
        }
        w->nameIndex.emplace(key, names->count - 1);
    }
    // The iterator found is used only when an old name was matched, and in that case nothing was
    // inserted. After the emplace above it could be invalid, since an insertion may rehash the
    // map; a new name therefore takes the last index.
    const i32 at = target == n ? names->count - 1 : found->second;
    // A name defined twice has two entries with the same index. They are compiled in this order,
    // so the later text comes last.
    w->nameFormulas.emplace_back(at, std::u16string(StrBufCStr(&formula)));
    StrBufClear(&formula, 1);
}

// Each name's formula is compiled on its own sheet (a workbook-level name
// on none), so that a name local to that sheet is the one it uses.
void CompileNameFormulas(WorkbookRead* w) {
    // The compiler takes its sheet from the book's activeSheet, so the field is borrowed for the
    // loop and put back afterwards. A name of scope 3 compiles on sheet index 2, and a
    // workbook-level name, scope 0, on -1.
    const i32 active = w->book->activeSheet;
    for (const auto& [at, text] : w->nameFormulas) {
        DefinedName* n = w->book->names.data[at];
        w->book->activeSheet = n->scope - 1;
        XlsxCompileFormula(text.c_str(), &n->formula, {.externBooks = w->externIds});
    }
    w->book->activeSheet = active;
    w->nameFormulas.clear();
}

// Compiling waits for the end tag, when the whole list of names is in the book, so a formula may
// refer to a name that follows it.
void ReadDefinedNames(WorkbookRead* w) {
    for (;;) {
        i32 kind = XmlNextToken(w->r);
        if (XlsxIsEndOf(w->r, kind, u"definedNames")) break;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(w->r), u"definedName") == 0) ReadDefinedName(w);
    }
    CompileNameFormulas(w);
}

// Attributes that are absent leave the book's values alone. A true date1904 sets dateSystem to 1,
// the same value the binary reader takes from the lowest bit of its record.
void ReadWorkbookPr(WorkbookRead* w) {
    for (i32 i = 0; i < XmlAttrCount(w->r); ++i) {
        const char16_t* name = XmlAttrName(w->r, i);
        const char16_t* v = XmlAttrValue(w->r, i);
        if (wcscmp(name, u"codeName") == 0)
            XlsxSetText(&w->book->codeName, v);
        else if (wcscmp(name, u"date1904") == 0)
            w->book->dateSystem = u32(XmlParseBool(v) != 0);
    }
}

// The calculation mode the workbook was saved in ("auto" when absent).
void ReadCalcPr(WorkbookRead* w) {
    // Only "manual" sets the flag; other modes, such as "autoNoTable", clear it. Without the
    // attribute the book keeps the value it had.
    for (i32 i = 0; i < XmlAttrCount(w->r); ++i)
        if (wcscmp(XmlAttrName(w->r, i), u"calcMode") == 0)
            w->book->calculationManual = u32(wcscmp(XmlAttrValue(w->r, i), u"manual") == 0);
}

void XlsxReadWorkbookXml(WorkbookRead* w) {
    // The case numbers of the switch below are positions in this table, and 19 is its length.
    // Adding or moving a name means changing both: an entry put before "sheets", for instance,
    // would turn its case 12 into 13.
    static const char16_t* const children[] = {u"bookViews",
                                               u"calcPr",
                                               u"customWorkbookViews",
                                               u"definedNames",
                                               u"extLst",
                                               u"externalReferences",
                                               u"fileRecoveryPr",
                                               u"fileSharing",
                                               u"fileVersion",
                                               u"functionGroups",
                                               u"oleSize",
                                               u"pivotCaches",
                                               u"sheets",
                                               u"smartTagPr",
                                               u"smartTagTypes",
                                               u"webPublishObjects",
                                               u"webPublishing",
                                               u"workbookPr",
                                               u"workbookProtection"};
    for (;;) {
        i32 kind = XmlNextToken(w->r);
        if (XlsxIsEndOf(w->r, kind, u"workbook")) break;
        if (kind != XmlKindStartTag) continue;
        switch (XlsxFindChild(w->r, children, 19)) {
            case 0: ReadBookViews(w); break;
            case 1: ReadCalcPr(w); break;
            case 3: ReadDefinedNames(w); break;
            // An extension list may hold elements of other vocabularies. Skipping it whole keeps
            // their tags from being matched against the table as if they were children of the
            // workbook.
            case 4: XmlSkipElement(w->r, u"extLst"); break;
            case 5: ReadExternalReferences(w); break;
            case 12: ReadSheets(w); break;
            case 17: ReadWorkbookPr(w); break;
            default: break;
        }
    }
}

// Puts a little-endian number together byte by byte, so p needs no alignment: 78 56 34 12 gives
// 0x12345678. It checks no length, so the caller has to know that four bytes are there.
u32 Get32(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24); }

// Walks the records in file order. XlsbRecordBody yields the body, its id and its length n, and
// leaves pos at the body; the step past the body is at the foot of the loop. The length tests in
// the cases guard the fixed offsets read from p, and a record that is too short is passed over.
void XlsbReadWorkbookRecords(WorkbookRead* w, const u8* data, u32 size) {
    u32 pos = 0;
    while (pos < size) {
        u32 id = 0, n = 0;
        const u8* p = XlsbRecordBody(data, size, &pos, &id, &n);
        if (p == nullptr) break;
        switch (id) {
            case BrtBundleSh:
                if (n >= 12) {
                    SheetEntry* e = NewSheetEntry();
                    if (e == nullptr) break;
                    // The state uses the same numbers as the XML reader: 0 visible, 1 hidden, 2
                    // very hidden. A larger value counts as visible.
                    e->state = Get32(p);
                    if (e->state > 2) e->state = 0;
                    u32 next = 8;
                    // The name has no fixed offset, as it follows a string of varying length. The
                    // first read therefore reports in next where the second one begins.
                    e->relId = XlsbReadWideString(p, n, 8, &next);
                    e->name = XlsbReadWideString(p, n, next, nullptr);
                    if (!PushSheetEntry(w->entries, e)) FreeSheetEntry(&e);
                }
                break;
            case BrtEndBundleShs: CreateSheetsFromEntries(w->entries, w->rels); break;
            case BrtCalcProp:
                // Here the mode is a number and 0 means manual, so the comparison turns it round
                // for the flag.
                if (n >= 8) w->book->calculationManual = u32(Get32(p + 4) == 0);
                break;
            case BrtBookView:
                if (n >= 29) {
                    w->activeSheet = i32(Get32(p + 24));
                    // Bits 3, 4 and 5 of byte 28 are the two scroll bars and the sheet tabs. A
                    // byte of 0x28 shows the horizontal bar and the tabs but not the vertical bar.
                    w->book->hScrollBar = (p[28] >> 3) & 1;
                    w->book->vScrollBar = (p[28] >> 4) & 1;
                    w->book->sheetTabs = (p[28] >> 5) & 1;
                }
                break;
            case BrtWbProp:
                if (n >= 4) {
                    w->book->dateSystem = Get32(p) & 1;
                    char16_t* code = XlsbReadWideString(p, n, 8, nullptr);
                    // The book takes over the string that was read, so the old one is freed first.
                    // When no string comes back the old code name stays.
                    if (code != nullptr) {
                        FreeBlock(&w->book->codeName);
                        w->book->codeName = code;
                    }
                }
                break;
            case BrtSupSelf:
            case BrtSupSame:
            case BrtSupAddin:
            case BrtSupBookSrc: {
                // Every supporting link takes its place in the list, which
                // the extern sheets index: this workbook (1), the active
                // sheet (3), add-in functions (2), or a book by path whose
                // link part is read after this part.
                ExternBook* b = NewExternBook();
                if (b == nullptr) break;
                b->bookNumber = id == BrtSupSelf ? 1 : id == BrtSupSame ? 3 : id == BrtSupAddin ? 2 : 0;
                if (!ExternBookArrayAppend(&w->book->externBooks, b)) {
                    FreeExternBook(&b);
                    break;
                }
                if (id == BrtSupBookSrc) {
                    char16_t* relId = XlsbReadWideString(p, n, 0, nullptr);
                    // Only the place and the Id are noted here. The link part has to be opened
                    // through the same archive, whose data is still being walked, so
                    // XlsxReadWorkbookPart follows the Ids after closing this part.
                    w->linkedBooks.emplace_back(w->book->externBooks.count - 1, relId != nullptr ? relId : u"");
                    FreeBlock(&relId);
                }
                break;
            }
            case BrtPlaceholderName:
                // A name of the last supporting link (an add-in function's).
                if (w->book->externBooks.count > 0) {
                    char16_t* text = XlsbReadWideString(p, n, 0, nullptr);
                    ExternName* x = text != nullptr ? NewExternName() : nullptr;
                    if (x != nullptr) {
                        x->name = text;
                        // The extern name owns the string now. Clearing the pointer makes the
                        // FreeBlock below release the text only when no ExternName could be made
                        // for it.
                        text = nullptr;
                        ExternBook* last = w->book->externBooks.data[w->book->externBooks.count - 1];
                        if (!ExternNameArrayAppend(&last->names, x)) FreeExternName(&x);
                    }
                    FreeBlock(&text);
                }
                break;
            case BrtExternSheet:
                if (n >= 4) {
                    u32 count = Get32(p);
                    // The stored count is capped by what the record can hold, at 12 bytes an entry
                    // after the 4-byte count. A record of 40 bytes has room for (40 - 4) / 12 = 3
                    // entries, whatever its count says.
                    if (count > (n - 4) / 12) count = (n - 4) / 12;
                    for (u32 k = 0; k < count; ++k) {
                        ExternSheet* x = NewExternSheet();
                        if (x == nullptr) break;
                        // Entry k starts at 4 + 12 * k, so entry 1 has its book at 16, its first
                        // sheet at 20 and its last sheet at 24. The casts let 0xFFFFFFFF come out
                        // as -1.
                        x->book = i32(Get32(p + 4 + 12 * k));
                        x->firstSheet = i32(Get32(p + 8 + 12 * k));
                        x->lastSheet = i32(Get32(p + 12 + 12 * k));
                        if (!ExternSheetArrayAppend(&w->book->externSheets, x)) {
                            FreeExternSheet(&x);
                            break;
                        }
                    }
                }
                break;
            case BrtName:
                if (n >= 13) {
                    u32 count = Get32(p + 9);
                    // The name's length in characters is at offset 9 and its text starts at 13,
                    // two bytes a character. Dividing the room left by 2, instead of doubling
                    // count, avoids an overflow for a huge count. An empty name defines nothing.
                    if (count == 0 || count > (n - 13) / 2) break;
                    DefinedName* d = NewDefinedName();
                    if (d == nullptr) break;
                    // The built-in bit, 0x20, is left out of the kept flags. It is tested on the
                    // record itself further down, to decide how the name's text is read.
                    d->flags = (p[0] | (p[1] << 8)) & ~0x20u;
                    d->shortcut = p[4];
                    // The addition is done unsigned, so 0xFFFFFFFF, the mark of a workbook-level
                    // name, wraps to scope 0, and sheet 0 becomes scope 1 as in the XML reader.
                    d->scope = i32(Get32(p + 5) + 1);
                    char16_t* raw = XlsbReadWideString(p, n, 9, nullptr);
                    // Only a name the record marks built-in (or writes in
                    // the "_xlnm." form) is one; any other text is a name.
                    StrBuf code{};
                    const char16_t* text = raw != nullptr ? raw : u"";
                    const i32 prefixed = wcsncmp(text, u"_xlnm.", 6) == 0 && text[6] != 0;
                    if ((p[0] & 0x20) != 0 || prefixed)
                        BuiltinNameToCode(prefixed ? text + 6 : text, &code);
                    else
                        StrBufAppend(&code, text);
                    XlsxSetText(&d->name, StrBufCStr(&code));
                    StrBufClear(&code, 1);
                    FreeBlock(&raw);
                    // After the text come a token length, the tokens, an extra length and the
                    // extra bytes. With a 5-character name and 7 token bytes, the token length is
                    // at 23, the tokens at 27, the extra length at 34 and the extra bytes at 38.
                    u32 at = 13 + 2 * count;
                    if (at + 4 <= n) {
                        u32 tokenBytes = Get32(p + at);
                        if (tokenBytes <= n - at - 4) {
                            u32 ex = at + 4 + tokenBytes;
                            u32 extraBytes = ex + 4 <= n ? Get32(p + ex) : 0;
                            // An extra length that runs past the record is treated as none, and
                            // the tokens are still kept. If the record ends before that length,
                            // extraBytes is already 0 and stays so, even though the subtraction
                            // wraps.
                            if (extraBytes > n - ex - 4) extraBytes = 0;
                            // The binary tokens are the program's own form; refused bytes leave no formula.
                            SetTokenArrayBytes(&d->formula, p + at + 4, i32(tokenBytes), p + ex + 4, i32(extraBytes));
                        }
                    }
                    // The name is added even if its formula was missing or did not fit the record,
                    // so it still takes its place in the list.
                    if (!DefinedNameArrayAppend(&w->book->names, d)) FreeDefinedName(&d);
                }
                break;
            default: break;
        }
        // Reached from the breaks inside the cases as well, since those leave only the switch. A
        // record given up halfway therefore does not stop the ones after it.
        pos += n;
    }
}

// The link part of an external book of a binary workbook: the book's path
// from the part's relationship (encoded as the formulas keep it) and its
// sheet names from the part's records.  A link that cannot be found leaves
// the book with an empty path, its place in the list kept.
void XlsbReadExternalLink(ZipArchive* a, XmlReader* r, const RelationshipArray* rels, const char16_t* relId,
                          ExternBook* b) {
    const Relationship* rel = FindRelationshipById(rels, relId);
    // The path starts with character 1, and both kinds of slash become character 3: "data/a.xlsx"
    // is kept as 1, "data", 3, "a.xlsx".
    std::u16string path(1, char16_t(1));
    if (rel != nullptr && rel->target != nullptr) {
        RelationshipArray linkRels{};
        XlsxReadPartRels(a, r, rel->target, &linkRels);
        if (linkRels.count > 0 && linkRels.data[0]->target != nullptr)
            for (const char16_t* c = linkRels.data[0]->target; *c != 0; ++c)
                path.push_back(*c == u'\\' || *c == u'/' ? char16_t(3) : *c);
        FreeRelationshipList(&linkRels, 1);
        // The relationship target is relative to the xl folder, so
        // "externalLinks/externalLink1.bin" is opened as "xl/externalLinks/externalLink1.bin".
        std::u16string part = u"xl/";
        part += rel->target;
        if (ZipOpenPart(a, part.c_str())) {
            u32 pos = 0;
            while (pos < a->size) {
                u32 id = 0, n = 0;
                const u8* p = XlsbRecordBody(a->data, u32(a->size), &pos, &id, &n);
                if (p == nullptr) break;
                if (id == BrtSupTabs && n >= 4) {
                    const u32 count = Get32(p);
                    u32 at = 4;
                    for (u32 k = 0; k < count && at < n; ++k) {
                        char16_t* name = XlsbReadWideString(p, n, at, &at);
                        // A name that cannot be read is kept as empty text, so that the sheet
                        // names after it keep their positions.
                        StrArrayAppendCopy(&b->sheetNames, name != nullptr ? name : u"");
                        FreeBlock(&name);
                    }
                }
                pos += n;
            }
            ZipClosePart(a);
        }
    }
    // A size of 1 means only the leading mark is there and no target was found, so the book's path
    // is left unset.
    if (path.size() > 1) SetWideString(&b->path, path.c_str());
}

} // namespace

// Both readers call this once their list of sheets is complete. An entry whose relationship is not
// found gets no sheet. Running out of memory ends the work, with the sheets made so far kept in
// the book.
void CreateSheetsFromEntries(const SheetEntryArray* entries, const RelationshipArray* rels) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr) return;
    RelationshipIdIndex byId;
    IndexRelationshipsById(rels, &byId);
    for (i32 i = 0; i < entries->count; ++i) {
        const SheetEntry* e = entries->data[i];
        const Relationship* rel = FindIndexedRelationship(byId, e->relId);
        if (rel == nullptr) continue;
        Sheet* s = NewSheet();
        if (s == nullptr) return;
        char16_t first = rel->target != nullptr ? rel->target[0] : 0;
        // The kind is told from the first letter of the target's folder: "chartsheets/sheet1.xml"
        // is a chart, "macrosheets/sheet1.xml" a macro sheet, and the rest, such as
        // "worksheets/sheet1.xml", worksheets. Chart sheets get no grid here.
        s->type = first == u'c' ? SheetChart : first == u'm' ? SheetMacro : SheetWorksheet;
        if (s->type != SheetChart) {
            SheetGrid* g = NewSheetGrid();
            if (g == nullptr) {
                FreeSheet(&s);
                return;
            }
            s->content = g;
        }
        SetSheetName(s, e->name != nullptr ? e->name : u"");
        s->hidden = e->state;
        if (!SheetArrayAppend(&book->sheets, s)) {
            FreeSheet(&s);
            return;
        }
        // This only holds while the part is being read; XlsxReadWorkbookPart sets the final active
        // sheet.
        book->activeSheet = book->sheets.count - 1;
    }
}

// Returns 0 only when there is no current book or the part cannot be opened. Content that is cut
// short or incomplete still gives 1, with whatever was read kept in the book.
i32 XlsxReadWorkbookPart(ZipArchive* a, XmlReader* r, u32 fileType, const RelationshipArray* rels, StrArray* externIds,
                         SheetEntryArray* entries) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr) return 0;
    if (!ZipOpenPart(a, fileType == FileTypeXlsb ? u"xl/workbook.bin" : u"xl/workbook.xml")) return 0;
    // The 0 is the active sheet used when the part names none. The containers after it start out
    // empty.
    WorkbookRead w{r, book, rels, externIds, entries, 0};
    if (fileType == FileTypeXlsb) {
        XlsbReadWorkbookRecords(&w, a->data, a->size);
    } else {
        XmlReaderInit(r, a->data, i32(a->size), 0);
        for (;;) {
            i32 kind = XmlNextToken(r);
            if (kind == XmlKindEnd) break;
            if (kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"workbook") == 0) XlsxReadWorkbookXml(&w);
        }
    }
    // Closed only after the walk, because both readers work directly on the archive's data, and
    // before the loop below, which opens link parts through the same archive.
    ZipClosePart(a);
    for (const auto& [index, relId] : w.linkedBooks)
        XlsbReadExternalLink(a, r, rels, relId.c_str(), book->externBooks.data[index]);
    // The remembered tab can be checked now that the sheets exist. With three sheets, 0 to 2 are
    // accepted, and -1 or 3 falls back to the first sheet.
    book->activeSheet = w.activeSheet >= 0 && w.activeSheet < book->sheets.count ? w.activeSheet : 0;
    return 1;
}

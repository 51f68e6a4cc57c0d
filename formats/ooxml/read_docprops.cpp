// The document-properties parts: core (title, subject, author, keywords,
// comments, category, dates) and application (manager, company).
#include "formats/ooxml/xlsxread.h"

#include "formats/ooxml/docproperties.h"

#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Field slots: the property strings, then the two dates.
enum : i32 { PropCreated = PropCount, PropLastPrinted, PropNone = -1 };

void StoreProperty(Workbook* book, i32 field, const char16_t* text) {
    if (field == PropCreated) {
        book->created = XmlParseDateTime(text);
    } else if (field == PropLastPrinted) {
        // The model keeps the package's second date in this field.
        book->modified = XmlParseDateTime(text);
    } else {
        XlsxSetText(&book->properties[field], text);
    }
}

void ReadPropertyElement(XmlReader* r, Workbook* book, i32 field) {
    StrBuf name{};
    StrBufAppend(&name, XmlNodeName(r));
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, StrBufCStr(&name))) break;
        if (kind == XmlKindText) StoreProperty(book, field, XmlNodeText(r));
    }
    StrBufClear(&name, 1);
}

// The elements of a properties part that are read: their sorted local
// names and the property each one sets.
struct PropsTable {
    const char16_t* const* names;
    const i32* fields;
    i32 count;
};

void ReadPropsPart(ZipArchive* a, XmlReader* r, const char16_t* part, const char16_t* root, const PropsTable& table) {
    const char16_t* const* names = table.names;
    const i32* fields = table.fields;
    const i32 n = table.count;
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || !ZipOpenPart(a, part)) return;
    XmlReaderInit(r, a->data, i32(a->size), 0);
    i32 inRoot = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag) continue;
        if (!inRoot) {
            inRoot = wcscmp(XmlNodeName(r), root) == 0;
            continue;
        }
        i32 i = FindSortedName(names, n, XmlNodeName(r));
        if (i >= 0) ReadPropertyElement(r, book, fields[i]);
    }
    ZipClosePart(a);
}

} // namespace

i32 XlsxReadCoreProps(ZipArchive* a, XmlReader* r) {
    static const char16_t* const names[] = {u"category", u"created",     u"creator", u"description",
                                            u"keywords", u"lastPrinted", u"subject", u"title"};
    static const i32 fields[] = {PropCategory, PropCreated,     PropAuthor,  PropComments,
                                 PropKeywords, PropLastPrinted, PropSubject, PropTitle};
    ReadPropsPart(a, r, u"docProps/core.xml", u"coreProperties", {names, fields, 8});
    return 1;
}

i32 XlsxReadAppProps(ZipArchive* a, XmlReader* r) {
    static const char16_t* const names[] = {u"Company", u"Manager"};
    static const i32 fields[] = {PropCompany, PropManager};
    ReadPropsPart(a, r, u"docProps/app.xml", u"Properties", {names, fields, 2});
    return 1;
}

// The XML pull reader over any bytes, as UTF-8 and as UTF-16LE, and the
// FILTERXML tree and path evaluator over any text and path.  The input's
// first line (up to a newline) is the path, the rest the document.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "package/xmlreader.h"
#include "package/xmltree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    XmlReader* r = NewXmlReader();
    for (i32 encoding : {0, 1}) {
        XmlReaderInit(r, data, i32(encoding == 0 ? size : size / 2), encoding);
        for (;;) {
            i32 kind = XmlNextToken(r);
            if (kind == XmlKindEnd) break;
            if (kind == XmlKindStartTag) {
                for (i32 i = 0; i < XmlAttrCount(r); ++i) {
                    XmlParseNumber(XmlAttrValue(r, i));
                    XmlParseDateTime(XmlAttrValue(r, i));
                    (void)XmlAttrName(r, i);
                }
            } else if (kind == XmlKindText) {
                XmlParseInt(XmlNodeText(r));
            }
        }
    }
    FreeXmlReader(&r);

    const uint8_t* nl = static_cast<const uint8_t*>(memchr(data, '\n', size));
    size_t pathBytes = nl == nullptr ? 0 : size_t(nl - data);
    StrBuf path{}, text{};
    for (size_t i = 0; i < pathBytes && i < 200; ++i) StrBufAppendChar(&path, char16_t(data[i]));
    size_t rest = nl == nullptr ? 0 : pathBytes + 1;
    for (size_t i = rest; i + 1 < size; i += 2) {
        char16_t c = char16_t(data[i] | (data[i + 1] << 8));
        StrBufAppendChar(&text, c == 0 ? u' ' : c);
    }
    XmlNode root{};
    if (XmlParseTree(StrBufCStr(&text), &root)) {
        StrArray out{};
        XmlTreeQuery(&root, StrBufCStr(&path), &out);
        StrArrayFree(&out, 1);
    }
    ClearXmlNode(&root);
    StrBufClear(&path, 1);
    StrBufClear(&text, 1);
    return 0;
}

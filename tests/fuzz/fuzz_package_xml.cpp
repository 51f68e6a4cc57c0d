// The XML pull reader over any bytes, as UTF-8 and as UTF-16LE, the UTF-8
// bytes streamed through a small window too (which must read as the whole
// text reads), and the FILTERXML tree and path evaluator over any text and
// path.  The input's first line (up to a newline) is the path, the rest the
// document.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "package/xmlreader.h"
#include "package/xmltree.h"

namespace {

// Every node of the read as one text.
std::string Trace(XmlReader* r) {
    std::string out;
    auto add = [&out](const char16_t* s) {
        for (; s != nullptr && *s != 0; ++s) out.append(reinterpret_cast<const char*>(s), 2);
        out += '|';
    };
    for (;;) {
        const i32 kind = XmlNextToken(r);
        out += char('0' + kind);
        if (kind == XmlKindEnd) break;
        add(XmlNodeName(r));
        add(XmlNodeText(r));
        for (i32 i = 0; i < XmlAttrCount(r); ++i) add(XmlAttrName(r, i)), add(XmlAttrValue(r, i));
    }
    out += r->error ? 'E' : 'K';
    return out;
}

struct Pieces {
    const uint8_t* data;
    size_t size, at, piece;
    static i32 Read(void* context, u8* out, i32 n) {
        Pieces* p = static_cast<Pieces*>(context);
        size_t k = p->size - p->at;
        if (k > p->piece) k = p->piece;
        if (k > size_t(n)) k = size_t(n);
        memcpy(out, p->data + p->at, k);
        p->at += k;
        return i32(k);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    XmlReader* r = NewXmlReader();
    if (size > 0) {
        XmlReaderInit(r, data, i32(size), 0);
        const std::string whole = Trace(r);
        Pieces source{data, size, 0, size_t(1 + data[size - 1] % 13)};
        XmlReaderInitSource(r, XmlSource{&Pieces::Read, &source}, 1 + data[0] % 40);
        if (Trace(r) != whole) abort();
    }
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

// The XML pull reader: the one XML parser of the program.
//
// A small non-validating parser over a complete text held in memory (UTF-8
// bytes or UTF-16LE code units).  The caller asks for the next node, looks at
// its kind, name, attributes or text, and asks again; matching start and end
// tags is the caller's business.  Namespace prefixes are simply cut off.
//
// What the reader guarantees:
//   1. It never reads outside [text, text + length) and never recurses, so
//      any input, however deep or damaged, is read in bounded stack.
//   2. A syntax error ends the stream: XmlNextToken returns XmlKindEnd from
//      then on, exactly as at the end of the input, and sets `error`; so
//      does a buffer that cannot grow, so no node is ever handed out
//      incomplete.
//   3. Comments are skipped and CDATA sections are read as text (merged into
//      the text node around them); a document type declaration ends the
//      stream, so no entity is ever defined or expanded.
//   4. Names, attribute values and texts handed out stay valid until the
//      next XmlNextToken; they are zero-terminated.
//   5. Buffers keep their storage from node to node and from text to text;
//      attributes of a start tag are packed into one pool, so a parse
//      allocates only while its buffers grow.
//   6. A reader over a source (XmlReaderInitSource, UTF-8 only) holds a
//      window of the input and refills it as it goes: a node that runs into
//      the window's end is read again from its start once more input is in,
//      so every node is exactly the node the whole text would give.
#pragma once

#include "foundation/buffers.h"
#include "foundation/growarray.h"
#include "platform/timeclock.h"

constexpr i32 XmlKindEnd = 1;
constexpr i32 XmlKindStartTag = 2;
constexpr i32 XmlKindEndTag = 3;
constexpr i32 XmlKindText = 4;

// Where a streamed reader takes its input: up to n bytes into out, the count;
// 0 at the end, -1 when the input failed (both end the stream).
struct XmlSource {
    i32 (*read)(void* context, u8* out, i32 n);
    void* context;
};

struct XmlReader {
    const void* text; // not owned
    i32 length;       // bytes (UTF-8) or code units (UTF-16LE)
    i32 encoding;     // 0 UTF-8, 1 UTF-16LE; anything else reads as the end
    i32 position;
    i32 kind;
    i32 state;
    i32 error;
    StrBuf tagName;  // raw name of the current tag, prefix included
    StrBuf nodeText; // decoded text of the current text node
    // The attributes of the current start tag: raw name and decoded value of
    // each, zero-terminated, one after the other in attrPool; attrOffsets
    // holds the offset of each local name (after the prefix) and of each
    // value (two per attribute).
    StrBuf attrPool;
    GrowArray<i32> attrOffsets;
    i32 localNameOffset; // offset in tagName after the first ':'
    i32 noMemory;        // a buffer could not grow: the stream ends
    // Set by an OOXML read: "_xHHHH_" in texts and attribute values stands
    // for the character HHHH (kept across XmlReaderInit).
    i32 decodeXEscapes;
    // A streamed read: the source, the owned window the text lies in, and
    // whether the source has given its last byte (or failed).
    XmlSource source;
    u8* window;
    i32 windowCapacity;
    i32 sourceEnded;
    i32 sourceFailed;
    // Set while a node is scanned when the scan looked at the end of the
    // text: the node may be incomplete in a window.
    mutable i32 starved;
};

XmlReader* NewXmlReader();
void XmlReaderInit(XmlReader* r, const void* text, i32 length, i32 encoding);
// Reads UTF-8 from source through a window of windowSize bytes at first
// (it grows to hold a node larger than that).
void XmlReaderInitSource(XmlReader* r, XmlSource source, i32 windowSize);
i32 XmlNextToken(XmlReader* r);
// The node's parts; null (or -1) off their node kind.
inline const char16_t* XmlNodeName(const XmlReader* r) {
    if (r->kind != XmlKindStartTag && r->kind != XmlKindEndTag) return nullptr;
    // A name whose buffer could not be had is no name.
    if (r->tagName.data == nullptr) return u"";
    return r->tagName.data + r->localNameOffset;
}

inline const char16_t* XmlNodeText(const XmlReader* r) {
    if (r->kind != XmlKindText) return nullptr;
    return r->nodeText.data;
}

inline i32 XmlAttrCount(const XmlReader* r) {
    if (r->kind != XmlKindStartTag) return -1;
    return r->attrOffsets.count / 2;
}

inline const char16_t* XmlAttrName(const XmlReader* r, i32 index) {
    if (r->kind != XmlKindStartTag || index < 0 || index >= r->attrOffsets.count / 2) return nullptr;
    return r->attrPool.data + r->attrOffsets.data[2 * index];
}

inline const char16_t* XmlAttrValue(const XmlReader* r, i32 index) {
    if (r->kind != XmlKindStartTag || index < 0 || index >= r->attrOffsets.count / 2) return nullptr;
    return r->attrPool.data + r->attrOffsets.data[2 * index + 1];
}

// Reads nodes up to an end tag of that local name (0) or the end (1).
i32 XmlSkipElement(XmlReader* r, const char16_t* localName);

// A scan of the caller's own over a UTF-8 reader's bytes, taken between two
// nodes and handed back: the bytes are r->text up to r->length.
// The offset there where the next node (a tag or a text) starts, or -1 when
// the reader does not stand between two nodes (inside a tag, before the
// end tag of an empty element, at the end, or over UTF-16).
i32 XmlNextNodeAt(const XmlReader* r);
// More bytes for that scan from a streamed reader's source: the bytes before
// *from are dropped (the rest moved to the window's start, *from with it)
// and more are read after them, the window growing as it would for a long
// node; 0 when none came (the source ended or failed, the text is whole,
// or the window could not grow).
i32 XmlReaderMore(XmlReader* r, i32* from);
// The reader goes on from offset at of r->text, a node's start.
void XmlResumeAt(XmlReader* r, i32 at);
// How a streamed reader's source ended, as another read of it found it:
// not yet, at its end, or failed.
struct XmlSourceEnd {
    i32 ended;
    i32 failed;
};
// A streamed reader whose source was read on by another: its window now
// holds a copy of bytes (n of them) and goes on with the source after them,
// and the reader goes on from the window's start.  0 when memory ran out
// (the window is then empty and the source taken as failed).
i32 XmlReaderRefill(XmlReader* r, const u8* bytes, i32 n, XmlSourceEnd end);
void ClearXmlReader(XmlReader* r);
void FreeXmlReader(XmlReader** r);

// Index of name in a table of n names sorted by code unit, or -1.
i32 FindSortedName(const char16_t* const* table, i32 n, const char16_t* name);

i32 XmlParseInt(const char16_t* value);
// The double nearest to the whole invariant number text (blanks around, a
// sign, digit groups after ',', '.', an exponent), every digit counted; 0
// for any other text.
double XmlParseNumber(const char16_t* value);
// XmlParseNumber of the ASCII text text[0, length) (no zero byte in it): the
// same double, the plain forms worked out without the copy.
double XmlParseNumberBytes(const u8* text, i32 length);
i32 XmlParseBool(const char16_t* value);
// The FILETIME of "YYYY-MM-DDTHH:MM:SSZ"; the zero FILETIME for any other
// form or an invalid time.
FILETIME XmlParseDateTime(const char16_t* value);

// Decodes the five named references and numeric character references of
// text[from..count) in place.
void XmlDecodeEntities(StrBuf* text, i32 from);
// Replaces each "_xHHHH_" (four hexadecimal digits, either case) in text from
// index from on by the character HHHH, in place.
void XmlDecodeXEscapes(StrBuf* text, i32 from);

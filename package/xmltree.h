// The document tree of the FILTERXML function and its location-path
// evaluator.
//
// XmlParseTree builds a small tree of elements and attributes from a UTF-16
// text with the pull reader; XmlTreeQuery evaluates a path of the XPath 1.0
// location-path subset (steps, every axis but namespace, the tests "*",
// "node()" and names, position predicates) and hands back the texts of the
// selected nodes.  Building, walking and freeing never recurse, so a text
// nested as deep as its length allows is handled in bounded stack.
#pragma once

#include "foundation/arrays.h"
#include "foundation/buffers.h"

struct XmlNode;
void FreeXmlNode(XmlNode** node);
GM_ARRAY_OF_RECORDS(XmlNodeArray, XmlNode)
// A node set: borrowed pointers, freeing it releases only the array.
GM_ARRAY_OF_BORROWED(XmlNodeSet, XmlNode)

struct XmlNode {
    i32 kind;  // 0 element (and the document node), 1 attribute
    i32 order; // document order: 0 the document node, then 1, 2, ...
    XmlNode* parent;
    char16_t* name; // local name; null for the document node
    XmlNodeArray attributes;
    XmlNodeArray children;
    StrBuf text; // direct text of an element, value of an attribute
};

XmlNode* NewXmlNode();
void ClearXmlNode(XmlNode* node);

// Builds the tree under a zero-filled document node; 1 when the text was a
// complete document, 0 otherwise (the partial tree is the caller's to clear).
i32 XmlParseTree(const char16_t* text, XmlNode* document);
// Appends a heap copy of the text of every node the path selects, in
// document order.
void XmlTreeQuery(XmlNode* context, const char16_t* path, StrArray* out);
// The selected nodes in document order; empty for a malformed path.
void XPathSelect(XmlNode* context, const char16_t* path, XmlNodeSet* set);
// The next step of a path into step; returns the position after it, or -1
// when the step buffer cannot hold it.
i32 XPathNextStep(const char16_t* path, i32 length, i32 position, StrBuf* step);

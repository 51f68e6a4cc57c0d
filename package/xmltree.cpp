// The FILTERXML document tree and its path evaluator.
//
// Invariants of a tree:
//   1. Every node but the document node is owned by exactly one list of its
//      parent (attributes or children) and points back to that parent.
//   2. Order numbers follow document order: an element, then its
//      attributes, then its descendants, then what follows it.
//   3. No routine here recurses over the tree: building follows the parent
//      links, walks and freeing use explicit stacks.
//
// Path evaluation keeps a node set whose first k entries are the context
// of the current step; each context node's results are appended behind
// them, filtered by the step's predicates, and the k entries are dropped
// once the step is done.  A node is taken at most once per step; the
// stamp table (one entry per order number) says which are taken.
#include "package/xmltree.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "package/xmlreader.h"
#include "platform/wcrt.h"

XmlNode* NewXmlNode() {
    XmlNode* n = nullptr;
    AllocZeroed(&n, sizeof(XmlNode));
    return n;
}

namespace {

// Frees a node's own storage and its lists' storage, not their nodes.
void ReleaseNodeStorage(XmlNode* n) {
    FreeBlock(&n->name);
    GrowArrayClearPlain(&n->attributes, 1);
    GrowArrayClearPlain(&n->children, 1);
    StrBufClear(&n->text, 1);
    n->kind = 0;
    n->parent = nullptr;
}

} // namespace

void ClearXmlNode(XmlNode* node) {
    if (node == nullptr) return;
    // Post-order through the last children and the parent links: no stack
    // and no allocation, so a deep tree is freed even when memory is short.
    XmlNode* current = node;
    for (;;) {
        if (current->attributes.count > 0) {
            XmlNode* a = current->attributes.data[--current->attributes.count];
            ReleaseNodeStorage(a);
            FreeBlock(&a);
            continue;
        }
        if (current->children.count > 0) {
            current = current->children.data[current->children.count - 1];
            continue;
        }
        if (current == node) break;
        XmlNode* parent = current->parent;
        --parent->children.count;
        ReleaseNodeStorage(current);
        FreeBlock(&current);
        current = parent;
    }
    ReleaseNodeStorage(node);
}

void FreeXmlNode(XmlNode** node) {
    if (node == nullptr || *node == nullptr) return;
    ClearXmlNode(*node);
    FreeBlock(node);
}

namespace {

XmlNode* AddNode(XmlNodeArray* list, i32 kind, XmlNode* parent, const char16_t* name, i32* order) {
    XmlNode* n = NewXmlNode();
    if (n == nullptr) return nullptr;
    if (!SetWideString(&n->name, name) || !XmlNodeArrayAppend(list, n)) {
        FreeXmlNode(&n);
        return nullptr;
    }
    n->kind = kind;
    n->parent = parent;
    n->order = (*order)++;
    return n;
}

// The attributes of the reader's start tag; 0 on a repeated local name.
i32 XmlAddAttributeNodes(XmlReader* r, XmlNode* element, i32* order) {
    i32 n = XmlAttrCount(r);
    for (i32 i = 0; i < n; ++i) {
        const char16_t* name = XmlAttrName(r, i);
        for (i32 k = 0; k < element->attributes.count; ++k)
            if (wcscmp(element->attributes.data[k]->name, name) == 0) return 0;
        XmlNode* a = AddNode(&element->attributes, 1, element, name, order);
        if (a == nullptr) return 0;
        StrBufAppend(&a->text, XmlAttrValue(r, i));
    }
    return 1;
}

// The parse, one token at a time, with the parent links as the stack.
i32 XmlBuildChildren(XmlReader* r, XmlNode* document, i32* order) {
    XmlNode* current = document;
    for (;;) {
        switch (XmlNextToken(r)) {
            case XmlKindStartTag: {
                XmlNode* e = AddNode(&current->children, 0, current, XmlNodeName(r), order);
                if (e == nullptr || !XmlAddAttributeNodes(r, e, order)) return 0;
                current = e;
                break;
            }
            case XmlKindEndTag:
                if (current == document || wcscmp(XmlNodeName(r), current->name) != 0) return 0;
                current = current->parent;
                break;
            case XmlKindText: StrBufAppend(&current->text, XmlNodeText(r)); break;
            default: return current == document;
        }
    }
}

} // namespace

i32 XmlParseTree(const char16_t* text, XmlNode* document) {
    if (text == nullptr) text = u"";
    XmlReader reader{};
    XmlReaderInit(&reader, text, i32(wcslen(text)), 1);
    i32 order = 1;
    i32 ok = XmlBuildChildren(&reader, document, &order);
    ClearXmlReader(&reader);
    return ok;
}

i32 XPathNextStep(const char16_t* path, i32 length, i32 position, StrBuf* step) {
    step->count = 0;
    i32 start = position == 0 && (length == 0 || path[0] != u'/') ? 0 : position + 1;
    i32 end = start;
    while (end < length && path[end] != u'/') ++end;
    StrBufAppendN(step, path + start, end - start);
    if (step->count != end - start) return -1; // out of memory
    if (end > start || start > length) return end;
    if (start >= length) return length;
    // An empty step with a '/' right behind: "//", unless that '/' is the
    // last character or a third one follows.
    if (end + 1 >= length || path[end + 1] == u'/') return length;
    return end;
}

namespace {

enum XPathAxis : i32 {
    kDescendantOrSelf = 1,
    kParent = 2,
    kSelf = 3,
    kAncestor = 4,
    kAncestorOrSelf = 5,
    kChild = 6,
    kDescendant = 7,
    kFollowing = 8,
    kFollowingSibling = 9,
    kPreceding = 10,
    kPrecedingSibling = 11,
    kAttribute = 12,
};

struct XPathAxisName {
    const char16_t* prefix;
    i32 axis; // 0: the path is malformed
};

// Tried in this order; the first prefix the step begins with decides.
constexpr XPathAxisName XPathAxisNames[] = {
    {u"..", kParent},
    {u".", kSelf},
    {u"ancestor::", kAncestor},
    {u"ancestor-or-self::", kAncestorOrSelf},
    {u"attribute::", kAttribute},
    {u"@", kAttribute},
    {u"child::", kChild},
    {u"descendant::", kDescendant},
    {u"descendant-or-self::", kDescendantOrSelf},
    {u"following::", kFollowing},
    {u"following-sibling::", kFollowingSibling},
    {u"namespace", 0},
    {u"parent::", kParent},
    {u"preceding::", kPreceding},
    {u"preceding-sibling::", kPrecedingSibling},
    {u"self::", kSelf},
};

struct XPathStepParts {
    i32 axis;
    const char16_t* test; // points into the step buffer
    i32 testLength;
    // Predicates: start and length of each, inside the step buffer.
    GrowArray<i32> predicates;
};

// Splits a step into axis, node test and predicates; 0 when malformed.
i32 ParseStep(const char16_t* s, i32 n, XPathStepParts* out) {
    out->predicates.count = 0;
    if (n == 0) {
        out->axis = kDescendantOrSelf;
        out->test = u"*";
        out->testLength = 1;
        return 1;
    }
    i32 rest = 0;
    out->axis = kChild;
    for (const XPathAxisName& entry : XPathAxisNames) {
        i32 m = i32(wcslen(entry.prefix));
        if (m <= n && memcmp(s, entry.prefix, size_t(m) * sizeof(char16_t)) == 0) {
            if (entry.axis == 0) return 0;
            out->axis = entry.axis;
            rest = m;
            if (entry.prefix[0] == u'.') {
                if (n != m) return 0;
                out->test = u"*";
                out->testLength = 1;
                return 1;
            }
            break;
        }
    }
    i32 i = rest;
    while (i < n && s[i] != u'[') ++i;
    if (i == rest) return 0;
    out->test = s + rest;
    out->testLength = i - rest;
    while (i < n) {
        // s[i] is '['.
        i32 close = i + 1;
        while (close < n && s[close] != u']') ++close;
        if (close >= n) return 0;
        GrowArrayAppend(&out->predicates, i + 1);
        GrowArrayAppend(&out->predicates, close - i - 1);
        i = close + 1;
        if (i < n && s[i] != u'[') return 0;
    }
    return 1;
}

bool PassesTest(const XmlNode* node, const char16_t* test, i32 n) {
    if ((n == 1 && test[0] == u'*') || (n == 6 && memcmp(test, u"node()", 12) == 0)) return true;
    if (node->name == nullptr) return false;
    return i32(wcslen(node->name)) == n && memcmp(node->name, test, size_t(n) * sizeof(char16_t)) == 0;
}

struct XPathContext {
    XmlNodeSet* set;
    GrowArray<i32> stamps; // per order number: the step that took the node
    i32 stepNumber;
    const char16_t* test;
    i32 testLength;
    GrowArray<XmlNode*> stack; // scratch of the descendant walks
};

void Offer(XPathContext* x, XmlNode* node) {
    if (!PassesTest(node, x->test, x->testLength)) return;
    if (node->order < 0 || node->order >= x->stamps.count) return;
    if (x->stamps.data[node->order] == x->stepNumber) return;
    if (XmlNodeSetAppend(x->set, node)) x->stamps.data[node->order] = x->stepNumber;
}

// The descendants of a node in document order (pre-order).
void OfferDescendants(XPathContext* x, XmlNode* node) {
    x->stack.count = 0;
    for (i32 i = node->children.count - 1; i >= 0; --i) GrowArrayAppend(&x->stack, node->children.data[i]);
    while (x->stack.count > 0) {
        XmlNode* n = GrowArrayPop(&x->stack);
        Offer(x, n);
        for (i32 i = n->children.count - 1; i >= 0; --i) GrowArrayAppend(&x->stack, n->children.data[i]);
    }
}

i32 IndexInParent(const XmlNode* node) {
    const XmlNodeArray* list = &node->parent->children;
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i] == node) return i;
    return -1;
}

bool IsDocument(const XmlNode* node) { return node->parent == nullptr; }
// A top-level element: its parent is the document node.
bool IsTopLevel(const XmlNode* node) { return node->parent != nullptr && IsDocument(node->parent); }

void XPathAxisStep(XPathContext* x, XmlNode* node, i32 axis) {
    switch (axis) {
        case kSelf: Offer(x, node); break;
        case kChild:
            for (i32 i = 0; i < node->children.count; ++i) Offer(x, node->children.data[i]);
            break;
        case kDescendantOrSelf:
            Offer(x, node);
            OfferDescendants(x, node);
            break;
        case kDescendant: OfferDescendants(x, node); break;
        case kParent:
            if (node->parent != nullptr && !IsDocument(node->parent)) Offer(x, node->parent);
            break;
        case kAncestorOrSelf: Offer(x, node); [[fallthrough]];
        case kAncestor:
            for (XmlNode* p = node->parent; p != nullptr && !IsDocument(p); p = p->parent) Offer(x, p);
            break;
        case kAttribute:
            if (node->kind == 0)
                for (i32 i = 0; i < node->attributes.count; ++i) Offer(x, node->attributes.data[i]);
            break;
        case kFollowingSibling:
        case kPrecedingSibling: {
            if (node->kind != 0 || IsDocument(node) || IsTopLevel(node)) break;
            i32 at = IndexInParent(node);
            const XmlNodeArray* siblings = &node->parent->children;
            i32 from = axis == kFollowingSibling ? at + 1 : 0;
            i32 to = axis == kFollowingSibling ? siblings->count : at;
            for (i32 i = from; i < to; ++i) Offer(x, siblings->data[i]);
            break;
        }
        case kFollowing: {
            if (IsDocument(node)) break;
            XmlNode* e = node;
            if (node->kind == 1) {
                e = node->parent;
                OfferDescendants(x, e);
            }
            for (; e->parent != nullptr && !IsDocument(e->parent); e = e->parent) {
                const XmlNodeArray* siblings = &e->parent->children;
                for (i32 i = IndexInParent(e) + 1; i < siblings->count; ++i) {
                    Offer(x, siblings->data[i]);
                    OfferDescendants(x, siblings->data[i]);
                }
            }
            break;
        }
        case kPreceding: {
            if (IsDocument(node)) break;
            XmlNode* e = node->kind == 1 ? node->parent : node;
            if (IsTopLevel(e)) break;
            const XmlNodeArray* siblings = &e->parent->children;
            i32 at = IndexInParent(e);
            for (i32 i = 0; i < at; ++i) {
                Offer(x, siblings->data[i]);
                OfferDescendants(x, siblings->data[i]);
            }
            break;
        }
        default: break;
    }
}

// Whether the predicate text is a number that equals the position.
i32 XPathPredicateMatches(const char16_t* text, i32 n, i32 position) {
    char buf[64];
    i32 i = 0;
    while (i < n && text[i] == u' ') ++i;
    while (n > i && text[n - 1] == u' ') --n;
    if (n - i <= 0 || n - i >= i32(sizeof buf)) return 0;
    // Sign, digits, one decimal point, an exponent: the number form.
    i32 k = 0;
    i32 digits = 0;
    if (text[i] == u'+' || text[i] == u'-') buf[k++] = char(text[i++]);
    while (i < n && text[i] >= u'0' && text[i] <= u'9') buf[k++] = char(text[i++]), ++digits;
    if (i < n && text[i] == u'.') {
        buf[k++] = '.';
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') buf[k++] = char(text[i++]), ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        buf[k++] = 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) buf[k++] = char(text[i++]);
        i32 expDigits = 0;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') buf[k++] = char(text[i++]), ++expDigits;
        if (expDigits == 0) return 0;
    }
    if (i != n) return 0;
    double v = 0;
    const char* start = buf[0] == '+' ? buf + 1 : buf;
    std::from_chars_result res = std::from_chars(start, buf + k, v);
    if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range) return 0;
    return v == double(position);
}

void XPathFilterByPredicate(XPathContext* x, i32 first, const char16_t* predicate, i32 n) {
    for (i32 i = x->set->count - 1; i >= first; --i) {
        if (XPathPredicateMatches(predicate, n, i - first + 1)) continue;
        XmlNode* removed = XmlNodeSetRemoveAt(x->set, i);
        x->stamps.data[removed->order] = -1;
    }
}

void XPathApplyPredicates(XPathContext* x, const char16_t* step, const GrowArray<i32>* predicates, i32 first) {
    for (i32 p = 0; p + 1 < predicates->count; p += 2)
        XPathFilterByPredicate(x, first, step + predicates->data[p], predicates->data[p + 1]);
}

i32 HighestOrder(XmlNode* context) {
    XmlNode* root = context;
    while (root->parent != nullptr) root = root->parent;
    i32 highest = root->order;
    GrowArray<XmlNode*> stack{};
    GrowArrayAppend(&stack, root);
    while (stack.count > 0) {
        XmlNode* n = GrowArrayPop(&stack);
        if (n->order > highest) highest = n->order;
        for (i32 i = 0; i < n->attributes.count; ++i)
            if (n->attributes.data[i]->order > highest) highest = n->attributes.data[i]->order;
        for (i32 i = 0; i < n->children.count; ++i) GrowArrayAppend(&stack, n->children.data[i]);
    }
    GrowArrayClearPlain(&stack, 1);
    return highest;
}

} // namespace

void XPathSelect(XmlNode* context, const char16_t* path, XmlNodeSet* set) {
    set->count = 0;
    if (context == nullptr) return;
    XmlNodeSetAppend(set, context);
    i32 length = path == nullptr ? 0 : i32(wcslen(path));
    if (length == 0) return;
    XPathContext x{};
    x.set = set;
    i32 highest = HighestOrder(context);
    if (!GrowArrayReserve(&x.stamps, highest + 1)) {
        set->count = 0;
        return;
    }
    x.stamps.count = highest + 1;
    for (i32 i = 0; i <= highest; ++i) x.stamps.data[i] = -1;
    StrBuf step{};
    XPathStepParts parts{};
    i32 error = 0;
    i32 position = 0;
    while (position < length && !error) {
        i32 next = XPathNextStep(path, length, position, &step);
        if (next < 0 || (step.count == 0 && next >= length)) {
            error = 1;
            break;
        }
        position = next;
        if (!ParseStep(step.data, step.count, &parts)) {
            error = 1;
            break;
        }
        x.test = parts.test;
        x.testLength = parts.testLength;
        ++x.stepNumber;
        i32 k = set->count;
        for (i32 i = 0; i < k; ++i) {
            i32 first = set->count;
            XPathAxisStep(&x, set->data[i], parts.axis);
            XPathApplyPredicates(&x, step.data, &parts.predicates, first);
        }
        if (set->count > k) memmove(set->data, set->data + k, size_t(set->count - k) * sizeof(XmlNode*));
        set->count -= k;
    }
    if (error)
        set->count = 0;
    else if (set->count > 1)
        std::sort(set->data, set->data + set->count,
                  [](const XmlNode* a, const XmlNode* b) { return a->order < b->order; });
    StrBufClear(&step, 1);
    GrowArrayClearPlain(&parts.predicates, 1);
    GrowArrayClearPlain(&x.stamps, 1);
    GrowArrayClearPlain(&x.stack, 1);
}

void XmlTreeQuery(XmlNode* context, const char16_t* path, StrArray* out) {
    XmlNodeSet set{};
    XPathSelect(context, path, &set);
    StrArrayReserve(out, out->count + set.count);
    for (i32 i = 0; i < set.count; ++i) StrArrayAppendCopy(out, StrBufCStr(&set.data[i]->text));
    XmlNodeSetRelease(&set);
}

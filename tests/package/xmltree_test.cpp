// The FILTERXML tree and its path evaluator: parse outcomes, every axis,
// predicates, malformed paths, and documents too deep for recursion.
#include <gtest/gtest.h>

#include <string>

#include "package/xmltree.h"
#include "platform/utf8.h"

namespace {

// Parses on construction and clears the tree on destruction, including after a failed parse, which
// can leave part of a tree under the root. Several queries can run on one Doc, since each builds
// and releases its own result.
struct Doc {
    XmlNode root{};
    int parsed;
    explicit Doc(const char16_t* text) { parsed = XmlParseTree(text, &root); }
    ~Doc() { ClearXmlNode(&root); }
    // The selected texts joined by '|', or "-" when nothing is selected.
    std::string Query(const char16_t* path) {
        StrArray out{};
        XmlTreeQuery(&root, path, &out);
        std::string s;
        for (i32 i = 0; i < out.count; ++i) s += (i ? "|" : "") + Utf16ToUtf8(out.data[i]);
        // The count decides the return value, because an empty string is ambiguous: one selected
        // node without text gives "", no node gives "-".
        i32 n = out.count;
        StrArrayFree(&out, 1);
        return n == 0 ? "-" : s;
    }
    // The names of the selected nodes (document order), "-" for none.
    std::string Names(const char16_t* path) {
        XmlNodeSet set{};
        XPathSelect(&root, path, &set);
        std::string s;
        // The document node has no name, so it shows as "#doc".
        for (i32 i = 0; i < set.count; ++i)
            s += (i ? " " : "") + (set.data[i]->name ? Utf16ToUtf8(set.data[i]->name) : std::string("#doc"));
        XmlNodeSetRelease(&set);
        return s.empty() ? "-" : s;
    }
};

struct PathCase {
    const char16_t* doc;
    const char16_t* path;
    const char* result;
};

TEST(XmlTree, QueriesSelectByThePathRules) {
    // A node's text is its own, without that of child elements: "tv" leaves out the "u" of b. Thus
    // "//a" on two nested empty elements gives "|", two empty texts and a separator. Predicates
    // apply in turn, each to what the last one kept, so a[2][1] is the second a. Names match
    // without their prefix, and a prefix in the path matches nothing.
    const PathCase cases[] = {
        {u"<r><a>1</a><a>2</a></r>", u"r/a", "1|2"},
        {u"<r><a>1</a><a>2</a></r>", u"/r/a", "1|2"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[2]", "2"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[3]", "-"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[ 1 ]", "1"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[1.0]", "1"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[1.5]", "-"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[last()]", "-"},
        {u"<r><a>1</a><a>2</a></r>", u"r/a[]", "-"},
        {u"<r><a>1</a><a>2</a><a>3</a></r>", u"r/a[2][1]", "2"},
        {u"<r><a x='7'/></r>", u"r/a/@x", "7"},
        {u"<r><a x='7'/></r>", u"//@x", "7"},
        {u"<r><a x='7'/></r>", u"r/a/attribute::x", "7"},
        {u"<r><a p:x='7'/></r>", u"r/a/@x", "7"},
        {u"<r>t<b>u</b>v</r>", u"r", "tv"},
        {u"<r>&lt;<![CDATA[<b>]]><!-- c --></r>", u"r", "<<b>"},
        {u"<r/>", u"", ""},
        {u"<r><a><a/></a></r>", u"//a", "|"},
        {u"<r><x:a>q</x:a></r>", u"r/x:a", "-"},
        {u"<r><x:a>q</x:a></r>", u"r/a", "q"},
        {u"<r><a/></r>", u"r/text()", "-"},
        {u"<r>in</r>", u".", ""},
        {u"<r/>top<s/>", u".", "top"},
    };
    for (const PathCase& c : cases) {
        Doc d(c.doc);
        EXPECT_EQ(d.parsed, 1) << Utf16ToUtf8(c.doc);
        EXPECT_EQ(d.Query(c.path), c.result) << Utf16ToUtf8(c.doc) << " " << Utf16ToUtf8(c.path);
    }
}

TEST(XmlTree, Axes) {
    Doc d(u"<r><a i='1'><b/><c/></a><x/><b><d/></b></r>");
    ASSERT_EQ(d.parsed, 1);
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"r/a/..", "r"},
        {u"r/*/..", "r"},
        {u"r/..", "-"},
        {u"//a[1]", "a"},
        {u"//b", "b b"},
        {u"r/b/preceding-sibling::*[1]", "a"},
        {u"r/b/preceding-sibling::*", "a x"},
        {u"r/a/following-sibling::*", "x b"},
        {u"r/a/preceding::*", "-"},
        {u"r/b/preceding::*", "a b c x"},
        {u"r/@i/preceding::*", "-"},
        {u"r/preceding::*", "-"},
        {u"r/a/b/following::*", "c x b d"},
        {u"r/a/@i/following::*", "b c x b d"},
        {u"r/a/@i/..", "a"},
        {u"r/b/d/ancestor::*", "r b"},
        {u"r/b/d/ancestor-or-self::*", "r b d"},
        {u"r/descendant::*", "a b c x b d"},
        {u"r/descendant-or-self::b", "b b"},
        {u"r/a/self::a", "a"},
        {u"r/a/self::b", "-"},
        {u"r/a/child::c", "c"},
        {u"r/node()", "a x b"},
        {u"r/a/attribute::*", "i"},
        {u"r/a/@i/@*", "-"},
        {u"r/a/@i/child::*", "-"},
        {u"r/following-sibling::*", "-"},
        {u".", "#doc"},
        {u"ancestor-or-self::*", "#doc"},
        {u"parent::*", "-"},
        {u"//.", "#doc r a b c x b d"},
        {u"r//d", "d"},
        {u"//b/d/../..", "r"},
    };
    for (const auto& c : cases) EXPECT_EQ(d.Names(c.first), c.second) << Utf16ToUtf8(c.first);
}

TEST(XmlTree, MalformedPathsSelectNothing) {
    // The element namespaceA exists, so its empty result comes from how the step is read, not from
    // a missing node.
    Doc d(u"<r><a/><namespaceA/></r>");
    for (const char16_t* path : {u"r/", u"r///a", u"r/namespace::x", u"r/namespaceA", u"r/.x", u"r/..[1]", u"r/a[1",
                                 u"r/a[1]b", u"/", u"//", u"r/[1]", u"r/child::", u"r/@"})
        EXPECT_EQ(d.Names(path), "-") << Utf16ToUtf8(path);
}

TEST(XmlTree, ParseOutcomes) {
    // Attributes clash by local name, so x:a and y:a on one element fail the parse. Null and empty
    // text succeed with an empty tree.
    const std::pair<const char16_t*, int> cases[] = {
        {u"<r a='1' a='2'/>", 0},
        {u"<r x:a='1' y:a='2'/>", 0},
        {u"<r><a></b></r>", 0},
        {u"<r>", 0},
        {u"</r>", 0},
        {u"<r><a b></a></r>", 0},
        {u"<r/><!-- c -->", 1},
        {u"<r/><s/>", 1},
        {u" <r/>", 1},
        {u"\uFEFF<r/>", 1},
        {u"", 1},
        {nullptr, 1},
        {u"<r><!DOCTYPE x></r>", 0},
    };
    for (const auto& c : cases) {
        XmlNode root{};
        EXPECT_EQ(XmlParseTree(c.first, &root), c.second) << (c.first ? Utf16ToUtf8(c.first) : "null");
        ClearXmlNode(&root);
    }
    Doc two(u"<r/><s/>");
    EXPECT_EQ(two.root.children.count, 2);
    // Leading white space still returns 1 but leaves the tree empty, so the return value alone
    // does not show that an element was read.
    Doc lead(u" <r/>");
    EXPECT_EQ(lead.root.children.count, 0);
}

TEST(XmlTree, DocumentOrderNumbers) {
    // One counter runs through the tree: an element, then its attributes, then its children. Here
    // c is 4, its d is 5, and e is 6.
    Doc d(u"<r a='1' b='2'><c d='3'/><e/></r>");
    const XmlNode* r = d.root.children.data[0];
    EXPECT_EQ(r->order, 1);
    EXPECT_EQ(r->attributes.data[0]->order, 2);
    EXPECT_EQ(r->attributes.data[1]->order, 3);
    EXPECT_EQ(r->children.data[0]->order, 4);
    EXPECT_EQ(r->children.data[0]->attributes.data[0]->order, 5);
    EXPECT_EQ(r->children.data[1]->order, 6);
    EXPECT_EQ(r->children.data[0]->parent, r);
}

TEST(XmlTree, DeepDocumentsBuildQueryAndFree) {
    std::u16string text;
    for (int i = 0; i < 100000; ++i) text += u"<d>";
    text += u"x";
    for (int i = 0; i < 100000; ++i) text += u"</d>";
    Doc d(text.c_str());
    ASSERT_EQ(d.parsed, 1);
    // 99,999 empty texts and "x", joined.
    EXPECT_EQ(d.Query(u"//d[1]").size(), 100000u);
    // Left unterminated, the partial tree is still freed without recursion.
    text.resize(text.size() / 2);
    // Half of 700,001 units cuts inside an end tag, with 12,499 elements closed and 87,501 still
    // open.
    Doc open(text.c_str());
    EXPECT_EQ(open.parsed, 0);
}

TEST(XPathNextStep, SplitsSteps) {
    StrBuf step{};
    const char16_t* path = u"//a/b";
    i32 n = 5;
    // The returned position is that of the next slash, or the length at the end, and the following
    // call steps over that slash. From 0 the next slash is already at 1, so the step is empty,
    // which is how "//" shows up.
    i32 p = XPathNextStep(path, n, 0, &step);
    EXPECT_EQ(step.count, 0);
    EXPECT_EQ(p, 1);
    p = XPathNextStep(path, n, p, &step);
    EXPECT_EQ(std::u16string(step.data, size_t(step.count)), u"a");
    EXPECT_EQ(p, 3);
    p = XPathNextStep(path, n, p, &step);
    // The buffer holds "b" and not "ab": each call replaces the previous step.
    EXPECT_EQ(std::u16string(step.data, size_t(step.count)), u"b");
    EXPECT_EQ(p, 5);
    StrBufClear(&step, 1);
}

} // namespace

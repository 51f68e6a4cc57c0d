// The name reader of formula text, upper-case prefix matching and row
// ranges.
#include "formula/lexer.h"

#include "compiler_fixture.h"
#include "formula/catalogue.h"
#include "platform/wcrt.h"

namespace {

class LexerTest : public FormulaFixture {
  protected:
    i32 Read(const char16_t* text, RefPrefixParts* p, i32 language = 0, i32 addinForm = 0) {
        ClearRefPrefixParts(p);
        return ParseQualifiedName({language, bookIndex, addinForm}, text, 0, i32(wcslen(text)), p);
    }
};

TEST_F(LexerTest, QualifiedNames) {
    RefPrefixParts p;
    EXPECT_EQ(Read(u"Sheet2!Total", &p), 12);
    EXPECT_EQ(U8(p.sheet), "Sheet2");
    EXPECT_EQ(U8(p.name), "Total");
    EXPECT_EQ(Read(u"Other!Total", &p), 11);
    EXPECT_EQ(U8(p.book), "Other");
    EXPECT_EQ(U8(p.sheet), "");
    EXPECT_EQ(Read(u"'My Sheet'!x", &p), 12);
    EXPECT_EQ(U8(p.sheet), "My Sheet");
    EXPECT_EQ(Read(u"'C:\\Data\\[Book.xls]Jan'!Rate", &p), 28);
    EXPECT_EQ(U8(p.path), "C:\\Data\\");
    EXPECT_EQ(U8(p.book), "Book.xls");
    EXPECT_EQ(U8(p.sheet), "Jan");
    EXPECT_EQ(Read(u"[Book.xls]1Jan!Rate", &p), -1);
    EXPECT_EQ(Read(u"!Rate", &p), 5);
    EXPECT_EQ(p.bang, 1);
    EXPECT_EQ(Read(u"A1", &p), -1);
    EXPECT_EQ(Read(u"XFD1048576", &p), -1);
    EXPECT_EQ(Read(u"XFE1", &p), 4);
    EXPECT_EQ(Read(u"Total\"", &p), -1);
    EXPECT_EQ(Read(u"'unterminated!x", &p), -1);
    EXPECT_EQ(Read(u"''!x", &p), -1);
    std::u16string tooLong(256, u'n');
    EXPECT_EQ(Read(tooLong.c_str(), &p), -1);
}

TEST_F(LexerTest, FunctionNamesResolveOnlyBeforeAParenthesis) {
    RefPrefixParts p;
    EXPECT_EQ(Read(u"SUM(1)", &p), 3);
    ASSERT_GE(p.builtinIndex, 0);
    EXPECT_EQ(FunctionNames[0][p.builtinIndex].id, 4u);
    EXPECT_EQ(Read(u"SUM (1)", &p), 3);
    EXPECT_EQ(p.builtinIndex, -1);
    EXPECT_EQ(Read(u"LOG10(2)", &p), 5);
    EXPECT_GE(p.builtinIndex, 0);
    EXPECT_EQ(Read(u"SUMME(1)", &p, 9), 5);
    EXPECT_EQ(FunctionNames[9][p.builtinIndex].id, 4u);
    EXPECT_EQ(Read(u"XLOOKUP(1)", &p), 7);
    EXPECT_GE(p.newerIndex, 0);
    EXPECT_EQ(Read(u"_xlfn.XLOOKUP(1)", &p), 13);
    EXPECT_GE(p.newerIndex, 0);
    EXPECT_EQ(Read(u"EDATE(1)", &p, 0, 1), 5);
    EXPECT_EQ(p.builtinIndex, -1);
    EXPECT_GE(p.addinIndex, 0);
    // FILTER is a command on macro sheets and the newer function elsewhere.
    EXPECT_EQ(Read(u"FILTER(1)", &p), 6);
    EXPECT_EQ(p.builtinIndex, -1);
    EXPECT_GE(p.newerIndex, 0);
    book->activeSheet = 3;
    EXPECT_EQ(Read(u"FILTER(1)", &p), 6);
    EXPECT_GE(p.builtinIndex, 0);
    EXPECT_EQ(p.newerIndex, -1);
}

TEST_F(LexerTest, UpperPrefixAndRowRanges) {
    const char16_t* t = u"#n/a+1";
    EXPECT_EQ(CompareUpperPrefix(t, 0, 6, u"#N/A"), 0);
    EXPECT_NE(CompareUpperPrefix(t, 0, 3, u"#N/A"), 0);
    EXPECT_EQ(CompareUpperPrefix(t, 0, 6, u""), 0);
    const char16_t* wide = u"#\uFF4E/\uFF41";
    EXPECT_EQ(CompareUpperPrefix(wide, 0, 4, u"#N/A"), 0);
    EXPECT_TRUE(IsRowRangeAt(u"3:5", 0, 3));
    EXPECT_TRUE(IsRowRangeAt(u"3..5", 0, 4));
    EXPECT_FALSE(IsRowRangeAt(u"35", 0, 2));
    EXPECT_FALSE(IsRowRangeAt(u"3.5", 0, 3));
}

} // namespace

// What follows an entry or a clear: typed addresses that become links, and
// Clear Contents with its recalculation, its undo record and the view told
// through the host table.
#include <gtest/gtest.h>

#include <iterator>

#include "../model/model_fixture.h"
#include "editing/entryrules.h"
#include "editing/storecell.h"
#include "model/eventsink.h"
#include "model/formularecords.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

TEST(LinkText, TheSchemesWwwAndMailAddressesAreLinks) {
    const struct {
        const char16_t* text;
        i32 kind;
    } cases[] = {
        {u"ftp://host", 0}, {u"HTTP://host", 1}, {u"https://x", 2},     {u"mailto:a@b.com", 3},
        {u"www.site", 4},   {u"www.", -1},       {u"a@b", 5},           {u"@b", -1},
        {u"plain", -1},     {u"", -1},           {u"httpx://host", -1}, {u"MAILTO:x", 3},
        {u"mailtox@y", 5},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ClassifyLinkText(cases[i].text), cases[i].kind) << i;
    EXPECT_EQ(ClassifyLinkText(nullptr), -1);
}

// The classification that tries every scheme on every text, as the quick
// one must answer.
bool BeginsWithNoCase(const char16_t* text, const char16_t* prefix) {
    for (; *prefix != 0; ++text, ++prefix)
        if (*text == 0 || towupper(*text) != towupper(*prefix)) return false;
    return true;
}

i32 ClassifyLinkTextEveryWay(const char16_t* text) {
    if (text == nullptr) return -1;
    static const char16_t* const kSchemes[] = {u"ftp://", u"http://", u"https://", u"mailto:"};
    for (i32 i = 0; i < 4; ++i)
        if (BeginsWithNoCase(text, kSchemes[i])) return i;
    const i32 length = i32(std::char_traits<char16_t>::length(text));
    if (BeginsWithNoCase(text, u"www.") && length > 4) return LinkWww;
    if (length >= 2 && std::u16string_view(text + 1).find(u'@') != std::u16string_view::npos) return LinkMailAddress;
    return -1;
}

TEST(LinkText, TheQuickLookAnswersAsTheFullOne) {
    const char16_t* const texts[] = {
        u"", u"f", u"h", u"m", u"w", u"@", u"a@", u"@@", u"x@y", u"item 12", u"last, 5", u"Ftp://a", u"FTP:/a",
        u"hTTpS://b", u"HTTPS:", u"MAILTO://c", u"mailto:c", u"mailto:a@b.com", u"Mailto:", u"mailto", u"mailt@x", u"Www.d", u"WWW.", u"www.e@f", u"w@", u"m@x",
        u"1@2", u" www.x", u"\u00e9t\u00e9@x", u"\u0131nfo", u"\uff48ttp://x", u"\u0175ww.x", u"\u017ftp://x",
        u"\u00c9@", u"-@-", u"zz", u"Hello", u"mail@", u"ftp", u"http:/", u"https//"};
    for (const char16_t* t : texts) EXPECT_EQ(ClassifyLinkText(t), ClassifyLinkTextEveryWay(t)) << Utf16ToUtf8(t);
}

i32 changes = 0, gridRepaints = 0, formulaBarUpdates = 0;

struct Clearing : BookFixture {
    void SetUp() override {
        BookFixture::SetUp();
        changes = gridRepaints = formulaBarUpdates = 0;
        AppHost host;
        host.InvalidateGridRect = [] { ++gridRepaints; };
        host.UpdateFormulaBar = [] { ++formulaBarUpdates; };
        InstallAppHost(host);
        MacroEventSink sink;
        sink.FireSheetChange = [](Workbook*, Sheet*, const Area*) { ++changes; };
        InstallMacroEventSink(sink);
        StoreCellText({0, 0, 0, 0}, u"4", 0, 0);
        StoreCellText({0, 0, 1, 0}, u"5", 0, 0);
        StoreCellText({0, 0, 0, 1}, u"=A1+A2", 0, 0);
        const Area all{0, 1, 0, 1};
        RecalcAfterRangeChange(0, 0, &all);
    }
    void TearDown() override {
        ClearUndoStack();
        ResetAppHost();
        ResetMacroEventSink();
        BookFixture::TearDown();
    }
    double NumberAt(i32 row, i32 col) {
        const Cell* c = FindCell(Grid(), row, col);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -999;
    }
};

TEST_F(Clearing, ClearContentsEmptiesTheCellsKeepsTheirFormatsAndRecalculates) {
    ASSERT_EQ(NumberAt(0, 1), 9);
    FindCell(Grid(), 0, 0)->format = 1;
    ArrayFormula* inside = NewArrayFormula();
    inside->area = Area{0, 1, 0, 0};
    ArrayFormulaArrayAppend(&Grid()->arrayFormulas, inside);
    const Area column{0, 1, 0, 0};
    ClearCellContentsInArea(0, 0, &column, 0);
    const Cell* a1 = FindCell(Grid(), 0, 0);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->value.tag, u32(ValEmpty));
    EXPECT_EQ(a1->format, 1u);
    EXPECT_EQ(NumberAt(0, 1), 0);
    EXPECT_EQ(Grid()->arrayFormulas.count, 0);
}

TEST_F(Clearing, TheDeleteKeyTakesAnUndoRecordAndTellsTheView) {
    Grid()->selection = Area{0, 1, 0, 0};
    ASSERT_EQ(ClearContentsWithUndo(), 1);
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(NumberAt(0, 1), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_GE(gridRepaints, 1);
    EXPECT_EQ(formulaBarUpdates, 1);
    EXPECT_EQ(book->dirty, 1u);
}

} // namespace

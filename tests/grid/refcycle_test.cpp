// F4 on each kind of reference: the next absolute form, and what is left
// alone.
#include <gtest/gtest.h>

#include <string>

#include "grid/refcycle.h"

namespace {

struct Cycled {
    std::u16string text;
    i32 caret;
};

// The text after F4 with the selection [start, end), and the caret after the
// changed references; the text unchanged and -1 when nothing changed.
Cycled F4(const std::u16string& text, i32 start, i32 end) {
    StrBuf out{};
    CycledSpans spans{};
    Cycled result{text, -1};
    if (CycleReferenceForms(text.data(), i32(text.size()), start, end, &out, &spans)) {
        const i32 rs = spans.replacedStart, re = spans.replacedEnd, cs = spans.changedStart, ce = spans.changedEnd;
        result.text.assign(out.data, size_t(out.count));
        result.caret = ce;
        EXPECT_EQ(std::u16string(out.data + cs, size_t(ce - cs)).empty(), false);
        EXPECT_EQ(result.text.substr(0, size_t(cs)), text.substr(0, size_t(rs)));
        EXPECT_EQ(result.text.substr(size_t(ce)), text.substr(size_t(re)));
    }
    StrBufClear(&out, 1);
    return result;
}

TEST(ReferenceForms, F4StepsThroughTheAbsoluteFormsOfEachKind) {
    struct Case {
        const char16_t* before;
        i32 start, end;
        const char16_t* after;
    } cases[] = {
        // A cell runs through its four forms.
        {u"=A1", 3, 3, u"=$A$1"},
        {u"=$A$1", 5, 5, u"=A$1"},
        {u"=A$1", 4, 4, u"=$A1"},
        {u"=$A1", 4, 4, u"=A1"},
        // The caret inside the reference, at its start, or the reference
        // selected.
        {u"=SUM(B2)+1", 6, 6, u"=SUM($B$2)+1"},
        {u"=SUM(B2)+1", 5, 5, u"=SUM($B$2)+1"},
        {u"=xfd1048576", 2, 5, u"=$xfd$1048576"},
        // A range: both parts take the form after the first part's.
        {u"=SUM(A1:B2)", 8, 8, u"=SUM($A$1:$B$2)"},
        {u"=SUM($A$1:B2)", 8, 8, u"=SUM(A$1:B$2)"},
        // Whole columns and whole rows: relative and absolute.
        {u"=SUM(C:D)", 7, 7, u"=SUM($C:$D)"},
        {u"=SUM($C:$D)", 7, 7, u"=SUM(C:D)"},
        {u"=SUM(3:5)", 7, 7, u"=SUM($3:$5)"},
        {u"=SUM($3:$5)", 7, 7, u"=SUM(3:5)"},
        // Another sheet's reference: the sheet name stays as it is.
        {u"=Sheet2!C3*2", 10, 10, u"=Sheet2!$C$3*2"},
        {u"='My Sheet'!C3", 14, 14, u"='My Sheet'!$C$3"},
        // A selection over two references changes both, not the rest.
        {u"=A1+B2+C3", 1, 6, u"=$A$1+$B$2+C3"},
        // Nothing to change: a function name, a number, a name, a text, a
        // sheet name, and a caret away from every reference.
        {u"=LOG10(100)", 4, 4, u"=LOG10(100)"},
        {u"=12+3", 2, 2, u"=12+3"},
        {u"=Tax_Rate*2", 3, 3, u"=Tax_Rate*2"},
        {u"=\"A1\"&B1", 3, 3, u"=\"A1\"&B1"},
        {u"=Q1!A1", 2, 2, u"=Q1!A1"},
        {u"=A1 + 5", 6, 6, u"=A1 + 5"},
        {u"=A1048577", 9, 9, u"=A1048577"},
        {u"=XFE1", 5, 5, u"=XFE1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before, c.before + std::u16string(c.before).size()));
        EXPECT_EQ(F4(c.before, c.start, c.end).text, c.after);
    }
    // Repeated presses at the caret left after each one cycle the same
    // reference back to where it began.
    std::u16string text = u"=B7*2";
    i32 caret = 3;
    for (const char16_t* expected : {u"=$B$7*2", u"=B$7*2", u"=$B7*2", u"=B7*2"}) {
        const Cycled next = F4(text, caret, caret);
        EXPECT_EQ(next.text, expected);
        text = next.text;
        caret = next.caret;
    }
}

} // namespace

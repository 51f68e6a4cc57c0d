// The Pocket formula tokens: formulas through the small form and back in
// both versions, what the format refuses, references beyond the small
// sheet, jumps that still land, and malformed bytes refused.
#include <cmath>

#include "formats/other/pockettokens.h"
#include "formula/evaluator.h"
#include "foundation/binfile.h"
#include "model/coercion.h"
#include "model/units.h"
#include "tests/formats/other/pocket_fixture.h"

namespace {

class PocketTokensTest : public PocketTest {
  protected:
    void SetUp() override {
        PocketTest::SetUp();
        AddSheet(SheetWorksheet, u"Sheet2");
        AddSheet(SheetWorksheet, u"Sheet3");
    }
    // The Pocket bytes of a formula of cell (row, col) of sheet 0; empty
    // when refused.
    std::vector<u8> Encode(i32 version, const TokenArray* t, i32 row = 0, i32 col = 0, i32 sheet = 0) {
        ByteBuf out{};
        const PxlFormulaSite site = {bookIndex, sheet, row, col, &refs};
        const i32 ok = version == 1 ? EncodePxlV1Formula(&out, t, &site) : EncodePxlV2Formula(&out, t, &site);
        std::vector<u8> bytes = ok ? std::vector<u8>(out.data, out.data + out.count) : std::vector<u8>();
        ByteBufClear(&out, 1);
        return bytes;
    }
    i32 Decode(i32 version, const std::vector<u8>& bytes, TokenArray* t, i32 row = 0, i32 col = 0, i32 sheet = 0) {
        const PxlFormulaSite site = {bookIndex, sheet, row, col, nullptr};
        return version == 1 ? DecodePxlV1Formula(t, bytes.data(), i32(bytes.size()), &site)
                            : DecodePxlV2Formula(t, bytes.data(), i32(bytes.size()), &site);
    }
    // The text of a formula after the trip through the small form.
    std::string Trip(i32 version, const char16_t* text, i32 row = 0, i32 col = 0) {
        TokenArray t = Compile(text, 0, row, col);
        std::vector<u8> bytes = Encode(version, &t, row, col);
        ByteBufClear(&t.bytes, 1);
        if (bytes.empty()) return "<refused>";
        TokenArray back{};
        if (!Decode(version, bytes, &back, row, col)) return "<not decoded>";
        std::string s = Text(&back, row, col);
        ByteBufClear(&back.bytes, 1);
        return s;
    }
    std::string Evaluate(const TokenArray* t, i32 row, i32 col) {
        CellValue v{};
        EvalContext ctx{bookIndex, 0, row, col, 0};
        EvaluateTokens(t, &v, &ctx);
        DerefToValueOrArray(&v, &ctx);
        std::string s = v.tag == ValString   ? "s:" + Utf16ToUtf8(v.text)
                        : v.tag == ValNumber ? "n:" + std::to_string(v.number)
                        : v.tag == ValError  ? "e:" + std::to_string(v.error)
                                             : "tag:" + std::to_string(v.tag);
        ClearValue(&v);
        return s;
    }
    void TearDown() override {
        IntArrayClear(&refs, 1);
        PocketTest::TearDown();
    }
    IntArray refs{};
};

TEST_F(PocketTokensTest, FormulasComeBackUnchangedInBothVersions) {
    const char16_t* formulas[] = {
        u"SUM(A1:A3)",
        u"$A$1+B$2*$C3-(D4/2)^2",
        u"IF(A1>1,\"yes\",\"no\")",
        u"IF(A1,Sheet2!B1,\"a longer text in the false branch\")",
        u"CHOOSE(2,\"a\",\"bb\",C3:D4)",
        u"Sheet2!A1+Sheet3!$B$2",
        u"SUM(Sheet2:Sheet3!A1:B2)",
        u"ROUND(-A1%,2)&\"x\"",
        u"AND(TRUE,NOT(FALSE))",
        u"IF(ISERROR(1/0),#DIV/0!,1.5E+300)",
        u"\"caf\u00e9\"",
        u"SUM(A:A)",
        u"SUM(2:3)",
    };
    for (i32 version : {1, 2}) {
        for (const char16_t* f : formulas) {
            SCOPED_TRACE(Utf16ToUtf8(f) + " version " + std::to_string(version));
            EXPECT_EQ(Trip(version, f, 5, 5), Utf16ToUtf8(f));
        }
    }
    // A whole column is rows 0 to 16383 in the file.
    TokenArray t = Compile(u"SUM(A:A)");
    const std::vector<u8> bytes = Encode(2, &t);
    ByteBufClear(&t.bytes, 1);
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ(bytes[0] & 0x1F, tArea & 0x1F);
    EXPECT_EQ(BufGetU16(bytes.data(), 1) & 0x3FFF, 0u);
    EXPECT_EQ(BufGetU16(bytes.data(), 3) & 0x3FFF, 16383u);
}

TEST_F(PocketTokensTest, WhatTheFormatCannotHoldIsRefusedAndWrittenAsNA) {
    const std::u16string longText = u"\"" + std::u16string(300, u'x') + u"\"";
    struct Case {
        std::u16string text;
        i32 version; // 0 both
    } cases[] = {
        {u"A1:B2 B2:C3", 0}, {u"SUM({1,2})", 0},        {u"NOW()", 0}, {u"SUMPRODUCT(A1:A2,B1:B2)", 0}, {longText, 0},
        {u"+A1", 1},         {u"SUM(A1:A2,B1:B2)", -1}, // accepted: a plain call
        {u"(A1:B2,C3)", 0},
    };
    for (const Case& c : cases) {
        for (i32 version : {1, 2}) {
            SCOPED_TRACE(Utf16ToUtf8(c.text.c_str()) + " version " + std::to_string(version));
            TokenArray t = Compile(c.text.c_str());
            ASSERT_GT(t.tokenBytes, 0);
            const bool refused = c.version == 0 || c.version == version;
            EXPECT_EQ(Encode(version, &t).empty(), refused);
            ByteBuf out{};
            const PxlFormulaSite site = {bookIndex, 0, 0, 0, &refs};
            if (version == 1)
                EncodePxlV1FormulaOrNA(&out, &t, &site);
            else
                EncodePxlV2FormulaOrNA(&out, &t, &site);
            if (refused) {
                EXPECT_EQ(std::vector<u8>(out.data, out.data + out.count), (std::vector<u8>{0x1C, 0x2A}));
            }
            ByteBufClear(&out, 1);
            ByteBufClear(&t.bytes, 1);
        }
    }
    // Unary plus is the small form's in version 2.
    EXPECT_EQ(Trip(2, u"+A1"), "+A1");
}

TEST_F(PocketTokensTest, ReferencesBeyondTheSmallSheetBecomeReferenceErrors) {
    struct Case {
        const char16_t* text;
        u8 base;
    } cases[] = {
        {u"A20001", tRefErr},           {u"IW1", tRefErr}, {u"A1:B20000", tAreaErr}, {u"Sheet2!A20001", tRefErr3d},
        {u"Sheet2!A1:KA2", tAreaErr3d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        TokenArray t = Compile(c.text);
        const std::vector<u8> bytes = Encode(2, &t);
        ByteBufClear(&t.bytes, 1);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(TokenBaseId(bytes[0]), c.base);
        TokenArray back{};
        EXPECT_TRUE(Decode(2, bytes, &back));
        EXPECT_EQ(Text(&back).find("#REF!"), 0u);
        ByteBufClear(&back.bytes, 1);
    }
}

TEST_F(PocketTokensTest, JumpsLandOnTheSameTokensAfterConversion) {
    // The branches hold tokens whose size changes between the two forms
    // (references grow, 3-D references and texts shrink), so every IF,
    // CHOOSE and GOTO distance must be corrected.
    const char16_t* formulas[] = {
        u"IF(A1>1,Sheet2!B1+B2,\"the false branch\"&C1)",
        u"IF(A1>1,\"x\",IF(A1>0.5,Sheet3!A1:B2,B2))",
        u"CHOOSE(A1+1,Sheet2!B1,\"two\",B2,C1&\"four\")",
        u"SUM(IF(A1,B1:B2,Sheet2!C1:C3),1)",
    };
    CellValue v{};
    SetNumber(&v, 7);
    CellArrayAppendNew(&Grid(1)->cells, {0, 1}, 0, &v, nullptr, nullptr);
    SetNumber(&v, 3);
    CellArrayAppendNew(&Grid(0)->cells, {1, 1}, 0, &v, nullptr, nullptr);
    for (double a1 : {0.0, 0.7, 1.0, 2.0, 3.0}) {
        Cell* c = GetOrInsertCell(Grid(0), 0, 0);
        SetNumber(&c->value, a1);
        c->calcState = CalcDone;
        for (i32 version : {1, 2}) {
            for (const char16_t* f : formulas) {
                SCOPED_TRACE(Utf16ToUtf8(f) + " A1=" + std::to_string(a1) + " version " + std::to_string(version));
                TokenArray t = Compile(f, 0, 9, 3);
                const std::string expected = Evaluate(&t, 9, 3);
                TokenArray back{};
                ASSERT_TRUE(Decode(version, Encode(version, &t, 9, 3), &back, 9, 3));
                EXPECT_EQ(Evaluate(&back, 9, 3), expected);
                ByteBufClear(&t.bytes, 1);
                ByteBufClear(&back.bytes, 1);
            }
        }
    }
}

TEST_F(PocketTokensTest, RelativeOffsetsOfNamesAreSigned) {
    // A reference one row above and one column left of whatever cell uses
    // the name: both relative flags, offsets 16383 and 255.
    const std::vector<u8> bytes = {0x2C, 0xFF, 0xFF, 0xFF};
    TokenArray t{};
    const PxlFormulaSite name = {bookIndex, -1, 0, 0, nullptr};
    ASSERT_TRUE(DecodePxlV2Formula(&t, bytes.data(), 4, &name));
    EXPECT_EQ(TokGetRow(&t.bytes, 1), 0xFFFFF); // -1 in 20 bits
    EXPECT_EQ(TokGetCol(&t.bytes, 5), 0x3FFF);  // -1 in 14 bits
    ByteBuf out{};
    ASSERT_TRUE(EncodePxlV2Formula(&out, &t, &name));
    EXPECT_EQ(std::vector<u8>(out.data, out.data + out.count), bytes);
    ByteBufClear(&out, 1);
    ByteBufClear(&t.bytes, 1);
    // In a cell the same offsets reach back only from a base beyond them:
    // from row 3 the row offset 16383 is the row above.
    const PxlFormulaSite cell = {bookIndex, 0, 3, 3, nullptr};
    ASSERT_TRUE(DecodePxlV2Formula(&t, bytes.data(), 4, &cell));
    EXPECT_EQ(TokGetRow(&t.bytes, 1), 0xFFFFF);
    ByteBufClear(&t.bytes, 1);
}

TEST_F(PocketTokensTest, MalformedBytesAreRefused) {
    const std::vector<std::vector<u8>> cases = {
        {0x17, 5, 'a'},                                                     // text cut short
        {0x24, 0x01},                                                       // reference cut short
        {0x19, 0x04, 0x02, 0x00, 0x01, 0x00},                               // CHOOSE without all its offsets
        {0x19, 0x01, 0x00, 0x00},                                           // an attribute the format does not have
        {0x3A, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // another workbook
        {0x3A, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0},    // last sheet before first
        {0x3A, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0},    // a sheet the workbook lacks
        {0x01, 0, 0, 0, 0},                                                 // a shared-formula reference
        {0x20, 0, 0, 0, 0, 0, 0, 0},                                        // an array constant
        {0x2E},                                                             // no such token
        {0x1E, 0x01, 0x00, 0x19, 0x02, 0xFF, 0xFF},                         // a jump far past the end
    };
    for (i32 version : {1, 2}) {
        for (const std::vector<u8>& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            TokenArray t{};
            EXPECT_FALSE(Decode(version, c, &t));
            EXPECT_EQ(t.tokenBytes, 0);
            ByteBufClear(&t.bytes, 1);
        }
    }
}

} // namespace

// Token arrays: sizes of every token, stepping, accessors and the checks of
// token bytes from outside.
#include "model/tokens.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<u8>;

// The expected size (id byte included) of every fixed-size base id.
i32 ExpectedSize(u8 id) {
    // Takes the base id, without class bits. The string, attribute and extended tokens vary in
    // length and would fall into the default of 1, so the caller must leave them out.
    switch (id) {
        case tExp: return 5;
        case tTbl: return 5;
        case tErr:
        case tBool: return 2;
        case tInt: return 3;
        case tNum: return 9;
        case tArray: return 15;
        case tFunc: return 3;
        case tFuncVar: return 4;
        case tName: return 5;
        case tRef:
        case tMemArea:
        case tMemErr:
        case tMemNoMem:
        case tRefErr:
        case tRefN: return 7;
        case tArea:
        case tAreaErr:
        case tAreaN: return 13;
        case tMemFunc: return 3;
        case tNameX: return 7;
        case tRef3d:
        case tRefErr3d: return 9;
        case tArea3d:
        case tAreaErr3d: return 15;
        default: return 1;
    }
}

// The returned buffer holds a block of its own; the caller releases it with ByteBufClear.
ByteBuf Buf(const Bytes& b) {
    ByteBuf buf{};
    ByteBufAppendBytes(&buf, b.data(), i32(b.size()));
    return buf;
}

TEST(TokensTest, EveryFixedSizeTokenInEveryClass) {
    for (u32 id = 0; id < 0x40; ++id) {
        if (id == tStr || id == tExtended || id == tAttr) continue;
        // Longer than the largest fixed token (15 bytes), so the size found comes from the id and
        // not from the end of the buffer.
        Bytes token(64, 0);
        token[0] = u8(id);
        ByteBuf buf = Buf(token);
        // TokenEnd gives the index of the token's last byte, not of the next token; for a token at
        // 0, one more is its size.
        EXPECT_EQ(TokenEnd(&buf, 0) + 1, ExpectedSize(u8(id))) << "id " << id;
        if (id >= 0x20) {
            for (u8 cls : {TokClassValue, TokClassArray}) {
                // From 0x20 up the low five bits name the token and the bits above them its class,
                // so exchanging the class must change neither base id nor size. 0x44 and 0x64
                // below share the low bits 0x04 and both give tRef.
                buf.data[0] = u8((id & 0x1F) | cls);
                EXPECT_EQ(TokenBaseId(buf.data[0]), id);
                EXPECT_EQ(TokenEnd(&buf, 0) + 1, ExpectedSize(u8(id))) << "id " << id << " class " << int(cls);
            }
        }
        ByteBufClear(&buf, 1);
    }
    EXPECT_EQ(TokenBaseId(0x44), tRef);
    EXPECT_EQ(TokenBaseId(0x64), tRef);
}

TEST(TokensTest, VariableSizeTokens) {
    // A string is the id, a 16-bit length and two bytes a unit: 1 + 2 + 3 * 2 = 9. The choose
    // attribute has one 16-bit entry more than its count: 4 + (2 + 1) * 2 = 10. The size of an
    // extended token depends on its second byte.
    struct Case {
        Bytes bytes;
        i32 size;
    } cases[] = {
        {{tStr, 3, 0, 'a', 0, 'b', 0, 'c', 0}, 9},
        {{tAttr, AttrVolatile, 0, 0}, 4},
        {{tAttr, AttrChoose, 2, 0, 1, 0, 2, 0, 3, 0}, 10},
        {{tExtended, 1, 0, 0, 0, 0}, 6},
        {{tExtended, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 15},
        {{tExtended, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 14},
        {{tExtended, 5}, 2},
    };
    for (const Case& c : cases) {
        ByteBuf buf = Buf(c.bytes);
        EXPECT_EQ(TokenEnd(&buf, 0) + 1, c.size);
        i32 end;
        EXPECT_TRUE(TokenEndChecked(c.bytes.data(), i32(c.bytes.size()), 0, &end));
        // One byte fewer than the token needs must be refused, which pins the bound exactly.
        EXPECT_FALSE(TokenEndChecked(c.bytes.data(), i32(c.bytes.size()) - 1, 0, &end));
        ByteBufClear(&buf, 1);
    }
}

TEST(TokensTest, LongStringSteppedPast) {
    std::u16string text(300, u'x');
    ByteBuf buf{};
    // 300 units do not fit an 8-bit length. The token takes 1 + 2 + 600 = 603 bytes, so the tAdd
    // behind it lands at index 603.
    ASSERT_TRUE(TokAppendString(&buf, text.c_str(), 0, 300));
    ByteBufAppendByte(&buf, tAdd);
    EXPECT_EQ(buf.count, 604);
    EXPECT_EQ(TokenEnd(&buf, 0) + 1, 603);
    EXPECT_EQ(buf.data[603], tAdd);
    ByteBufClear(&buf, 1);
}

TEST(TokensTest, DoubledQuotesKeepOne) {
    const char16_t* text = u"a\"\"b\u201D\u201D";
    ByteBuf buf{};
    TokAppendString(&buf, text, 0, 6);
    // The six units become four: each doubled quote, straight or curly, is stored once. The length
    // stands at offset 1 and the units follow from 3, two bytes apart.
    EXPECT_EQ(TokGetU16(&buf, 1), 4u);
    EXPECT_EQ(TokGetU16(&buf, 3), u'a');
    EXPECT_EQ(TokGetU16(&buf, 5), u'"');
    EXPECT_EQ(TokGetU16(&buf, 7), u'b');
    EXPECT_EQ(TokGetU16(&buf, 9), 0x201Du);
    ByteBufClear(&buf, 1);
}

TEST(TokensTest, FieldAccessors) {
    ByteBuf buf{};
    ByteBufAppendByte(&buf, tRefN);
    TokAppendU32(&buf, 0xFFFFF); // one row above the base cell
    // The column shares its 16 bits with the relative flags. Stored low byte first, 0x8003 puts
    // the column 3 at offset 5 and the flag byte 0x80 at offset 6.
    TokAppendU16(&buf, 0x8000 | 3);
    EXPECT_EQ(TokGetRow(&buf, 1), 0xFFFFF);
    // Relative rows wrap at 0x100000: 0xFFFFF + 10 leaves 9, one above the base row 10.
    EXPECT_EQ((TokGetRow(&buf, 1) + 10) % 0x100000, 9);      // base row 10
    EXPECT_EQ((TokGetRow(&buf, 1) + 0) % 0x100000, 0xFFFFF); // wraps above row 0
    EXPECT_EQ(TokGetCol(&buf, 5), 3);
    EXPECT_EQ(TokGetRelFlags(&buf, 6), 0x80u);
    TokPutU32(&buf, 1, 0xFF012345);
    EXPECT_EQ(TokGetRow(&buf, 1), 0x12345); // upper bits ignored
    TokAppendDouble(&buf, -2.5);
    // The double starts at 7, behind the id (1), the row (4) and the column (2).
    EXPECT_EQ(TokGetDouble(&buf, 7), -2.5);
    TokPutU16(&buf, 1, 0xFFFE);
    EXPECT_EQ(TokGetI16(&buf, 1), -2);
    TokInsertU16(&buf, 0, 0x1234);
    EXPECT_EQ(TokGetU16(&buf, 0), 0x1234u);
    ByteBufClear(&buf, 1);
}

TEST(TokensTest, CopyEqualSwapInit) {
    TokenArray a{}, b{}, c{};
    ByteBufAppendByte(&a.bytes, tInt);
    TokAppendU16(&a.bytes, 7);
    a.tokenBytes = 3;
    CopyTokenArray(&b, &a);
    EXPECT_TRUE(TokenArraysEqual(&a, &b));
    // The copy must have its own block; the change to b below would otherwise show in a as well.
    EXPECT_NE(a.bytes.data, b.bytes.data);
    b.bytes.data[1] = 8;
    EXPECT_FALSE(TokenArraysEqual(&a, &b));
    SwapTokenArrays(&b, &c);
    EXPECT_EQ(b.tokenBytes, 0);
    EXPECT_EQ(c.tokenBytes, 3);
    InitTokenArray(&a);
    InitTokenArray(&c);
    EXPECT_EQ(a.bytes.data, nullptr);
    EXPECT_EQ(a.tokenBytes, 0);
    // Null is accepted as the source of a copy and as the array to initialise; these calls need
    // only return.
    CopyTokenArray(&a, nullptr);
    InitTokenArray(nullptr);
}

// Two array constants, then a cached area list, with their extra blocks.
Bytes TwoArraysFormula(Bytes* extra) {
    // The tokens take 15 + 15 + 1 = 31 bytes. The extra data follows in token order: two 32-bit
    // dimensions, then the elements, each led by a type byte (0 number, 1 text with a 16-bit
    // length, 2 boolean). That makes 19 bytes for the first array and 13 for the second.
    Bytes tokens = {tArray | 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    tArray | 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    tAdd};
    *extra = {1, 0, 0, 0,   2, 0, 0, 0,          // 1 x 2
              0, 0, 0, 0,   0, 0, 0, 0xF0, 0x3F, // 1.0
              2, 1,                              // TRUE
              1, 0, 0, 0,   1, 0, 0, 0,          // 1 x 1
              1, 1, 0, 'z', 0};                  // "z"
    return tokens;
}

TEST(TokensTest, CheckAcceptsWellFormedAndRefusesDamage) {
    Bytes extra;
    Bytes tokens = TwoArraysFormula(&extra);
    Bytes all = tokens;
    all.insert(all.end(), extra.begin(), extra.end());
    EXPECT_TRUE(CheckTokenBytes(all.data(), i32(tokens.size()), i32(extra.size())));
    // Every truncation of the extra data or the tokens is refused.
    for (size_t cut = 1; cut <= extra.size(); ++cut)
        EXPECT_FALSE(CheckTokenBytes(all.data(), i32(tokens.size()), i32(extra.size() - cut))) << cut;
    Bytes shortTokens = {tNum, 0, 0, 0};
    EXPECT_FALSE(CheckTokenBytes(shortTokens.data(), 4, 0));
    // The length announces 65535 units while two bytes follow.
    Bytes longString = {tStr, 0xFF, 0xFF, 'a', 0};
    EXPECT_FALSE(CheckTokenBytes(longString.data(), 5, 0));
    // Both dimensions are huge (0xFFFFFFFF and 0x7FFFFFFF) and no element follows; such counts
    // must be refused.
    Bytes hugeArray = {tArray, 0, 0, 0,    0,    0,    0,    0,    0,    0,    0,   0,
                       0,      0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_FALSE(CheckTokenBytes(hugeArray.data(), 15, 8));
    // A 1 x 1 array whose element has type 9, which is no known type.
    Bytes badElement = {tArray, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9, 0};
    EXPECT_FALSE(CheckTokenBytes(badElement.data(), 15, 10));
    Bytes memArea = {tMemArea, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_FALSE(CheckTokenBytes(memArea.data(), 7, 4)); // two areas announced, none there

    TokenArray t{};
    EXPECT_TRUE(SetTokenArrayBytes(&t, tokens.data(), i32(tokens.size()), extra.data(), i32(extra.size())));
    EXPECT_EQ(t.tokenBytes, i32(tokens.size()));
    EXPECT_EQ(t.bytes.count, i32(all.size()));
    // Three bytes cannot hold the array's dimensions. A refused set leaves the array empty; the
    // contents it had before are not kept.
    EXPECT_FALSE(SetTokenArrayBytes(&t, tokens.data(), i32(tokens.size()), extra.data(), 3));
    EXPECT_EQ(t.tokenBytes, 0);
    EXPECT_EQ(t.bytes.count, 0);
    InitTokenArray(&t);
}

} // namespace

/*
 * Checks the 32-bit words that macro code is made of, the module pools that those words index, and
 * the helpers that emit, patch and walk a procedure's code. A word carries its class above bit 15
 * and an index or value below, so the tests pin exact numbers. Literals are first interned in the
 * module and then appended to the procedure as words, which is why the fixture supplies both
 * records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "macro/language/records.h"
#include "macro/language/tokencode.h"
#include "platform/wcrt.h"

namespace {

// Each test gets a fresh pair, so pool indexes and code positions start at 0. The procedure is not
// appended to the module and is therefore freed by itself; a test that did append it would have it
// freed twice.
struct ModuleFixture : ::testing::Test {
    MacroModule* module = NewMacroModule();
    MacroProcedure* procedure = NewMacroProcedure();
    ~ModuleFixture() override {
        FreeMacroProcedure(&procedure);
        FreeMacroModule(&module);
    }
};

TEST(MacroToken, WordLayout) {
    EXPECT_EQ(MakeMacroToken(TokString, 7), 0x40007u);
    EXPECT_EQ(MacroTokenClassOf(0x98003), u32(TokCount));
    // Class 9 with value 3 is 0x90003; bit 0x8000 on top makes it the argument count marker
    // 0x98003. MacroCountOf has to mask that bit off to get 3 back.
    EXPECT_EQ(MacroCountOf(0x98003), 3u);
    EXPECT_TRUE(IsMacroArgCountMarker(MacroArgCountWord(1)));
    EXPECT_EQ(MacroArgCountWord(1), 0x98001u);
    EXPECT_EQ(MacroCountWord(3), 0x90003u);
    EXPECT_FALSE(IsMacroArgCountMarker(MacroCountWord(3)));
    EXPECT_EQ(MacroOpcodeWord(OpCaseTest), 0x1017Bu);
    EXPECT_EQ(MacroOpcodeWord(OpWrite), 0x101B7u);
    EXPECT_TRUE(IsMacroOpcodeWord(0x1018C));
    EXPECT_FALSE(IsMacroOpcodeWord(MacroTypeVariant));
    EXPECT_EQ(MacroOperatorWord(MacroOperatorImp), 0x7001Cu);
    EXPECT_EQ(MacroPunctWord(u'('), MacroPunctLeftParen);
    EXPECT_TRUE(IsMacroStatementEnd(MacroEndOfStatement));
    EXPECT_TRUE(IsMacroVariableHandle(MacroModuleVarHandle(2)));
    // The value 2 is the same as in the handle above, so the answer must come from the class.
    EXPECT_FALSE(IsMacroVariableHandle(MacroCodePosWord(2)));
}

TEST(MacroToken, ClassIdsAreDistinctAndCollectionsKnown) {
    // The limit must follow the length of the table: a larger one would read past its end, a
    // smaller one would leave ids uncompared.
    for (i32 i = 0; i < 54; ++i)
        for (i32 j = i + 1; j < 54; ++j) EXPECT_NE(MacroClassIds[i], MacroClassIds[j]) << i << " " << j;
    EXPECT_TRUE(IsMacroClassId(MacroClassTab));
    EXPECT_TRUE(IsMacroClassId(MacroClassDocumentProperty));
    EXPECT_FALSE(IsMacroClassId(MacroTypeVariant));
    EXPECT_TRUE(IsMacroCollectionClass(MacroClassFormatConditions));
    EXPECT_FALSE(IsMacroCollectionClass(MacroClassFormatCondition));
}

TEST_F(ModuleFixture, PoolsInternByTheirOwnEquality) {
    // Identifiers ignore case, strings do not.
    EXPECT_EQ(MacroInternIdentifier(module, u"Total"), 0);
    // A repeated identifier returns the first entry and keeps its first spelling, so the pool
    // still reads "Total" further down.
    EXPECT_EQ(MacroInternIdentifier(module, u"TOTAL"), 0);
    EXPECT_EQ(MacroInternIdentifier(module, u"other"), 1);
    EXPECT_EQ(MacroInternString(module, u"Total"), 0);
    EXPECT_EQ(MacroInternString(module, u"total"), 1);
    EXPECT_EQ(MacroInternString(module, u"Total"), 0);
    EXPECT_EQ(MacroInternInteger(module, 10), 0);
    EXPECT_EQ(MacroInternInteger(module, -10), 1);
    EXPECT_EQ(MacroInternInteger(module, 10), 0);
    EXPECT_EQ(MacroInternDouble(module, 0.5), 0);
    EXPECT_EQ(MacroInternDouble(module, 0.5), 0);
    // Neither value equals the 0.5 already stored, so they take the next two places.
    EXPECT_EQ(MacroInternDouble(module, -0.0), 1);
    EXPECT_EQ(MacroInternDouble(module, NAN), 2);
    EXPECT_EQ(wcscmp(MacroPoolIdentifier(module, MakeMacroToken(TokUserName, 0)), u"Total"), 0);
    EXPECT_EQ(wcscmp(MacroPoolString(module, MakeMacroToken(TokString, 1)), u"total"), 0);
    i32 found = 0;
    // The found flag is what tells a stored 0 from a missing entry, as both return 0. Callers that
    // do not care may pass null, as the last check does.
    EXPECT_EQ(MacroPoolInteger(module, MakeMacroToken(TokInteger, 1), &found), -10);
    EXPECT_TRUE(found);
    EXPECT_EQ(MacroPoolDouble(module, MakeMacroToken(TokDouble, 0), &found), 0.5);
    // Words beyond the pools read as nothing.
    EXPECT_EQ(MacroPoolIdentifier(module, MakeMacroToken(TokUserName, 9)), nullptr);
    EXPECT_EQ(MacroPoolInteger(module, MakeMacroToken(TokInteger, 9), &found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(MacroPoolDouble(module, MakeMacroToken(TokDouble, 9), nullptr), 0.0);
}

// A numeric label and a jump to it can be matched by comparing words, because interning gives
// equal numbers one index. Here 10, 3, 10 get indexes 0, 1, 0.
TEST_F(ModuleFixture, SameIntegerLabelAndGoToTargetGiveOneWord) {
    ASSERT_TRUE(EmitIntegerLiteral(module, procedure, 10)); // the label "10"
    ASSERT_TRUE(EmitIntegerLiteral(module, procedure, 3));
    ASSERT_TRUE(EmitIntegerLiteral(module, procedure, 10)); // GoTo 10
    ASSERT_EQ(procedure->code.count, 3);
    EXPECT_EQ(procedure->code.data[0], procedure->code.data[2]);
    EXPECT_NE(procedure->code.data[0], procedure->code.data[1]);
    EXPECT_EQ(MacroTokenClassOf(procedure->code.data[0]), u32(TokInteger));
}

TEST_F(ModuleFixture, PlaceholdersArePatched) {
    EmitMacroWord(procedure, MacroLineWord(0));
    // The placeholder lands at index 1, behind the line word, and that index must be kept for the
    // patch.
    const i32 at = EmitCodePosPlaceholder(procedure);
    EmitMacroWord(procedure, MacroOpcodeWord(OpIf));
    EXPECT_FALSE(MacroCodeFullyPatched(procedure));
    // Three words have been emitted, so the current position is 3 and the patched word is class
    // 0xD with value 3, 0xD0003.
    PatchCodePos(procedure, at, MacroCodePosition(procedure));
    EXPECT_EQ(procedure->code.data[at], 0xD0003u);
    EXPECT_TRUE(MacroCodeFullyPatched(procedure));
    // A word of 0 counts as unpatched wherever it stands, so no real word may be 0.
    // MacroLineWord(0) passes the check above because its class bits are set.
    EmitMacroWord(procedure, 0); // the placeholder in front of OpCaseEnd
    EXPECT_FALSE(MacroCodeFullyPatched(procedure));
    PatchCodePos(procedure, 99, 1); // outside the code: ignored
}

TEST_F(ModuleFixture, WalkersFindStatementAndLineEnds) {
    // Line 4: x = 1 : y = 2 / line 5: End
    const MacroToken code[] = {
        MacroLineWord(4),
        MacroLocalVarHandle(0),
        0x50000,
        MacroOperatorWord(MacroOperatorAssign),
        MacroEndOfStatement,
        MacroLocalVarHandle(1),
        0x50001,
        MacroOperatorWord(MacroOperatorAssign),
        MacroEndOfLine,
        MacroLineWord(5),
        MacroOpcodeWord(OpEnd),
        MacroEndOfLine,
    };
    // The words land at indexes 0 to 11 in table order, and the positions below refer to these.
    // Operands come before their operator, so each assignment reads variable, value, assign.
    for (MacroToken w : code) EmitMacroWord(procedure, w);
    const MacroTokenArray* c = &procedure->code;
    EXPECT_EQ(MacroCodeStatementEnd(c, 1), 4);
    // The end of a line also ends a statement: the second assignment has no separator of its own
    // and stops at the line end, index 8.
    EXPECT_EQ(MacroCodeStatementEnd(c, 5), 8);
    // The line walker passes over the statement end at index 4.
    EXPECT_EQ(MacroCodeLineEnd(c, 1), 8);
    // Starting at the end of the code returns that position, 12, instead of reading on.
    EXPECT_EQ(MacroCodeLineEnd(c, 12), 12);
    EXPECT_EQ(MacroCodeLineAt(c, 6), 4);
    EXPECT_EQ(MacroCodeLineAt(c, 10), 5);
    EXPECT_EQ(MacroCodeLineAt(c, 99), 5);
    MacroTokenArray empty{};
    EXPECT_EQ(MacroCodeLineAt(&empty, 0), -1);
}

} // namespace

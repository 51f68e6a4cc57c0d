// The vocabulary tables: order, uniqueness, look-ups, and agreement with the
// token words that the rest of the macro language hard-codes.
#include <gtest/gtest.h>

#include <string>

#include "foundation/arrays.h"
#include "macro/language/tokencode.h"
#include "macro/language/vocab.h"

namespace {

// One row of the sorted-table test. The name serves only the failure messages, and count is the
// number of entries that table points to.
struct SortedTable {
    const char* name;
    const char16_t* const* table;
    i32 count;
};

// Works on a copy and shifts only the ASCII letters, 'a' (97) becoming 'A' (65). Digits, '$' and
// other characters pass through unchanged, so the result still spells the same name apart from
// case.
std::u16string Upper(const char16_t* s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return out;
}

// The inverse of Upper, with the same ASCII limits.
std::u16string Lower(const char16_t* s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    return out;
}

// Strict order means that no two names are equal when case is ignored, so each look-up has one
// possible index. That is why the result can be compared with i itself and not merely with
// "found".
TEST(VocabTables, SortedTablesAscendStrictlyAndFindEveryNameInAnyCase) {
    const SortedTable tables[] = {
        {"keywords", MacroKeywordTable, MacroKeywordCount},
        {"constants", MacroConstantNames, MacroConstantCount},
        {"document properties", MacroDocPropNames, MacroDocPropCount},
        {"string constants", MacroStringConstantNames, MacroStringConstantCount},
    };
    for (const SortedTable& t : tables) {
        // Starts at 1 because each entry is compared with the one before it. Requiring less than
        // 0, not 0 or less, also rejects a duplicate that differs only in case.
        for (i32 i = 1; i < t.count; ++i)
            EXPECT_LT(CompareStringsNoCase(t.table[i - 1], t.table[i]), 0) << t.name << " at " << i;
        for (i32 i = 0; i < t.count; ++i) {
            EXPECT_EQ(FindSortedStringNoCase(t.table, t.count, t.table[i]), i) << t.name << " at " << i;
            // The temporary string lives until the end of the full expression, so the pointer from
            // c_str() stays valid during the look-up.
            EXPECT_EQ(FindSortedStringNoCase(t.table, t.count, Upper(t.table[i]).c_str()), i) << t.name << " at " << i;
            EXPECT_EQ(FindSortedStringNoCase(t.table, t.count, Lower(t.table[i]).c_str()), i) << t.name << " at " << i;
        }
    }
}

// This table is not checked for order, only through its own look-up. Uniqueness follows from the
// index: if entries 10 and 20 differed only in case, both look-ups would give the same index and
// one of the two comparisons would fail.
TEST(VocabTables, EveryIdentifierIsFoundAtItsIndexAndIsUnique) {
    for (i32 i = 0; i < MacroIdentifierCount; ++i) {
        EXPECT_EQ(FindMacroIdentifier(MacroIdentifierTable[i]), i) << i;
        EXPECT_EQ(FindMacroIdentifier(Lower(MacroIdentifierTable[i]).c_str()), i) << i;
        EXPECT_EQ(FindMacroIdentifier(Upper(MacroIdentifierTable[i]).c_str()), i) << i;
    }
}

TEST(VocabTables, NamesOutsideTheTablesAreNotFound) {
    // Mostly near misses: one character short (MsgBo, Applicatio), one too many (MsgBoxx, xlUpp),
    // a '$' form that does not exist (Abs$), and the empty string. A look-up that stopped at the
    // end of the shorter name would accept some of them.
    const char16_t* misses[] = {u"", u"A", u"Zzz", u"MsgBo", u"MsgBoxx", u"Abs$", u"xlUpp", u"Applicatio"};
    for (const char16_t* m : misses) {
        EXPECT_EQ(FindSortedStringNoCase(MacroKeywordTable, MacroKeywordCount, m), -1);
        EXPECT_EQ(FindSortedStringNoCase(MacroConstantNames, MacroConstantCount, m), -1);
        EXPECT_EQ(FindMacroIdentifier(m), -1);
    }
    // A prefix of a longer name is a different name.
    EXPECT_EQ(FindSortedStringNoCaseN(MacroKeywordTable, MacroKeywordCount, u"MsgBox", 3), -1);
    // The length limits what is read, so a name can be looked up in the middle of source text
    // without a terminator. Six characters of "MsgBox(1)" are "MsgBox", at index 215, while three
    // are "Msg", which is no keyword.
    EXPECT_EQ(FindSortedStringNoCaseN(MacroKeywordTable, MacroKeywordCount, u"MsgBox(1)", 6), 215);
}

// Integer and string constants live in separate tables. A name present in both would have two
// meanings, so each string constant must miss in the integer table.
TEST(VocabTables, StringConstantsAreNotShadowedByIntegerConstants) {
    for (i32 i = 0; i < MacroStringConstantCount; ++i)
        EXPECT_EQ(FindSortedStringNoCase(MacroConstantNames, MacroConstantCount, MacroStringConstantNames[i]), -1) << i;
}

// Words that other parts of the language use as fixed numbers.
TEST(VocabTables, KeywordAndIdentifierIndexesMatchTheFixedTokenWords) {
    // Pairs a token word used elsewhere as a number with the name it must stand for. The word
    // carries a class, which selects the table, and an operand, which is the index in that table.
    struct Row {
        MacroToken word;
        const char16_t* name;
    };
    // LongPtr's word 0x100C5 has the operand 0xC5, so the name must sit at index 197 of the
    // keyword table. Adding or removing a keyword ahead of it shifts that index and breaks the
    // fixed word. The rows spread from near the start of a table to near its end, so a shift
    // anywhere between shows up.
    const Row rows[] = {
        {MacroTypeBoolean, u"Boolean"},
        {MacroTypeByte, u"Byte"},
        {MacroTypeCurrency, u"Currency"},
        {MacroTypeDate, u"Date"},
        {MacroTypeDouble, u"Double"},
        {MacroTypeEmpty, u"Empty"},
        {MacroTypeError, u"Error"},
        {MacroTypeInteger, u"Integer"},
        {MacroTypeLong, u"Long"},
        {MacroTypeLongLong, u"LongLong"},
        {0x100C5, u"LongPtr"},
        {0x100D1, u"Missing"},
        {MacroTypeNothing, u"Nothing"},
        {MacroTypeNull, u"Null"},
        {MacroTypeObject, u"object"},
        {MacroTypeSingle, u"Single"},
        {MacroTypeString, u"String"},
        {MacroTypeVariant, u"Variant"},
        {MacroClassFilter, u"Filter"},
        {MacroClassTab, u"Tab"},
        {0x100B4, u"Left$"},
        {0x10173, u"Wend"},
        {0x1017A, u"Year"},
        {MacroClassApplication, u"Application"},
        {MacroClassRange, u"Range"},
        {MacroClassWorksheets, u"Worksheets"},
        {MacroClassWorksheetFunction, u"WorksheetFunction"},
        {MacroClassWorkbook, u"Workbook"},
        {MacroClassFont, u"Font"},
        {MacroClassInterior, u"Interior"},
        {MacroClassShapes, u"Shapes"},
        {0x20000, u"AcceptAllChanges"},
        {0x205BA, u"ZTest"},
        {MacroDocPropDocumentProperties, u"DocumentProperties"},
        {MacroDocPropLinkToContent, u"LinkToContent"},
    };
    for (const Row& r : rows) {
        u32 index = MacroTokenOperand(r.word);
        // The class decides which table the operand indexes. A class with no case here is reported
        // as a failure, so a row cannot pass without having been compared.
        switch (MacroTokenClassOf(r.word)) {
            case TokKeyword:
                EXPECT_EQ(FindSortedStringNoCase(MacroKeywordTable, MacroKeywordCount, r.name), i32(index));
                break;
            case TokMember: EXPECT_EQ(FindMacroIdentifier(r.name), i32(index)); break;
            case TokDocProp:
                EXPECT_EQ(FindSortedStringNoCase(MacroDocPropNames, MacroDocPropCount, r.name), i32(index));
                break;
            default: ADD_FAILURE() << "unexpected class";
        }
    }
    // Only a range check: ids of the member class must index inside the identifier table. Ids of
    // other classes are passed over, and names are not compared here.
    for (MacroToken id : MacroClassIds) {
        if (MacroTokenClassOf(id) == TokMember) {
            EXPECT_LT(MacroTokenOperand(id), u32(MacroIdentifierCount));
        }
    }
}

// Names and values are parallel arrays, so the index found for a name also selects its value. A
// name inserted in one array but not at the same place in the other would shift the values after
// it.
TEST(VocabTables, NamedConstantsHaveTheirPublishedValues) {
    struct Row {
        const char16_t* name;
        i32 value;
    };
    // Several names share a value, such as xlAutomatic and xlCalculationAutomatic, so the check
    // runs from name to value and could not run backwards. Colours keep red in the lowest byte:
    // rgbRed is 255, rgbBlue is 16711680 (0xFF0000), and rgbGold is 55295 (0x00D7FF), which is red
    // 255, green 215, blue 0.
    const Row rows[] = {
        {u"xlUp", -4162},
        {u"xlDown", -4121},
        {u"xlToLeft", -4159},
        {u"xlToRight", -4161},
        {u"xlCalculationAutomatic", -4105},
        {u"xlCalculationManual", -4135},
        {u"xlAutomatic", -4105},
        {u"xlNone", -4142},
        {u"xlCenter", -4108},
        {u"xlLeft", -4131},
        {u"xlRight", -4152},
        {u"xlValues", -4163},
        {u"xlPasteValues", -4163},
        {u"xlFormulas", -4123},
        {u"xlPasteAll", -4104},
        {u"xlWhole", 1},
        {u"xlPart", 2},
        {u"xlByRows", 1},
        {u"xlByColumns", 2},
        {u"xlNext", 1},
        {u"xlPrevious", 2},
        {u"xlAscending", 1},
        {u"xlDescending", 2},
        {u"xlYes", 1},
        {u"xlNo", 2},
        {u"xlGuess", 0},
        {u"xlSolid", 1},
        {u"xlWorksheet", -4167},
        {u"xlChart", -4109},
        {u"xlWorkbookNormal", -4143},
        {u"xlCSV", 6},
        {u"xlOpenXMLWorkbook", 51},
        {u"xlOpenXMLWorkbookMacroEnabled", 52},
        {u"xlColumnClustered", 51},
        {u"xlLine", 4},
        {u"xlPie", 5},
        {u"xlZero", 2},
        {u"msoShapeMixed", -2},
        {u"msoShapeRectangle", 1},
        {u"msoShapeRoundedRectangle", 5},
        {u"msoShapeOval", 9},
        {u"msoShapeNotPrimitive", 138},
        {u"rgbAliceBlue", 16775408},
        {u"rgbBlack", 0},
        {u"rgbBlue", 16711680},
        {u"rgbCrimson", 3937500},
        {u"rgbGold", 55295},
        {u"rgbNavy", 8388608},
        {u"rgbNavyBlue", 8388608},
        {u"rgbRed", 255},
        {u"rgbWhite", 16777215},
        {u"vbNullString", 0},
        {u"vbTrue", -1},
        {u"vbScrollBars", INT32_MIN},
        {u"vbObjectError", -2147221504},
        {u"vbYesNoCancel", 3},
        {u"vb3DDKShadow", -2147483627},
        {u"vbKeyF16", 127},
        {u"vbMsgBoxRtlReading", 1048576},
        {u"xlDistinctCount", 111},
        {u"xlWJ2WD1", 14},
        {u"xlErrSpill", 2045},
        {u"xlCSVUTF8", 62},
        {u"xlDialogOpen", 1},
        {u"xlThemeColorAccent1", 5},
        {u"xlLastCell", 11},
        {u"xlCreatorCode", 1480803660},
        {u"xlMissingItemsMax2", 1048576},
        {u"msoShapeRound2DiagRectangle", 153},
        {u"msoShapeLineInverse", 183},
        {u"msoTextOrientationUpward", 2},
        {u"msoPropertyTypeString", 4},
        {u"msoFileDialogFolderPicker", 4},
        {u"rgbLightCyan", 16777184},
        {u"rgbMediumAquamarine", 11193702},
        {u"rgbPaleGoldenrod", 11200750},
    };
    for (const Row& r : rows) {
        i32 i = FindSortedStringNoCase(MacroConstantNames, MacroConstantCount, r.name);
        // Fatal, because -1 would index in front of the value array on the next line. The message
        // narrows the name character by character, which suits these ASCII names.
        ASSERT_GE(i, 0) << std::string(r.name, r.name + std::char_traits<char16_t>::length(r.name));
        EXPECT_EQ(MacroConstantValues[i], r.value) << i;
    }
}

// Members and constants named after the program keep the numbers stored
// compiled code refers to.
TEST(VocabTables, ProgramNamedWordsKeepTheirPlaces) {
    const struct {
        const char16_t* name;
        i32 index;
    } members[] = {{u"ActivateOrrinApp", 9},   {u"DisplayGrid4Menus", 404},      {u"Gridmoor", 503},
                   {u"Grid4IntlMacroSheets", 504}, {u"Grid4MacroSheets", 505}, {u"Grid8CompatibilityMode", 506},
                   {u"ExecuteGrid4Macro", 508}};
    for (const auto& m : members) EXPECT_EQ(FindMacroIdentifier(m.name), m.index);
    const struct {
        const char16_t* name;
        i32 value;
    } constants[] = {{u"xlGrid2", 16},
                     {u"xlGrid2FarEast", 27},
                     {u"xlGrid3", 29},
                     {u"xlGrid4", 33},
                     {u"xlGrid7", 39},
                     {u"xlGrid8", 56},
                     {u"xlGrid12", 50},
                     {u"xlGrid4MacroSheet", 3},
                     {u"xlGrid4IntlMacroSheet", 4},
                     {u"xlWBATGrid4MacroSheet", 3},
                     {u"xlWBATGrid4IntlMacroSheet", 4},
                     {u"xlGrid", 15}};
    for (const auto& c : constants) {
        i32 i = FindSortedStringNoCase(MacroConstantNames, MacroConstantCount, c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(MacroConstantValues[i], c.value) << i;
    }
}

TEST(VocabTables, StringConstantTextsAndOperatorCharacters) {
    // Matched to the table by index, so a new string constant needs its text added here at the
    // same place. "\r\n" appears twice because two constants have the same text.
    const std::u16string texts[] = {u"\b", u"\r", u"\r\n", u"\f", u"\n", u"\r\n", u"", u"\t", u"\v"};
    for (i32 i = 0; i < MacroStringConstantCount; ++i) EXPECT_EQ(MacroStringConstantTexts[i], texts[i]) << i;
    // Compares the whole string, so the order counts as well as the set. The characters ascend by
    // code, from '&' (0x26) to '^' (0x5E).
    EXPECT_EQ(std::u16string(MacroOperatorChars), u"&*+-/<=>\\^");
}

} // namespace

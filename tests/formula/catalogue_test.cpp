// The function catalogue: table shapes, the sort order the name searches
// rely on, the look-ups by number and by name, argument classes, formats,
// categories, hints and the translated names.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "formula/catalogue.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

// Checks the catalogue's three families of tables: built-in, add-in and newer functions. Each
// family has one descriptor table in the order of the numbers and, for every language, a block of
// names in the order of the names, so the same index means different functions in the two and the
// number is what links them. The tests first establish order and completeness, then go from name
// to row to number and back, and last read classes, formats, categories and hints. The small
// finders turn an index of -1 into null, so a case can hold a pointer and assert on it.
std::u16string Str(const char16_t* s) { return s ? std::u16string(s) : std::u16string(u"<null>"); }

// "R" followed by 'r' up to n letters in all, and the like.
std::string Repeat(const std::string& head, const std::string& unit, size_t n) {
    // Repeat("RR", "vr", 253) grows from 2 letters to 254 and is cut to 253, so it ends in 'v'.
    // The unit must not be empty if the head is shorter than n.
    std::string s = head;
    while (s.size() < n) s += unit;
    return s.substr(0, n);
}

const FunctionDescriptor* Builtin(u32 id) {
    i32 i = FindFunctionDescriptor(id);
    // The index must be tested before use, since -1 would address memory ahead of the table.
    return i < 0 ? nullptr : &FunctionDescriptors[i];
}
const FunctionDescriptor* Newer(u32 id) {
    i32 i = FindNewerFunctionById(id);
    return i < 0 ? nullptr : &NewerFunctionDescriptors[i];
}
const FunctionDescriptor* Addin(u32 id) {
    i32 i = FindAddinDescriptor(id);
    return i < 0 ? nullptr : &AddinFunctionDescriptors[i];
}

const FunctionNameEntry* BuiltinName(i32 language, const char16_t* name) {
    i32 row = FindFunctionByName(language, name);
    // A language outside the range also yields -1, so the language is not used as an index until
    // the lookup has accepted it.
    return row < 0 ? nullptr : &FunctionNames[language][row];
}
const FunctionNameEntry* NewerName(i32 language, const char16_t* name) {
    // Goes through LookupNewerFunctionName, which also takes names behind "_xlfn.", and not
    // through FindNewerFunctionByName, which refuses them.
    i32 row = LookupNewerFunctionName(language, name);
    return row < 0 ? nullptr : &NewerFunctionNames[language][row];
}

struct TableShape {
    const char* what;
    const FunctionDescriptor* descriptors;
    // Points to the whole array of blocks, so it is dereferenced before the language is applied:
    // (*t.names)[language][row].
    const FunctionNameTable* names; // one block per language
    i32 count;
    size_t maxLetters;
};

const TableShape kTables[] = {
    {"built-in", FunctionDescriptors, &FunctionNames, kFunctionDescriptorCount, 255},
    {"add-in", AddinFunctionDescriptors, &AddinFunctionNames, kAddinFunctionCount, 255},
    {"newer", NewerFunctionDescriptors, &NewerFunctionNames, kNewerFunctionCount, 255},
};

} // namespace

TEST(FunctionCatalogue, DescriptorTablesAscendAndHoldTheNumberRanges) {
    for (const TableShape& t : kTables) {
        SCOPED_TRACE(t.what);
        // Strictly less, so the check rules out a number that occurs twice as well as a wrong
        // order.
        for (i32 i = 1; i < t.count; ++i) EXPECT_LT(t.descriptors[i - 1].id, t.descriptors[i].id);
    }
    i32 functions = 0, commands = 0, dialogs = 0;
    for (const FunctionDescriptor& d : FunctionDescriptors) {
        // The ranges are tested from the lowest base upwards; a number that reaches the last
        // branch is at or above kDialogFormBase.
        if (d.id < kMacroCommandBase) {
            EXPECT_LE(d.id, 484u);
            ++functions;
        } else if (d.id < kDialogFormBase) {
            ++commands;
        } else {
            ++dialogs;
        }
    }
    // Numbers 0 to 484 are 485 places, and nine of them are gaps (92, 202, 203, 217, 218, 249,
    // 250, 255 and 333), which leaves 476. Adding a function or closing a gap means changing this
    // count and the list of gaps in NumberLookups.
    EXPECT_EQ(functions, 476);
    EXPECT_EQ(commands, 356);
    EXPECT_EQ(dialogs, 147);
    // Add-in numbers have no gaps: index 0 holds number 1, and so on.
    for (i32 i = 0; i < kAddinFunctionCount; ++i) EXPECT_EQ(AddinFunctionDescriptors[i].id, u32(i + 1));
    EXPECT_EQ(NewerFunctionDescriptors[0].id, 485u);
    EXPECT_EQ(NewerFunctionDescriptors[kNewerFunctionCount - 1].id, 640u);
    // Number 524 is missing, so the distance between number and index changes there: 523 sits at
    // index 38 and 525 right behind it at 39. An index can't be had by subtracting 485 throughout.
    EXPECT_EQ(FindNewerFunctionById(524), -1);
    EXPECT_EQ(FindNewerFunctionById(523), 523 - 485);
    EXPECT_EQ(FindNewerFunctionById(525), 525 - 486);
}

TEST(FunctionCatalogue, ClassStringsUseOnlyTheArgumentLetters) {
    for (const TableShape& t : kTables) {
        SCOPED_TRACE(t.what);
        for (i32 i = 0; i < t.count; ++i) {
            const char* c = t.descriptors[i].classes;
            ASSERT_NE(c, nullptr);
            // The length is taken first because the loop below moves c to the end of the string.
            EXPECT_LE(strlen(c), t.maxLetters) << t.descriptors[i].id;
            for (; *c; ++c) EXPECT_NE(strchr("CQRTUVWcqrtuvw", *c), nullptr) << t.descriptors[i].id;
            // Category and number format fill the lower 16 bits; the upper half has to stay zero.
            EXPECT_EQ(t.descriptors[i].classWord & 0xFFFF0000u, 0u);
        }
    }
}

// Every block is sorted strictly (which also rules out two rows with one
// name, also two that differ only in a Turkish i) in the order of the
// lookup's CompareWordsNoCase, and holds every descriptor's id once.
TEST(FunctionCatalogue, EveryNameBlockIsSortedAndCoversEveryId) {
    for (const TableShape& t : kTables) {
        for (i32 language = 0; language < kFunctionLanguageCount; ++language) {
            SCOPED_TRACE(std::string(t.what) + " language " + std::to_string(language));
            const FunctionNameEntry* block = (*t.names)[language];
            // The set drops repeated numbers, so a size equal to the row count means that no
            // number occurs twice. Together with the search for every descriptor's number this
            // makes names and descriptors match one to one.
            std::set<u32> ids;
            for (i32 i = 0; i < t.count; ++i) {
                ASSERT_NE(block[i].name, nullptr);
                EXPECT_GT(wcslen(block[i].name), 0u);
                if (i > 0) {
                    EXPECT_LT(CompareWordsNoCase(block[i - 1].name, block[i].name), 0)
                        << i << ": " << testing::PrintToString(Str(block[i].name));
                }
                ids.insert(block[i].id);
            }
            EXPECT_EQ(ids.size(), size_t(t.count));
            for (i32 i = 0; i < t.count; ++i) EXPECT_EQ(ids.count(t.descriptors[i].id), 1u);
        }
    }
}

TEST(FunctionCatalogue, EveryNameOfEveryBlockIsFoundAgain) {
    for (i32 language = 0; language < kFunctionLanguageCount; ++language) {
        // The lookup has to return the very row it was given, which works only while names in a
        // block are unique and sorted as the search expects.
        for (i32 i = 0; i < kFunctionDescriptorCount; ++i)
            ASSERT_EQ(FindFunctionByName(language, FunctionNames[language][i].name), i);
        for (i32 i = 0; i < kAddinFunctionCount; ++i)
            ASSERT_EQ(FindAddinFunctionByName(language, AddinFunctionNames[language][i].name),
                      i);
        for (i32 i = 0; i < kNewerFunctionCount; ++i)
            ASSERT_EQ(FindNewerFunctionByName(language, NewerFunctionNames[language][i].name),
                      i);
    }
}

TEST(FunctionCatalogue, NameLookupIgnoresCase) {
    const FunctionNameEntry* upper = BuiltinName(0, u"SUM");
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->id, 4u);
    EXPECT_EQ(FindFunctionByName(0, u"sum"), FindFunctionByName(0, u"SUM"));
    // Two failed lookups would also be equal, as both give -1; the check of number 185 that
    // follows shows that the name is really found.
    EXPECT_EQ(FindFunctionByName(0, u"Get.Cell"), FindFunctionByName(0, u"GET.CELL"));
    EXPECT_EQ(BuiltinName(0, u"get.cell")->id, 185u);
    EXPECT_EQ(FindFunctionByName(0, u"SUMX"), -1);
    // Empty and null names are ordinary misses, not errors.
    EXPECT_EQ(FindFunctionByName(0, u""), -1);
    EXPECT_EQ(FindFunctionByName(0, nullptr), -1);
    // A dialog form is its own name.
    EXPECT_EQ(BuiltinName(0, u"OPEN?")->id, 0x9001u);
    EXPECT_EQ(BuiltinName(0, u"OPEN")->id, 0x8001u);
    // Cyrillic folds too.
    EXPECT_EQ(FindFunctionByName(17, u"\u0441\u0443\u043C\u043C"), FindFunctionByName(17, u"\u0421\u0423\u041C\u041C"));
}

TEST(FunctionCatalogue, LookupsRefuseLanguagesOutsideTheRange) {
    EXPECT_EQ(FindFunctionByName(-1, u"SUM"), -1);
    // Languages run from 0 to 24, so 25 is the first value past the end.
    EXPECT_EQ(FindFunctionByName(25, u"SUM"), -1);
    EXPECT_EQ(FindAddinFunctionByName(25, u"EDATE"), -1);
    EXPECT_EQ(LookupNewerFunctionName(-3, u"XLOOKUP"), -1);
    EXPECT_EQ(FindFunctionRowById(25, 4), -1);
    EXPECT_EQ(FindNewerFunctionRowById(-1, 617), -1);
    // The lookup that returns a name answers null where those that return a row answer -1.
    EXPECT_EQ(FunctionNameById(99, 4), nullptr);
}

TEST(FunctionCatalogue, NumberLookups) {
    struct Case {
        u32 id;
        const char16_t* name;
    } cases[] = {
        {0, u"COUNT"},
        {4, u"SUM"},
        {1, u"IF"},
        {102, u"VLOOKUP"},
        {150, u"CALL"},
        {484, u"AVERAGEIFS"},
        {0x8000, u"BEEP"},
        {0x8001, u"OPEN"},
        {0x9001, u"OPEN?"},
        {0x81DC, u"ACTIVE.CELL.FONT"},
        {0x91DB, u"FIND.FILE?"},
        {0x81EF, u"VIEW.DELETE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Asserted, not expected, because the next line uses the result as an index.
        ASSERT_GE(FindFunctionDescriptor(c.id), 0);
        EXPECT_EQ(FunctionDescriptors[FindFunctionDescriptor(c.id)].id, c.id);
        EXPECT_EQ(Str(FunctionNameById(0, c.id)), Str(c.name));
        // Closes the circle: number to name, number to row, and name to row must all meet in the
        // same row of the English block.
        i32 row = FindFunctionRowById(0, c.id);
        ASSERT_GE(row, 0);
        EXPECT_EQ(FindFunctionByName(0, c.name), row);
    }
    // Gaps of the number space.
    for (u32 id : {92u, 202u, 203u, 217u, 218u, 249u, 250u, 255u, 333u, 485u, 0x8012u, 0x9000u, 0xFFFFu}) {
        // Number 485 is a gap here because it opens the newer functions, which have a table of
        // their own. 0x9000 shows that a command need not have a dialog form: BEEP is 0x8000 and
        // has none.
        EXPECT_EQ(FindFunctionDescriptor(id), -1) << id;
        EXPECT_EQ(FunctionNameById(0, id), nullptr) << id;
    }
    EXPECT_EQ(Str(FunctionNameById(0, 13)), Str(u"DOLLAR"));
    EXPECT_EQ(FindAddinDescriptor(1), 0);
    // The last add-in number is 112 at index 111; 0 and 113 lie just outside on either side.
    EXPECT_EQ(FindAddinDescriptor(112), 111);
    EXPECT_EQ(FindAddinDescriptor(0), -1);
    EXPECT_EQ(FindAddinDescriptor(113), -1);
    i32 xlookup = FindNewerFunctionRowById(0, 617);
    ASSERT_GE(xlookup, 0);
    EXPECT_EQ(Str(NewerFunctionNames[0][xlookup].name), Str(u"XLOOKUP"));
    EXPECT_EQ(FindNewerFunctionRowById(0, 524), -1);
}

TEST(FunctionCatalogue, NewerNamesBehindTheFuturePrefix) {
    i32 plain = LookupNewerFunctionName(0, u"XLOOKUP");
    ASSERT_GE(plain, 0);
    EXPECT_EQ(NewerFunctionNames[0][plain].id, 617u);
    // The prefix is dropped before the search, so both spellings lead to the same row, whatever
    // the case of the prefix.
    EXPECT_EQ(LookupNewerFunctionName(0, u"_xlfn.XLOOKUP"), plain);
    EXPECT_EQ(LookupNewerFunctionName(0, u"_XLFN.xlookup"), plain);
    // A bare prefix leaves no name to search for, and without its dot it is not a prefix at all.
    EXPECT_EQ(LookupNewerFunctionName(0, u"_xlfn."), -1);
    EXPECT_EQ(LookupNewerFunctionName(0, u"_xlfn"), -1);
    // Only one prefix is taken off; what remains here still starts with "_xlfn." and matches no
    // name.
    EXPECT_EQ(LookupNewerFunctionName(0, u"_xlfn._xlfn.XLOOKUP"), -1);
    EXPECT_EQ(FindNewerFunctionByName(0, u"_xlfn.XLOOKUP"), -1);
    EXPECT_EQ(NewerName(0, u"_xlfn.STDEV.S")->id, 510u);
    EXPECT_EQ(NewerName(0, u"concat")->id, 599u);
}

TEST(FunctionCatalogue, SortAndFilterAreBothCommandsAndNewerFunctions) {
    // The two families are searched separately, so one name can stand for a command in one and a
    // worksheet function in the other. Code that merges the lookups would have to decide which of
    // the two wins.
    EXPECT_EQ(BuiltinName(0, u"SORT")->id, 0x8027u);
    EXPECT_EQ(NewerName(0, u"SORT")->id, 614u);
    EXPECT_EQ(BuiltinName(0, u"FILTER")->id, 0x81BFu);
    EXPECT_EQ(NewerName(0, u"FILTER")->id, 610u);
    // The same pairs in other languages.
    EXPECT_EQ(BuiltinName(5, u"SORTER")->id, 0x8027u);
    EXPECT_EQ(NewerName(5, u"SORTER")->id, 614u);
    EXPECT_EQ(BuiltinName(17, u"\u0424\u0418\u041B\u042C\u0422\u0420")->id, 0x81BFu);
    EXPECT_EQ(NewerName(17, u"\u0424\u0418\u041B\u042C\u0422\u0420")->id, 610u);
}

TEST(FunctionCatalogue, AddinTableRepeatsBuiltinAnalysisFunctions) {
    // These 19 names have no built-in twin. The other 93 of the 112 add-in functions do, which is
    // the count checked after the loop.
    const char16_t* toolsOnly[] = {u"ANOVA1",    u"ANOVA2",  u"ANOVA3", u"DESCR",   u"EXPON",   u"FOURIER", u"FTESTV",
                                   u"HISTOGRAM", u"MCORREL", u"MCOVAR", u"MOVEAVG", u"PTTESTM", u"PTTESTV", u"RANDOM",
                                   u"RANKPERC",  u"REGRESS", u"SAMPLE", u"TTESTM",  u"ZTESTM"};
    i32 shared = 0;
    for (i32 i = 0; i < kAddinFunctionCount; ++i) {
        const FunctionNameEntry& e = AddinFunctionNames[0][i];
        bool tool = false;
        for (const char16_t* t : toolsOnly) tool = tool || _wcsicmp(t, e.name) == 0;
        const FunctionNameEntry* b = BuiltinName(0, e.name);
        if (tool) {
            EXPECT_EQ(b, nullptr) << testing::PrintToString(Str(e.name));
            EXPECT_EQ(FunctionDescriptorCategory(Addin(e.id)), -1);
        } else {
            // Has to stop the test on a miss, since the lines below read through b.
            ASSERT_NE(b, nullptr) << testing::PrintToString(Str(e.name));
            // The twins lie in 384 to 476, a span of exactly 93 numbers, the same as the count of
            // shared names.
            EXPECT_GE(b->id, 384u);
            EXPECT_LE(b->id, 476u);
            const FunctionDescriptor* a = Addin(e.id);
            EXPECT_EQ(FunctionDescriptorCategory(a), FunctionDescriptorCategory(Builtin(b->id)));
            ++shared;
        }
    }
    EXPECT_EQ(shared, 93);
    // Add-in numbers follow the alphabetical order of the English names.
    for (i32 i = 1; i < kAddinFunctionCount; ++i) EXPECT_LT(AddinFunctionNames[0][i - 1].id, AddinFunctionNames[0][i].id);
    // The result is a row, not a number. As the English add-in names and their numbers ascend
    // together from 1, row 33 holds number 34.
    EXPECT_EQ(FindAddinFunctionByName(0, u"edate"), 33);
}

TEST(FunctionCatalogue, ArgumentClassesOfTellingRows) {
    // One letter stands for one argument position. In "VRVv" of VLOOKUP the lower-case letter
    // falls on [range_lookup], the argument its hint puts in brackets. Where arguments come in
    // pairs, the repeated unit has two letters: AVERAGEIFS (484) is "CCV" followed by 126 times
    // "cv", 255 letters in all.
    struct Case {
        const FunctionDescriptor* d;
        std::string classes;
    } cases[] = {
        {Builtin(4), Repeat("R", "r", 255)},
        {Builtin(0), Repeat("R", "r", 255)},
        {Builtin(5), Repeat("R", "r", 255)},
        {Builtin(36), Repeat("R", "r", 255)},
        {Builtin(11), Repeat("VR", "r", 255)},
        {Builtin(100), Repeat("VR", "r", 255)},
        {Builtin(150), Repeat("VVv", "r", 255)},
        {Builtin(228), Repeat("Q", "q", 255)},
        {Builtin(344), Repeat("VC", "c", 255)},
        {Builtin(1), "Vrr"},
        {Builtin(480), "VR"},
        {Builtin(29), "Uvvv"},
        {Builtin(78), "CVVvv"},
        {Builtin(102), "VRVv"},
        {Builtin(28), "VUu"},
        {Builtin(64), "VRw"},
        {Builtin(345), "CVc"},
        {Builtin(346), "CV"},
        {Builtin(8), "c"},
        {Builtin(75), "C"},
        {Builtin(76), "U"},
        {Builtin(131), "W"},
        {Builtin(130), "W"},
        {Builtin(83), "T"},
        {Builtin(165), "QQ"},
        {Builtin(48), "VV"},
        {Builtin(449), "RR"},
        {Builtin(148), "Vv"},
        {Builtin(185), "Vc"},
        {Builtin(108), "CT"},
        {Builtin(54), "v"},
        {Builtin(19), ""},
        {Builtin(10), ""},
        {Builtin(74), ""},
        {Builtin(221), ""},
        {Builtin(63), ""},
        {Addin(1), "RRRRRRr"},
        {Addin(5), "Rrrrr"},
        {Newer(617), "VRRvvv"},
        {Newer(610), "RRv"},
        {Newer(614), "rvvv"},
        {Newer(600), Repeat("VV", "v", 254)},
        {Newer(599), Repeat("R", "r", 254)},
        {Builtin(481), Repeat("CV", "cv", 254)},
        {Builtin(484), Repeat("CCV", "cv", 255)},
        {Builtin(40), "CwC"},
        {Builtin(469), "RRRRRRrr"},
        {Builtin(0x8001), "Vvvvvvvvvvvvvv"},
        {Builtin(0x81BF), "vvvv"},
        {Builtin(0x8027), "vwwwwwwvvv"},
        {Newer(485), Repeat("VvR", "r", 255)},
        {Newer(615), Repeat("RR", "vr", 253)},
    };
    for (const Case& c : cases) {
        // A number missing from its table arrives here as null and must not reach the comparison.
        ASSERT_NE(c.d, nullptr);
        EXPECT_EQ(std::string(c.d->classes), c.classes) << c.d->id;
    }
}

TEST(FunctionCatalogue, NumberFormatsOfTheClassWord) {
    struct Case {
        u32 id;
        i32 format;
    } cases[] = {
        {4, -1},   {11, 8},  {56, 8},  {57, 8},  {59, 8}, {142, 8},    {143, 8},    {144, 8},
        {167, 8},  {168, 8}, {222, 8}, {247, 8}, {60, 9}, {61, 9},     {62, 9},     {65, 14},
        {221, 14}, {66, 20}, {74, 22}, {5, 0},   {58, 0}, {0x8001, 0}, {0x9001, 0},
    };
    // The format field is a single byte and can't hold a negative number, so the -1 expected for
    // SUM is a value FunctionDescriptorFormat makes, distinct from the plain 0 of most other
    // functions listed here.
    for (const Case& c : cases) EXPECT_EQ(FunctionDescriptorFormat(Builtin(c.id)), c.format) << c.id;
    // Neither the newer nor the add-in functions bring a number format of their own, including
    // add-in functions whose results are dates.
    for (const FunctionDescriptor& d : NewerFunctionDescriptors) EXPECT_EQ(FunctionDescriptorFormat(&d), 0);
    for (const FunctionDescriptor& d : AddinFunctionDescriptors) EXPECT_EQ(FunctionDescriptorFormat(&d), 0);
}

TEST(FunctionCatalogue, Categories) {
    struct Case {
        const FunctionDescriptor* d;
        i32 category;
    } cases[] = {
        {Builtin(150), kCategoryNone},
        {Builtin(11), kCategoryFinancial},
        {Builtin(65), kCategoryDateTime},
        {Builtin(4), kCategoryMathTrig},
        {Builtin(0), kCategoryStatistical},
        {Builtin(102), kCategoryLookupRef},
        {Builtin(41), kCategoryDatabase},
        {Builtin(48), kCategoryText},
        {Builtin(1), kCategoryLogical},
        {Builtin(2), kCategoryInformation},
        {Builtin(468), kCategoryEngineering},
        {Builtin(53), kCategoryMacroControl},
        {Builtin(185), kCategoryMacroCommand},
        {Builtin(85), kCategoryUncategorised},
        {Builtin(0x8095), kCategoryMacroControl},
        {Builtin(0x8000), kCategoryMacroCommand},
        {Builtin(0x8002), kCategoryUncategorised},
        {Builtin(0x9005), kCategoryMacroCommand},
        {Builtin(0x9001), kCategoryUncategorised},
        {Newer(595), kCategoryWeb},
        {Newer(605), kCategoryUncategorised},
        {Addin(5), kCategoryUncategorised},
        {Addin(34), kCategoryDateTime},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.d, nullptr);
        EXPECT_EQ(FunctionDescriptorCategory(c.d), c.category) << c.d->id;
    }
    // The stored byte is 255, while the call above reports kCategoryUncategorised for the same
    // function. Compare categories through FunctionDescriptorCategory, not through the raw byte.
    EXPECT_EQ(Builtin(85)->classWord & 0xFF, 255u);
    // The names are indexed by the category constants, with "All" in slot 0, so a new category
    // needs its name at the matching place.
    EXPECT_EQ(Str(FunctionCategoryNames[0]), Str(u"All"));
    EXPECT_EQ(Str(FunctionCategoryNames[kCategoryDateTime]), Str(u"Date & Time"));
    EXPECT_EQ(Str(FunctionCategoryNames[kCategoryWeb]), Str(u"Web"));
    for (const char16_t* name : FunctionCategoryNames) EXPECT_NE(name, nullptr);
}

TEST(FunctionCatalogue, ArgumentHints) {
    EXPECT_EQ(Str(BuiltinName(0, u"SUM")->hint), Str(u"number1,[number2,...]"));
    EXPECT_EQ(Str(BuiltinName(0, u"IF")->hint), Str(u"logical_test,[value_if_true],[value_if_false]"));
    EXPECT_EQ(Str(BuiltinName(0, u"VLOOKUP")->hint), Str(u"lookup_value,table_range,col_index_num,[range_lookup]"));
    // An empty hint means that the function takes no arguments. It differs from the null of
    // OPEN.LINKS below, which means that there is no hint, so callers have to handle both.
    EXPECT_EQ(Str(BuiltinName(0, u"PI")->hint), Str(u""));
    EXPECT_EQ(Str(BuiltinName(0, u"CALL")->hint), Str(u"module_text,procedure,type_text,[argument1,...]"));
    EXPECT_EQ(Str(BuiltinName(0, u"ALIGNMENT")->hint),
              Str(u"[horiz_align],[wrap],[vert_align],[orientation],[add_indent]"));
    EXPECT_EQ(BuiltinName(0, u"OPEN.LINKS")->hint, nullptr);
    EXPECT_EQ(Str(NewerName(0, u"XLOOKUP")->hint),
              Str(u"lookup_value,lookup_array,return_array,[if_not_found],[match_mode],[search_mode]"));
    // Every worksheet function has a hint; its optional arguments are bracketed.
    for (i32 i = 0; i < kFunctionDescriptorCount; ++i) {
        const FunctionNameEntry& e = FunctionNames[0][i];
        // Commands and dialog forms may lack a hint, so they are left out before the assertion.
        if (e.id >= kMacroCommandBase) continue;
        ASSERT_NE(e.hint, nullptr) << e.id;
        // The loop walks the names, which are sorted differently from the descriptors, so the
        // descriptor is found by number and not at index i.
        const char* classes = FunctionDescriptors[FindFunctionDescriptor(e.id)].classes;
        // Both must be empty or neither: a function without argument classes has an empty hint,
        // and one with classes names its arguments.
        EXPECT_EQ(classes[0] == 0, e.hint[0] == 0) << e.id;
    }
    // The hints of a translated block are those of the English row.
    EXPECT_EQ(BuiltinName(9, u"SUMME")->hint, BuiltinName(0, u"SUM")->hint);
}

TEST(FunctionCatalogue, TranslatedNames) {
    struct Case {
        i32 language;
        const char16_t* name;
        u32 id;
    } cases[] = {
        {9, u"SUMME", 4},
        {9, u"WENN", 1},
        {9, u"SVERWEIS", 102},
        {1, u"SOMA", 4},
        {1, u"SE", 1},
        {1, u"PROCV", 102},
        {17, u"\u0421\u0423\u041C\u041C", 4},
        {17, u"\u0415\u0421\u041B\u0418", 1},
        {17, u"\u0412\u041F\u0420", 102},
        {12, u"YEN", 13},
        {12, u"DOLLAR", 204},
        {12, u"JIS", 215},
        {12, u"SUM", 4},
        {9, u"summe", 4},
        {9, u"ISTFEHLER", 3},
        {9, u"Z\u00C4HLENWENN", 346},
        {9, u"z\u00e4hlenwenn", 346},
        {8, u"SOMME", 4},
        {8, u"RECHERCHEV", 102},
        {18, u"BUSCARV", 102},
    };
    for (const Case& c : cases) {
        const FunctionNameEntry* e = BuiltinName(c.language, c.name);
        ASSERT_NE(e, nullptr) << c.language << " " << testing::PrintToString(Str(c.name));
        EXPECT_EQ(e->id, c.id);
        // Compared with the name in the row, not with the text searched for: "summe" finds the row
        // whose name is written "SUMME".
        EXPECT_EQ(Str(FunctionNameById(c.language, c.id)), Str(e->name));
    }
    // A translated block answers only to its own names; there is no fallback to English.
    EXPECT_EQ(FindFunctionByName(9, u"SUM"), -1);
    EXPECT_EQ(NewerName(9, u"XVERWEIS")->id, 617u);
    EXPECT_EQ(NewerName(9, u"XLOOKUP"), nullptr);
    EXPECT_EQ(NewerName(1, u"PROCX")->id, 617u);
    // German LINKS is LEFT, so the macro function LINKS takes its German
    // name: every name of a block stays unique.
    EXPECT_EQ(BuiltinName(9, u"LINKS")->id, 115u);
    EXPECT_EQ(BuiltinName(9, u"VERKN\u00DCPFUNGEN")->id, 103u);
    // LEFT is LINKS in German, so the English word finds nothing there.
    EXPECT_EQ(BuiltinName(9, u"LEFT"), nullptr);
    EXPECT_EQ(FindFunctionByName(1, u"VLOOKUP"), -1);
    EXPECT_EQ(FindFunctionByName(12, u"USDOLLAR"), -1);
    EXPECT_EQ(FindFunctionByName(12, u"DBCS"), -1);
    // The word DOLLAR alone doesn't settle the function: it is number 13 in language 0 but 204 in
    // language 12, where 13 is called YEN. Names have to be kept together with their language, or
    // stored as numbers.
    EXPECT_EQ(Str(FunctionNameById(12, 13)), Str(u"YEN"));
    EXPECT_EQ(Str(FunctionNameById(0, 13)), Str(u"DOLLAR"));
    EXPECT_EQ(Str(FunctionNameById(0, 204)), Str(u"USDOLLAR"));
}

// Simplified and traditional Chinese, Korean, Romanian, Indonesian,
// Vietnamese, Ukrainian and Thai keep every English name.
TEST(FunctionCatalogue, LanguagesThatKeepTheEnglishNames) {
    // Rows can be compared index by index because equal names sorted by the same rule fall into
    // the same order.
    for (i32 language : {2, 3, 13, 16, 21, 22, 23, 24}) {
        SCOPED_TRACE(language);
        for (i32 i = 0; i < kFunctionDescriptorCount; ++i) {
            EXPECT_EQ(FunctionNames[language][i].id, FunctionNames[0][i].id);
            EXPECT_EQ(Str(FunctionNames[language][i].name), Str(FunctionNames[0][i].name));
        }
        for (i32 i = 0; i < kNewerFunctionCount; ++i)
            EXPECT_EQ(Str(NewerFunctionNames[language][i].name),
                      Str(NewerFunctionNames[0][i].name));
        for (i32 i = 0; i < kAddinFunctionCount; ++i)
            EXPECT_EQ(Str(AddinFunctionNames[language][i].name),
                      Str(AddinFunctionNames[0][i].name));
    }
}

TEST(FunctionCatalogue, KnownFunctionCalls) {
    struct Case {
        const char16_t* text;
        // Offset just past the name, where the opening parenthesis must stand: 5 for "LOG10(2)".
        // In "LOG10 (2)" that place holds a space, so the answer is no.
        i32 nameEnd;
        i32 language;
        i32 known;
    } cases[] = {
        {u"LOG10(2)", 5, 0, 1},          {u"LOG10 (2)", 5, 0, 0}, {u"LOG10", 5, 0, 0}, // nothing follows the name
        {u"LOG10\uFF082)", 5, 0, 1},                                                   // full-width parenthesis
        {u"ANOVA1(A1)", 6, 0, 1},                                                      // add-in function
        {u"XLOOKUP(1)", 7, 0, 1},                                                      // newer function
        {u"_xlfn.XLOOKUP(1)", 13, 0, 1}, {u"FOO1(1)", 4, 0, 0},   {u"SUMME(1)", 5, 9, 1},
        {u"SUMME(1)", 5, 0, 0},          {u"sum(1)", 3, 0, 1},
    };
    for (const Case& c : cases) {
        i32 end = i32(wcslen(c.text));
        // The arguments are the text, the start and end of the span, the end of the name and the
        // language; both ends are exclusive.
        EXPECT_EQ(IsKnownFunctionCall(c.text, 0, end, c.nameEnd, c.language), c.known)
            << testing::PrintToString(Str(c.text));
    }
    // A name inside a longer text, and the end of the span before the parenthesis.
    const char16_t* text = u"=1+LOG10(A1)";
    EXPECT_EQ(IsKnownFunctionCall(text, 3, 12, 8, 0), 1);
    // The parenthesis is at offset 8. A span that ends at 8 excludes it, so the name no longer
    // counts as a call, though the text goes on.
    EXPECT_EQ(IsKnownFunctionCall(text, 3, 8, 8, 0), 0);
}

TEST(FunctionCatalogue, KnownFunctionCallWithoutMemoryAnswersNo) {
    // The count of reports runs on across tests, so only its growth by one is checked.
    i32 reports = OutOfMemoryReports();
    SetAllocFailureCountdown(1);
    EXPECT_EQ(IsKnownFunctionCall(u"LOG10(2)", 0, 8, 5, 0), 0);
    // Turns the forced failure off again before anything else allocates; the last line then shows
    // that the same call succeeds and that the failure left nothing behind to spoil it.
    SetAllocFailureCountdown(0);
    EXPECT_EQ(OutOfMemoryReports(), reports + 1);
    EXPECT_EQ(IsKnownFunctionCall(u"LOG10(2)", 0, 8, 5, 0), 1);
}

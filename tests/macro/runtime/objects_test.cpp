// Object values: the kind table, payloads and resolvers.
#include "tests/macro/runtime/objects_fixture.h"

#include <map>

#include "model/appoptions.h"
#include "model/sheetlists.h"
#include "model/validation.h"

namespace {

using ObjectValues = MacroBookFixture;

// The functions under test take only a token, so no workbook or context is needed. In the rows an
// object class goes only with KindGroupObject, and all other groups answer 0.
TEST(PropertyKinds, GroupsAndSubObjects) {
    struct Row {
        MacroToken kind;
        MacroKindGroup group;
        MacroToken objectClass;
    };
    // The last four rows are tokens that are not property kinds. MacroClassRange itself is in no
    // group, although KindRangeColumns, a property kind, reports it as its object class.
    const Row rows[] = {
        {KindRangeFontBold, KindGroupBool, 0},
        {KindRangeCharactersFontBold, KindGroupBool, 0},
        {KindRangeLocked, KindGroupTri, 0},
        {KindRangeColumnWidth, KindGroupMixedD, 0},
        {KindRangeHorizontalAlignment, KindGroupMixed, 0},
        {KindRangeFormula, KindGroupNewText, 0},
        {KindRangeNumberFormat, KindGroupBorrowed, 0},
        {KindApplicationCalculation, KindGroupNumber, 0},
        {KindApplicationHeight, KindGroupNumberD, 0},
        {KindWindowZoom, KindGroupNumber, 0},
        {KindRangeValue, KindGroupSpecial, 0},
        {KindApplicationStatusBar, KindGroupSpecial, 0},
        {KindRangeFont, KindGroupObject, MacroClassFont},
        {KindRangeColumns, KindGroupObject, MacroClassRange},
        {KindShapeLineForeColor, KindGroupObject, MacroClassColorFormat},
        {KindTextFrameCharacters, KindGroupObject, MacroClassCharacters},
        {MacroTypeByRefAlias, KindGroupNone, 0},
        {0x10008A, KindGroupNone, 0},
        {MacroTypeLong, KindGroupNone, 0},
        {MacroClassRange, KindGroupNone, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MacroKindGroupOf(r.kind), r.group) << std::hex << r.kind;
        EXPECT_EQ(MacroObjectKindClass(r.kind), r.objectClass) << std::hex << r.kind;
    }
    // The numbers the other code relies on.
    EXPECT_EQ(KindRangeFontBold, 0x1000CFu);
    // Bold of a range's font and bold of a run of characters have separate numbers, so a value's
    // type alone tells which of the two it stands for.
    EXPECT_EQ(KindRangeCharactersFontBold, 0x1000C0u);
    EXPECT_EQ(KindSeriesName, 0x100101u);
    EXPECT_EQ(KindWorkbookColorsItem, 0x100152u);
    EXPECT_EQ(KindWorksheetStandardWidth, 0x100158u);

    // Every number from the first kind to the last is in the table once, in
    // the counts of the value groups.
    std::map<MacroKindGroup, i32> counts;
    // A group that no kind belongs to still reads as 0 below, because the map's operator[] creates
    // the entry. The expected counts add up to 344, so adding or regrouping a kind means changing
    // the counts here.
    for (MacroToken k = FirstPropertyKind; k <= LastPropertyKind; ++k) ++counts[MacroKindGroupOf(k)];
    // The plain and the D group are summed here, so a kind that moves between these two does not
    // change the total. Only the rows above tell them apart.
    EXPECT_EQ(counts[KindGroupNumber] + counts[KindGroupNumberD], 137);
    EXPECT_EQ(counts[KindGroupMixed] + counts[KindGroupMixedD], 12);
    EXPECT_EQ(counts[KindGroupBorrowed], 43);
    EXPECT_EQ(counts[KindGroupNewText], 23);
    EXPECT_EQ(counts[KindGroupBool], 84);
    EXPECT_EQ(counts[KindGroupTri], 9);
    EXPECT_EQ(counts[KindGroupObject], 27);
    EXPECT_EQ(counts[KindGroupSpecial], 7);
    // Two numbers between the first and the last kind belong to no group, so code that walks the
    // range must expect KindGroupNone.
    EXPECT_EQ(counts[KindGroupNone], 2);
}

// The routine pushes a handle and returns the variable behind it. Handles count temporaries from
// 0, so the second one is MacroTempVarHandle(1), and the first pointer must still be good after
// the second push.
TEST_F(ObjectValues, TemporariesArePushedAsHandles) {
    MacroVariable* a = PushTempVariable(context);
    MacroVariable* b = PushTempVariable(context);
    ASSERT_EQ(context->stack.count, 2);
    EXPECT_EQ(context->stack.data[1], MacroTempVarHandle(1));
    EXPECT_EQ(ResolveMacroHandle(context, context->stack.data[0]), a);
    EXPECT_EQ(ResolveMacroHandle(context, context->stack.data[1]), b);
    // A fresh temporary has neither type set; 0 stays until a push routine fills it in.
    EXPECT_EQ(b->declaredType, 0u);
    EXPECT_EQ(b->currentType, 0u);
}

TEST_F(ObjectValues, RangeFollowsItsSheetAndWorkbook) {
    Workbook* other = AddBook(1);
    Workbook* book = AddBook(2);
    // The order is first row, last row, first column, last column. Four different numbers make a
    // swapped pair show up below.
    Area area{1, 2, 3, 4};
    MacroVariable* v = PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[1], &area);

    // A sheet inserted in front: the range still names its own sheet.
    SheetArrayInsert(&book->sheets, 0, NewSheet());
    // A workbook before it closes: the range still finds its own.
    CloseBook(other);

    Workbook* b = nullptr;
    Sheet* s = nullptr;
    // The indexes start at -1 and the pointers at null, so the values checked below can only come
    // from the resolver.
    i32 bi = -1, si = -1;
    Area a{};
    EXPECT_EQ(ResolveRange(v, &b, &bi, &s, &si, &a), 1);
    EXPECT_EQ(b, book);
    EXPECT_EQ(bi, WorkbookIndexOf(book));
    // The sheet was at index 1 when the range was made and the insertion at 0 moved it to 2. An
    // index stored in the payload would now name the wrong sheet.
    EXPECT_EQ(si, 2);
    EXPECT_EQ(s, book->sheets.data[2]);
    EXPECT_EQ(a.firstRow, 1);
    EXPECT_EQ(a.lastRow, 2);
    EXPECT_EQ(a.firstColumn, 3);
    EXPECT_EQ(a.lastColumn, 4);

    // Its sheet deleted, then its workbook closed.
    SheetArrayDelete(&book->sheets, 2);
    // The return value speaks for the workbook only: it is still 1 with the sheet gone, so a
    // caller must test the sheet as well. The area may be left out by passing null.
    EXPECT_EQ(ResolveRange(v, &b, &bi, &s, &si, nullptr), 1);
    EXPECT_EQ(si, -1);
    EXPECT_EQ(s, nullptr);
    CloseBook(book);
    // With the workbook closed the result is 0 and the outputs are reset. Until this call b still
    // held the pointer to the closed workbook, so a resolver that returned early without writing
    // would leave it dangling.
    EXPECT_EQ(ResolveRange(v, &b, &bi, &s, &si, nullptr), 0);
    EXPECT_EQ(bi, -1);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(si, -1);
}

TEST_F(ObjectValues, RecordThatReusesTheMemoryIsNotTakenForTheOldOne) {
    Workbook* book = AddBook(1);
    Sheet* sheet = book->sheets.data[0];
    MacroVariable* v = PushWorksheet(context, MacroClassWorksheet, MacroClassWorksheet, book, sheet);
    i32 si = -1;
    // Outputs the caller does not want are passed as null.
    ResolveSheet(v, nullptr, nullptr, nullptr, &si);
    EXPECT_EQ(si, 0);
    // A new record at the old one's address carries a new generation.
    sheet->generation = NextRecordGeneration();
    ResolveSheet(v, nullptr, nullptr, nullptr, &si);
    EXPECT_EQ(si, -1);
    book->generation = NextRecordGeneration();
    // Starts at 0, a valid index, so that the -1 below shows the resolver wrote it.
    i32 bi = 0;
    EXPECT_EQ(ResolveWorkbook(v, nullptr, &bi), 0);
    EXPECT_EQ(bi, -1);
}

// Hyperlinks and conditional format rules are found through their sheet's grid, defined names
// through the workbook. Each record must therefore be in its list before its value can be
// resolved.
TEST_F(ObjectValues, RecordsInsideASheetAreFoundAgain) {
    Workbook* book = AddBook(1);
    SheetGrid* grid = Grid(book, 0);
    Hyperlink* link = NewHyperlink();
    GrowArrayAppend(&grid->hyperlinks, link);
    CondFormat* format = NewCondFormat();
    CondFormatRule* rule = NewCondFormatRule();
    // The rule sits one level deeper than the link: the grid lists formats and each format lists
    // its rules, so the search has to go through both.
    CondFormatRuleArrayAppend(&format->rules, rule);
    GrowArrayAppend(&grid->condFormats, format);
    DefinedName* name = NewDefinedName();
    DefinedNameArrayAppend(&book->names, name);
    Area area{0, 0, 0, 0};

    MacroVariable* h = PushHyperlink(context, MacroClassHyperlink, book, book->sheets.data[0], link);
    MacroVariable* f = PushFormatCondition(context, MacroClassFormatCondition, MacroClassFormatCondition,
                                           {.book = book, .sheet = book->sheets.data[0], .area = area}, rule);
    MacroVariable* n = PushName(context, MacroClassName, MacroClassName, book, name);
    Hyperlink* gotLink = nullptr;
    CondFormatRule* gotRule = nullptr;
    DefinedName* gotName = nullptr;
    i32 index = -1;
    PayloadRecords p;
    ResolveHyperlink(h, &p, &gotLink, &index);
    EXPECT_EQ(gotLink, link);
    EXPECT_EQ(index, 0);
    ResolveFormatCondition(f, &p, &gotRule);
    EXPECT_EQ(gotRule, rule);
    ResolveName(n, nullptr, nullptr, &gotName, &index);
    EXPECT_EQ(gotName, name);

    // Records that went, or whose memory a new record took over.
    link->generation = NextRecordGeneration();
    rule->generation = NextRecordGeneration();
    DefinedNameArrayDelete(&book->names, 0);
    ResolveHyperlink(h, &p, &gotLink, &index);
    EXPECT_EQ(gotLink, nullptr);
    EXPECT_EQ(index, -1);
    ResolveFormatCondition(f, &p, &gotRule);
    EXPECT_EQ(gotRule, nullptr);
    ResolveName(n, nullptr, nullptr, &gotName, &index);
    EXPECT_EQ(gotName, nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(ObjectValues, SubObjectKindsCarryTheParentPayload) {
    Workbook* book = AddBook(1);
    Area area{0, 1, 0, 1};
    MacroVariable* range = PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[0], &area);
    // Each property value is built from the value before it, range to font to bold, and takes over
    // that payload. Bold can then be resolved without the range or font value.
    MacroVariable* font = PushRangeProperty(context, range, MacroClassFont, KindRangeFont);
    MacroVariable* bold = PushRangeProperty(context, font, KindRangeFontBold, KindRangeFontBold);
    MacroVariable* chars = PushRangeCharacters(context, MacroClassCharacters, KindRangeCharacters,
                                               {.book = book, .sheet = book->sheets.data[0], .area = area}, 2, 3);
    MacroVariable* charsBold =
        PushRangeCharactersProperty(context, chars, KindRangeCharactersFontBold, KindRangeCharactersFontBold);
    // Both mean bold, but the types must differ because only the second applies to a run of
    // characters.
    EXPECT_NE(bold->currentType, charsBold->currentType);
    EXPECT_TRUE(MacroPayloadsEqual(range, bold));
    PayloadRecords p;
    i32 start = 0, length = 0;
    // Start and length have to pass from the characters value to its property along with the area,
    // or the property would lose which characters it applies to.
    ResolveRangeCharacters(charsBold, &p, &start, &length);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(p.area.lastRow, 1);

    MacroVariable* whole = PushRangeCharacters(context, MacroClassCharacters, KindRangeCharacters,
                                               {.book = book, .sheet = book->sheets.data[0], .area = area}, -1, -1);
    // The pair -1, -1 is kept as given and not clamped or turned into a real length, so code that
    // reads it must handle negative values.
    GetVariableCharacters(whole, &start, &length);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(length, -1);
}

// The border index takes the top 8 bits of the word that holds the first row, which leaves 24 bits
// for the row, up to 16777215.
TEST_F(ObjectValues, BorderIndexSharesTheFirstRowWord) {
    Workbook* book = AddBook(1);
    // Rows above 65535 show that the row is not cut to 16 bits when the index is packed beside it.
    Area area{70000, 80000, 2, 3};
    const PayloadRecords at{.book = book, .sheet = book->sheets.data[0], .area = area};
    MacroVariable* v = PushBorder(context, MacroClassBorder, KindRangeBorder, at, 7);
    // With index 7 and row 70000 the word is 7 * 16777216 + 70000 = 117510512. The cast to
    // unsigned comes before the shift so that no sign bit is carried down.
    EXPECT_EQ(u32(GetMacroInt32(v)) >> 24, 7u);
    PayloadRecords p;
    i32 index = 0;
    ResolveBorder(v, &p, &index);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(p.area.firstRow, 70000);
    EXPECT_EQ(p.area.lastRow, 80000);
    // An index on either side of the valid ones is refused with error 9 before anything is pushed.
    // The depth is compared instead of 0 because the good border is still on the stack.
    for (i32 bad : {0, 13}) {
        context->pendingError = 0;
        i32 depth = context->stack.count;
        EXPECT_EQ(PushBorder(context, MacroClassBorder, KindRangeBorder, at, bad), nullptr);
        EXPECT_EQ(context->pendingError, 9);
        EXPECT_EQ(context->stack.count, depth);
    }
}

TEST_F(ObjectValues, PaletteEntries) {
    Workbook* book = AddBook(1);
    // Index 55 is accepted and 56 is refused. The error is 13 here, where a bad border index gives
    // 9.
    MacroVariable* last = PushWorkbookColor(context, KindWorkbookColorsItem, book, 55);
    ASSERT_NE(last, nullptr);
    i32 index = 0;
    ResolveWorkbookColor(last, nullptr, nullptr, &index);
    EXPECT_EQ(index, 55);
    EXPECT_EQ(PushWorkbookColor(context, KindWorkbookColorsItem, book, 56), nullptr);
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(ObjectValues, ChartOfAChartSheetIsTheSheetsOwn) {
    Workbook* book = AddBook(2, true);
    Sheet* chartSheet = book->sheets.data[1];
    static int standIn; // the sheet's chart; only its address is used
    // For a chart sheet the content pointer is taken as the chart itself, so the resolver must
    // return this very address without looking for an embedded object.
    chartSheet->content = &standIn;
    MacroVariable* v = PushChart(context, MacroClassChart, MacroClassChart, book, chartSheet, nullptr);
    PayloadRecords p;
    // Set to 0 first, which would name an object on the sheet; the resolver has to replace it with
    // -1.
    p.objectIndex = 0;
    ResolveChart(v, &p);
    EXPECT_EQ(p.chart, reinterpret_cast<Chart*>(&standIn));
    EXPECT_EQ(p.objectIndex, -1);
    // Detached again so that the workbook does not keep a pointer to a static that was never
    // allocated.
    chartSheet->content = nullptr;
}

TEST_F(ObjectValues, CollectionIsASnapshotOwnedByTheValue) {
    Workbook* book = AddBook(2);
    void** items = nullptr;
    // The value takes over this block, so it has to come from the allocator and must not be freed
    // here. An array on the stack would not do.
    ASSERT_TRUE(AllocBlock(&items, 2 * sizeof(void*)));
    items[0] = book->sheets.data[0];
    items[1] = book->sheets.data[1];
    MacroVariable* v = PushSheets(context, book, 2, items);
    // The workbook now has three sheets, but the value keeps the two it was given.
    SheetArrayAppend(&book->sheets, NewSheet());
    void** got = nullptr;
    i32 count = 0;
    PayloadRecords p;
    ResolveCollection(v, &p, &got, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(got[1], book->sheets.data[1]);
    EXPECT_EQ(v->currentType, MacroClassSheets);
    // Clearing frees the snapshot (the leak checker sees it otherwise).
    ClearMacroVariable(v);
    EXPECT_EQ(v->currentType, MacroTypeNothing);
}

// The validation covers rows and columns 0 to 2. The area 1 to 2 has both corners inside; the area
// 1 to 3 starts inside but ends at row 3, column 3, so nothing is found for it.
TEST_F(ObjectValues, ValidationIsTheFirstHoldingBothCorners) {
    Workbook* book = AddBook(1);
    DataValidation* dv = NewDataValidation();
    Area cover{0, 2, 0, 2};
    AreaArrayAppendCopy(&dv->areas, &cover);
    GrowArrayAppend(&Grid(book, 0)->validations, dv);
    Area inside{1, 2, 1, 2};
    Area across{1, 3, 1, 3};
    MacroVariable* in = PushValidation(context, MacroClassValidation, book, book->sheets.data[0], &inside);
    // The value is made even though no validation holds the area. The miss shows only on
    // resolving, as a null record.
    MacroVariable* out = PushValidation(context, MacroClassValidation, book, book->sheets.data[0], &across);
    DataValidation* found = nullptr;
    PayloadRecords p;
    ResolveValidation(in, &p, &found);
    EXPECT_EQ(found, dv);
    ResolveValidation(out, &p, &found);
    EXPECT_EQ(found, nullptr);
}

TEST_F(ObjectValues, CheckedResolversRefuseOtherTypes) {
    Workbook* book = AddBook(1);
    Area area{0, 0, 0, 0};
    MacroToken range = TempRange(book, 0, area);
    // This value carries a property kind as its type instead of MacroClassRange, and still counts
    // as a range.
    MacroToken columns = TempRange(book, 0, area, KindRangeColumns);
    MacroToken sheet = 0;
    MacroVariable* ws = Temp(MacroClassWorksheet, MacroClassWorksheet, &sheet);
    SetVariableSheet(ws, book, book->sheets.data[0]);

    PayloadRecords p;
    EXPECT_EQ(ResolveRangeHandleChecked(context, range, &p), 1);
    EXPECT_EQ(p.sheetIndex, 0);
    EXPECT_TRUE(IsRangeHandle(context, columns));
    EXPECT_FALSE(IsRangeHandle(context, sheet));
    // IsRangeHandle only asks, so its refusal of the sheet must not leave an error; the checked
    // resolvers do set one.
    EXPECT_EQ(context->pendingError, 0);
    // An object of another class, a number literal and the token for a missing argument: the first
    // has a payload of the wrong kind, the others have no object at all.
    const MacroToken refused[] = {sheet, Int(3), MacroTypeMissing};
    for (MacroToken h : refused) {
        // Cleared before each call, or an error left by the previous one would hide a resolver
        // that sets none.
        context->pendingError = 0;
        EXPECT_EQ(ResolveRangeHandleChecked(context, h, &p), 0);
        EXPECT_EQ(context->pendingError, 13);
        context->pendingError = 0;
        EXPECT_EQ(ResolveShapeHandleChecked(context, h, &p), 0);
        EXPECT_EQ(context->pendingError, 13);
    }
}

TEST_F(ObjectValues, RecentFilesCountTheList) {
    // The list is global state shared with other tests. It is set aside whole and replaced by an
    // empty one, so freeing the test's entries cannot touch the saved ones.
    StrArray saved = AppUiState.recentFiles;
    AppUiState.recentFiles = StrArray{};
    char16_t* names[2] = {nullptr, nullptr};
    SetWideString(&names[0], u"\\a.xlsx");
    SetWideString(&names[1], u"\\b.xlsx");
    GrowArrayAppend(&AppUiState.recentFiles, names[0]);
    GrowArrayAppend(&AppUiState.recentFiles, names[1]);
    MacroVariable* second = PushRecentFile(context, MacroClassRecentFile, MacroClassRecentFile, 1);
    // With two entries, index 5 is past the end. Resolving it reports 0, so a caller must check
    // the result before using the index.
    MacroVariable* gone = PushRecentFile(context, MacroClassRecentFile, MacroClassRecentFile, 5);
    MacroVariable* all = PushRecentFiles(context, MacroClassRecentFiles, MacroClassRecentFiles);
    i32 index = -1, count = -1;
    EXPECT_EQ(ResolveRecentFile(second, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ResolveRecentFile(gone, &index), 0);
    ResolveRecentFiles(all, &count);
    EXPECT_EQ(count, 2);
    StrArrayFree(&AppUiState.recentFiles, 1);
    AppUiState.recentFiles = saved;
}

TEST_F(ObjectValues, NamedArgumentHalves) {
    MacroToken h = 0;
    MacroVariable* v = Temp(MacroTypeNamedArg, MacroTypeNamedArg, &h);
    // The two halves differ in both their high and low 16 bits, so swapping them or cutting either
    // to 16 bits would be noticed.
    SetNamedArg(v, 0x30005, 0xB0002);
    MacroToken name = 0, value = 0;
    GetNamedArg(v, &name, &value);
    EXPECT_EQ(name, 0x30005u);
    EXPECT_EQ(value, 0xB0002u);
}

} // namespace

/*
 * Drives the loop handlers one step at a time, without a compiled macro, and checks how often a
 * body would run, what the loop variable ends as and what is left on the block stack. The class's
 * helpers play the interpreter's part: they set run.position, push a statement's operands, call
 * the handler and read position again to learn whether it jumped. Position forAt after a handler
 * means that the body runs next. Steps share their state through run and context, so a handler's
 * failure shows as context->pendingError, and an opening handler has to run before its Next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "macro/runtime/operators.h"
#include "model/definedname.h"
#include "macro/interp.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

// The For statement stands at position forAt, its Next at nextAt, and the
// word past the Next at pastNext.
constexpr i32 forAt = 10, nextAt = 18, pastNext = 20;

// Adds two loop drivers and an array builder to the fixture. The drivers fold the outcome into one
// number, so a test can compare a run count or a failure directly, while the error number stays in
// context->pendingError for the test to read.
class LoopsTest : public OpsFixture {
  protected:
    // Runs a loop to its end and counts how often the body ran; the body
    // callback sees the loop variable.  -1 when the For failed, -2 when a
    // Next failed.
    template <class Body> i32 CountRuns(MacroToken var, MacroToken start, MacroToken end, MacroToken step, Body body) {
        // Comes first because tests call this again right after a run that failed; an error still
        // pending would be taken for one raised by the new For.
        EndStatement();
        run.position = forAt;
        // The operands go on in this order: loop variable, jump target past the loop, start, end,
        // step.
        Push(var, MacroCodePosWord(pastNext), start, end, step);
        ExecFor(context, &run, OpFor);
        if (context->pendingError != 0) return -1;
        i32 runs = 0;
        // ExecFor leaves position at forAt when the body is due. When no run is due it goes to
        // pastNext - 1 instead, so this loop is not entered and the result is 0.
        while (run.position == forAt) {
            ++runs;
            body(runs);
            // Stops a loop that does not end. The count returned is then 100001, and the loop's
            // block entry is still open.
            if (runs > 100000) return runs;
            run.position = nextAt;
            Push(var);
            ExecNext(context, &run, OpNext);
            if (context->pendingError != 0) return -2;
            if (run.position == forAt) continue; // jumped to the body
            // A Next that ends its loop does not jump, so position must still be the one set
            // before the call. Any other value would be a jump to a wrong place.
            EXPECT_EQ(run.position, nextAt);
        }
        return runs;
    }
    i32 CountRuns(MacroToken var, MacroToken start, MacroToken end, MacroToken step) {
        return CountRuns(var, start, end, step, [](i32) {});
    }

    // A For Each over the collection handle; each item is handed to visit.
    template <class Visit> i32 EachRuns(MacroToken var, MacroToken collection, Visit visit) {
        EndStatement();
        run.position = forAt;
        Push(var, MacroCodePosWord(pastNext), collection);
        ExecForEach(context, &run, OpForEach);
        if (context->pendingError != 0) return -1;
        i32 runs = 0;
        // Unlike CountRuns this has no limit on the runs, so it ends only when ExecNextEach stops
        // jumping back or fails.
        while (run.position == forAt) {
            // The handler has already stored the item in the loop variable, converted to its type
            // where needed, so visit reads it from there.
            visit(Var(var));
            ++runs;
            run.position = nextAt;
            Push(var);
            ExecNextEach(context, &run, OpNextEach);
            if (context->pendingError != 0) return -2;
        }
        // Reached only when no handler failed: a loop that has run out must have taken its entry
        // off the block stack, also when it had no items.
        EXPECT_EQ(run.blockStack.count, 0);
        return runs;
    }

    // A one-dimensional array local with bounds 1..n of elements of type.
    MacroToken ArrayLocal(MacroToken type, i32 n) {
        MacroToken h = Local(type);
        MacroVariable* a = Var(h);
        a->currentType = type; // a Variant array is currently Variant
        SetArrayState(a, MacroFixedArray);
        // The dimension count and the two bounds lists must agree: one dimension means one lower
        // and one upper bound, and the loop below then appends the n elements those bounds
        // promise.
        SetDimensionCount(a, 1);
        IntArrayAppend(&a->lowerBounds, 1);
        IntArrayAppend(&a->upperBounds, n);
        for (i32 i = 0; i < n; ++i) {
            MacroVariable* e = NewMacroVariable();
            e->declaredType = type;
            // A Variant element needs a concrete current type, here Long, to match the Int32
            // stored below: 10, 20, 30 for n = 3.
            e->currentType = type == MacroTypeVariant ? MacroTypeLong : type;
            if (type == MacroTypeString) {
                char16_t* t = nullptr;
                // The first element is "a" and later ones are "b", so two elements are enough to
                // show the order of the walk.
                SetWideString(&t, i == 0 ? u"a" : u"b");
                SetMacroStringText(e, t);
            } else if (type == MacroTypeDouble) {
                SetMacroDouble(e, i + 0.5);
            } else if (type == MacroTypeVariant) {
                SetMacroInt32(e, (i + 1) * 10);
            } else {
                SetMacroInt16(e, i16(i + 1));
            }
            MacroVariableArrayAppend(&a->elements, e);
        }
        return h;
    }
};

TEST_F(LoopsTest, ForRunsTheBodyByStartEndAndStep) {
    MacroToken i = Local(MacroTypeInteger);
    MacroToken x = Local(MacroTypeDouble);
    // The end lies before the start for a positive step, so the body never runs and control goes
    // past the Next.
    EXPECT_EQ(CountRuns(i, Int(1), Int(0), Int(1)), 0);
    EXPECT_EQ(run.position, pastNext - 1);
    // The body sees 3, 2 and 1. The counter is stepped once more before the end is tested, which
    // is why it is left at 0.
    EXPECT_EQ(CountRuns(i, Int(3), Int(1), Int(-1)), 3);
    EXPECT_EQ(GetMacroInt16(Var(i)), 0);
    // A Double counter keeps the fraction of the step: 1, 1.5 and 2 make three runs.
    EXPECT_EQ(CountRuns(x, Int(1), Int(2), Dbl(0.5)), 3);
    // The end need not be hit exactly: 1, 4, 7 and 10 run, and 13 is past the end. With an end of
    // 9 there would be three runs.
    EXPECT_EQ(CountRuns(i, Int(1), Int(10), Int(3)), 4);
    EXPECT_EQ(run.blockStack.count, 0);
    // A constant cannot be a counter, since there is no variable to store the steps in.
    EXPECT_EQ(CountRuns(Int(4), Int(1), Int(2), Int(1)), -1);
    EXPECT_EQ(context->pendingError, 13);
    // A String variable is refused as a counter, and so is a start value with no number in it. The
    // For fails before it opens its block, so the stack stays empty.
    EXPECT_EQ(CountRuns(Local(MacroTypeString), Int(1), Int(2), Int(1)), -1);
    EXPECT_EQ(CountRuns(i, Str(u"a"), Int(2), Int(1)), -1);
    EXPECT_EQ(run.blockStack.count, 0);
}

TEST_F(LoopsTest, VariantCounterStartsAsATruncatedInteger) {
    MacroToken v = Local(MacroTypeVariant);
    std::vector<i32> seen;
    // The counts tell the conversions apart: truncated to 1 the counter runs 1, 2, 3, while
    // rounding to 2, or keeping 1.7 as a Double, would give only two runs.
    EXPECT_EQ(CountRuns(v, Dbl(1.7), Int(3), Int(1), [&](i32) { seen.push_back(GetMacroInt16(Var(v))); }), 3);
    EXPECT_EQ(seen, (std::vector<i32>{1, 2, 3}));
    EXPECT_EQ(Var(v)->currentType, MacroTypeInteger);
}

TEST_F(LoopsTest, EndAndStepAreReadOnce) {
    MacroToken i = Local(MacroTypeLong);
    MacroToken n = Local(MacroTypeLong);
    SetMacroInt32(Var(n), 3);
    // The body raises n to 100 on its first run. Three runs show that the end was stored when the
    // For was executed and is not read from n again at the Next.
    EXPECT_EQ(CountRuns(i, Int(1), n, Int(1), [&](i32) { SetMacroInt32(Var(n), 100); }), 3);
}

TEST_F(LoopsTest, CountersEndAtTheEdgeOfTheirType) {
    MacroToken i = Local(MacroTypeInteger);
    MacroToken b = Local(MacroTypeByte);
    MacroToken v = Local(MacroTypeVariant);
    // 32760 to 32767 makes 8 runs. The step after the last one would give 32768, which an Integer
    // cannot hold; since the end has been reached, the loop finishes without an error and leaves
    // the counter at 32767.
    EXPECT_EQ(CountRuns(i, Int(32760), Int(32767), Int(1)), 8);
    EXPECT_EQ(GetMacroInt16(Var(i)), 32767);
    EXPECT_EQ(CountRuns(b, Int(250), Int(255), Int(1)), 6);
    // The lower edge of Byte works the same way: 2, 1 and 0 run, and the step to -1 ends the loop
    // instead of failing.
    EXPECT_EQ(CountRuns(b, Int(2), Int(0), Int(-1)), 3);
    // Here the end lies beyond the type, so the loop is not over at 32767. The body runs for 32766
    // and 32767, then the Next has to store 32768 and fails.
    EXPECT_EQ(CountRuns(i, Int(32766), Int(40000), Int(1)), -2);
    EXPECT_EQ(context->pendingError, 6);
    // CountRuns gave up in the middle of the loop, so the stack is emptied by hand before the next
    // one starts.
    run.blockStack.count = 0;
    // The start value itself does not fit an Integer, so the failure comes from the For and not
    // from a Next.
    EXPECT_EQ(CountRuns(i, Int(40000), Int(40001), Int(1)), -1);
    EXPECT_EQ(context->pendingError, 6);
    // A Variant counter is not bound to Integer: it passes 32767 by becoming a Long and ends at
    // 32770, one step past the end.
    EXPECT_EQ(CountRuns(v, Int(32766), Int(32769), Int(1)), 4);
    EXPECT_EQ(Var(v)->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(Var(v)), 32770);
}

TEST_F(LoopsTest, NextNeedsAnOpenLoopOfItsVariable) {
    MacroToken i = Local(MacroTypeInteger);
    MacroToken j = Local(MacroTypeInteger);
    // No loop is open at all here. The constant pushed further down fails with the same error, as
    // it names no variable.
    Push(j);
    ExecNext(context, &run, OpNext);
    EXPECT_EQ(context->pendingError, 5);
    EndStatement();
    Push(Int(1));
    ExecNext(context, &run, OpNext);
    EXPECT_EQ(context->pendingError, 5);
    EndStatement();

    run.position = forAt;
    Push(i, MacroCodePosWord(pastNext), Int(1), Int(3), Int(1));
    ExecFor(context, &run, OpFor);
    // A loop is open, but it belongs to i, so a Next for j must not step it or close it.
    Push(j);
    ExecNext(context, &run, OpNext);
    EXPECT_EQ(context->pendingError, 5);
    // An entry of a For takes six words, and the index found is that of its last word. With this
    // loop alone on the stack that is 5.
    EXPECT_EQ(FindBlockEntry(&run.blockStack, OpFor), 5); // the entry stays
}

TEST_F(LoopsTest, LoopsLeftByAJumpAreDroppedByTheEnclosingNext) {
    MacroToken i = Local(MacroTypeInteger);
    MacroToken j = Local(MacroTypeInteger);
    // For i (position 10) ... For j (position 12), left by a GoTo; Next i.
    run.position = 10;
    Push(i, MacroCodePosWord(40), Int(1), Int(2), Int(1));
    ExecFor(context, &run, OpFor);
    run.position = 12;
    Push(j, MacroCodePosWord(30), Int(1), Int(5), Int(1));
    ExecFor(context, &run, OpFor);
    Push(Int(1));
    ExecSelect(context, &run, OpSelect);
    // Six words for each of the two For entries and three for the Select make 15.
    ASSERT_EQ(run.blockStack.count, 15);
    run.position = 38;
    Push(i);
    // The Next searches down the stack for the loop of i and drops what lies above it, the Select
    // and the loop of j. Then i becomes 2, still within the end, so control goes back to position
    // 10 with six words left.
    ExecNext(context, &run, OpNext);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(run.position, 10);
    EXPECT_EQ(run.blockStack.count, 6);

    // The same For statement run again replaces the entry it left.
    run.position = 12;
    Push(j, MacroCodePosWord(30), Int(1), Int(5), Int(1));
    ExecFor(context, &run, OpFor);
    run.position = 12;
    Push(j, MacroCodePosWord(30), Int(1), Int(5), Int(1));
    ExecFor(context, &run, OpFor);
    // The second For at position 12 takes the place of the first, so there are 12 words and not
    // 18. Without this, a loop left and entered again by jumps would make the stack grow each
    // time.
    EXPECT_EQ(run.blockStack.count, 12);

    // Exit For inside the inner loop: the outer Next goes on normally.
    Push(MacroCodePosWord(30));
    // Takes the entry of j off the stack, so the six words of i are on top again for the Next
    // below.
    ExecJump(context, &run, OpExitFor);
    EXPECT_EQ(run.blockStack.count, 6);
    run.position = 38;
    Push(i);
    ExecNext(context, &run, OpNext);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(run.position, 38); // i passed 2: the loop is over
    EXPECT_EQ(run.blockStack.count, 0);
}

TEST_F(LoopsTest, ForEachWalksARangeRowByRow) {
    // The fields are first row, last row, first column, last column, counted from 0, so this is
    // rows 1 to 2 by columns 3 to 4: four cells.
    Area area{1, 2, 3, 4};
    MacroToken range = Temp(PushRange(context, MacroClassRange, MacroClassRange, book, book->sheets.data[0], &area));
    MacroToken cell = Local(MacroTypeVariant);
    std::vector<std::pair<i32, i32>> seen;
    EXPECT_EQ(EachRuns(cell, range,
                       [&](MacroVariable* v) {
                           EXPECT_EQ(v->currentType, MacroClassRange);
                           Area a;
                           GetVariableArea(v, &a);
                           EXPECT_EQ(a.firstRow, a.lastRow);
                           seen.push_back({a.firstRow, a.firstColumn});
                       }),
              4);
    EXPECT_EQ(seen, (std::vector<std::pair<i32, i32>>{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    MacroToken sheetVar = Local(MacroClassWorksheet);
    // A variable declared as a worksheet cannot take a cell, so the loop fails at its start and
    // the body is not run.
    EXPECT_EQ(EachRuns(sheetVar, range, [](MacroVariable*) {}), -1);
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(LoopsTest, ForEachOverCollectionsAndArrays) {
    MacroToken item = Local(MacroTypeVariant);
    MacroToken names = Temp(PushNames(context, book, 0, nullptr));
    // An empty collection is no error: the loop is skipped and control goes past the Next.
    EXPECT_EQ(EachRuns(item, names, [](MacroVariable*) {}), 0);
    EXPECT_EQ(run.position, pastNext - 1);

    void** sheets = nullptr;
    // Each collection gets an item block of its own, which the test neither reads nor frees after
    // the push.
    AllocBlock(&sheets, 2 * sizeof(void*));
    sheets[0] = book->sheets.data[0];
    sheets[1] = book->sheets.data[1];
    MacroToken worksheets = Temp(PushSheets(context, book, 2, sheets));
    std::vector<i32> indexes;
    EXPECT_EQ(EachRuns(item, worksheets,
                       [&](MacroVariable* v) {
                           EXPECT_EQ(v->currentType, MacroClassWorksheet);
                           i32 index = -1;
                           // The null arguments are results not wanted here. The index starts at
                           // -1, so a sheet that is not found cannot pass for sheet 0.
                           ResolveSheet(v, nullptr, nullptr, nullptr, &index);
                           indexes.push_back(index);
                       }),
              2);
    EXPECT_EQ(indexes, (std::vector<i32>{0, 1}));

    // Names carry their records, found again by the resolver.
    DefinedNameArrayAppend(&book->names, NewDefinedName());
    DefinedNameArrayAppend(&book->names, NewDefinedName());
    void** nameItems = nullptr;
    AllocBlock(&nameItems, 2 * sizeof(void*));
    nameItems[0] = book->names.data[0];
    nameItems[1] = book->names.data[1];
    MacroToken twoNames = Temp(PushNames(context, book, 2, nameItems));
    std::vector<i32> found;
    EXPECT_EQ(EachRuns(item, twoNames,
                       [&](MacroVariable* v) {
                           EXPECT_EQ(v->currentType, MacroClassName);
                           i32 index = -1;
                           ResolveName(v, nullptr, nullptr, nullptr, &index);
                           found.push_back(index);
                       }),
              2);
    EXPECT_EQ(found, (std::vector<i32>{0, 1}));

    // A sheet deleted while the loop runs is no longer handed out.
    AllocBlock(&sheets, 2 * sizeof(void*));
    sheets[0] = book->sheets.data[0];
    sheets[1] = book->sheets.data[1];
    MacroToken snapshot = Temp(PushSheets(context, book, 2, sheets));
    std::vector<MacroToken> kinds;
    EXPECT_EQ(EachRuns(item, snapshot,
                       [&](MacroVariable* v) {
                           kinds.push_back(v->currentType);
                           // The count check makes the deletion happen only on the first visit.
                           // The loop still runs twice, because the collection holds two items,
                           // and the second visit finds Nothing in the variable.
                           if (book->sheets.count == 2) SheetArrayDelete(&book->sheets, 1);
                       }),
              2);
    EXPECT_EQ(kinds, (std::vector<MacroToken>{MacroClassWorksheet, MacroTypeNothing}));

    MacroToken colors = Temp(PushWorkbook(context, KindWorkbookColors, book));
    std::vector<i32> palette;
    // The colors are walked as an array, and the operand is changed in place: afterwards the same
    // handle is a fixed Variant array.
    EXPECT_EQ(EachRuns(item, colors,
                       [&](MacroVariable* v) {
                           EXPECT_EQ(v->currentType, MacroTypeLong);
                           palette.push_back(GetMacroInt32(v));
                       }),
              56);
    EXPECT_EQ(palette[0], i32(book->palette[0]));
    EXPECT_EQ(palette[55], i32(book->palette[55]));
    EXPECT_EQ(Var(colors)->currentType, MacroTypeVariant);
    EXPECT_EQ(GetArrayState(Var(colors)), MacroFixedArray);

    MacroToken words = ArrayLocal(MacroTypeString, 2);
    MacroToken text = Local(MacroTypeString);
    std::vector<std::u16string> texts;
    EXPECT_EQ(EachRuns(text, words, [&](MacroVariable* v) { texts.push_back(Text(v)); }), 2);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"a", u"b"}));

    MacroToken longs = ArrayLocal(MacroTypeVariant, 3);
    MacroToken integer = Local(MacroTypeInteger);
    std::vector<i32> values;
    // Elements of a Variant array are converted to the type of the loop variable, here from Long
    // to Integer.
    EXPECT_EQ(EachRuns(integer, longs, [&](MacroVariable* v) { values.push_back(GetMacroInt16(v)); }), 3);
    EXPECT_EQ(values, (std::vector<i32>{10, 20, 30}));

    MacroToken doubles = ArrayLocal(MacroTypeDouble, 2);
    // An array of a declared type does not convert: a Variant variable over Doubles and a String
    // variable over Integers are both refused. A plain number is no collection and fails as well.
    EXPECT_EQ(EachRuns(item, doubles, [](MacroVariable*) {}), -1);
    EXPECT_EQ(context->pendingError, 13);
    EXPECT_EQ(EachRuns(text, ArrayLocal(MacroTypeInteger, 2), [](MacroVariable*) {}), -1);
    EXPECT_EQ(EachRuns(item, Int(3), [](MacroVariable*) {}), -1);
}

} // namespace

// Goal seek: a solution found by Newton steps, a formula that does not
// depend on the changing cell, an empty changing cell, and the refusals of
// the arguments with their messages.
#include "editing/goalseek.h"
#include "insertdelete_fixture.h"
#include "model/undo.h"

namespace {

// Runs the goal seek command with its three arguments as typed texts: the formula cell, the target
// value and the changing cell. The tests then check the return value (1 found, 0 not found, -1
// refused), the number left in the changing cell, the undo stack and the messages shown.
struct GoalSeek : SheetFixture {
    // A caller that does not look at the request afterwards can leave it out; a scratch one then
    // takes its place.
    i32 Run(const char16_t* set, const char16_t* target, const char16_t* changing, GoalSeekRequest* r = nullptr) {
        const char16_t* args[3] = {set, target, changing};
        GoalSeekRequest scratch{};
        return GoalSeekCommand(args, r != nullptr ? r : &scratch);
    }
    double Number(const char* cell) {
        i32 r, c;
        ParseCellName(cell, &r, &c);
        const Cell* x = FindCell(Grid(), r, c);
        // A missing or non-numeric cell gives a value no test expects, so the comparison fails
        // without a null access.
        return x != nullptr && x->value.tag == ValNumber ? x->value.number : -1e300;
    }
};

TEST_F(GoalSeek, NewtonStepsFindTheSquareRoot) {
    // With the slope 2*A1, Newton steps go from 1 to 2.5, then 2.05, and on towards 2. The
    // positive start keeps them away from the other root, -2.
    Put({{"A1", "1"}, {"B1", "=A1*A1"}});
    GoalSeekRequest r{};
    EXPECT_EQ(Run(u"B1", u"4", u"A1", &r), 1);
    EXPECT_NEAR(Number("A1"), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.result, 4.0);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoGoalSeek);
    // The snapshot holds the changing cell as it was before the search.
    EXPECT_EQ(DumpCells(CurrentBook, &UndoStack.data[0]->snapshot.cells)["A1"], "1");
}

TEST_F(GoalSeek, AnEmptyChangingCellStartsAtZero) {
    // A1 is not stored at all here; the search has to create it.
    Put({{"B1", "=A1*3+1"}});
    EXPECT_EQ(Run(u"B1", u"10", u"A1"), 1);
    EXPECT_NEAR(Number("A1"), 3.0, 1e-12);
}

TEST_F(GoalSeek, AFormulaThatIgnoresTheChangingCellFindsNothing) {
    Put({{"A1", "5"}, {"B1", "=7"}});
    EXPECT_EQ(Run(u"B1", u"1", u"A1"), 0);
    // After a failed search A1 holds 206 and not the 5 it began with.
    EXPECT_DOUBLE_EQ(Number("A1"), 5.0 + 201);
}

TEST_F(GoalSeek, ArgumentsAreCheckedInOrder) {
    Put({{"A1", "1"}, {"A2", "x"}, {"B1", "=A1*2"}, {"B2", "3"}, {"B3", "=\"t\""}, {"A3", "=B2"}});
    struct Case {
        const char16_t* set;
        const char16_t* target;
        const char16_t* changing;
        const char* message;
    };
    // Each row has a single bad argument, so the message can only belong to that one. A3 shows a
    // number but is a formula, which may not be overwritten.
    const Case cases[] = {
        {u"", u"1", u"A1", "Reference is not valid"},
        {u"B1:B2", u"1", u"A1", "Reference must be to a single cell"},
        {u"B2", u"1", u"A1", "Cell must contain a formula"},
        {u"B3", u"1", u"A1", "Formula in cell must result in a number"},
        {u"B1", u"abc", u"A1", "The value you entered is not valid."},
        {u"B1", u"1", u"?", "Reference is not valid"},
        {u"B1", u"1", u"A1:A2", "Reference must be to a single cell"},
        {u"B1", u"1", u"A2", "Cell must contain a value"},
        {u"B1", u"1", u"A3", "Cell must contain a value"},
    };
    for (const Case& c : cases) {
        ShownMessages.clear();
        EXPECT_EQ(Run(c.set, c.target, c.changing), -1) << c.message;
        ASSERT_EQ(ShownMessages.size(), 1u) << c.message;
        EXPECT_EQ(Narrow(ShownMessages[0]), c.message);
    }
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_DOUBLE_EQ(Number("A1"), 1.0);
}

} // namespace

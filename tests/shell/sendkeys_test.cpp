// SendKeys typed into the running program: texts, escaped characters, key
// names and modifiers come back as the characters and moves they stand for.
#include <gtest/gtest.h>

#include "shell/sendkeys.h"

#include "entry_fixture.h"

namespace {

struct SendKeys : ProgramFixture {};

TEST_F(SendKeys, TextsComeBackAsTyped) {
    struct Case {
        const char16_t* keys;
        const char16_t* stored;
    } const kCases[] = {
        {u"Ab1~", u"Ab1"},
        {u"a{+}b{ENTER}", u"a+b"},
        {u"x#@'y;:[]{{}{~}{%}{^}~", u"x#@'y;:[]{~%^"},
        {u"+\u00e9a{enter}", u"A"}, // nothing for the accented letter; the Shift waits
        {u"+ab~", u"Ab"},
        {u"(1,2)<->?!$&*~", u"(1,2)<->?!$&*"},
    };
    i32 row = 0;
    for (const Case& c : kCases) {
        Select(row, 0);
        SendKeysEmulation(c.keys, 0);
        Pump();
        EXPECT_EQ(Text(row, 0), c.stored) << row;
        ++row;
    }
}

TEST_F(SendKeys, NamedKeysMoveAndAPendingShiftDoesNotReachThem) {
    Select(0, 1);
    SendKeysEmulation(u"q+{TAB}", 0); // Tab without Shift: to the right
    Pump();
    EXPECT_EQ(Text(0, 1), u"q");
    EXPECT_EQ(Active().column, 2);
    SendKeysEmulation(u"{LEFT}{left}{DOWN}", 0);
    Pump();
    EXPECT_EQ(Active().column, 0);
    EXPECT_EQ(Active().row, 1);
    SendKeysEmulation(nullptr, 0);
    SendKeysEmulation(u"", 1);
    Pump();
    EXPECT_EQ(Active().row, 1);
}

} // namespace

// The object model's class table: the interpreter reaches a class's members
// and a property's accessors only through the table installed, and a class
// or property the table leaves empty is unsupported (error 438).
#include <gtest/gtest.h>

#include <vector>

#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

// On Error Resume Next lets each macro go on after a failing property access, so the next
// statement can copy the error number into e. It is 0 when the access worked. The tests read r and
// e from the module afterwards.
const char16_t* const kProgram = u"Dim r As Long\n"
                                 u"Dim e As Variant\n"
                                 u"Sub ReadIt()\n"
                                 u" On Error Resume Next\n"
                                 u" r = Application.Calculation\n"
                                 u" e = Err.Number\n"
                                 u"End Sub\n"
                                 u"Sub WriteIt()\n"
                                 u" On Error Resume Next\n"
                                 u" Application.Calculation = 7\n"
                                 u" e = Err.Number\n"
                                 u"End Sub\n";

// What the table's entries were asked.
std::vector<MacroToken> memberWords;
std::vector<i32> calculationsSet;
// What CalculationGet answers. SetUp does not reset it, so a test sets it before it reads the
// property.
i32 calculation = 0;

// Application's dispatcher: every member is the Calculation property.
void ApplicationMembersStub(MacroContext* context, MacroToken word) {
    memberWords.push_back(word);
    MacroTokenArray* stack = &context->stack;
    // The top word holds the number of argument words lying under it. The dispatcher must take
    // both off before it pushes its result, or the arguments would be left behind on the stack.
    u32 n = MacroCountOf(MacroTokenArrayPop(stack));
    MacroTokenArrayTruncate(stack, stack->count - i32(n));
    PushObjectType(context, KindApplicationCalculation, KindApplicationCalculation);
}
i32 CalculationGet() { return calculation; }
void CalculationLet(i32 value) { calculationsSet.push_back(value); }

// Gives each test the same module and empty logs. The table installed is shared by the whole
// program, so TearDown resets it before the base fixture goes; otherwise the stubs would answer in
// later tests.
class ObjectModelTable : public MacroRunFixture {
  protected:
    MacroModule* module = nullptr;

    void SetUp() override {
        MacroRunFixture::SetUp();
        memberWords.clear();
        calculationsSet.clear();
        module = AddModule(u"Objects", kProgram);
        ASSERT_NE(module, nullptr);
        ClearMacroVariable(ModuleVariable(module, u"e"));
    }
    void TearDown() override {
        ResetMacroObjectModel();
        MacroRunFixture::TearDown();
    }
    void InstallStubs() {
        // Static, so that the table outlives this call and is still there when the macros run.
        static MacroObjectModel model{};
        model.members[MemberSlotApplication] = ApplicationMembersStub;
        model.appIntGet[MacroPropertySlot(KindApplicationCalculation)] = CalculationGet;
        model.appIntLet[MacroPropertySlot(KindApplicationCalculation)] = CalculationLet;
        InstallMacroObjectModel(model);
    }
};

TEST_F(ObjectModelTable, InstalledEntriesAreCalled) {
    InstallStubs();
    calculation = -4105;
    EXPECT_EQ(Run(u"ReadIt"), 1);
    EXPECT_EQ(Number(module, u"r"), -4105);
    EXPECT_EQ(Number(module, u"e"), 0);
    EXPECT_EQ(memberWords.size(), 1u);

    EXPECT_EQ(Run(u"WriteIt"), 1);
    EXPECT_EQ(Number(module, u"e"), 0);
    EXPECT_EQ(memberWords.size(), 2u);
    // One dispatcher call for the read and one for the write make two, and the written 7 reached
    // the setter once.
    EXPECT_EQ(calculationsSet, std::vector<i32>{7});
}

TEST_F(ObjectModelTable, AnEmptyTableMakesEveryMemberUnsupported) {
    for (const char16_t* macro : {u"ReadIt", u"WriteIt"}) {
        // Run still reports 1, because the macro handles the error itself; only e shows it.
        EXPECT_EQ(Run(macro), 1) << Narrow(macro);
        EXPECT_EQ(Number(module, u"e"), 438) << Narrow(macro);
    }
    EXPECT_TRUE(memberWords.empty());
}

TEST_F(ObjectModelTable, APropertyWithoutItsSetterIsUnsupported) {
    // The dispatcher gives the property, but the table has no setter for it.
    static MacroObjectModel model{};
    model.members[MemberSlotApplication] = ApplicationMembersStub;
    InstallMacroObjectModel(model);
    EXPECT_EQ(Run(u"WriteIt"), 1);
    EXPECT_EQ(Number(module, u"e"), 438);
    // The dispatcher was reached, so the error comes from the assignment that follows it and not
    // from an unknown member.
    EXPECT_EQ(memberWords.size(), 1u);
    EXPECT_TRUE(calculationsSet.empty());
}

} // namespace

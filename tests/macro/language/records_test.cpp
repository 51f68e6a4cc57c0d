/*
 * Builds macro projects, modules and running contexts by hand, then checks what freeing,
 * releasing, deleting and looking up leave behind. StringVariable and SampleModule supply shared
 * data, so a name or count changed there alters what several tests expect. Most tests work on
 * memory alone, while those on the MacroContextFiles fixture open real searches and files under a
 * device root. Lost blocks and handles mostly show up through the leak checker and not through an
 * expectation, so each test must end by freeing what it made.
 */
#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "macro/language/records.h"
#include "tests/platform/sys_fixture.h"

namespace {

// The text is copied into a block of its own and handed to the variable, which owns it from then
// on; freeing copy here would leave the variable with a dead pointer.
MacroVariable* StringVariable(const char16_t* text) {
    MacroVariable* v = NewMacroVariable();
    v->declaredType = v->currentType = MacroTypeString;
    char16_t* copy = nullptr;
    SetWideString(&copy, text);
    SetMacroStringText(v, copy);
    return v;
}

// A module with two procedures, pools and a module-level array variable:
// freeing it must give back every block (the leak checker watches).
MacroModule* SampleModule() {
    MacroModule* m = NewMacroModule();
    SetWideString(&m->name, u"Module1");
    SetWideString(&m->source, u"Sub A()\r\nEnd Sub\r\n");
    MacroInternIdentifier(m, u"x");
    MacroInternString(m, u"text");
    MacroInternDouble(m, 1.5);
    for (const char16_t* name : {u"First", u"Second"}) {
        MacroProcedure* p = NewMacroProcedure();
        SetWideString(&p->name, name);
        SetWideString(&p->description, u"what it does");
        MacroVariable* arr = NewMacroVariable();
        arr->declaredType = arr->currentType = MacroTypeVariant;
        // Bounds 0 to 1 call for 1 - 0 + 1 = 2 elements, which is why two are appended below.
        IntArrayAppend(&arr->lowerBounds, 0);
        IntArrayAppend(&arr->upperBounds, 1);
        MacroVariableArrayAppend(&arr->elements, StringVariable(u"e0"));
        MacroVariableArrayAppend(&arr->elements, StringVariable(u"e1"));
        MacroVariableArrayAppend(&p->variables, arr);
        // Both procedures emit 7 into the same module, so the second finds the integer already in
        // the pool and gets the same word.
        EmitIntegerLiteral(m, p, 7);
        MacroTokenArrayAppend(&p->labelWords, 0x30000);
        IntArrayAppend(&p->labelPositions, 1);
        MacroProcedureArrayAppend(&m->procedures, p);
    }
    MacroVariableArrayAppend(&m->variables, StringVariable(u"module level"));
    m->compileState = MacroCompiled;
    return m;
}

TEST(MacroRecords, ProjectTreeFreesWhole) {
    VbaProject* project = NewVbaProject();
    ASSERT_NE(project, nullptr);
    SetWideString(&project->docString, u"doc");
    // Eight bytes hold the seven letters of the name and its closing zero.
    ASSERT_TRUE(AllocBlock(&project->projectName, 8));
    memcpy(project->projectName, "Project", 8);
    VbaReference* ref = NewVbaReference();
    SetWideString(&ref->name, u"stdole");
    // The size is set to match the four-byte block allocated next.
    ref->recordSize = 4;
    ASSERT_TRUE(AllocBlock(&ref->recordBytes, 4));
    VbaReferenceArrayAppend(&project->references, ref);
    MacroModuleArrayAppend(&project->modules, SampleModule());
    MacroModuleArrayAppend(&project->modules, SampleModule());
    // One procedure is taken out first, so the project is freed with a shortened list in its
    // second module. The delete has to free the procedure itself, since nothing else points to it
    // any more.
    MacroProcedureArrayDelete(&project->modules.data[1]->procedures, 0);
    FreeVbaProject(&project);
    EXPECT_EQ(project, nullptr);
    FreeVbaProject(&project); // null is ignored
}

// Release empties a module in place and leaves the record usable, while FreeMacroModule also gives
// back the record and nulls the caller's pointer.
TEST(MacroRecords, ReleaseZeroesScalarsAndKeepsTheRecordUsable) {
    MacroModule* m = SampleModule();
    m->optionFlags = MacroOptionExplicit | MacroOptionBase1;
    m->variablesInitialised = 1;
    ReleaseMacroModule(m);
    EXPECT_EQ(m->name, nullptr);
    EXPECT_EQ(m->procedures.count, 0);
    EXPECT_EQ(m->identifiers.count, 0);
    EXPECT_EQ(m->optionFlags, 0u);
    EXPECT_EQ(m->compileState, MacroNotCompiled);
    EXPECT_EQ(m->variablesInitialised, 0);
    // Index 0 proves that the pool really was emptied: SampleModule had put "x" there, so a
    // leftover entry would push this one to 1.
    EXPECT_EQ(MacroInternIdentifier(m, u"again"), 0);
    FreeMacroModule(&m);
    EXPECT_EQ(m, nullptr);
}

TEST(MacroRecords, LookUpsIgnoreCase) {
    MacroModuleArray modules{};
    MacroModuleArrayAppend(&modules, SampleModule());
    MacroModule* second = SampleModule();
    FreeBlock(&second->name);
    SetWideString(&second->name, u"Sheet1");
    MacroModuleArrayAppend(&modules, second);
    EXPECT_EQ(FindMacroModule(&modules, u"SHEET1"), second);
    EXPECT_EQ(MacroModuleIndex(&modules, u"module1"), 0);
    EXPECT_EQ(FindMacroModule(&modules, u"Sheet2"), nullptr);
    EXPECT_EQ(FindMacroModule(&modules, nullptr), nullptr);
    // The result is the stored procedure itself, not a copy, so it can be compared with entry 1 by
    // address.
    EXPECT_EQ(MacroProcedureArrayFindName(&second->procedures, u"second"), second->procedures.data[1]);
    EXPECT_EQ(MacroProcedureIndex(&second->procedures, u"FIRST"), 0);
    EXPECT_EQ(MacroProcedureArrayFindName(&second->procedures, u"Third"), nullptr);
    // The list took over both modules when they were appended, so this one call is the cleanup for
    // second as well.
    MacroModuleArrayClear(&modules, 1);
}

TEST(MacroRecords, FrameListLastIsTheRunningActivation) {
    MacroContextArray frames{};
    EXPECT_EQ(MacroContextArrayLast(&frames), nullptr);
    MacroContext* a = NewMacroContext();
    MacroContext* b = NewMacroContext();
    MacroContextArrayAppend(&frames, a);
    MacroContextArrayAppend(&frames, b);
    EXPECT_EQ(MacroContextArrayLast(&frames), b);
    // Deleting entry 1 ends b, so a becomes the last frame again and is the one left for the final
    // clear.
    MacroContextArrayDelete(&frames, 1);
    EXPECT_EQ(MacroContextArrayLast(&frames), a);
    MacroContextArrayClear(&frames, 1);
}

TEST(MacroRecords, NewContextHasNoSearchAndReleasesItsValues) {
    MacroContext* c = NewMacroContext();
    ASSERT_NE(c, nullptr);
    // The mark for "no search" is not zero, so zeroing a context is not enough: both creation and
    // release have to set this field.
    EXPECT_EQ(c->dirSearch, INVALID_HANDLE_VALUE);
    c->returnValue.declaredType = MacroTypeString;
    c->returnValue.currentType = MacroTypeString;
    char16_t* text = nullptr;
    SetWideString(&text, u"result");
    // The return value is a variable embedded in the context, so release has to empty it in place,
    // unlike the locals and temporaries, which are separate records held by lists.
    SetMacroStringText(&c->returnValue, text);
    MacroVariableArrayAppend(&c->locals, StringVariable(u"l"));
    MacroVariableArrayAppend(&c->temporaries, StringVariable(u"t"));
    // The stack holds plain token words, so this entry owns nothing; the variable appended above
    // stays with the temporaries list.
    MacroTokenArrayAppend(&c->stack, MacroTempVarHandle(0));
    c->pendingError = 13;
    c->endFlag = 1;
    ReleaseMacroContext(c);
    EXPECT_EQ(c->returnValue.currentType, 0u);
    EXPECT_EQ(c->locals.count, 0);
    EXPECT_EQ(c->stack.count, 0);
    EXPECT_EQ(c->pendingError, 0);
    EXPECT_EQ(c->endFlag, 0);
    EXPECT_EQ(c->dirSearch, INVALID_HANDLE_VALUE);
    FreeMacroContext(&c);
    EXPECT_EQ(c, nullptr);
}

class MacroContextFiles : public DeviceRootTest {};

// Freeing an activation closes its Dir search and every file it opened; a
// search or file left open would be reported by the leak checker.
TEST_F(MacroContextFiles, FreeClosesSearchAndFiles) {
    MakeHostFile("a.txt", "x");
    MakeHostFile("b.txt", "y");
    MacroContext* c = NewMacroContext();
    c->dirSearch = FindFirstFileW(u"\\*.txt", &c->dirData);
    ASSERT_NE(c->dirSearch, INVALID_HANDLE_VALUE);
    // The directory has to exist before the loop creates its second file inside it.
    MakeHostDir("dir");
    for (i32 n : {1, 2}) {
        MacroFile* f = NewMacroFile();
        EXPECT_EQ(f->file.handle, INVALID_HANDLE_VALUE);
        TextFile* opened = TextFileCreate(n == 1 ? u"\\out1.txt" : u"\\dir\\OUT2.TXT");
        ASSERT_NE(opened, nullptr);
        // The file record is copied by value, handle included, and then just its old block is
        // given back. Closing opened here instead would leave f with a dead handle.
        f->file = *opened;
        FreeBlock(&opened);
        SetWideString(&f->file.name, n == 1 ? u"\\out1.txt" : u"\\dir\\OUT2.TXT");
        TextFileWriteAscii(&f->file, "written");
        f->number = n;
        f->mode = MacroOpenOutput;
        MacroFileArrayAppend(&c->openFiles, f);
    }
    // The number a macro uses for a file is not its place in the list: number 2 sits at index 1.
    EXPECT_EQ(MacroFileArrayIndexOfNumber(&c->openFiles, 2), 1);
    EXPECT_EQ(MacroFileArrayFindNumber(&c->openFiles, 1), c->openFiles.data[0]);
    EXPECT_EQ(MacroFileArrayFindNumber(&c->openFiles, 3), nullptr);
    // Names match on their last part and without regard to case, so another directory still finds
    // \dir\OUT2.TXT. No match gives -1.
    EXPECT_EQ(MacroFileArrayFindName(&c->openFiles, u"\\other\\out2.txt"), 1);
    EXPECT_EQ(MacroFileArrayFindName(&c->openFiles, u"OUT1.TXT"), 0);
    EXPECT_EQ(MacroFileArrayFindName(&c->openFiles, u"out3.txt"), -1);
    FreeMacroContext(&c);
    // The contents are read back after the context is gone, so text that closing failed to write
    // out would show here.
    EXPECT_EQ(ReadHostFile("out1.txt"), "written");
    EXPECT_EQ(ReadHostFile("dir/OUT2.TXT"), "written");
}

TEST_F(MacroContextFiles, CloseDirSearchTwiceIsHarmless) {
    MakeHostFile("a.txt", "x");
    MacroContext* c = NewMacroContext();
    c->dirSearch = FindFirstFileW(u"\\*.*", &c->dirData);
    ASSERT_NE(c->dirSearch, INVALID_HANDLE_VALUE);
    // Closing resets the handle to the "no search" mark, which is how the second close and the
    // final free know there is nothing left to close.
    CloseDirSearch(c);
    EXPECT_EQ(c->dirSearch, INVALID_HANDLE_VALUE);
    CloseDirSearch(c);
    FreeMacroContext(&c);
}

} // namespace

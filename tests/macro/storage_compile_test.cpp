// A module stored in a workbook's macro storage, read back when the
// workbook's macros are compiled, and run: the storage, the compiler and the
// Format and date built-ins meet.
#include <gtest/gtest.h>

#include "macro/storage/compile_module.h"
#include "macro/storage/storage.h"
#include "model/vbastorage.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

// The tests work on book 0. AddEntry appends in call order and sets only the name and the type, so
// an entry's contents come from whichever writer fills it later.
class StoredModule : public MacroRunFixture {
  protected:
    void AddEntry(const char16_t* name, i32 type) {
        VbaStorageEntry* e = NewVbaStorageEntry();
        SetWideString(&e->name, name);
        e->entryType = type;
        VbaStorageEntryArrayAppend(&Book()->macroStorage, e);
    }
};

TEST_F(StoredModule, CompiledFromTheStorageAndRun) {
    CurrentBook = 0;
    // The first letter picks the type: 'R' gives the root, 'V' the storage, and everything else a
    // stream, including "_VBA_PROJECT", which starts with an underscore.
    for (const char16_t* name : {u"Root Entry", u"VBA", u"dir", u"_VBA_PROJECT", u"Module1", u"PROJECT", u"PROJECTwm"})
        AddEntry(name, name[0] == u'R' ? VbaEntryRoot : name[0] == u'V' ? VbaEntryStorage : VbaEntryStream);
    VbaProject* p = Project();
    // Set before the module is saved, because the source holds an é, which code page 1252 stores
    // as the single byte 0xE9.
    p->codePage = 1252;
    MacroModule* m = NewMacroModule();
    SetWideString(&m->name, u"Module1");
    m->moduleType = MacroProceduralModule;
    SetWideString(&m->source,
                  u"Attribute VB_Name = \"Module1\"\r\n"
                  u"Dim s As String, t As String, d As Date, n As Integer, c As String\r\n"
                  u"Sub Main()\r\n"
                  u"    s = Format(1234.5, \"Standard\")\r\n"
                  u"    t = Format$(0.5, \"0.00%\") & \" \" & Format(-5, \"0;(0)\")\r\n"
                  u"    d = DateAdd(\"m\", 1, DateSerial(2023, 1, 31))\r\n"
                  u"    n = Month(d) * 100 + Day(d)\r\n"
                  u"    c = \"caf\u00e9 \" & MonthName(2, True) & \" \" & FormatDateTime(TimeSerial(13, 5, 0), 4)\r\n"
                  u"End Sub\r\n");
    MacroModuleArrayAppend(&p->modules, m);
    WriteVbaDirStream();
    SaveVbaModule(u"Module1");
    WriteVbaProjectWmStream();
    WriteVbaProjectInfoStream();

    // The workbook as a reader leaves it: the storage only.
    FreeVbaProject(&Book()->macroProject);
    // p and m belong to the project just freed, so the checks below fetch the project and its
    // module again.
    CompileWorkbookMacros(0);
    ASSERT_NE(Project(), nullptr);
    ASSERT_EQ(Project()->modules.count, 1);
    MacroModule* read = Project()->modules.data[0];
    ASSERT_NE(read->source, nullptr);
    EXPECT_EQ(read->compileState, MacroCompiled);
    EXPECT_EQ(Run(u"Module1.Main"), 1);
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(Text(read, u"s"), u"1,234.50");
    EXPECT_EQ(Text(read, u"t"), u"50.00% -(5)");
    // 303 is 3 * 100 + 3, that is 3 March: the 31st of a February with 28 days runs on by three
    // days.
    EXPECT_EQ(Number(read, u"n"), 303);
    // The é shows that the text survived the code page both ways. Named format 4 is the short
    // time, so 13:05:00 loses its seconds.
    EXPECT_EQ(Text(read, u"c"), u"caf\u00e9 Feb 13:05");
}

} // namespace

// The macro project operations: a new project's storage and records, the
// code-module names, modules added in their places and deleted with their
// streams, the storage renumbered behind them.
#include "macro/storage/projectops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/memory.h"
#include "macro/language/records.h"
#include "macro/storage/storage.h"
#include "model/host.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "tests/macro/language/narrow.h"

namespace {

// What the Macros dialog was told to show.
std::vector<std::string> refilled;

// The dialog's side of the New button, recorded.
void RecordRefill(HWND dialog, const char16_t* select) {
    // The handle is written as a plain number and is never used as a window, so a test can pass
    // any value: 77 with Module2 gives "77:Module2".
    refilled.push_back(std::to_string(reinterpret_cast<uintptr_t>(dialog)) + ":" + Narrow(select));
}

class ProjectOps : public ::testing::Test {
  protected:
    Workbook* book = nullptr;

    // The refill record is shared by the whole program, so it is emptied for each test. No project
    // is made here, as several tests need a workbook without one.
    void SetUp() override {
        book = NewWorkbookRecord();
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
        refilled.clear();
        AppHost host;
        host.RefillMacroModuleList = RecordRefill;
        InstallAppHost(host);
    }
    void TearDown() override {
        ResetAppHost();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }

    // A null codeName leaves the sheet without one, while an empty text is stored as such.
    // NameDocumentModules has to treat both as unnamed.
    Sheet* AddSheet(u32 type, const char16_t* codeName) {
        Sheet* s = NewSheet();
        s->type = type;
        if (codeName != nullptr) SetWideString(&s->codeName, codeName);
        SheetArrayAppend(&book->sheets, s);
        return s;
    }

    // The record belongs to no project yet. AddMacroModule takes it over only when it returns 1;
    // after a 0 the caller still has to free it.
    MacroModule* Module(const char16_t* name, i32 type) {
        MacroModule* m = NewMacroModule();
        SetWideString(&m->name, name);
        m->moduleType = type;
        return m;
    }

    // Only standard modules are procedural; a workbook's or a sheet's module is a document module.
    // The sheet index is -1 for all but sheet modules.
    void Add(const char16_t* name, i32 kind, i32 sheet) {
        MacroModule* m = Module(name, kind == MacroKindStandardModule ? MacroProceduralModule : MacroDocumentModule);
        ASSERT_EQ(AddMacroModule(m, kind, sheet), 1) << Narrow(name);
    }

    std::string ModuleNames() const {
        std::string out;
        for (i32 i = 0; i < book->macroProject->modules.count; ++i)
            out += (i ? " " : "") + Narrow(book->macroProject->modules.data[i]->name);
        return out;
    }

    // Each entry as name:id:parent.
    std::string Entries() const {
        std::string out;
        for (i32 i = 0; i < book->macroStorage.count; ++i) {
            const VbaStorageEntry* e = book->macroStorage.data[i];
            out +=
                (i ? " " : "") + Narrow(e->name) + ":" + std::to_string(e->entryId) + ":" + std::to_string(e->parentId);
        }
        return out;
    }

    const VbaStorageEntry* Entry(const char16_t* name) const {
        return VbaStorageEntryArrayFindName(&book->macroStorage, name);
    }

    // Uses the stored size, because streams contain zero bytes. A missing entry and one without
    // data both give an empty string, so tests that care look at Entry as well.
    std::string StreamText(const char16_t* name) const {
        const VbaStorageEntry* e = Entry(name);
        return e == nullptr || e->data == nullptr ? "" : std::string(reinterpret_cast<char*>(e->data), e->size);
    }

    // The module list as the "dir" stream now tells it.
    std::string ModulesReadBack() {
        // The live project is set aside, so that the reader builds a second one from the stream
        // alone. That one is freed and the first put back, which keeps pointers held by a test
        // valid.
        VbaProject* kept = book->macroProject;
        book->macroProject = nullptr;
        ReadVbaDirStream(book);
        std::string out;
        for (i32 i = 0; i < book->macroProject->modules.count; ++i) {
            const MacroModule* m = book->macroProject->modules.data[i];
            out += (i ? " " : "") + Narrow(m->name) + (m->moduleType == MacroDocumentModule ? "(d)" : "");
        }
        FreeVbaProject(&book->macroProject);
        book->macroProject = kept;
        return out;
    }
};

TEST_F(ProjectOps, NewProjectHasTheFixedStorageAndRecords) {
    ASSERT_EQ(CreateVbaProject(), 1);
    // Ids run in list order from 0. The streams 2 and 3 belong to the VBA storage, 4 and 5 to the
    // root.
    EXPECT_EQ(Entries(), "Root Entry:0:-1 VBA:1:0 _VBA_PROJECT:2:1 dir:3:1 PROJECTwm:4:0 PROJECT:5:0");
    const i32 types[] = {VbaEntryRoot, VbaEntryStorage, VbaEntryStream, VbaEntryStream, VbaEntryStream, VbaEntryStream};
    for (i32 i = 0; i < 6; ++i) EXPECT_EQ(book->macroStorage.data[i]->entryType, types[i]) << i;
    const VbaStorageEntry* root = book->macroStorage.data[0];
    const VbaStorageEntry* vba = book->macroStorage.data[1];
    // Only storages carry times: the root just a modified time, the VBA storage both, and the
    // stream checked here none.
    EXPECT_EQ(FileTimeToInt64(root->created), 0);
    EXPECT_GT(FileTimeToInt64(root->modified), 0);
    EXPECT_GT(FileTimeToInt64(vba->created), 0);
    EXPECT_GT(FileTimeToInt64(vba->modified), 0);
    EXPECT_EQ(FileTimeToInt64(book->macroStorage.data[3]->modified), 0);

    // The length is given because the bytes contain zeros, at which a string made from the literal
    // alone would end.
    EXPECT_EQ(StreamText(u"_VBA_PROJECT"), std::string("\xCC\x61\xFF\xFF\0\0\0", 7));
    EXPECT_EQ(StreamText(u"PROJECTwm"), std::string("\0\0", 2));
    EXPECT_NE(StreamText(u"PROJECT").find("Name=\"VBAProject\"\r\n"), std::string::npos);

    // The project as the "dir" stream written for it reads back.
    FreeVbaProject(&book->macroProject);
    ReadVbaDirStream(book);
    const VbaProject* p = book->macroProject;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->systemKind, 1u);
    EXPECT_EQ(p->codePage, 1252u);
    EXPECT_STREQ(p->projectName, "VBAProject");
    EXPECT_EQ(p->versionMajor, 0x658585AEu);
    EXPECT_EQ(p->versionMinor, 7);
    EXPECT_EQ(p->docString, nullptr);
    EXPECT_EQ(p->modules.count, 0);
    ASSERT_EQ(p->references.count, 2);
    const char* libids[] = {
        "*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\Windows\\SysWOW64\\stdole2.tlb#OLE Automation",
        "*\\G{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}#2.0#0#C:\\Program Files (x86)\\Common Files\\Orrin "
        "Shared\\OFFICE15\\MSO.DLL#Orrin Office 15.0 Object Library"};
    const char16_t* names[] = {u"stdole", u"Office"};
    for (i32 i = 0; i < 2; ++i) {
        const VbaReference* r = p->references.data[i];
        EXPECT_EQ(Narrow(r->name), Narrow(names[i]));
        EXPECT_EQ(r->recordId, 0x000Du);
        const u32 n = u32(strlen(libids[i]));
        // The record is a 4-byte length, the n characters of the id and 6 zero bytes: 4 + n + 6 =
        // n + 10.
        ASSERT_EQ(r->recordSize, n + 10);
        // The length is stored with its low byte first. Two bytes are enough to compare, as these
        // ids are far shorter than 65536.
        EXPECT_EQ(r->recordBytes[0] | (r->recordBytes[1] << 8), i32(n));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(r->recordBytes) + 4, n), libids[i]);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(r->recordBytes) + 4 + n, 6), std::string(6, '\0'));
    }
}

TEST_F(ProjectOps, SecondCreationAndStorageFromAFileChangeNothing) {
    ASSERT_EQ(CreateVbaProject(), 1);
    VbaProject* project = book->macroProject;
    // Puts a module into the project, so a second creation that started afresh would show by
    // losing it.
    NewStandardModule(nullptr);
    const std::string before = Entries();
    EXPECT_EQ(CreateVbaProject(), 0);
    EXPECT_EQ(book->macroProject, project);
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ModuleNames(), "Module1");
}

TEST_F(ProjectOps, NoWorkbookOrNoProjectDoesNothing) {
    MacroModule* m = Module(u"Module1", MacroProceduralModule);
    // Refused for want of a project, so the record is still the test's own and is freed next.
    EXPECT_EQ(AddMacroModule(m, MacroKindStandardModule, -1), 0);
    FreeMacroModule(&m);
    EXPECT_EQ(DeleteMacroModule(u"Module1"), 0);
    EXPECT_EQ(NewStandardModule(nullptr), 0);
    EXPECT_EQ(book->macroStorage.count, 0);
    // No current workbook: both calls have to return without touching the book that is still open.
    CurrentBook = -1;
    EXPECT_EQ(CreateVbaProject(), 0);
    NameDocumentModules();
    EXPECT_EQ(book->codeName, nullptr);
}

TEST_F(ProjectOps, DocumentModulesTakeTheFirstFreeNames) {
    SetWideString(&book->codeName, u"MyBook");
    AddSheet(SheetWorksheet, u"Sheet1");
    Sheet* second = AddSheet(SheetWorksheet, nullptr);
    AddSheet(SheetWorksheet, u"sheet3"); // taken whatever its case
    Sheet* chart = AddSheet(SheetChart, nullptr);
    Sheet* macro = AddSheet(SheetMacro, nullptr);
    Sheet* sixth = AddSheet(SheetWorksheet, u"");
    // Free numbers are counted for each kind of sheet. The second worksheet gets Sheet2; the last
    // one finds 1, 2 and, through "sheet3", also 3 taken and becomes Sheet4. The chart starts at
    // Chart1, and the macro sheet gets no name.
    NameDocumentModules();
    EXPECT_EQ(Narrow(book->codeName), "MyBook");
    EXPECT_EQ(Narrow(second->codeName), "Sheet2");
    EXPECT_EQ(Narrow(chart->codeName), "Chart1");
    EXPECT_EQ(macro->codeName, nullptr);
    EXPECT_EQ(Narrow(sixth->codeName), "Sheet4");

    // A name already set was kept above; only a missing one is replaced by ThisWorkbook.
    FreeBlock(&book->codeName);
    NameDocumentModules();
    EXPECT_EQ(Narrow(book->codeName), "ThisWorkbook");
}

// The dialog's order of calls: the workbook's module, standard modules, then
// sheets' modules edited later, each landing in its place in both lists.
TEST_F(ProjectOps, ModulesKeepTheirOrderInTheProjectAndTheStorage) {
    AddSheet(SheetWorksheet, nullptr);
    AddSheet(SheetWorksheet, nullptr);
    AddSheet(SheetChart, nullptr);
    // The project must exist before a module is added, and the sheets need their code names before
    // modules with those names follow.
    ASSERT_EQ(CreateVbaProject(), 1);
    NameDocumentModules();
    Add(u"ThisWorkbook", MacroKindWorkbookModule, -1);
    Add(u"Beta", MacroKindStandardModule, -1);
    Add(u"alpha", MacroKindStandardModule, -1);
    Add(u"Gamma", MacroKindStandardModule, -1);
    // Sheet 2 is added before sheets 0 and 1, yet its module has to end up behind theirs: the
    // sheet index decides, not the order of the calls.
    Add(u"Chart1", MacroKindSheetModule, 2);
    Add(u"Sheet1", MacroKindSheetModule, 0);
    Add(u"Sheet2", MacroKindSheetModule, 1);
    // Standard modules are sorted without regard to case. By character code "alpha" would come
    // after "Gamma".
    EXPECT_EQ(ModuleNames(), "ThisWorkbook Sheet1 Sheet2 Chart1 alpha Beta Gamma");
    // The module streams stand between the VBA storage and _VBA_PROJECT in the project's own
    // order, and everything after them is numbered on, up to 12.
    EXPECT_EQ(Entries(), "Root Entry:0:-1 VBA:1:0 ThisWorkbook:2:1 Sheet1:3:1 Sheet2:4:1 Chart1:5:1 alpha:6:1 Beta:7:1 "
                         "Gamma:8:1 _VBA_PROJECT:9:1 dir:10:1 PROJECTwm:11:0 PROJECT:12:0");
    // Adding a module writes the "dir" stream anew, so it tells the same order and kinds without a
    // separate save.
    EXPECT_EQ(ModulesReadBack(), "ThisWorkbook(d) Sheet1(d) Sheet2(d) Chart1(d) alpha Beta Gamma");
    const std::string info = StreamText(u"PROJECT");
    EXPECT_NE(info.find("Document=ThisWorkbook/&H00000000\r\nDocument=Sheet1/&H00000000\r\n"), std::string::npos);
    EXPECT_NE(info.find("Module=alpha\r\nModule=Beta\r\nModule=Gamma\r\n"), std::string::npos);
    EXPECT_EQ(Entry(u"Beta")->entryType, VbaEntryStream);
    // Adding makes the stream's entry but puts no data in it; NewStandardModule is the one that
    // also stores a text.
    EXPECT_EQ(Entry(u"Beta")->data, nullptr);

    // A name the project has already (in any case) is refused.
    MacroModule* twin = Module(u"BETA", MacroProceduralModule);
    EXPECT_EQ(AddMacroModule(twin, MacroKindStandardModule, -1), 0);
    FreeMacroModule(&twin);
    EXPECT_EQ(ModuleNames(), "ThisWorkbook Sheet1 Sheet2 Chart1 alpha Beta Gamma");
}

TEST_F(ProjectOps, DeletingRemovesTheStreamAndRenumbersBehindIt) {
    ASSERT_EQ(CreateVbaProject(), 1);
    Add(u"Module1", MacroKindStandardModule, -1);
    Add(u"Module2", MacroKindStandardModule, -1);
    Add(u"Module3", MacroKindStandardModule, -1);
    // Found in another case. Module2 had id 3, so Module3 drops from 4 to 3, _VBA_PROJECT from 5
    // to 4, and so on to the end.
    EXPECT_EQ(DeleteMacroModule(u"module2"), 1);
    EXPECT_EQ(ModuleNames(), "Module1 Module3");
    EXPECT_EQ(Entries(),
              "Root Entry:0:-1 VBA:1:0 Module1:2:1 Module3:3:1 _VBA_PROJECT:4:1 dir:5:1 PROJECTwm:6:0 PROJECT:7:0");
    EXPECT_EQ(ModulesReadBack(), "Module1 Module3");
    EXPECT_EQ(StreamText(u"_VBA_PROJECT"), std::string("\xCC\x61\xFF\xFF\0\0\0", 7));

    const std::string before = Entries();
    EXPECT_EQ(DeleteMacroModule(u"Module9"), 0);
    EXPECT_EQ(Entries(), before);
}

// A storage read from a file, with a storage of its own among the root's
// entries: its stream follows it to its new number.
TEST_F(ProjectOps, RenumberedStorageTakesItsStreamsAlong) {
    struct Row {
        const char16_t* name;
        i32 id, parent, type;
    };
    // The ids neither start densely nor follow the list order, as PROJECT has 1 at the end.
    // Renumbering must therefore go by position and not by the old ids.
    const Row rows[] = {
        {u"Root Entry", 0, -1, VbaEntryRoot},
        {u"VBA", 3, 0, VbaEntryStorage},
        {u"Module1", 7, 3, VbaEntryStream},
        {u"Module2", 8, 3, VbaEntryStream},
        {u"_VBA_PROJECT", 9, 3, VbaEntryStream},
        {u"dir", 10, 3, VbaEntryStream},
        {u"Forms", 11, 0, VbaEntryStorage},
        {u"f", 12, 11, VbaEntryStream},
        {u"PROJECT", 1, 0, VbaEntryStream},
        {u"Module1", 2, 0, VbaEntryStream}, // a root stream of a module's name is no module's
    };
    for (const Row& r : rows) {
        VbaStorageEntry* e = NewVbaStorageEntry();
        SetWideString(&e->name, r.name);
        e->entryId = r.id;
        e->parentId = r.parent;
        e->entryType = r.type;
        VbaStorageEntryArrayAppend(&book->macroStorage, e);
    }
    AttachVbaProject(book, NewVbaProject());
    // The project is made by hand here, so its code page is set as well, to the value that
    // CreateVbaProject gives.
    book->macroProject->codePage = 1252;
    MacroModuleArrayAppend(&book->macroProject->modules, Module(u"Module1", MacroProceduralModule));
    MacroModuleArrayAppend(&book->macroProject->modules, Module(u"Module2", MacroProceduralModule));
    // Entries before the removed one keep their ids, so VBA stays 3. Those behind count on from
    // there: Module2 becomes 4, Forms goes from 11 to 7, and its stream f takes 8 with the new
    // parent 7. The root's own Module1 stays, because its parent is 0 and not 3.
    EXPECT_EQ(DeleteMacroModule(u"Module1"), 1);
    EXPECT_EQ(Entries(),
              "Root Entry:0:-1 VBA:3:0 Module2:4:3 _VBA_PROJECT:5:3 dir:6:3 Forms:7:0 f:8:7 PROJECT:9:0 Module1:10:0");
    // Module0 sorts before Module2 and takes 4. All ids behind it rise by one, and f's parent
    // follows Forms from 7 to 8.
    Add(u"Module0", MacroKindStandardModule, -1);
    EXPECT_EQ(Entries(),
              "Root Entry:0:-1 VBA:3:0 Module0:4:3 Module2:5:3 _VBA_PROJECT:6:3 dir:7:3 Forms:8:0 f:9:8 PROJECT:10:0 "
              "Module1:11:0");
}

TEST_F(ProjectOps, NewStandardModuleTakesTheFirstFreeNumber) {
    ASSERT_EQ(CreateVbaProject(), 1);
    Add(u"Module1", MacroKindStandardModule, -1);
    Add(u"Module3", MacroKindStandardModule, -1);
    // Cleared so that the 1 checked below can only come from NewStandardModule.
    book->dirty = 0;
    HWND dialog = reinterpret_cast<HWND>(uintptr_t(77));
    ASSERT_EQ(NewStandardModule(dialog), 1);
    // The gap at 2 is filled before 4 is used, and the new module lands between its neighbours.
    EXPECT_EQ(ModuleNames(), "Module1 Module2 Module3");
    EXPECT_EQ(book->dirty, 1u);
    EXPECT_EQ(refilled, std::vector<std::string>{"77:Module2"});
    const MacroModule* made = FindMacroModule(&book->macroProject->modules, u"Module2");
    EXPECT_EQ(made->moduleType, MacroProceduralModule);
    EXPECT_EQ(Narrow(made->source), "Attribute VB_Name = \"Module2\"\r\n");

    // Its text is in its stream: a fresh record of the module loads it.
    ASSERT_NE(Entry(u"Module2")->data, nullptr);
    // This record has a name but no text and is not in the project, so whatever source it gets was
    // read from the stream. The test owns it and frees it.
    MacroModule* fresh = Module(u"Module2", MacroProceduralModule);
    LoadVbaModuleText(fresh);
    EXPECT_EQ(Narrow(fresh->source), "Attribute VB_Name = \"Module2\"\r\n");
    FreeMacroModule(&fresh);

    // Without a dialog the module is still made, but no list is refilled, so the record of refills
    // stays at one entry.
    ASSERT_EQ(NewStandardModule(nullptr), 1);
    EXPECT_EQ(ModuleNames(), "Module1 Module2 Module3 Module4");
    EXPECT_EQ(refilled.size(), 1u);
}

TEST_F(ProjectOps, OutOfMemoryLeavesTheWorkbookAsItWas) {
    for (i32 n = 1; n < 60; ++n) {
        // Makes a later allocation fail on each round, until n is past the last one and the
        // creation succeeds. Every round that fails must leave no entry and no project, or the
        // next would not start from an empty workbook.
        SetAllocFailureCountdown(n);
        const i32 made = CreateVbaProject();
        // Switched off before the checks, which allocate memory themselves.
        SetAllocFailureCountdown(0);
        if (!made) {
            EXPECT_EQ(book->macroStorage.count, 0) << n;
            EXPECT_EQ(book->macroProject, nullptr) << n;
            continue;
        }
        EXPECT_EQ(book->macroStorage.count, 6) << n;
        break;
    }
    // Fails if the loop ran out without a success; the second half needs a project to work on.
    ASSERT_NE(book->macroProject, nullptr);
    for (i32 n = 1; n < 40; ++n) {
        SetAllocFailureCountdown(n);
        const i32 made = NewStandardModule(nullptr);
        SetAllocFailureCountdown(0);
        if (made) break;
        // The six entries are those of the new project. A failed module must leave neither a
        // record nor a stream, otherwise the final name would not be Module1.
        EXPECT_EQ(book->macroProject->modules.count, 0) << n;
        EXPECT_EQ(book->macroStorage.count, 6) << n;
    }
    EXPECT_EQ(ModuleNames(), "Module1");
}

} // namespace

// A copied sheet owns everything it has, whichever way it was copied (the
// Move or Copy dialog, a procedure's Copy within the workbook or into
// another one): its header and footer are the source's, and deleting the
// copy, saving, and closing a workbook with a copy leave the source whole.
// Another program reads the source's header from the saved file.  The
// file is made by tests/data/ooxml/make_sheet_names.py.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editing/sheetlist.h"
#include "formats/biff/biff8format.h"
#include "formats/ods/odsformat.h"
#include "formats/ooxml/xlsxread.h"
#include "grid/selection.h"
#include "macro/run.h"
#include "macro/storage/projectops.h"
#include "model/booklifecycle.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "resources/movecopy_dialog.h"
#include "shell/closeflow.h"
#include "shell/commands.h"
#include "shell/openflow.h"
#include "tests/package/run_command.h"
#include "tests/shell/dialog_run.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

struct DialogSteps : DialogActions<DialogSteps> {};

struct SheetCopy : ProgramWithFiles {
    void SetUp() override {
        ProgramWithFiles::SetUp();
        if (HasFatalFailure()) return;
        SetFocus(MainWindow);
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/sheet_names.xlsx", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty());
        std::ofstream(regDir + "/sheet_names.xlsx", std::ios::binary) << bytes;
    }
    // Opens the file afresh; its workbook is current, Sheet2 active.
    void OpenFile() {
        ASSERT_TRUE(OpenWorkbookFile(u"\\sheet_names.xlsx", 0, 1, 1, 0, nullptr));
        ActivateSheet(CurrentBook, 1);
        ASSERT_EQ(Utf16ToUtf8(ActiveSheetOf(ActiveBook())->name), "Sheet2");
    }
    static void RunStatement(const char16_t* statement) {
        if (ActiveBook()->macroProject == nullptr) {
            ASSERT_EQ(CreateVbaProject(), 1);
        }
        static int module = 0;
        const std::u16string name = u"M" + Utf8ToUtf16(std::to_string(++module));
        const std::u16string source = u"Sub Go()\r\n" + std::u16string(statement) + u"\r\nEnd Sub\r\n";
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(name.c_str(), source.c_str()));
        ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, (name + u".Go").c_str(), 1, nullptr));
    }
    std::string PeerReadsHeaders(const std::string& file) {
        const std::string script = regDir + "/headers.py";
        std::ofstream(script) << "import openpyxl,sys\n"
                                 "wb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(wb.sheetnames, wb['Sheet2'].oddHeader.center.text)\n";
        std::string out;
        RunCommand("/usr/bin/python3 '" + script + "' '" + regDir + "/" + file + "'", &out);
        return out;
    }
};

TEST_F(SheetCopy, TheCopyOwnsItsHeaderAndDeletingOrClosingItLeavesTheSourceWhole) {
    const struct Way {
        const char* name;
        void (*copy)(SheetCopy*);
    } ways[] = {
        {"move or copy dialog",
         [](SheetCopy* t) {
             DialogSteps steps;
             steps.Select(kMoveCopyList, 3).Check(kMoveCopyCopy, 1).Ok();
             steps.Push();
             RunCommand(149);
             t->Pump();
         }},
        {"procedure", [](SheetCopy*) { RunStatement(u"Sheets(\"Sheet2\").Copy After:=Sheets(Sheets.Count)"); }},
        {"procedure into another workbook",
         [](SheetCopy*) {
             RunStatement(u"Set w = Workbooks.Add\r\n"
                          u"ThisWorkbook.Sheets(\"Sheet2\").Copy After:=w.Sheets(w.Sheets.Count)");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(OpenFile());
        const i32 file = CurrentBook;
        const Sheet* source = ActiveSheetOf(ActiveBook());
        ASSERT_NO_FATAL_FAILURE(way.copy(this));
        // The copy is the active sheet of the workbook it went into.
        const Sheet* copy = ActiveSheetOf(ActiveBook());
        ASSERT_NE(copy, source);
        ASSERT_NE(copy->pageSetup.header, nullptr);
        EXPECT_EQ(Utf16ToUtf8(copy->pageSetup.header), "&CRates");
        EXPECT_NE(copy->pageSetup.header, source->pageSetup.header);
        EXPECT_TRUE(copy->pageSetup.footer == nullptr || copy->pageSetup.footer != source->pageSetup.footer);
        EXPECT_TRUE(copy->pageSetup.printerSettings == nullptr ||
                    copy->pageSetup.printerSettings != source->pageSetup.printerSettings);
        // The copy deleted, the source's header is still there to save.
        ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
        ASSERT_EQ(Utf16ToUtf8(source->pageSetup.header), "&CRates");
        ASSERT_TRUE(SaveWorkbookChecked(file, u"\\copied.xlsm", FileTypeXlsm, 1, 1, 0));
        EXPECT_EQ(PeerReadsHeaders("copied.xlsm"), "['Sheet1', 'Sheet2', 'Sheet3'] Rates\n");
        // A copy again, and every workbook closed without saving.
        ActivateWorkbook(file);
        ActivateSheet(file, 1);
        ASSERT_NO_FATAL_FAILURE(way.copy(this));
        ClearUndoStack();
        while (OpenWorkbooks.count > 0) ASSERT_EQ(CloseWorkbook(OpenWorkbooks.count - 1, CloseDiscard), CloseDone);
    }
}

// The copy's header goes through a save of every type and back, each file
// opened afresh and saved again as the next type.
TEST_F(SheetCopy, TheCopysHeaderGoesThroughEveryFileType) {
    ASSERT_NO_FATAL_FAILURE(OpenFile());
    DialogSteps steps;
    steps.Select(kMoveCopyList, 3).Check(kMoveCopyCopy, 1).Ok();
    steps.Push();
    RunCommand(149);
    Pump();
    const struct {
        const char16_t* name;
        u32 type;
    } saves[] = {
        {u"\\copy.xlsx", FileTypeXlsx},
        {u"\\copy.xlsb", FileTypeXlsb},
        {u"\\copy.xls", FileTypeBiff8},
        {u"\\copy.ods", FileTypeOds},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(Utf16ToUtf8(save.name));
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, save.name, save.type, 1, 1, 0));
        ClearUndoStack();
        while (OpenWorkbooks.count > 0) ASSERT_EQ(CloseWorkbook(OpenWorkbooks.count - 1, CloseDiscard), CloseDone);
        ASSERT_TRUE(OpenWorkbookFile(save.name, 0, 1, 1, 0, nullptr));
        const Workbook* book = ActiveBook();
        ASSERT_EQ(book->sheets.count, 4);
        for (i32 k : {1, 3}) {
            const Sheet* s = book->sheets.data[k];
            ASSERT_NE(s->pageSetup.header, nullptr) << k;
            EXPECT_EQ(Utf16ToUtf8(s->pageSetup.header), "&CRates") << k;
        }
    }
    while (OpenWorkbooks.count > 0) ASSERT_EQ(CloseWorkbook(OpenWorkbooks.count - 1, CloseDiscard), CloseDone);
}

} // namespace

// Save As PDF: an export through the PDF options dialog that leaves the
// workbook's name, type and dirty flag as they were.
#include "tests/shell/files_fixture.h"

#include "formats/other/filetype.h"
#include "resources/pdfoptions_dialog.h"

namespace {

class PdfSaveTest : public FilesTest {
  protected:
    // The base fixture is set up first. The sheet gets one number, 42 in its first cell, and the
    // dirty flag is set by hand so that a test can tell whether the export cleared it.
    void SetUp() override {
        FilesTest::SetUp();
        ASSERT_TRUE(NewWorkbook());
        CellValue v{};
        SetNumber(&v, 42);
        CellArrayAppendNew(&Grid()->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ActiveBook()->dirty = 1;
    }
    void AnswerSaveDialog(const char16_t* path) {
        ScriptedAnswer a{};
        a.kind = kModalSaveFile;
        a.result = 1;
        a.text = path;
        // The table counts filters from zero and the dialog from one.
        a.index = FileTypeToFilterIndex[FileTypePdf] + 1;
        TestPushAnswerFull(a);
    }
};

TEST_F(PdfSaveTest, SaveAsPdfExportsAndKeepsTheWorkbooksName) {
    // The path has no extension; the export adds .pdf. This answer is queued first because the
    // save dialog comes before the PDF options.
    AnswerSaveDialog(u"\\report");
    TestPushAnswer(kModalDialog, IDOK);
    ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
    EXPECT_EQ(Slurp("report.pdf").substr(0, 8), "%PDF-1.7");
    EXPECT_FALSE(Exists("report.pdf.gmsave"));
    EXPECT_EQ(Utf16ToUtf8(ActiveBook()->fileName), "Book1");
    EXPECT_EQ(ActiveBook()->fileType, 0u);
    EXPECT_EQ(ActiveBook()->dirty, 1u);
    EXPECT_EQ(Messages(), "");
}

TEST_F(PdfSaveTest, CancelInTheOptionsWritesNothingAndSaysNothing) {
    AnswerSaveDialog(u"\\report");
    // A path was already chosen, yet cancelling here makes the whole save return false.
    TestPushAnswer(kModalDialog, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
    EXPECT_FALSE(Exists("report.pdf"));
    EXPECT_EQ(Messages(), "");
}

} // namespace

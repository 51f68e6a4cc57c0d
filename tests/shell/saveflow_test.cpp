// The Save flow: the file-type tables, Save in place and Save As through
// the save dialog's scripted answers, the questions it asks, and saves
// that fail without losing the previous file or the workbook's state.
#include "tests/shell/files_fixture.h"

#include <unistd.h>

#include "drawing/shapeaccessors.h"
#include "editing/rangeformat.h"
#include "formats/ods/odsformat.h"
#include "formats/ooxml/xlsxread.h"
#include "formats/other/delimited.h"
#include "formats/other/filetype.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/pagesetup.h"
#include "model/booklifecycle.h"
#include "model/booktable.h"
#include "model/columnruns.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/hyperlink.h"
#include "model/sheetlists.h"
#include "model/sheetinsert.h"
#include "model/validation.h"
#include "model/vbastorage.h"
#include "shell/busycursor.h"
#include "tests/model/message_host.h"
#include "tests/platform/full_disk.h"

namespace {

class SaveFlowTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        InstallMessageBoxHost(); // the questions are real boxes, whatever ran before
        ASSERT_TRUE(NewWorkbook());
        CellValue v{};
        SetNumber(&v, 42);
        CellArrayAppendNew(&Grid()->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ActiveBook()->dirty = 1;
    }
    void AnswerSaveDialog(const char16_t* path, i32 filterIndex) {
        ScriptedAnswer a{};
        a.kind = kModalSaveFile;
        a.result = 1;
        a.text = path;
        a.index = filterIndex;
        TestPushAnswerFull(a);
    }
    std::string Name() { return Utf16ToUtf8(ActiveBook()->fileName); }
    // The entry (1-based) of a file type in the Save As list.
    static i32 Entry(u32 type) { return FileTypeToFilterIndex[type] + 1; }
};

TEST(FileTypeTables, ExtensionsAndNumbers) {
    struct Strip {
        const char16_t* in;
        const char16_t* out;
    } strips[] = {
        {u"\\a\\Book1.xls", u"\\a\\Book1"}, {u"B.XLSX", u"B"},          {u"c.", u"c"},
        {u"d.txt.bak", u"d.txt.bak"},       {u"\\x.y\\e", u"\\x.y\\e"}, {u"f.csv.ods", u"f.csv"},
    };
    for (const Strip& s : strips) {
        char16_t buf[64];
        std::u16string in(s.in);
        std::copy(in.begin(), in.end(), buf);
        buf[in.size()] = 0;
        EXPECT_EQ(std::u16string(StripKnownExtension(buf)), s.out) << Utf16ToUtf8(s.in);
    }
    char16_t name[16] = u"Book1.xlt";
    EXPECT_EQ(std::u16string(ReplaceFileExtension(name, 16, u"xlsx")), u"Book1.xlsx");
    for (i32 e = 0; e < kSaveAsEntryCount; ++e) {
        const u32 type = FilterIndexToFileType[e];
        EXPECT_EQ(FileTypeToFilterIndex[type], e);
        EXPECT_EQ(std::u16string(SaveAsFilterExtensions[e]), std::u16string(FileTypeExtensions[type]));
    }
    EXPECT_EQ(FileTypeToFilterIndex[0], -1);
    EXPECT_EQ(FileFormatToFileType(55), -1);
    EXPECT_EQ(FileFormatToFileType(62), 26);
    EXPECT_EQ(FileFormatToFileType(51), 19);
    EXPECT_EQ(FileFormatToFileType(1), 17);
}

TEST(FileTypeTables, TheSaveAsNamesOfEveryLanguageKeepTheFormatWords) {
    EXPECT_EQ(Utf16ToUtf8(SaveAsFilterTypeName(0, 9)), "OOXML Arbeitsmappe");
    EXPECT_EQ(Utf16ToUtf8(SaveAsFilterTypeName(0, 1)), "OOXML Pasta de Trabalho");
    EXPECT_EQ(Utf16ToUtf8(SaveAsFilterTypeName(9, 0)), "Pocket 2.0 Workbook");
    EXPECT_EQ(Utf16ToUtf8(SaveAsFilterTypeName(25, 0)), "CSV (Comma delimited) UTF-8");
    EXPECT_EQ(Utf16ToUtf8(SaveAsFilterTypeName(0, 99)), "OOXML Workbook"); // out of range: English
    for (i32 language = 0; language < InterfaceLanguageCount; ++language) {
        for (i32 e = 0; e < kSaveAsEntryCount; ++e) {
            const std::string english = Utf16ToUtf8(SaveAsFilterTypeName(e, 0));
            const std::string name = Utf16ToUtf8(SaveAsFilterTypeName(e, language));
            SCOPED_TRACE(std::to_string(language) + " " + english);
            EXPECT_EQ(name, Utf16ToUtf8(SaveAsFilterTypeNames[language * kSaveAsEntryCount + e]));
            for (const char* word : {"OOXML ", "BIFF", "Pocket ", "CSV"}) {
                if (english.rfind(word, 0) == 0) {
                    EXPECT_EQ(name.rfind(english.substr(0, english.find(' ')), 0), 0u);
                }
            }
            if (english == "PDF") {
                EXPECT_EQ(name, "PDF");
            }
            if (english.size() > 6 && english.substr(english.size() - 6) == " UTF-8") {
                EXPECT_EQ(name.substr(name.size() - 6), " UTF-8");
            }
        }
    }
}

TEST_F(SaveFlowTest, SaveAsToEachAvailableType) {
    struct Case {
        u32 type;
        const char* file;
        const char* start; // the file's first bytes
    } cases[] = {
        {19, "out.xlsx", "PK"},      {20, "out.xltx", "PK"},      {21, "out.xlsm", "PK"},   {22, "out.xltm", "PK"},
        {25, "out.xlsb", "PK"},      {2, "out.csv", "42\r\n"},    {26, "u8.csv", "42\r\n"}, {1, "out.txt", "42\r\n"},
        {17, "out.xls", "\xD0\xCF"}, {18, "out.xlt", "\xD0\xCF"}, {23, "out.ods", "PK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ActiveBook()->dirty = 1;
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
        AnswerSaveDialog(Utf8ToUtf16("\\" + stem).c_str(), Entry(c.type));
        ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
        EXPECT_EQ(Slurp(c.file).substr(0, std::string(c.start).size()), c.start);
        EXPECT_EQ(Name(), std::string("\\") + c.file);
        EXPECT_EQ(ActiveBook()->fileType, c.type);
        EXPECT_EQ(ActiveBook()->dirty, 0u);
        EXPECT_EQ(Utf16ToUtf8(AppUiState.recentFiles.data[0]), std::string("\\") + c.file);
        EXPECT_FALSE(Exists(std::string(c.file) + ".gmsave"));
    }
    EXPECT_EQ(Messages(), "");
    // A saved .xlsx opens again with its value.
    ASSERT_TRUE(OpenWorkbookFile(u"\\out.xlsx", 0, 1, 1, 0, nullptr));
    EXPECT_EQ(Number(0, 0), 42);
    // So does a saved .ods.
    ASSERT_TRUE(OpenWorkbookFile(u"\\out.ods", 0, 1, 1, 0, nullptr));
    EXPECT_EQ(Number(0, 0), 42);
}

TEST_F(SaveFlowTest, TypesWithoutAWriterSayWhyAndChangeNothing) {
    for (u32 type = 1; type <= u32(kFileTypeCount); ++type) {
        const FormatRow* row = FormatRowOfType(type);
        if (row != nullptr && row->writer != nullptr) continue;
        SCOPED_TRACE(type);
        AnswerSaveDialog(u"\\other", Entry(type));
        if (IsSingleSheetFileType(type) && ActiveBook()->sheets.count > 1) TestPushAnswer(kModalMessageBox, IDOK);
        TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
        EXPECT_NE(Messages().find("cannot save files of the type"), std::string::npos);
        EXPECT_EQ(Name(), "Book1");
        EXPECT_EQ(ActiveBook()->fileType, 0u);
        EXPECT_EQ(ActiveBook()->dirty, 1u);
        TestClearLog();
    }
}

TEST_F(SaveFlowTest, AFailedSaveKeepsTheOldFileAndTheWorkbook) {
    AnswerSaveDialog(u"\\keep", Entry(2));
    ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
    const std::string old = Slurp("keep.csv");
    CellValue v{};
    SetNumber(&v, 7);
    CellArrayAppendNew(&Grid()->cells, {1, 0}, 0, &v, nullptr, nullptr);
    ActiveBook()->dirty = 1;
    // The file beside the target cannot be made: the save fails.
    mkdir((root + "/keep.csv.gmsave").c_str(), 0777);
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_FALSE(SaveWorkbook(CurrentBook));
    EXPECT_NE(Messages().find("Unable to open output file\n\\keep.csv"), std::string::npos);
    EXPECT_EQ(Slurp("keep.csv"), old);
    EXPECT_EQ(Name(), "\\keep.csv");
    EXPECT_EQ(ActiveBook()->fileType, 2u);
    EXPECT_EQ(ActiveBook()->dirty, 1u);
    // The same for a package saved under another name and type: the
    // replace question is answered Yes, then the write fails.
    mkdir((root + "/pack.xlsx.gmsave").c_str(), 0777);
    MakeFile("pack.xlsx", "previous");
    AnswerSaveDialog(u"\\pack", Entry(19));
    TestPushAnswer(kModalMessageBox, IDYES);
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
    EXPECT_EQ(Slurp("pack.xlsx"), "previous");
    EXPECT_EQ(Name(), "\\keep.csv");
    EXPECT_EQ(ActiveBook()->fileType, 2u);
    EXPECT_EQ(ActiveBook()->dirty, 1u);
}

// Memory that runs out anywhere in a save under another name and type
// leaves the workbook's name and type together: the new pair with its
// changes saved, or the old pair with them unsaved.
TEST_F(SaveFlowTest, ASaveThatRunsOutOfMemoryKeepsNameAndTypeTogether) {
    AnswerSaveDialog(u"\\first", Entry(19));
    ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
    // A save under a given path, and one through the Save As dialog.
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "Save As" : "a given path");
        bool savedWhole = false;
        for (i32 n = 1; n < 5000 && !savedWhole; ++n) {
            Workbook* b = ActiveBook();
            FreeBlock(&b->fileName);
            SetWideString(&b->fileName, u"\\first.xlsx");
            b->fileType = 19;
            b->dirty = 1;
            unlink((root + "/second.csv").c_str());
            if (dialog) AnswerSaveDialog(u"\\second", Entry(2));
            for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK); // a failure's message
            SetAllocFailureCountdown(n);
            const i32 saved = dialog ? SaveWorkbookAs(CurrentBook)
                                     : SaveWorkbookChecked(CurrentBook, u"\\second.csv", 2, SaveQuestionsDefault, 1, 0);
            const bool failureMet = AllocFailCountdown.load() == 0;
            SetAllocFailureCountdown(0);
            TestClearAnswers();
            b = ActiveBook();
            const std::string pair = Name() + " " + std::to_string(b->fileType) + " " + std::to_string(b->dirty);
            if (saved && (Name() == "\\second.csv" || b->fileType != 19))
                ASSERT_EQ(pair, "\\second.csv 2 0") << "allocation " << n;
            else
                ASSERT_EQ(pair, "\\first.xlsx 19 1") << "allocation " << n;
            // Nothing is written under another name.
            ASSERT_EQ(Exists("second.cs"), false) << "allocation " << n;
            savedWhole = saved && !failureMet;
        }
        EXPECT_TRUE(savedWhole);
    }
    TestClearLog();
}

TEST_F(SaveFlowTest, TheDialogNameIsCleanedAndGetsTheEntrysExtension) {
    struct Case {
        const char16_t* typed;
        const char* saved;
    } cases[] = {
        {u"\\\\one.", "one.xlsx"}, // two backslashes and a trailing period
        {u"\\two.xls", "two.xlsx"},
        {u"\\three.old", "three.old.xlsx"}, // an unknown extension stays
        {u"\\four\uFF0E.", "four.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        AnswerSaveDialog(c.typed, Entry(19));
        ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
        EXPECT_TRUE(Exists(c.saved));
        EXPECT_EQ(Name(), std::string("\\") + c.saved);
    }
    // The proposed name and entry of a workbook never saved.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    ASSERT_TRUE(NewWorkbook());
    AnswerSaveDialog(u"\\x", 0);
    ASSERT_TRUE(SaveWorkbook(CurrentBook));
    EXPECT_EQ(Name(), "\\x.xlsx");
}

TEST_F(SaveFlowTest, SaveInPlaceAndTheReplaceQuestion) {
    AnswerSaveDialog(u"\\book", Entry(19));
    ASSERT_TRUE(SaveWorkbookAs(CurrentBook));
    ActiveBook()->dirty = 1;
    TestClearLog();
    EXPECT_TRUE(SaveWorkbook(CurrentBook)); // in place, no question
    EXPECT_EQ(TestLogCount(), 0u);
    EXPECT_EQ(ActiveBook()->dirty, 0u);
    ActiveBook()->dirty = 1;
    AnswerSaveDialog(u"\\book", Entry(19));
    TestPushAnswer(kModalMessageBox, IDNO);
    EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
    EXPECT_NE(Messages().find("\\book.xlsx already exists.\nDo you want to replace it?"), std::string::npos);
    EXPECT_EQ(ActiveBook()->dirty, 1u);
    // A template goes to Save As with the workbook type proposed.
    ActiveBook()->fileType = 20;
    TestClearLog();
    TestPushAnswer(kModalSaveFile, 0);
    EXPECT_FALSE(SaveWorkbook(CurrentBook));
    EXPECT_EQ(ActiveBook()->fileType, 20u);
}

TEST_F(SaveFlowTest, QuestionsAboutSheetsMacrosAndNames) {
    InsertSheet(CurrentBook, 1, nullptr, SheetWorksheet, 0, 0);
    ActiveBook()->activeSheet = 0;
    ASSERT_GT(ActiveBook()->sheets.count, 1);
    AnswerSaveDialog(u"\\multi", Entry(26));
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
    EXPECT_FALSE(Exists("multi.csv"));
    EXPECT_NE(Messages().find("does not support workbooks that contain multiple sheets"), std::string::npos);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\quiet.csv", 2, 1, 1, 0)); // quiet refuses
    AnswerSaveDialog(u"\\multi", Entry(2));
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_TRUE(SaveWorkbookAs(CurrentBook));
    EXPECT_EQ(Slurp("multi.csv"), "42\r\n");

    // Another open workbook of the same file name in another folder.
    mkdir((root + "/sub").c_str(), 0777);
    MakeFile("sub/clash.csv", "1\n");
    ASSERT_TRUE(OpenWorkbookFile(u"\\sub\\clash.csv", 0, 1, 1, 0, nullptr));
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_FALSE(SaveWorkbookChecked(0, u"\\CLASH.csv", 2, 1, 1, 0));
    EXPECT_NE(Messages().find("same name as another open file"), std::string::npos);
}

// A text with characters that no single 8-bit code page of the older BIFF
// holds (Greek and Hebrew): the save names them in the interface language
// before it writes, and BIFF8, which holds them, asks nothing.
TEST_F(SaveFlowTest, ASaveNamesTheCharactersTheCodePageLacks) {
    CellValue v{};
    SetString(&v, u"\u03a9 = \u05e9");
    CellArrayAppendNew(&Grid()->cells, {1, 0}, 0, &v, nullptr, nullptr);
    ClearValue(&v);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\old.xls", 15, 0, 1, 0));
    EXPECT_FALSE(Exists("old.xls"));
    EXPECT_NE(Messages().find("cannot hold: characters outside the file's code page (saved as \"?\")."),
              std::string::npos)
        << Messages();
    const i32 language = CurrentLanguage;
    CurrentLanguage = 9; // German
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\old.xls", 13, 0, 1, 0));
    CurrentLanguage = language;
    EXPECT_NE(Messages().find("Zeichen au\u00dferhalb der Codepage der Datei"), std::string::npos) << Messages();
    TestClearLog();
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\new.xls", 17, 0, 1, 0));
    EXPECT_EQ(Messages().find("cannot hold"), std::string::npos);
}

// A shape whose text the older BIFF holds only as a polygon: the save in
// that type names what will be missing before it writes; a type that holds
// it asks nothing.
TEST_F(SaveFlowTest, ASaveNamesTheObjectsTheTypeCannotHoldBeforeItWrites) {
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjShape;
    o->presetType = 4;
    o->anchor[1].column = {3, 0};
    o->anchor[1].row = {3, 0};
    SetWideString(&o->text, u"label");
    ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 1), 0);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\old.xls", 13, 0, 1, 0));
    EXPECT_FALSE(Exists("old.xls"));
    EXPECT_NE(Messages().find("The selected file type cannot hold: texts and rotations of shapes."), std::string::npos)
        << Messages();
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\quiet.xls", 13, 1, 1, 0)); // quiet refuses
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\old.xls", 13, 0, 1, 0));
    EXPECT_TRUE(Exists("old.xls"));
    TestClearLog();
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\new.xls", 17, 0, 1, 0));
    EXPECT_EQ(Messages().find("cannot hold"), std::string::npos);
}

TEST_F(SaveFlowTest, SaveAsToEveryTypeAsksWhatTheTypeCannotHold) {
    // Two worksheets, then a macro sheet as well: the single-sheet types ask
    // about the sheets, the two OOXML types without macros about the macros,
    // and every type is written by its registry row or says it cannot be.
    InsertSheet(CurrentBook, 1, nullptr, SheetWorksheet, 0, 0);
    ActiveBook()->activeSheet = 0;
    const char* sheetsQuestion = "does not support workbooks that contain multiple sheets";
    const char* macroQuestion = "contains a macro sheet and cannot be saved with a non-macro file type";
    for (bool macros : {false, true}) {
        if (macros) ActiveBook()->sheets.data[1]->type = SheetMacro;
        for (i32 e = 0; e < kSaveAsEntryCount; ++e) {
            const u32 type = FilterIndexToFileType[e];
            SCOPED_TRACE(std::string(macros ? "with macros, " : "") + Utf16ToUtf8(SaveAsFilterTypeName(e, 0)));
            TestClearLog();
            const Workbook* before = ActiveBook();
            const std::string nameBefore = Name();
            const u32 typeBefore = before->fileType;
            const std::string stem = std::string(macros ? "m" : "p") + std::to_string(e);
            AnswerSaveDialog(Utf8ToUtf16("\\" + stem).c_str(), e + 1);
            const bool asksSheets = IsSingleSheetFileType(type) != 0;
            const bool asksMacros = macros && (type == 19 || type == 20);
            // The Pocket types hold worksheets only: the macro sheet is named.
            const bool namesMacroSheet = macros && type >= 3 && type <= 6;
            if (asksSheets) TestPushAnswer(kModalMessageBox, IDOK);
            if (asksMacros) TestPushAnswer(kModalMessageBox, IDOK);
            if (namesMacroSheet) TestPushAnswer(kModalMessageBox, IDOK);
            // An OpenDocument file keeps it as a table of its formulas' text.
            const bool macroSheetAsText = macros && type == 23;
            if (macroSheetAsText) TestPushAnswer(kModalMessageBox, IDOK);
            const u32 written = asksMacros ? (type == 19 ? 21u : 22u) : type;
            const FormatRow* row = FormatRowOfType(written);
            const bool writes = row != nullptr && row->writer != nullptr;
            if (!writes) TestPushAnswer(kModalMessageBox, IDOK);
            // The PDF export asks for its options first.
            if (writes && written == FileTypePdf) TestPushAnswer(kModalDialog, IDOK);
            ActiveBook()->dirty = 1;
            EXPECT_EQ(SaveWorkbookAs(CurrentBook), writes ? 1 : 0);
            const std::string messages = Messages();
            EXPECT_EQ(messages.find(sheetsQuestion) != std::string::npos, asksSheets) << messages;
            EXPECT_EQ(messages.find(macroQuestion) != std::string::npos, asksMacros) << messages;
            EXPECT_EQ(messages.find("content of macro sheets") != std::string::npos, namesMacroSheet) << messages;
            EXPECT_EQ(messages.find("macro sheets (kept as tables") != std::string::npos, macroSheetAsText)
                << messages;
            EXPECT_EQ(messages.find("cannot save files of the type") != std::string::npos, !writes) << messages;
            const std::string file = stem + "." + Utf16ToUtf8(FileTypeExtensions[written]);
            EXPECT_EQ(Exists(file), writes);
            if (writes && type != FileTypePdf) {
                EXPECT_EQ(Name(), "\\" + file);
                EXPECT_EQ(ActiveBook()->fileType, written);
                EXPECT_EQ(ActiveBook()->dirty, 0u);
            } else {
                // An export, or nothing written: the workbook stays as it was.
                EXPECT_EQ(Name(), nameBefore);
                EXPECT_EQ(ActiveBook()->fileType, typeBefore);
                EXPECT_EQ(ActiveBook()->dirty, 1u);
            }
        }
    }
}

// Objects an OpenDocument file cannot hold are named before it is written:
// Cancel writes nothing, OK writes the file with the rest.
TEST_F(SaveFlowTest, SavingAsOpenDocumentNamesTheObjectsItCannotHold) {
    auto add = [](i32 type, i32 preset) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->presetType = preset;
        o->shapeFlags = 0xA00;
        o->anchor[1] = AnchorCorner{GridPos{2, 0}, GridPos{2, 0}};
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 0), 0);
    };
    add(ObjShape, 34); // a bent connector is kept
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\plain.ods", FileTypeOds, 0, 0, 0));
    EXPECT_EQ(Messages().find("cannot hold"), std::string::npos);
    add(ObjShape, 140); // a text effect
    add(ObjButton, 0);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\lossy.ods", FileTypeOds, 0, 0, 0));
    EXPECT_FALSE(Exists("lossy.ods"));
    const std::string said = Messages();
    EXPECT_NE(said.find("The selected file type cannot hold: "), std::string::npos) << said;
    EXPECT_NE(said.find("the shapes of text effects"), std::string::npos) << said;
    EXPECT_NE(said.find("buttons, option buttons"), std::string::npos) << said;
    EXPECT_EQ(said.find("action buttons"), std::string::npos) << said;
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\quiet.ods", FileTypeOds, 1, 0, 0)); // quiet refuses
    EXPECT_FALSE(Exists("quiet.ods"));
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\lossy.ods", FileTypeOds, 0, 0, 0));
    EXPECT_TRUE(Exists("lossy.ods"));
    // Other types do not ask about them.
    TestClearLog();
    EXPECT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\kept.xlsx", FileTypeXlsx, 0, 0, 0));
    EXPECT_EQ(Messages().find("cannot hold"), std::string::npos);
}

TEST_F(SaveFlowTest, PocketWorkbooksSaveAndOpenWithTheirTypes) {
    Cell* c = FindCell(Grid(), 0, 0);
    ASSERT_NE(c, nullptr);
    struct Case {
        u32 type;
        const char* file;
    } cases[] = {{3, "v1.pxl"}, {4, "v1t.pxt"}, {5, "v2.pxl"}, {6, "v2t.pxt"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, Device(k.file).c_str(), k.type, 0, 0, 0));
        ASSERT_TRUE(OpenWorkbookFile(Device(k.file).c_str(), 0, 1, 1, 0, nullptr));
        EXPECT_EQ(ActiveBook()->fileType, k.type);
        EXPECT_EQ(Number(0, 0), 42);
        // A Pocket template saves as the Pocket workbook of its version.
        if (k.type == 4 || k.type == 6) {
            const std::string stem = "fromtemplate" + std::to_string(k.type);
            AnswerSaveDialog(Utf8ToUtf16("\\" + stem).c_str(), 0);
            ASSERT_TRUE(SaveWorkbook(CurrentBook));
            EXPECT_EQ(Name(), "\\" + stem + ".pxl");
            EXPECT_EQ(ActiveBook()->fileType, k.type - 1);
        }
        CurrentBook = 0;
    }
    EXPECT_EQ(Messages(), "");
    // A file that cannot be written says so with its path.
    mkdir((root + "/locked.pxl.gmsave").c_str(), 0777);
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\locked.pxl", 5, 0, 1, 0));
    EXPECT_EQ(Messages(), "Unable to open output file\n\\locked.pxl|");
    // A password-protected file says so before the open's own message.
    TestClearLog();
    const std::string password = {9, 14, 1, 5, 0, 47, 10};
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_FALSE(Open("secret.pxl", password, true));
    EXPECT_EQ(Messages(), "This file is password protected|Invalid data in input file|");
}

// Each writer replaces its file safely: the mode and the link stay, and a
// full disk is reported as a failed write with the old file kept.
TEST_F(SaveFlowTest, SavesKeepModeAndLinksAndReportAFullDisk) {
    struct Case {
        u32 type;
        const char* file;
    } cases[] = {{2, "plain.csv"}, {19, "pack.xlsx"}, {5, "pocket.pxl"},
                 {17, "book.xls"}, {9, "old.xls"},    {23, "open.ods"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const std::string real = std::string("real-") + k.file;
        MakeFile(real, "previous");
        chmod((root + "/" + real).c_str(), 0600);
        ASSERT_EQ(symlink(real.c_str(), (root + "/" + k.file).c_str()), 0);
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, Device(k.file).c_str(), k.type, 0, 0, 0));
        struct stat link, target;
        ASSERT_EQ(lstat((root + "/" + k.file).c_str(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode));
        ASSERT_EQ(stat((root + "/" + real).c_str(), &target), 0);
        EXPECT_EQ(target.st_mode & 0777, 0600u);
        EXPECT_NE(Slurp(real), "previous");
        EXPECT_FALSE(Exists(real + ".gmsave"));

        // The disk fills up while the file is written.
        const std::string before = Slurp(real);
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDOK);
        {
            const FullDisk full;
            ASSERT_TRUE(full.held);
            EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, Device(k.file).c_str(), k.type, 0, 0, 0));
        }
        EXPECT_EQ(Messages(), "Unable to write output file\n\\" + std::string(k.file) + "|");
        EXPECT_EQ(Slurp(real), before);
        EXPECT_FALSE(Exists(real + ".gmsave"));
    }
}

TEST_F(SaveFlowTest, ANewWorkbookWithMacrosProposesTheMacroEnabledType) {
    ActiveBook()->sheets.data[0]->type = SheetMacro;
    AnswerSaveDialog(u"\\Book1", 0); // the proposed entry
    ASSERT_TRUE(SaveWorkbook(CurrentBook));
    EXPECT_TRUE(Exists("Book1.xlsm"));
    EXPECT_EQ(ActiveBook()->fileType, 21u);
}

TEST_F(SaveFlowTest, AMacroSheetTurnsTheTypeMacroEnabled) {
    ActiveBook()->sheets.data[0]->type = SheetMacro;
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, u"\\mac.xlsx", 19, 0, 1, 0));
    EXPECT_TRUE(Exists("mac.xlsm"));
    EXPECT_FALSE(Exists("mac.xlsx"));
    EXPECT_EQ(ActiveBook()->fileType, 21u);
    EXPECT_FALSE(SaveWorkbookChecked(CurrentBook, u"\\q.xlsx", 19, 1, 1, 0)); // quiet refuses
    // Save As proposes the macro-enabled entry.
    TestPushAnswer(kModalSaveFile, 0);
    ActiveBook()->fileType = 19;
    EXPECT_FALSE(SaveWorkbookAs(CurrentBook));
}

} // namespace

namespace {

// A save whose question (asked: the boxes shown), when named is not null,
// named it and was refused; otherwise nothing was asked of what the type
// cannot hold and the file was written.  Either way no omission went
// unnamed.
void ExpectQuestion(i32 saved, const char* named, const std::string& asked) {
    if (named == nullptr) {
        EXPECT_EQ(saved, 1);
        EXPECT_EQ(asked.find("cannot hold"), std::string::npos) << asked;
    } else {
        EXPECT_EQ(saved, 0);
        EXPECT_NE(asked.find(std::string("The selected file type cannot hold: ")), std::string::npos) << asked;
        EXPECT_NE(asked.find(named), std::string::npos) << asked;
    }
    EXPECT_EQ(asked.find("leaves out"), std::string::npos) << asked;
}

// What the older types and Pocket leave out is named before the save, and a
// type that holds it asks nothing: cells past the type's grid, formats of
// places, rows and columns past it, line styles
// the older objects have no form for, the macro project, a header's font
// codes in an OpenDocument file (whose headers of fields and validations
// over empty cells ask nothing), and a page setup beyond what an
// OpenDocument page layout says.
TEST_F(FilesTest, TheQuestionNamesCellsPastTheGridLineStylesTheMacroProjectAndThePageSetup) {
    struct Case {
        // "cell R C", "fill R C" (the place, row R or column C filled),
        // "dash N", "macros", "header N", "validation", "page", "mono page"
        const char* content;
        i32 row, col;
        u32 type;
        const char* named; // null: no question
    };
    const char* cells = "cells beyond a sheet's last row or column";
    const char* formats = "formats beyond a sheet's last row or column";
    const Case cases[] = {
        {"fill place", 70000, 0, 17, formats}, {"fill place", 70000, 0, 19, nullptr},
        {"fill place", 20000, 0, 13, formats}, {"fill place", 20000, 0, 11, formats},
        {"fill place", 16000, 0, 13, nullptr}, {"fill place", 0, 300, 17, formats},
        {"fill row", 70000, 0, 17, formats},   {"fill row", 20000, 0, 13, formats},
        {"fill row", 60000, 0, 17, nullptr},   {"fill column", 0, 300, 17, formats},
        {"fill column", 0, 200, 17, nullptr},
        {"cell", 70000, 0, 17, cells},         {"cell", 70000, 0, 19, nullptr},
        {"cell", 20000, 0, 13, cells},         {"cell", 20000, 0, 11, cells},
        {"cell", 20000, 0, 5, cells},          {"cell", 16000, 0, 13, nullptr},
        {"cell", 0, 300, 17, cells},           {"cell", 0, 300, 3, cells},
        {"cell", 0, 300, 23, nullptr},         {"dash", 7, 0, 13, "line styles"},
        {"dash", 8, 0, 15, "line styles"},     {"dash", 4, 0, 13, nullptr},
        {"dash", 7, 0, 17, nullptr},           {"macros", 0, 0, 23, "macro project"},
        {"macros", 0, 0, 13, "macro project"}, {"macros", 0, 0, 5, "macro project"},
        {"macros", 0, 0, 2, "macro project"},  {"macros", 0, 0, 17, nullptr},
        {"header", 0, 0, 23, nullptr},         {"header", 1, 0, 23, "headers and footers"},
        {"validation", 0, 0, 23, nullptr},     {"page", 0, 0, 23, nullptr},
        {"mono page", 0, 0, 23, "the page setup"}, {"page", 0, 0, 17, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " " + std::to_string(c.row) + " " + std::to_string(c.col) + " type " +
                     std::to_string(c.type));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(NewWorkbook());
        Workbook* b = ActiveBook();
        const std::string kind = c.content;
        if (kind == "cell") {
            CellValue v{};
            SetNumber(&v, 5);
            CellArrayAppendNew(&Grid()->cells, {0, 0}, 0, &v, nullptr, nullptr);
            CellArrayAppendNew(&Grid()->cells, {c.row, c.col}, 0, &v, nullptr, nullptr);
        } else if (kind.rfind("fill ", 0) == 0) {
            const Area area = kind == "fill row"      ? Area{c.row, c.row, 0, MaxColumn}
                              : kind == "fill column" ? Area{0, MaxRow, c.col, c.col}
                                                      : Area{c.row, c.row, c.col, c.col};
            FormatChange change{};
            SetFormatChange(&change, FmtPattern, 1);
            SetFormatChange(&change, FmtPatternForeground, 13);
            ASSERT_EQ(ApplyFormatToRange(CurrentBook, 0, &area, &change), 1);
            ClearFormatChange(&change);
        } else if (kind == "dash") {
            DrawingObject* o = NewDrawingObject();
            o->objectType = ObjRectangle;
            o->anchor[1].column = {3, 0};
            o->anchor[1].row = {3, 0};
            SetShapeLineDash(o, c.row);
            ASSERT_GE(AddDrawingObject(CurrentBook, 0, o, 1), 0);
        } else if (kind == "header") {
            SetWideString(&b->sheets.data[0]->pageSetup.header, c.row == 0 ? u"&L&A&RPage &P of &N" : u"&B&A");
        } else if (kind == "validation") {
            DataValidation* v = NewDataValidation();
            const Area area{2, 9, 1, 3};
            AreaArrayAppendCopy(&v->areas, &area);
            GrowArrayAppend(&Grid()->validations, v);
        } else if (kind == "page" || kind == "mono page") {
            // Landscape A4 fitted two pages across, with its own margins,
            // centred, grid and headings printed.
            SheetPageSetup* p = &ActiveSheetOf(b)->pageSetup;
            p->paper = 9;
            p->landscape = 1;
            p->fitToPages = 1;
            p->fitWidth = 2;
            p->topMargin = 1.5;
            p->headerMargin = 0.5;
            p->centreHorizontally = 1;
            p->printGridlines = 1;
            p->printHeadings = 1;
            p->blackAndWhite = kind == "mono page" ? 1 : 0;
        } else {
            VbaStorageEntry* e = NewVbaStorageEntry();
            SetWideString(&e->name, u"Root Entry");
            e->entryId = 0;
            e->entryType = VbaEntryRoot;
            VbaStorageEntryArrayAppend(&b->macroStorage, e);
        }
        TestClearLog();
        // A question of what is missing is refused; the one of a single-sheet
        // type's other sheets, where there are, agreed to.
        TestPushAnswer(kModalMessageBox, c.named != nullptr ? IDCANCEL : IDOK);
        const i32 saved = SaveWorkbookChecked(CurrentBook, u"\\q.out", c.type, 0, 0, 0);
        TestClearAnswers();
        ExpectQuestion(saved, c.named, Messages());
    }
}

// What a Pocket file, a text in the ANSI code page or an OpenDocument file
// has no place for is named before the save: the protection of sheets,
// AutoFilters, merged cells, links, hidden sheets, characters outside the
// code page (version 1 and ANSI texts; version 2 and UTF-8 hold them), and
// macro sheets that an OpenDocument file holds as tables of text.
TEST_F(FilesTest, TheQuestionNamesWhatPocketTextAndOpenDocumentFilesLeaveOut) {
    const struct {
        const char* content;
        u32 type;
        const char* named; // null: nothing asked
    } cases[] = {
        {"protected", 5, "the protection of sheets"}, {"protected", 3, "the protection of sheets"},
        {"filter", 5, "AutoFilters"},                 {"merged", 3, "merged cells"},
        {"merged", 5, "merged cells"},                {"link", 5, "links in cells"},
        {"hidden", 5, "hidden sheets (they open shown)"},
        {"omega", 3, "characters outside the file's code page"},
        {"omega", 5, nullptr},
        {"omega", 2, "characters outside the file's code page"},
        {"omega", 1, "characters outside the file's code page"},
        {"omega", 26, nullptr},
        {"plain", 2, nullptr},
        {"macro sheet", 23, "macro sheets (kept as tables of their formulas' text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " type " + std::to_string(c.type));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(NewWorkbook());
        Workbook* b = ActiveBook();
        Sheet* s = ActiveSheetOf(b);
        SheetGrid* g = Grid();
        const std::string kind = c.content;
        CellValue v{};
        SetString(&v, kind == "omega" ? u"\u03a9 = 1" : u"plain");
        CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        const Area area{0, 1, 0, 1};
        if (kind == "protected") {
            ProtectSheet(s);
        } else if (kind == "filter") {
            SetAutoFilterMode(g);
        } else if (kind == "merged") {
            AddMergedArea(g, &area);
        } else if (kind == "link") {
            Hyperlink* h = NewHyperlink();
            h->area = area;
            GrowArrayAppend(&g->hyperlinks, h);
        } else if (kind == "hidden" || kind == "macro sheet") {
            Sheet* other = NewSheet();
            other->type = kind == "hidden" ? SheetWorksheet : SheetMacro;
            other->content = NewSheetGrid();
            SetSheetName(other, u"Other");
            other->hidden = kind == "hidden";
            SheetArrayAppend(&b->sheets, other);
        }
        TestClearLog();
        if (c.named != nullptr) TestPushAnswer(kModalMessageBox, IDCANCEL);
        const i32 saved = SaveWorkbookChecked(CurrentBook, u"\\q.out", c.type, 0, 0, 0);
        TestClearAnswers();
        ExpectQuestion(saved, c.named, Messages());
    }
}

// What the older binary types have no records for is named before the
// save, and a type that holds it asks nothing: links in cells before
// BIFF8, merged cells, AutoFilters and the protection of sheets before
// BIFF5, hidden rows and columns in BIFF2, and characters that no single
// code page holds (texts of one script go in the code page of that
// script).
TEST_F(FilesTest, TheQuestionNamesWhatTheOlderBinaryTypesLeaveOut) {
    const struct {
        const char* content;
        u32 type;
        const char* named; // null: nothing asked
    } cases[] = {
        {"link", 13, "links in cells"},    {"link", 15, "links in cells"},
        {"link", 7, "links in cells"},     {"link", 9, "links in cells"},
        {"link", 11, "links in cells"},    {"link", 17, nullptr},
        {"merged", 7, "merged cells"},     {"merged", 9, "merged cells"},
        {"merged", 11, "merged cells"},    {"merged", 13, nullptr},
        {"filter", 7, "AutoFilters"},      {"filter", 9, "AutoFilters"},
        {"filter", 11, "AutoFilters"},     {"filter", 15, nullptr},
        {"protected", 9, "the protection of sheets"},
        {"protected", 13, nullptr},
        {"hidden row", 7, "hidden rows and columns"},
        {"hidden column", 7, "hidden rows and columns"},
        {"hidden row", 9, nullptr},        {"hidden column", 11, nullptr},
        {"cyrillic", 13, nullptr},         {"cyrillic", 7, nullptr},
        {"japanese", 15, nullptr},         {"japanese", 11, nullptr},
        {"cyrillic hebrew", 13, "characters outside the file's code page"},
        {"cyrillic hebrew", 7, "characters outside the file's code page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " type " + std::to_string(c.type));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(NewWorkbook());
        Sheet* s = ActiveSheetOf(ActiveBook());
        SheetGrid* g = Grid();
        const std::string kind = c.content;
        CellValue v{};
        SetString(&v, kind == "cyrillic"          ? u"Привет"
                      : kind == "japanese"        ? u"日本語"
                      : kind == "cyrillic hebrew" ? u"Привет שלום"
                                                  : u"plain");
        CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        const Area area{0, 1, 0, 1};
        if (kind == "link") {
            Hyperlink* h = NewHyperlink();
            h->area = area;
            SetWideString(&h->target, u"https://example.com/");
            GrowArrayAppend(&g->hyperlinks, h);
        } else if (kind == "merged") {
            AddMergedArea(g, &area);
        } else if (kind == "filter") {
            SetAutoFilterMode(g);
        } else if (kind == "protected") {
            ProtectSheet(s);
        } else if (kind == "hidden row") {
            RowProps p{};
            p.hidden = 1;
            RowInfoArraySet(&g->rows, 3, &p);
        } else if (kind == "hidden column") {
            ColumnProps p{};
            p.flags = ColumnHidden;
            ColumnRunArraySet(&g->columnRuns, 2, &p);
        }
        TestClearLog();
        if (c.named != nullptr) TestPushAnswer(kModalMessageBox, IDCANCEL);
        const i32 saved = SaveWorkbookChecked(CurrentBook, u"\\q.out", c.type, 0, 0, 0);
        TestClearAnswers();
        ExpectQuestion(saved, c.named, Messages());
    }
}

} // namespace

namespace {

i32 depthWhileWriting = -1;

// A long save shows the busy cursor while its writer runs, and the cursor
// goes when the save ends.
TEST_F(FilesTest, TheBusyCursorShowsWhileTheWriterRuns) {
    RegisterFileFormat({2, u"csv", FormatOpens, nullptr, nullptr, [](i32, const char16_t*, u32) {
                            depthWhileWriting = BusyCursorDepth;
                            return FormatOk();
                        }});
    ASSERT_TRUE(NewWorkbook());
    TestPushAnswer(kModalMessageBox, IDOK); // the other sheets, where there are
    EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\busy.csv", 2, 0, 0, 0), 1);
    TestClearAnswers();
    EXPECT_GT(depthWhileWriting, 0);
    EXPECT_EQ(BusyCursorDepth, 0);
}

} // namespace

// Cells and objects copied into another workbook name that workbook's own
// pictures, fonts and sheets, whichever way they were copied (Ctrl+C and
// Ctrl+V, a procedure's Range.Copy Destination, a procedure's
// Worksheet.Copy): a picture goes into the target's picture store, once,
// and comes back from a save of every type that holds pictures; the fonts
// of rich text, text boxes, comments and charts are the target's fonts of
// the same look; a chart's series still reads the source's cells.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "drawing/dib.h"
#include "drawing/picture.h"
#include "dialogs/definename.h"
#include "drawing/pictureinsert.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "model/condformat.h"
#include "model/validation.h"
#include "editing/movecopysheet.h"
#include "charts/seriesdata.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/externsheets.h"
#include "model/tokens.h"
#include "foundation/memory.h"
#include "formats/biff/biff8format.h"
#include "formats/ods/odsformat.h"
#include "formats/ooxml/xlsxread.h"
#include "grid/selection.h"
#include "macro/run.h"
#include "macro/storage/projectops.h"
#include "model/booklifecycle.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/utf8.h"
#include "shell/closeflow.h"
#include "shell/openflow.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string BytesOf(const Picture* p) {
    return p != nullptr && p->bytes != nullptr ? std::string(reinterpret_cast<const char*>(p->bytes), p->size) : "";
}

struct CopyBetweenBooks : ProgramWithFiles {
    static std::string FixtureBytes(const char* name) {
        return FileBytes(std::string(GM_SOURCE_DIR) + "/tests/drawing/data/" + name);
    }
    static void Select(i32 firstRow, i32 firstColumn, i32 lastRow, i32 lastColumn) {
        const Area a{firstRow, lastRow, firstColumn, lastColumn};
        SetSelection(&a, 1, firstRow, firstColumn, 0);
    }
    // The picture file put at the active sheet's cell of the current
    // workbook.
    void PlacePicture(const char* file, i32 row, i32 column) {
        std::ofstream(regDir + "/" + file, std::ios::binary) << FixtureBytes(file);
        Select(row, column, row, column);
        const std::u16string path = Utf8ToUtf16(std::string("\\") + file);
        ASSERT_EQ(InsertPictureFromFile(CurrentBook, ActiveBook()->activeSheet, path.c_str()), 1) << file;
    }
    // A procedure of the current workbook, run.
    static void RunStatement(const std::u16string& statement) {
        if (ActiveBook()->macroProject == nullptr) {
            ASSERT_EQ(CreateVbaProject(), 1);
        }
        static int module = 0;
        const std::u16string name = u"M" + Utf8ToUtf16(std::to_string(++module));
        const std::u16string source = u"Sub Go()\r\n" + statement + u"\r\nEnd Sub\r\n";
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(name.c_str(), source.c_str()));
        ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, (name + u".Go").c_str(), 1, nullptr));
    }
    // A new object of the type over the cells from one corner to the
    // other (column, row), moving and sizing with them; the caller adds it.
    static DrawingObject* NewObject(i32 type, AnchorCorner first, AnchorCorner last) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->shapeFlags = NewShapeFlags;
        o->objectFlags = NewObjectFlags;
        o->placement = PlaceMoveAndSize;
        o->anchor[0] = first;
        o->anchor[1] = last;
        return o;
    }
    void CloseAll() {
        ClearUndoStack();
        while (OpenWorkbooks.count > 0) ASSERT_EQ(CloseWorkbook(OpenWorkbooks.count - 1, CloseDiscard), CloseDone);
    }
    // How many picture objects of the workbook show a picture that
    // matches, and how many entries of its store match.
    template <typename Match>
    static void CountShown(const Workbook* b, Match match, i32* objects, i32* stored) {
        *objects = *stored = 0;
        for (i32 i = 0; i < b->pictures.count; ++i) *stored += match(b->pictures.data[i]);
        for (i32 s = 0; s < b->sheets.count; ++s) {
            const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
            for (i32 k = 0; g != nullptr && k < g->drawingObjects.count; ++k) {
                const DrawingObject* o = g->drawingObjects.data[k];
                if (o->objectType != ObjPicture) continue;
                const i32 index = GetPictureIndex(o);
                if (index >= 1 && index <= b->pictures.count && match(b->pictures.data[index - 1])) ++*objects;
            }
        }
    }
};

// The pixels of a picture, as a packed 24-bit DIB; empty when it does not
// decode.
std::string PixelsOf(Picture* p) {
    DecodePicture(p);
    u8* block = nullptr;
    u32 size = 0;
    if (p->bitmap == nullptr || !BitmapToDib(p->bitmap, &block, &size)) return "";
    std::string out(reinterpret_cast<const char*>(block), size);
    FreeBlock(&block);
    return out;
}

// The ways of copying the first workbook's A1:D10 of its first sheet (or
// that sheet) twice into the second workbook.
struct Way {
    const char* name;
    void (*copy)(CopyBetweenBooks*);
};
const Way kWays[] = {
    {"Ctrl+C and Ctrl+V",
     [](CopyBetweenBooks* t) {
         ActivateWorkbook(0);
         t->Select(0, 0, 9, 3);
         TestTypeKey('C', false, true);
         t->Pump();
         ActivateWorkbook(1);
         for (i32 row : {20, 40}) {
             t->Select(row, 5, row, 5);
             TestTypeKey('V', false, true);
             t->Pump();
         }
     }},
    {"Range.Copy Destination",
     [](CopyBetweenBooks* t) {
         ActivateWorkbook(0);
         t->RunStatement(u"Range(\"A1:D10\").Copy Destination:=Workbooks(2).Sheets(1).Range(\"F21\")\r\n"
                      u"Range(\"A1:D10\").Copy Destination:=Workbooks(2).Sheets(1).Range(\"F41\")");
     }},
    {"Worksheet.Copy",
     [](CopyBetweenBooks* t) {
         ActivateWorkbook(0);
         t->RunStatement(u"ThisWorkbook.Sheets(1).Copy After:=Workbooks(2).Sheets(1)\r\n"
                      u"ThisWorkbook.Sheets(1).Copy Before:=Workbooks(2).Sheets(1)");
     }},
};

// The source workbook (first) has a picture in B2 of its first sheet; the
// target (second) has, by the case, none or a picture of its own in A1,
// in the first place of its store.
TEST_F(CopyBetweenBooks, TheCopyShowsThePictureAndEveryFileKeepsItOnce) {
    // A type that keeps pictures as they stand shares one stored picture
    // among its objects; the 5.0/95 type keeps each object's picture as
    // bitmap rows of its own.
    const struct Save {
        const char* name;
        u32 type;
        bool asStored;
    } saves[] = {
        {"copied.xlsx", FileTypeXlsx, true}, {"copied.xlsb", FileTypeXlsb, true},
        {"copied.xls", FileTypeBiff8, true}, {"copied95.xls", FileTypeBiff7, false},
        {"copied.ods", FileTypeOds, true},
    };
    const std::string copied = FixtureBytes("rgb.png"), own = FixtureBytes("grey2.png");
    ASSERT_FALSE(copied.empty());
    ASSERT_FALSE(own.empty());
    for (const Way& way : kWays) {
        for (const bool targetHasOwn : {false, true}) {
            for (const Save& save : saves) {
                SCOPED_TRACE(std::string(way.name) + (targetHasOwn ? ", target with a picture, " : ", ") + save.name);
                ASSERT_NO_FATAL_FAILURE(CloseAll());
                ASSERT_GE(NewWorkbook(), 0);
                ASSERT_NO_FATAL_FAILURE(PlacePicture("rgb.png", 1, 1));
                const std::string copiedPixels = PixelsOf(ActiveBook()->pictures.data[0]);
                ASSERT_FALSE(copiedPixels.empty());
                ASSERT_GE(NewWorkbook(), 0);
                ASSERT_EQ(OpenWorkbooks.count, 2);
                std::string ownPixels;
                if (targetHasOwn) {
                    ASSERT_NO_FATAL_FAILURE(PlacePicture("grey2.png", 0, 0));
                    ownPixels = PixelsOf(ActiveBook()->pictures.data[0]);
                }
                ASSERT_NO_FATAL_FAILURE(way.copy(this));
                Pump();
                auto isCopied = [&](const Picture* p) { return BytesOf(p) == copied; };
                auto isOwn = [&](const Picture* p) { return BytesOf(p) == own; };
                i32 objects = 0, stored = 0;
                CountShown(OpenWorkbooks.data[1], isCopied, &objects, &stored);
                EXPECT_EQ(objects, 2);
                EXPECT_EQ(stored, 1);
                CountShown(OpenWorkbooks.data[1], isOwn, &objects, &stored);
                EXPECT_EQ(objects, targetHasOwn ? 1 : 0);
                // The source is as it was.
                CountShown(OpenWorkbooks.data[0], isCopied, &objects, &stored);
                EXPECT_EQ(objects, 1);
                EXPECT_EQ(OpenWorkbooks.data[0]->pictures.count, 1);

                // Every question of the save is refused: a save that asks
                // what the type cannot hold writes nothing.
                const std::u16string path = Utf8ToUtf16(std::string("\\") + save.name);
                TestClearLog();
                const i32 saved = SaveWorkbookChecked(1, path.c_str(), save.type, SaveQuestionsRefused, 1, 0);
                EXPECT_TRUE(saved);
                ASSERT_NO_FATAL_FAILURE(CloseAll());
                if (!saved) continue;
                // An answer stands ready for a message of the open, which
                // should name nothing as not kept.
                TestPushAnswer(kModalMessageBox, IDOK);
                ASSERT_TRUE(OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr));
                Pump();
                EXPECT_EQ(TestPendingAnswers(), 1u);
                TestClearAnswers();
                for (size_t i = 0; i < TestLogCount(); ++i)
                    EXPECT_NE(TestLogEntry(i)->kind, kModalMessageBox) << Utf16ToUtf8(TestLogEntry(i)->text.c_str());
                auto reads = [&save](std::string bytes, std::string pixels) {
                    return [=](Picture* p) { return save.asStored ? BytesOf(p) == bytes : PixelsOf(p) == pixels; };
                };
                CountShown(ActiveBook(), reads(copied, copiedPixels), &objects, &stored);
                EXPECT_EQ(objects, 2);
                EXPECT_EQ(stored, save.asStored ? 1 : 2);
                CountShown(ActiveBook(), reads(own, ownPixels), &objects, &stored);
                EXPECT_EQ(objects, targetHasOwn ? 1 : 0);
                EXPECT_EQ(stored, targetHasOwn ? 1 : 0);
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(CloseAll());
}

// The source's font is a serif face, bold, 14 points; the target has
// another font of its own first, so that the source's index names another
// font there.
TEST_F(CopyBetweenBooks, RichTextTextBoxesCommentsAndChartsTakeTheTargetsFonts) {
    const FontLook serif{.face = u"Liberation Serif", .bold = 1, .height = 280};
    auto isSerif = [](const Workbook* b, i32 index) {
        if (index < 0 || index >= b->fonts.count) return false;
        const Font* f = b->fonts.data[index];
        return f->faceName != nullptr && Utf16ToUtf8(f->faceName) == "Liberation Serif" && f->weight > 400 &&
               f->height == 280;
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        ASSERT_GE(NewWorkbook(), 0);
        Workbook* source = ActiveBook();
        const i32 font = FontArrayAddFace(&source->fonts, serif);
        ASSERT_GT(font, 0);
        SheetGrid* g = ActiveGrid();
        for (i32 row : {4, 5, 6}) SetNumber(&GetOrInsertCell(g, row, 0)->value, row);
        Cell* rich = GetOrInsertCell(g, 0, 1);
        SetString(&rich->value, u"ab");
        TextRunArray runs{};
        TextRunArrayAppendRun(&runs, 1, font);
        SetCellTextRuns(rich, PackTextRuns(&runs));
        DrawingObject* box = NewObject(ObjTextBox, {{2, 0}, {1, 0}}, {{3, 0}, {2, 0}});
        box->fontIndex = font;
        SetWideString(&box->text, u"box");
        box->textRuns = PackTextRuns(&runs);
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, box, 1), 0);
        TextRunArrayClear(&runs, 1);
        ASSERT_GE(AddCommentToCell(CurrentBook, 0, 2, 0, u"note"), 0);
        FindCommentShape(g, 2, 0)->fontIndex = font;
        DrawingObject* chart = NewObject(ObjChart, {{1, 0}, {4, 0}}, {{3, 0}, {8, 0}});
        chart->chart = NewChart();
        chart->chart->titleFont = font;
        const Area data{4, 6, 0, 0};
        BuildSeriesFromRange(CurrentBook, chart->chart, 0, &data);
        ASSERT_EQ(chart->chart->series.count, 1);
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, chart, 1), 0);

        ASSERT_GE(NewWorkbook(), 0);
        ASSERT_GE(FontArrayAddFace(&ActiveBook()->fonts, {.face = u"Liberation Mono", .italic = 1, .height = 200}), 0);
        ASSERT_NO_FATAL_FAILURE(way.copy(this));
        Pump();

        const Workbook* target = OpenWorkbooks.data[1];
        i32 richCells = 0, boxes = 0, notes = 0, charts = 0;
        for (i32 s = 0; s < target->sheets.count; ++s) {
            const SheetGrid* tg = SheetGridOf(target->sheets.data[s]);
            for (i32 i = 0; i < tg->cells.count; ++i) {
                TextRunArray cellRuns{};
                UnpackTextRuns(CellTextRuns(tg->cells.data[i]), &cellRuns);
                if (cellRuns.count > 0) {
                    ++richCells;
                    EXPECT_TRUE(isSerif(target, cellRuns.data[cellRuns.count - 1]->font));
                }
                TextRunArrayClear(&cellRuns, 1);
            }
            for (i32 k = 0; k < tg->drawingObjects.count; ++k) {
                const DrawingObject* o = tg->drawingObjects.data[k];
                if (o->objectType == ObjTextBox) {
                    ++boxes;
                    EXPECT_TRUE(isSerif(target, o->fontIndex));
                    TextRunArray boxRuns{};
                    UnpackTextRuns(o->textRuns, &boxRuns);
                    ASSERT_EQ(boxRuns.count, 1);
                    EXPECT_TRUE(isSerif(target, boxRuns.data[0]->font));
                    TextRunArrayClear(&boxRuns, 1);
                } else if (o->objectType == ObjComment) {
                    ++notes;
                    EXPECT_TRUE(isSerif(target, o->fontIndex));
                } else if (o->objectType == ObjChart) {
                    ++charts;
                    ASSERT_NE(o->chart, nullptr);
                    EXPECT_TRUE(isSerif(target, o->chart->titleFont));
                    // The series reads the source's first sheet.
                    ASSERT_EQ(o->chart->series.count, 1);
                    const TokenArray& values = o->chart->series.data[0]->valuesFormula;
                    ASSERT_GE(values.tokenBytes, 3);
                    SheetSpan span{1, -1, -1, -1};
                    EXPECT_TRUE(ResolveExternSheet(i32(TokGetU16(&values.bytes, 1)), &span));
                    EXPECT_EQ(span.book, 0);
                    EXPECT_EQ(span.firstSheet, 0);
                }
            }
        }
        EXPECT_EQ(richCells, 2);
        EXPECT_EQ(boxes, 2);
        EXPECT_EQ(notes, 2);
        EXPECT_EQ(charts, 2);
    }
    ASSERT_NO_FATAL_FAILURE(CloseAll());
}

// A validation's list, a conditional format's rule and a button's macro
// that use a name of the source go on naming the source's name, not the
// target's name of the same index.
TEST_F(CopyBetweenBooks, ValidationsRulesAndMacrosKeepNamingTheSourcesNames) {
    auto compile = [](const char16_t* text, TokenArray* out) {
        CompileFormula({0, CurrentBook, 0, 4, 2, 1}, text, 'V', out);
        ASSERT_GT(out->tokenBytes, 0) << Utf16ToUtf8(text);
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(CloseAll());
        ASSERT_GE(NewWorkbook(), 0);
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Choices", u"=$A$1:$A$3", u""), 0);
        SheetGrid* g = ActiveGrid();
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateList;
        ASSERT_NO_FATAL_FAILURE(compile(u"=Choices", &v->rule.formula1));
        const Area cell{4, 4, 2, 2};
        AreaArrayAppendCopy(&v->areas, &cell);
        ASSERT_TRUE(GrowArrayAppend(&g->validations, v));
        CondFormat* f = NewCondFormat();
        CondFormatRule* rule = NewCondFormatRule();
        rule->type = CondRuleFormula;
        ASSERT_NO_FATAL_FAILURE(compile(u"=COUNT(Choices)>0", &rule->formula1));
        ASSERT_TRUE(GrowArrayAppend(&f->rules, rule));
        const Area next{4, 4, 3, 3};
        AreaArrayAppendCopy(&f->areas, &next);
        ASSERT_TRUE(GrowArrayAppend(&g->condFormats, f));
        // A button whose macro is the source's name.
        DrawingObject* button = NewObject(ObjButton, {{1, 0}, {6, 0}}, {{2, 0}, {7, 0}});
        ASSERT_NO_FATAL_FAILURE(compile(u"=Choices", &button->formulas[0]));
        ASSERT_GE(AddDrawingObject(CurrentBook, 0, button, 1), 0);
        ASSERT_GE(NewWorkbook(), 0);
        ASSERT_GE(DefineNameFromTexts(nullptr, u"Decoy", u"=99", u""), 0);
        ASSERT_NO_FATAL_FAILURE(way.copy(this));
        Pump();
        const Workbook* target = OpenWorkbooks.data[1];
        auto text = [](const TokenArray* t) { return Utf16ToUtf8(FormulaToText(t, {.book = 1})); };
        i32 validations = 0, rules = 0, buttons = 0;
        for (i32 s = 0; s < target->sheets.count; ++s) {
            const SheetGrid* tg = SheetGridOf(target->sheets.data[s]);
            for (i32 i = 0; i < tg->validations.count; ++i, ++validations)
                EXPECT_NE(text(&tg->validations.data[i]->rule.formula1).find("Choices"), std::string::npos)
                    << text(&tg->validations.data[i]->rule.formula1);
            for (i32 i = 0; i < tg->condFormats.count; ++i)
                for (i32 k = 0; k < tg->condFormats.data[i]->rules.count; ++k, ++rules)
                    EXPECT_NE(text(&tg->condFormats.data[i]->rules.data[k]->formula1).find("Choices"),
                              std::string::npos)
                        << text(&tg->condFormats.data[i]->rules.data[k]->formula1);
            for (i32 k = 0; k < tg->drawingObjects.count; ++k) {
                const DrawingObject* o = tg->drawingObjects.data[k];
                if (o->objectType != ObjButton) continue;
                ++buttons;
                EXPECT_NE(text(&o->formulas[0]).find("Choices"), std::string::npos) << text(&o->formulas[0]);
            }
        }
        EXPECT_GE(validations, 1);
        EXPECT_GE(rules, 1);
        EXPECT_EQ(buttons, 2);
    }
    ASSERT_NO_FATAL_FAILURE(CloseAll());
}

// A chart sheet's content copied into another workbook: its title and label fonts
// are the target's of the same look, and its series still reads the
// source's first sheet.
TEST_F(CopyBetweenBooks, AChartSheetTakesTheTargetsFontsAndReadsTheSource) {
    ASSERT_NO_FATAL_FAILURE(CloseAll());
    ASSERT_GE(NewWorkbook(), 0);
    Workbook* source = ActiveBook();
    const i32 font = FontArrayAddFace(&source->fonts, {.face = u"Liberation Serif", .bold = 1, .height = 280});
    ASSERT_GT(font, 0);
    for (i32 row : {0, 1, 2}) SetNumber(&GetOrInsertCell(ActiveGrid(), row, 0)->value, row + 1);
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Graph", SheetChart, 0, 0));
    Chart* chart = static_cast<Chart*>(source->sheets.data[1]->content);
    ASSERT_NE(chart, nullptr);
    const Area data{0, 2, 0, 0};
    BuildSeriesFromRange(CurrentBook, chart, 0, &data);
    ASSERT_EQ(chart->series.count, 1);
    chart->titleFont = font;
    chart->legendFont = font;
    chart->axes[ChartAxisX].labelFont = font;
    chart->series.data[0]->labelFont = u32(font);
    ASSERT_GE(NewWorkbook(), 0);
    ASSERT_GE(FontArrayAddFace(&ActiveBook()->fonts, {.face = u"Liberation Mono", .italic = 1, .height = 200}), 0);
    // No command copies a chart sheet into another workbook yet: the copy
    // is made as a command would make it.
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Graph", SheetChart, 0, 0));
    ASSERT_EQ(CopySheetContent({0, 1, 1, 1}), 1);
    const Workbook* target = OpenWorkbooks.data[1];
    const Chart* copy = static_cast<const Chart*>(target->sheets.data[1]->content);
    ASSERT_NE(copy, nullptr);
    for (const i32 index : {copy->titleFont, copy->legendFont, copy->axes[ChartAxisX].labelFont,
                            i32(copy->series.data[0]->labelFont)}) {
        ASSERT_TRUE(index >= 0 && index < target->fonts.count) << index;
        const Font* f = target->fonts.data[index];
        EXPECT_EQ(Utf16ToUtf8(f->faceName), "Liberation Serif");
        EXPECT_GT(f->weight, 400);
        EXPECT_EQ(f->height, 280);
    }
    ASSERT_EQ(copy->series.count, 1);
    SheetSpan span{1, -1, -1, -1};
    EXPECT_TRUE(ResolveExternSheet(i32(TokGetU16(&copy->series.data[0]->valuesFormula.bytes, 1)), &span));
    EXPECT_EQ(span.book, 0);
    EXPECT_EQ(span.firstSheet, 0);
    ASSERT_NO_FATAL_FAILURE(CloseAll());
}

} // namespace

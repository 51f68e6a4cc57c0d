// Files that two peer programs wrote from one workbook, in every type both
// write and this program reads (tests/data/peers, made by hand from
// peer_source.xlsx as the README there says).  Each opens through the real
// opener with the cells of the workbook it came from, calculated again to
// the same values, and with that workbook's names, merges, comments,
// validations, conditional formats, link, header and footer, frozen panes
// and chart; what a file holds and the workbook does not keep is named by
// the open, never lost unnamed.
#include "tests/shell/files_fixture.h"

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "formula/recalc.h"
#include "model/condformat.h"
#include "model/contentkinds.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/hyperlink.h"
#include "model/sheetlists.h"
#include "model/validation.h"

namespace {

std::string PeerBytes(const char* name) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

const char* const kSheets[] = {"Plain", "Calc", "Notes"};

const Sheet* SheetNamed(const Workbook* b, const char* name) {
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (Utf16ToUtf8(b->sheets.data[i]->name) == name) return b->sheets.data[i];
    return nullptr;
}

const SheetGrid* GridNamed(const Workbook* b, const char* name) {
    const Sheet* s = SheetNamed(b, name);
    return s != nullptr && s->type != SheetChart ? SheetGridOf(s) : nullptr;
}

// A cell's value as a key: "n:" and the number, "s:" and the text, "b:" and
// 0 or 1, "e:" and the error code.
struct Shown {
    u32 tag = ValEmpty;
    double number = 0;
    std::string text;
};

Shown ValueOf(const Cell* c) {
    Shown v;
    if (c == nullptr) return v;
    v.tag = c->value.tag;
    if (v.tag == ValNumber) v.number = c->value.number;
    if (v.tag == ValString) v.text = Utf16ToUtf8(c->value.text);
    if (v.tag == ValBoolean) v.number = c->value.boolean;
    if (v.tag == ValError) v.number = c->value.error;
    return v;
}

std::string Describe(const Shown& v) {
    char buf[64];
    switch (v.tag) {
    case ValNumber:
        snprintf(buf, sizeof buf, "n:%.17g", v.number);
        return buf;
    case ValString: return "s:" + v.text;
    case ValBoolean: return v.number != 0 ? "b:TRUE" : "b:FALSE";
    case ValError: return "e:" + std::to_string(i32(v.number));
    case ValEmpty: return "empty";
    }
    return "tag " + std::to_string(v.tag);
}

// The values of every stored cell of the three sheets, by "sheet!row,col".
std::map<std::string, Shown> CellsOf(const Workbook* b) {
    std::map<std::string, Shown> cells;
    for (const char* name : kSheets) {
        const SheetGrid* g = GridNamed(b, name);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->value.tag == ValEmpty) continue;
            cells[std::string(name) + "!" + std::to_string(c->row) + "," + std::to_string(c->column)] =
                ValueOf(c);
        }
    }
    return cells;
}

bool HasArea(const AreaArray& areas, i32 r0, i32 c0, i32 r1, i32 c1) {
    for (i32 i = 0; i < areas.count; ++i) {
        const Area* a = areas.data[i];
        if (a->firstRow == r0 && a->firstColumn == c0 && a->lastRow == r1 && a->lastColumn == c1) return true;
    }
    return false;
}

const DrawingObject* ObjectOf(const SheetGrid* g, i32 type) {
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->objectType == type) return g->drawingObjects.data[i];
    return nullptr;
}

// A piece of the source workbook: whether the opened workbook has it, and
// the kinds of content whose "not kept" mark names its loss.
struct Piece {
    const char* name;
    bool (*present)(const Workbook*);
    ContentKinds namedBy;
};

const Piece kPieces[] = {
    {"names",
     [](const Workbook* b) {
         for (const char16_t* n : {u"Rate", u"Joined", u"Later", u"Tj"})
             if (FindDefinedName(&b->names, -1, n) == nullptr) return false;
         return true;
     },
     0},
    {"merges",
     [](const Workbook* b) {
         const SheetGrid* calc = GridNamed(b, "Calc");
         const SheetGrid* notes = GridNamed(b, "Notes");
         return calc != nullptr && notes != nullptr && HasArea(calc->mergedAreas, 0, 2, 0, 3) &&
                HasArea(notes->mergedAreas, 3, 0, 4, 1);
     },
     ContentNotKeptMergedCells},
    {"comment",
     [](const Workbook* b) {
         const DrawingObject* o = ObjectOf(GridNamed(b, "Plain"), ObjComment);
         return o != nullptr && o->text != nullptr && Utf16ToUtf8(o->text).find("the rate") != std::string::npos;
     },
     ContentNotKeptComments},
    {"validations",
     [](const Workbook* b) {
         const SheetGrid* g = GridNamed(b, "Plain");
         if (g == nullptr) return false;
         const i32 list = FindValidationAt(g, 0, 1), whole = FindValidationAt(g, 1, 1);
         return list >= 0 && whole >= 0 && g->validations.data[list]->rule.type == ValidateList &&
                g->validations.data[whole]->rule.type == ValidateWhole &&
                g->validations.data[whole]->rule.op == ValidateBetween;
     },
     ContentNotKeptValidations},
    {"conditional format",
     [](const Workbook* b) {
         const SheetGrid* g = GridNamed(b, "Plain");
         if (g == nullptr || g->condFormats.count != 1) return false;
         const CondFormat* f = g->condFormats.data[0];
         return f->rules.count == 1 && HasArea(f->areas, 0, 0, 6, 0);
     },
     ContentNotKeptCondFormats | ContentNotKeptRuleTypes},
    {"link",
     [](const Workbook* b) {
         const SheetGrid* g = GridNamed(b, "Plain");
         for (i32 i = 0; g != nullptr && i < g->hyperlinks.count; ++i) {
             const Hyperlink* h = g->hyperlinks.data[i];
             if (h->area.firstRow == 0 && h->area.firstColumn == 2 && h->target != nullptr &&
                 Utf16ToUtf8(h->target).find("example.com/peer") != std::string::npos)
                 return true;
         }
         return false;
     },
     ContentNotKeptLinks},
    {"header and footer",
     [](const Workbook* b) {
         const Sheet* s = SheetNamed(b, "Plain");
         return s != nullptr && s->pageSetup.header != nullptr &&
                Utf16ToUtf8(s->pageSetup.header).find("Peer header") != std::string::npos &&
                s->pageSetup.footer != nullptr && s->pageSetup.footer[0] != 0;
     },
     ContentNotKeptHeaders},
    {"frozen panes",
     [](const Workbook* b) {
         const SheetGrid* g = GridNamed(b, "Calc");
         return g != nullptr && GetFrozenPanes(g) != 0;
     },
     0},
    {"chart",
     [](const Workbook* b) {
         const DrawingObject* o = ObjectOf(GridNamed(b, "Plain"), ObjChart);
         return o != nullptr && o->chart != nullptr;
     },
     ContentNotKeptCharts},
};

struct PeerCase {
    const char* file;
    // The peer wrote the numbers of this text format with 15 significant
    // digits: they, and what is calculated from them, agree to that many.
    bool fifteenDigits;
    // Pieces the peer itself did not write, each followed by ';'.
    const char* notWritten;
    // Cells the peer itself changed: "sheet!row,col" and the value it wrote.
    std::vector<std::pair<const char*, const char*>> changedByPeer;
};

const std::vector<PeerCase>& PeerFiles() {
    static const std::vector<PeerCase> files = {
        {"peer_a.ods", true, "frozen panes;", {}},
        {"peer_a.xls", false, "frozen panes;", {}},
        {"peer_a.xlsx", true, "frozen panes;", {}},
        {"peer_b.xlsx", false, "", {}},
        {"peer_b.xls", false, "", {}},
        {"peer_b_biff7.xls", false, "chart;link;", {{"Notes!1,0", "??????"}}},
        {"peer_b.ods", false, "", {}},
    };
    return files;
}

bool SameNumber(double want, double got, bool fifteenDigits) {
    if (std::memcmp(&want, &got, sizeof want) == 0) return true;
    return fifteenDigits && std::fabs(want - got) <= 1e-14 * std::fabs(want);
}

class PeerMatrix : public FilesWithFunctionsTest {
  protected:
    // Opens the file through the opener, answering whatever it says with
    // OK, and calculates every formula again.
    Workbook* OpenAndCalculate(const char* name) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        TestClearLog();
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        const i32 opened = Open(name, PeerBytes(name));
        TestClearAnswers();
        if (!opened) return nullptr;
        MarkAllWorkbooksDirty();
        RecalcAll(0);
        return ActiveBook();
    }
};

TEST_F(PeerMatrix, EveryPeerFileOpensWithTheCellsOfItsSource) {
    Workbook* source = OpenAndCalculate("peer_source.xlsx");
    ASSERT_NE(source, nullptr) << Messages();
    const std::map<std::string, Shown> want = CellsOf(source);
    ASSERT_EQ(want.size(), 23u);
    for (const Piece& p : kPieces) ASSERT_TRUE(p.present(source)) << p.name;

    for (const PeerCase& f : PeerFiles()) {
        SCOPED_TRACE(f.file);
        Workbook* book = OpenAndCalculate(f.file);
        ASSERT_NE(book, nullptr) << Messages();
        const std::map<std::string, Shown> got = CellsOf(book);
        for (const auto& [where, value] : want) {
            Shown expected = value;
            for (const auto& [cell, text] : f.changedByPeer)
                if (where == cell) expected.text = text;
            const auto it = got.find(where);
            const Shown seen = it == got.end() ? Shown{} : it->second;
            const bool same = seen.tag == expected.tag &&
                              (seen.tag == ValString ? seen.text == expected.text
                                                     : SameNumber(expected.number, seen.number, f.fifteenDigits));
            EXPECT_TRUE(same) << where << ": " << Describe(seen) << ", the source has " << Describe(expected);
        }
        for (const Piece& p : kPieces) {
            if (std::strstr(f.notWritten, (std::string(p.name) + ";").c_str()) != nullptr) continue;
            const bool named = (book->contentNotKept & p.namedBy) != 0;
            EXPECT_TRUE(p.present(book) || named) << p.name << " is lost without a word";
        }
    }
}

} // namespace

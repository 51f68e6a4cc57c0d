// Defined names whose formulas call functions by add-in name, as other
// writers lay them out in BIFF8 and BIFF5/7 streams (a self and an add-in
// book, EXTERNNAME records for the function names, tNameX calls), and the
// cells that use those names: every name keeps its own place in the list,
// here, after a save and in python3-xlrd.
#include <string>
#include <vector>

#include "formats/biff/biff8formula.h"
#include "formats/biff/biffrecords.h"
#include "formula/recalc.h"
#include "model/definedname.h"
#include "model/tokenscan.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class AddinNamesTest : public BiffTest {
  protected:

    // The token bytes of one version (8, or 5 for BIFF5/7).
    struct Tokens {
        i32 version;
        std::vector<u8> b;
        void U8(u32 v) { b.push_back(u8(v)); }
        void U16(u32 v) {
            U8(v & 0xFF);
            U8(v >> 8);
        }
        void Zeros(i32 n) { b.insert(b.end(), size_t(n), 0); }
        // An absolute reference to Plain!A(row+1): EXTERNSHEET entry 0 in
        // BIFF8, the own workbook's sheet 0 in BIFF5.
        void Ref3d(u32 row) {
            U8(0x5A);
            if (version == 8) {
                U16(0);
                U16(row);
                U16(0);
            } else {
                U16(0xFFFF);
                Zeros(8);
                U16(0);
                U16(0);
                U16(row);
                U8(0);
            }
        }
        // The add-in function name n (1-based) of the add-in book.
        void NameX(u32 n) {
            U8(0x39);
            if (version == 8) {
                U16(1);
                U16(n);
                U16(0);
            } else {
                U16(2);
                Zeros(8);
                U16(n);
                Zeros(12);
            }
        }
        void Name(u32 n) {
            U8(0x43);
            U16(n);
            Zeros(version == 8 ? 2 : 12);
        }
        void Str(const char* s) {
            U8(0x17);
            U8(u32(strlen(s)));
            if (version == 8) U8(0);
            for (const char* p = s; *p != 0; ++p) U8(u8(*p));
        }
        void Int(u32 v) {
            U8(0x1E);
            U16(v);
        }
        void AddinCall(u32 args) {
            U8(0x42);
            U8(args + 1);
            U16(255);
        }
    };

    static void Bof(BiffWriter* w, i32 version, u32 type) {
        BiffBeginRecord(w, BiffBof);
        BiffPutU16(w, version == 8 ? 0x0600 : 0x0500);
        BiffPutU16(w, type);
        BiffPutZeros(w, version == 8 ? 12 : 4);
        BiffEndRecord(w);
    }
    static void Text8(BiffWriter* w, i32 version, const char* s) {
        BiffPutU8(w, u32(strlen(s)));
        if (version == 8) BiffPutU8(w, 0);
        BiffPutBytes(w, s, i32(strlen(s)));
    }
    static void Name(BiffWriter* w, i32 version, const char* name, const Tokens& t) {
        BiffBeginRecord(w, BiffName);
        BiffPutU16(w, 0);
        BiffPutU8(w, 0);
        BiffPutU8(w, u32(strlen(name)));
        BiffPutU16(w, u32(t.b.size()));
        BiffPutZeros(w, 8);
        if (version == 8) BiffPutU8(w, 0);
        BiffPutBytes(w, name, i32(strlen(name)));
        BiffPutBytes(w, t.b.data(), i32(t.b.size()));
        BiffEndRecord(w);
    }
    static void ExternName(BiffWriter* w, i32 version, const char* name) {
        BiffBeginRecord(w, BiffExternName);
        BiffPutZeros(w, 6);
        Text8(w, version, name);
        BiffPutU16(w, 2);
        BiffPutU8(w, 0x1C);
        BiffPutU8(w, 0x17);
        BiffEndRecord(w);
    }
    static void PutCell(BiffWriter* w, u32 row, u32 col, const Tokens* t, double x) {
        BiffBeginRecord(w, t != nullptr ? BiffFormula : BiffNumber);
        BiffPutU16(w, row);
        BiffPutU16(w, col);
        BiffPutU16(w, 15);
        BiffPutDouble(w, t != nullptr ? 0 : x);
        if (t != nullptr) {
            BiffPutU16(w, 0);
            BiffPutU32(w, 0);
            BiffPutU16(w, u32(t->b.size()));
            BiffPutBytes(w, t->b.data(), i32(t->b.size()));
        }
        BiffEndRecord(w);
    }

    // Names Rate = Plain!$A$1, Joined = CONCAT("a","b"), Later =
    // EDATE(Plain!$A$2,1); Plain holds A1 = 10, A2 = 45000 and B1 = Rate*2,
    // B2 = Later, B3 = Joined.
    static std::vector<u8> Stream(i32 version) {
        BiffWriter w;
        InitBiffWriter(&w);
        Bof(&w, version, 0x0005);
        WriteRecordU16(&w, BiffCodePage, version == 8 ? 1200 : 1252);
        BiffBeginRecord(&w, BiffBoundSheet);
        const u32 sheetAt = w.out.count;
        BiffPutU32(&w, 0);
        BiffPutU16(&w, 0);
        Text8(&w, version, "Plain");
        BiffEndRecord(&w);
        if (version == 8) {
            BiffBeginRecord(&w, BiffSupBook);
            BiffPutU16(&w, 1);
            BiffPutU16(&w, 0x0401);
            BiffEndRecord(&w);
            BiffBeginRecord(&w, BiffSupBook);
            BiffPutU16(&w, 1);
            BiffPutU16(&w, 0x3A01);
            BiffEndRecord(&w);
            ExternName(&w, version, "CONCAT");
            ExternName(&w, version, "EDATE");
            BiffBeginRecord(&w, BiffExternSheet);
            BiffPutU16(&w, 2);
            for (u32 v : {0u, 0u, 0u, 1u, 0xFFFEu, 0xFFFEu}) BiffPutU16(&w, v);
            BiffEndRecord(&w);
        } else {
            WriteRecordU16(&w, 0x0016, 2);
            BiffBeginRecord(&w, BiffExternSheet);
            BiffPutU8(&w, 5);
            BiffPutU8(&w, 3);
            BiffPutBytes(&w, "Plain", 5);
            BiffEndRecord(&w);
            BiffBeginRecord(&w, BiffExternSheet);
            BiffPutU8(&w, 1);
            BiffPutU8(&w, 0x3A);
            BiffEndRecord(&w);
            ExternName(&w, version, "CONCAT");
            ExternName(&w, version, "EDATE");
        }
        Tokens rate{version}, joined{version}, later{version};
        rate.Ref3d(0);
        joined.NameX(1);
        joined.Str("a");
        joined.Str("b");
        joined.AddinCall(2);
        later.NameX(2);
        later.Ref3d(1);
        later.Int(1);
        later.AddinCall(2);
        Name(&w, version, "Rate", rate);
        Name(&w, version, "Joined", joined);
        Name(&w, version, "Later", later);
        WriteEmptyRecord(&w, BiffEof);
        BiffPatchU32(&w, sheetAt, w.out.count);
        Bof(&w, version, 0x0010);
        PutCell(&w, 0, 0, nullptr, 10);
        PutCell(&w, 1, 0, nullptr, 45000);
        Tokens twice{version}, useLater{version}, useJoined{version};
        twice.Name(1);
        twice.Int(2);
        twice.U8(0x05);
        useLater.Name(3);
        useJoined.Name(2);
        PutCell(&w, 0, 1, &twice, 0);
        PutCell(&w, 1, 1, &useLater, 0);
        PutCell(&w, 2, 1, &useJoined, 0);
        WriteEmptyRecord(&w, BiffEof);
        std::vector<u8> out(w.out.data, w.out.data + w.out.count);
        FreeBiffWriter(&w);
        return out;
    }

    // The formulas of B1:B3 of the current workbook's first sheet, and B1
    // worked out again (the file's cached results are zeros).
    static std::string Cells(Workbook* b) {
        std::string out;
        for (i32 row = 0; row < 3; ++row) {
            const Cell* c = FindCell(Grid(b, 0), row, 1);
            if (c == nullptr) return out + "<none>";
            out += FormulaOf(CurrentBook, c) + ";";
        }
        Cell* first = FindCell(Grid(b, 0), 0, 1);
        first->calcState = CalcNeeded;
        RecalcCell(CurrentBook, 0, first);
        return out + ValueText(first);
    }
    // Each name's text and formula, hidden ones left out.
    static std::string Names(const Workbook* b) {
        std::string out;
        for (i32 i = 0; i < b->names.count; ++i) {
            const DefinedName* n = b->names.data[i];
            if (IsFutureFunctionName(n)) continue;
            // The calls by add-in name became calls of the built-in functions.
            if (TokensCallAddinName(&n->formula, CurrentBook)) out += "(add-in call) ";
            out += Utf8(n->name) + "=" +
                   Utf8(FormulaToText(&n->formula, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})) +
                   ";";
        }
        return out;
    }
};

// The names each FORMULA record of the saved sheet calls (its first token
// a tName), as python3-xlrd lists the names, and the visible names.
const char* kNamedCellsScript =
    "import sys, struct, olefile, xlrd\n"
    "b = xlrd.open_workbook(sys.argv[1])\n"
    "names = b.name_obj_list\n"
    "print(' '.join(n.name for n in names if not n.hidden))\n"
    "o = olefile.OleFileIO(sys.argv[1])\n"
    "s = o.openstream('Workbook' if o.exists('Workbook') else 'Book').read()\n"
    "at, sheets = 0, 0\n"
    "while at + 4 <= len(s):\n"
    "    rid, n = struct.unpack_from('<HH', s, at)\n"
    "    body = s[at + 4:at + 4 + n]\n"
    "    if rid == 0x0006 and body[22] & 0x1F == 0x03:\n"
    "        row, col = struct.unpack_from('<HH', body)\n"
    "        print(row, col, names[struct.unpack_from('<H', body, 23)[0] - 1].name)\n"
    "    at += 4 + n\n";

TEST_F(AddinNamesTest, NamesCallingAddinFunctionsKeepTheirPlaces) {
    const char* expectedNames = "Rate=Plain!$A$1;Joined=CONCAT(\"a\",\"b\");Later=EDATE(Plain!$A$2,1);";
    const char* expectedCells = "Rate*2;Later;Joined;n:20";
    struct Case {
        i32 version;
        u32 fileType;
    };
    for (const Case& c : {Case{8, 17}, Case{5, 13}, Case{5, 15}}) {
        SCOPED_TRACE(c.fileType);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(c.fileType);
        std::vector<u8> s = Stream(c.version);
        i32 message = 0;
        ASSERT_GE((c.version == 8 ? ReadBiff8StreamBytes : ReadBiff5StreamBytes)(s.data(), u32(s.size()), &message),
                  1);
        EXPECT_EQ(Names(book), expectedNames);
        EXPECT_EQ(Cells(book), expectedCells);

        const std::string file = "names" + std::to_string(c.fileType) + ".xls";
        FormatResult w = c.version == 8 ? WriteBiff8Book(CurrentBook, DevicePath(file).c_str(), c.fileType)
                                        : WriteBiff5Book(CurrentBook, DevicePath(file).c_str(), c.fileType);
        ASSERT_EQ(w.code, FormatDone);
        Workbook* again = NewBook(c.fileType);
        ASSERT_EQ(OpenCompound(DevicePath(file), c.fileType).code, FormatDone);
        EXPECT_EQ(Names(again), expectedNames);
        EXPECT_EQ(Cells(again), expectedCells);

        std::string out = RunPython(kNamedCellsScript, file);
        EXPECT_NE(out.find("Rate Joined Later\n"), std::string::npos) << out;
        EXPECT_NE(out.find("0 1 Rate\n1 1 Later\n2 1 Joined\n"), std::string::npos) << out;
    }
}

} // namespace

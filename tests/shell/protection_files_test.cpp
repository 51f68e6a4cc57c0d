// What a protected sheet allows (formatting, inserting, deleting, sorting,
// selecting and the others) comes back from every file type that holds it,
// or the question before the save names it.  The first file is written by
// another program (python3-openpyxl), which also reads our save back.
#include "tests/shell/files_fixture.h"

#include <fstream>

#include "model/sheetrecord.h"
#include "tests/package/run_command.h"

namespace {

// The attribute names of the other program, in the order of the options.
const char* const kNames[ProtectOptionCount] = {
    "objects",       "scenarios",  "formatCells",       "formatColumns", "formatRows",
    "insertColumns", "insertRows", "insertHyperlinks",  "deleteColumns", "deleteRows",
    "selectLockedCells", "sort",   "autoFilter",        "pivotTables",   "selectUnlockedCells"};

// Two sheets: "Every" allows the opposite of the usual protection in every
// option, "Some" allows formatting cells, inserting rows and sorting and
// forbids selecting locked cells.
u32 Expected(i32 sheet) {
    if (sheet == 0) return ~SheetProtectionDefaultAllows & SheetProtectionAllBits;
    return (SheetProtectionDefaultAllows & ~(1u << ProtectSelectLockedCells)) | (1u << ProtectFormatCells) |
           (1u << ProtectInsertRows) | (1u << ProtectSort);
}

// The other program's attributes say "protected" where set: the opposite
// of allowed.
std::string PeerFlags(u32 allowed) {
    std::string out;
    for (u32 k = 0; k < ProtectOptionCount; ++k) out += (allowed >> k) & 1 ? '0' : '1';
    return out;
}

class ProtectionFiles : public FilesTest {
  protected:
    void Close() {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    std::string Python(const std::string& script, const std::string& file) {
        MakeFile("peer.py", script);
        std::string out;
        RunCommand("/usr/bin/python3 '" + root + "/peer.py' '" + root + "/" + file + "' 2>&1", &out);
        return out;
    }
    // A workbook of the other program whose sheet carries the protection
    // element given, written as a file of that name.
    std::string WithProtectionElement(const std::string& element, const std::string& file) {
        const std::string make =
            "import openpyxl,sys,zipfile\n"
            "wb=openpyxl.Workbook(); wb.active['A1']=1; wb.save(sys.argv[1]+'.tmp')\n"
            "zin=zipfile.ZipFile(sys.argv[1]+'.tmp'); zout=zipfile.ZipFile(sys.argv[1],'w')\n"
            "for i in zin.infolist():\n"
            "  d=zin.read(i.filename)\n"
            "  if i.filename=='xl/worksheets/sheet1.xml':\n"
            "    d=d.replace(b'</sheetData>',b'</sheetData>" +
            element +
            "')\n"
            "  zout.writestr(i,d)\n"
            "zout.close()\n";
        return Python(make, file);
    }
    std::string Names() {
        std::string list = "[";
        for (const char* n : kNames) list += std::string("'") + n + "',";
        return list + "]";
    }
};

TEST_F(ProtectionFiles, AllowancesComeBackOrTheSaveNamesThem) {
    std::string make = "import openpyxl,sys\nnames=" + Names() +
                       "\nwb=openpyxl.Workbook(); wb.active.title='Every'; wb.create_sheet('Some')\n";
    for (i32 s = 0; s < 2; ++s) {
        make += "p=wb.worksheets[" + std::to_string(s) + "].protection; p.sheet=True\n";
        make += "for n,f in zip(names,'" + PeerFlags(Expected(s)) + "'): setattr(p,n,f=='1')\n";
    }
    make += "wb.save(sys.argv[1])\n";
    ASSERT_EQ(Python(make, "peer.xlsx"), "");
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_TRUE(OpenWorkbookFile(Device("peer.xlsx").c_str(), 0, 1, 1, 0, nullptr)) << Messages();
    TestClearAnswers();
    for (i32 s = 0; s < 2; ++s) {
        ASSERT_TRUE(IsSheetProtected(ActiveBook()->sheets.data[s]));
        EXPECT_EQ(SheetProtectionAllowedBits(ActiveBook()->sheets.data[s]), Expected(s)) << "as read, sheet " << s;
    }
    const struct {
        u32 type;
        const char* file;
        bool holds; // false: the question names the allowances
    } kSaves[] = {{19, "back.xlsx", true}, {21, "back.xlsm", true}, {25, "back.xlsb", true},
                  {17, "back.xls", true},  {15, "back7.xls", false}, {13, "back5.xls", false},
                  {23, "back.ods", false}};
    const char kNamed[] = "what protected sheets allow";
    for (const auto& t : kSaves) {
        SCOPED_TRACE(t.file);
        TestClearLog();
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(t.file).c_str(), t.type, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        const std::string asked = Messages();
        EXPECT_EQ(asked.find(kNamed) != std::string::npos, !t.holds) << asked;
        if (t.type == 19) {
            std::string read = "import openpyxl,sys\nnames=" + Names() +
                               "\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                               "for ws in wb.worksheets: print(ws.protection.sheet, "
                               "''.join('1' if getattr(ws.protection,n) else '0' for n in names))\n";
            EXPECT_EQ(Python(read, t.file), "True " + PeerFlags(Expected(0)) + "\nTrue " + PeerFlags(Expected(1)) + "\n");
        }
        Close();
        TestPushAnswer(kModalMessageBox, IDNO);
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(OpenWorkbookFile(Device(t.file).c_str(), 0, 1, 1, 0, nullptr)) << Messages();
        TestClearAnswers();
        for (i32 s = 0; s < 2; ++s) {
            const Sheet* sheet = ActiveBook()->sheets.data[s];
            EXPECT_TRUE(IsSheetProtected(sheet));
            if (t.holds) {
                EXPECT_EQ(SheetProtectionAllowedBits(sheet), Expected(s)) << "sheet " << s;
            }
        }
        // The next save starts from the other program's file again.
        Close();
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(OpenWorkbookFile(Device("peer.xlsx").c_str(), 0, 1, 1, 0, nullptr));
        TestClearAnswers();
    }
    Close();
}

// A sheet whose protection element says "0" for each of its flags is not
// protected.
TEST_F(ProtectionFiles, FlagsSetToZeroLeaveTheSheetUnprotected) {
    ASSERT_EQ(WithProtectionElement("<sheetProtection sheet=\"0\" objects=\"false\" scenarios=\"0\"/>", "zero.xlsx"),
              "");
    ASSERT_TRUE(OpenWorkbookFile(Device("zero.xlsx").c_str(), 0, 1, 1, 0, nullptr)) << Messages();
    EXPECT_FALSE(IsSheetProtected(ActiveBook()->sheets.data[0]));
    Close();
}

// A sheet the file leaves unprotected takes no allowances from it.  Peer A
// writes "allow nothing" on every sheet of its .xls files; taken, that made
// a sheet protected here and saved lock every cell against selection.
TEST_F(ProtectionFiles, AnUnprotectedSheetTakesNoAllowancesFromItsFile) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/peer_a.xls", std::ios::binary);
    MakeFile("peer_a.xls", std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_EQ(WithProtectionElement("<sheetProtection sheet=\"0\" selectLockedCells=\"1\" "
                                    "selectUnlockedCells=\"1\" formatCells=\"0\"/>",
                                    "unprotected.xlsx"),
              "");
    for (const char* file : {"peer_a.xls", "unprotected.xlsx"}) {
        SCOPED_TRACE(file);
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(OpenWorkbookFile(Device(file).c_str(), 0, 1, 1, 0, nullptr)) << Messages();
        TestClearAnswers();
        for (i32 s = 0; s < ActiveBook()->sheets.count; ++s) {
            const Sheet* sheet = ActiveBook()->sheets.data[s];
            EXPECT_FALSE(IsSheetProtected(sheet)) << "sheet " << s;
            EXPECT_EQ(SheetProtectionAllowedBits(sheet), SheetProtectionDefaultAllows) << "sheet " << s;
        }
        // Protected here and saved, the sheet still lets other programs
        // select its cells.
        ProtectSheet(ActiveBook()->sheets.data[0]);
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("protected.xlsx").c_str(), 19, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        EXPECT_EQ(Python("import openpyxl,sys\np=openpyxl.load_workbook(sys.argv[1]).worksheets[0].protection\n"
                         "print(p.sheet, p.selectLockedCells, p.selectUnlockedCells, p.formatCells)\n",
                         "protected.xlsx"),
                  "True False False True\n");
        Close();
    }
}

} // namespace

// The real program under an X server shows a macro's changes of the sheet
// tabs as soon as the macro ends, without a click on the tabs: a workbook
// with a macro on Ctrl+Q that renames its first sheet and gives it a red
// tab, or adds a sheet and names it, is opened, its macros allowed and the
// macro run from its key once the sheet is shown; the strip of tabs
// on the screen is then the strip of a workbook written by openpyxl with
// those sheets, opened in the same program.  The test runs itself again
// under xvfb-run; the child starts the program and types through XTest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "macro/storage/projectops.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "shell/saveflow.h"
#include "shell/openflow.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_SHEETTABS_XVFB_DIR";
constexpr unsigned long kReturn = 0xFF0D;

using namespace xvfb;

// What a macro does to the tabs, and the openpyxl lines that make the same
// sheets from the workbook's names (a list "names") as "wb".
struct TabCase {
    const char* file;
    const char* macro;
    const char* sheets;
};

const TabCase kCases[] = {
    {"renamed", " Sheets(1).Name = \"Renamed\"\r\n Sheets(1).Tab.ColorIndex = 3\r\n",
     "names[0] = 'Renamed'\n"
     "for n in names: wb.create_sheet(n)\n"
     "wb['Renamed'].sheet_properties.tabColor = 'FF0000'\n"},
    {"added", " Dim s As Object\r\n Set s = Sheets.Add\r\n s.Name = \"Added\"\r\n",
     "for n in ['Added'] + names: wb.create_sheet(n)\n"},
};

// The strip of tabs on a 1024 x 768 screen: the tabs start right of the
// sheet spinner and end where the horizontal scroll bar begins; the strip
// lies on the row band just above the status bar.
struct Strip {
    int left, top, right, bottom;
};
constexpr Strip kStrip{32, 731, 505, 747};

// The pixels of the strip, row by row.
std::vector<uint32_t> StripPixels(const Screen& s) {
    std::vector<uint32_t> out;
    for (int y = kStrip.top; y < kStrip.bottom && y < s.height; ++y)
        for (int x = kStrip.left; x < kStrip.right && x < s.width; ++x)
            out.push_back(s.pixels[size_t(y) * size_t(s.width) + size_t(x)] & 0xFFFFFF);
    return out;
}

// The screen once the program has drawn it and nothing changes any more.
void Settled(Screen* look) {
    ASSERT_TRUE(AwaitScreen(ProgramShown, look));
    Wait(1500);
    ASSERT_TRUE(AwaitScreen(ProgramShown, look));
}

void Shot(const Screen& s, const std::string& path) {
    if (s.Save(path)) Keep(path);
}

TEST(SheetTabsXvfbChild, TheTabsShowAMacrosChangesWhenItEnds) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of SheetTabsXvfb.RealProgramRepaintsTheTabs";
    const std::string folder = dir;
    for (const TabCase& c : kCases) {
        SCOPED_TRACE(c.file);
        Screen expected, shown;
        {
            pid_t pid = -1;
            Typist t;
            ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, folder + "/" + c.file + "-expected.xlsx"));
            ASSERT_NO_FATAL_FAILURE(Settled(&expected));
            Shot(expected, folder + "/tabs-" + c.file + "-expected.png");
            StopProgram(t, pid);
        }
        {
            pid_t pid = -1;
            Typist t;
            ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, folder + "/" + c.file + ".xlsm"));
            PointAtSheet(t);
            // The macros may run; the tabs are drawn, then the macro on
            // Ctrl+Q changes them.
            t.Key(kReturn, false, false, 2000);
            ASSERT_NO_FATAL_FAILURE(Settled(&shown));
            t.Key('q', false, true, 2000);
            ASSERT_NO_FATAL_FAILURE(Settled(&shown));
            Shot(shown, folder + "/tabs-" + c.file + ".png");
            StopProgram(t, pid);
        }
        EXPECT_TRUE(StripPixels(shown) == StripPixels(expected)) << "the tabs still show the sheets before the macro";
        if (c.file == std::string("renamed")) {
            EXPECT_GT(shown.Count(0xFF0000, kStrip.left, kStrip.top, kStrip.right, kStrip.bottom), 0);
        }
    }
}

// The macro workbooks the child opens and the workbooks that show their
// sheets after the macros.
struct SheetTabsXvfb : ProgramWithFiles {
    void MakeWorkbooks(const std::string& folder) {
        for (const TabCase& c : kCases) {
            if (CurrentBook < 0 || WorkbookHasMacros(ActiveBook())) NewWorkbook();
            ASSERT_EQ(CreateVbaProject(), 1);
            const std::string source =
                std::string("Sub Tabs()\r\nAttribute Tabs.VB_ProcData.VB_Invoke_Func = \"q\"\r\n") + c.macro +
                "End Sub\r\n";
            ASSERT_NO_FATAL_FAILURE(AddStandardModule(u"Module1", Utf8ToUtf16(source).c_str()));
            const std::string name = std::string(c.file) + ".xlsm";
            ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, Utf8ToUtf16("\\" + name).c_str(), 21, 1, 1, 0));
            std::filesystem::copy_file(regDir + "/" + name, folder + "/" + name);
            std::string names = "[";
            const Workbook* b = ActiveBook();
            for (i32 i = 0; i < b->sheets.count; ++i) names += "'" + Utf16ToUtf8(b->sheets.data[i]->name) + "',";
            names += "]";
            const std::string script = folder + "/" + c.file + ".py";
            FILE* f = fopen(script.c_str(), "w");
            ASSERT_NE(f, nullptr);
            fprintf(f, "import openpyxl\nwb = openpyxl.Workbook()\nwb.remove(wb.active)\nnames = %s\n%swb.save('%s')\n",
                    names.c_str(), c.sheets, (folder + "/" + c.file + "-expected.xlsx").c_str());
            fclose(f);
            ASSERT_EQ(system(("/usr/bin/python3 '" + script + "'").c_str()), 0);
        }
    }
};

TEST_F(SheetTabsXvfb, RealProgramRepaintsTheTabs) {
    if (!HaveCommand("xvfb-run") || !HaveScreenshotTools())
        GTEST_SKIP() << "xvfb-run and the X library are needed; the real program was not run";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmsheettabsXXXXXX", &folder));
    ASSERT_NO_FATAL_FAILURE(MakeWorkbooks(folder));
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "SheetTabsXvfbChild.*"));
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace

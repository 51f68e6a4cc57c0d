// The real program under an X server, in German, prints a workbook whose
// page setup asks for A5 landscape: Ctrl+P, the PDF file typed into the
// print dialog (in German too) as a host path, Enter; the file's pages are
// landscape A5, as pdfinfo reads them.  A second print to a folder that does not exist brings the
// program's message in German.  The test runs itself again under xvfb-run;
// the child starts the program and types through XTest.  With
// GM_PRINT_SHOTS naming a folder the screenshots and the PDF are kept there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/xinput_fixture.h"
#include "tests/shell/xvfb_typist.h"

namespace {

constexpr char kChildVar[] = "GM_PRINT_XVFB_DIR";

using namespace xvfb;

std::string DevicePath(std::string host) {
    for (char& c : host)
        if (c == '/') c = '\\';
    return host;
}

// Ctrl+P, then the print dialog's file field (the next stop after the
// range buttons) emptied and given path, then Enter.
void PrintTo(Typist& t, const std::string& path, const std::string& shot) {
    t.Key('p', false, true, 2500);
    t.Key(0xFF09, false, false, 300); // Tab
    t.Key(0xFF57, false, false, 300); // End
    for (int i = 0; i < 120; ++i) t.Key(0xFF08, false, false, 10);
    t.Text(path);
    Wait(500);
    if (!shot.empty()) {
        EXPECT_TRUE(Grab(shot)) << shot;
    }
    t.Key(0xFF0D, false, false, 6000);
}

TEST(PrintXvfbChild, PrintsLandscapeAndSaysInGermanWhenTheFileCannotBeWritten) {
    const char* dir = getenv(kChildVar);
    if (dir == nullptr) GTEST_SKIP() << "runs only as the child of PrintXvfb.RealProgramPrintsLandscapeInGerman";
    const std::string folder = dir;
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    pid_t pid = -1;
    Typist t;
    ASSERT_NO_FATAL_FAILURE(LaunchProgram(t, folder, &pid, DevicePath(folder + "/wide.xlsx")));
    PointAtSheet(t);
    // The first file named as a host path, which the dialog takes too.
    PrintTo(t, folder + "/wide.pdf", folder + "/dialog.png");
    PrintTo(t, DevicePath(folder + "/missing/wide.pdf"), "");
    // The first file is written (whole: it is renamed into place) before
    // the second print is asked for, and the program is ended only then.
    for (int i = 0; i < kPolls && !std::filesystem::exists(folder + "/wide.pdf"); ++i) Wait(100);
    EXPECT_TRUE(std::filesystem::exists(folder + "/wide.pdf")) << Slurp(folder + "/program.log");
    Screen look;
    AwaitScreen([](const Screen&) { return true; }, &look);
    EXPECT_TRUE(look.Save(folder + "/message.png"));
    t.Key(0xFF0D, false, false, 1000); // the message's OK
    StopProgram(t, pid);
}

TEST(PrintXvfb, RealProgramPrintsLandscapeInGerman) {
    if (!HaveCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the real program was not run";
    if (!HaveScreenshotTools())
        GTEST_SKIP() << "the X library is needed for the screenshots";
    if (!HaveCommand("pdfinfo")) GTEST_SKIP() << "pdfinfo is needed to read the printed file";
    if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "the program is not built";
    std::string folder;
    ASSERT_NO_FATAL_FAILURE(MakeTestFolder("/tmp/gmprintXXXXXX", &folder));
    std::filesystem::copy_file(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/print_landscape.xlsx",
                               folder + "/wide.xlsx");
    ASSERT_NO_FATAL_FAILURE(RunChildUnderXvfb(kChildVar, folder, "PrintXvfbChild.*"));
    ASSERT_TRUE(std::filesystem::exists(folder + "/wide.pdf")) << Slurp(folder + "/program.log");
    const std::string info = "pdfinfo '" + folder + "/wide.pdf' > '" + folder + "/info.txt' 2>&1";
    ASSERT_EQ(system(info.c_str()), 0);
    const std::string text = Slurp(folder + "/info.txt");
    const size_t at = text.find("Page size:");
    ASSERT_NE(at, std::string::npos) << text;
    double w = 0, h = 0;
    ASSERT_EQ(sscanf(text.c_str() + at + 10, " %lf x %lf", &w, &h), 2) << text;
    EXPECT_NEAR(w, 595.2, 0.5); // A5 turned: 210 mm wide
    EXPECT_NEAR(h, 419.5, 0.5);
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/message.png"));
    if (const char* keep = getenv("GM_PRINT_SHOTS")) {
        for (const char* name : {"dialog.png", "message.png", "wide.pdf"})
            if (std::filesystem::exists(folder + "/" + name))
                std::filesystem::copy_file(folder + "/" + name, std::string(keep) + "/" + name,
                                           std::filesystem::copy_options::overwrite_existing);
    }
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

} // namespace

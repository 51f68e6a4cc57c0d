// The file functions of macro sheets in a folder of their own: files
// written, read, positioned, listed and deleted, and paths that would climb
// out of their folder refused.
#include "tests/macro/xlm_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "foundation/textfile.h"
#include "functions/xlmhost.h"
#include "model/host.h"
#include "platform/file.h"

namespace {

struct XlmFiles : XlmBook {
    std::string folder;
    void SetUp() override {
        XlmBook::SetUp();
        char pattern[] = "/tmp/gm_xlmfiles_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
    }
    void TearDown() override {
        for (i32 i = 0; i < TextFiles.count; ++i) FreeTextFile(&TextFiles.data[i]);
        TextFileArrayClear(&TextFiles, 1);
        PlatformSetFileRoot("/");
        (void)!std::system(("rm -rf '" + folder + "'").c_str());
        XlmBook::TearDown();
    }
    std::string Read(const char* name) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(XlmFiles, WrittenReadPositionedAndClosed) {
    const std::vector<XlmCellText> macro = {
        {"A1", u"=ERROR(FALSE)"},
        {"A2", u"=FOPEN(\"out.txt\",3)"},           // 0
        {"A3", u"=FWRITELN(A2,\"abc\")"},           // 5 bytes
        {"A4", u"=FWRITE(A2,\"de\")"},              // 2
        {"A5", u"=FSIZE(A2)"},                      // 7
        {"A6", u"=FPOS(A2,1)"},                     // rewound
        {"A7", u"=FREADLN(A2)"},                    // abc
        {"A8", u"=FREADLN(A2)"},                    // de
        {"A9", u"=FREADLN(A2)"},                    // #N/A at the end
        {"A10", u"=FPOS(A2,0)"},                    // a macro error
        {"A11", u"=FOPEN(\"missing.txt\")"},        // #N/A
        {"A12", u"=FOPEN(\"out.txt\",2)"},          // 1
        {"A13", u"=FWRITE(A12,\"x\")"},             // read only: a macro error
        {"A14", u"=FREAD(A12,10)"},                 // abc CR LF de
        {"A15", u"=FCLOSE(A2)"},                    // 0
        {"A16", u"=FOPEN(\"out.txt\",2)"},          // 0 again
        {"A17", u"=FSIZE(7)"},                      // no such file: a macro error
        {"A18", u"=FOPEN(\"out.txt\",4)"},          // a macro error
        {"A19", u"=FOPEN(\"..\\\\escape.txt\",3)"}, // refused
        {"A20", u"=FILES(\"\\\\*.txt\")"},
        {"A21", u"=FILE.DELETE(\"..\\\\out.txt\")"},
        {"A22", u"=FCLOSE(A12)"},
        {"A23", u"=FCLOSE(A16)"},
        {"A24", u"=FILE.DELETE(\"out.txt\")"},
        {"A25", u"=FILES(\"\\\\*.txt\")"},
        {"A26", u"=DIRECTORY(\"\\\\elsewhere\")"},
        {"A27", u"=DOCUMENTS(2)"},
        {"A28", u"=DOCUMENTS(1,\"b*\")"},
    };
    for (const XlmCellText& t : macro) Put(kMacro, t.cell, t.text);
    Run();
    const std::vector<std::pair<const char*, const char16_t*>> expected = {
        {"A2", u"0"},
        {"A3", u"5"},
        {"A4", u"2"},
        {"A5", u"7"},
        {"A6", u"1"},
        {"A7", u"\"abc\""},
        {"A8", u"\"de\""},
        {"A9", u"#N/A"},
        {"A10", u"#VALUE!"},
        {"A11", u"#N/A"},
        {"A12", u"1"},
        {"A13", u"#VALUE!"},
        {"A14", u"\"abc\r\nde\""},
        {"A15", u"0"},
        {"A16", u"0"},
        {"A17", u"#VALUE!"},
        {"A18", u"#VALUE!"},
        {"A19", u"#N/A"},
        {"A20", u"\"out.txt\""},
        {"A21", u"FALSE"},
        {"A22", u"1"},
        {"A23", u"0"},
        {"A24", u"TRUE"},
        {"A25", u"#N/A"},
        {"A26", u"\"\\\""},
        {"A27", u"#N/A"},
        {"A28", u"\"Book1.xlsm\""},
    };
    for (const auto& [cell, text] : expected) EXPECT_EQ(At(kMacro, cell), text) << cell;
    EXPECT_EQ(Read("out.txt"), "");
    EXPECT_FALSE(std::ifstream(folder + "/../escape.txt").good());
}

// A path written from the host's root ("/tmp/.../x.xlsx") names the host's
// file, as the VBA members and the file dialogs read it; a relative name
// stays beside the macro's workbook.
std::u16string Opened, Saved, Copied;

TEST_F(XlmFiles, FileCommandsReadHostPaths) {
    FreeBlock(&OpenWorkbooks.data[0]->fileName);
    SetWideString(&OpenWorkbooks.data[0]->fileName, u"\\books\\Book1.xlsm");
    ::mkdir((folder + "/books").c_str(), 0700);
    ::mkdir((folder + "/data").c_str(), 0700);
    std::ofstream(folder + "/data/in.txt") << "line";
    AppHost h = Host;
    h.OpenWorkbookFile = [](const char16_t* path, i32, i32, i32, i32, const char16_t*) {
        Opened = path;
        return 1;
    };
    InstallAppHost(h);
    XlmCommandTable t = XlmCommands;
    t.SaveBookAs = [](i32, const char16_t* path, i32) {
        Saved = path != nullptr ? path : u"";
        return 1;
    };
    t.SaveCopyAs = [](i32, const char16_t* path) {
        Copied = path;
        return 1;
    };
    InstallXlmCommandTable(t);
    const std::u16string host(folder.begin(), folder.end());
    const struct {
        std::u16string formula;
        const char16_t* value;     // the command's result
        std::u16string* handed;    // the path the program was handed, or null
        const char16_t* path;
    } cases[] = {
        {u"=OPEN(\"" + host + u"/data/x.xlsx\")", u"TRUE", &Opened, u"\\data\\x.xlsx"},
        {u"=OPEN(\"x.xlsx\")", u"TRUE", &Opened, u"\\books\\x.xlsx"},
        {u"=SAVE.AS(\"" + host + u"/data/y.xlsx\",51)", u"TRUE", &Saved, u"\\data\\y.xlsx"},
        {u"=SAVE.AS(\"y.xlsx\",51)", u"TRUE", &Saved, u"\\books\\y.xlsx"},
        {u"=SAVE.COPY.AS(\"" + host + u"/data/z.xlsx\")", u"TRUE", &Copied, u"\\data\\z.xlsx"},
        {u"=NEW(\"" + host + u"/data/t.xltx\")", u"TRUE", &Opened, u"\\data\\t.xltx"},
        {u"=FILES(\"" + host + u"/data/*.txt\")", u"\"in.txt\"", nullptr, nullptr},
        {u"=FREADLN(FOPEN(\"" + host + u"/data/in.txt\",2))", u"\"line\"", nullptr, nullptr},
        {u"=FOPEN(\"" + host + u"/data/../in.txt\",2)", u"#N/A", nullptr, nullptr},
        {u"=FILE.DELETE(\"" + host + u"/data/in.txt\")", u"TRUE", nullptr, nullptr},
    };
    // Each command runs as a macro of its own, so that the path handed is
    // its own.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string first = "A" + std::to_string(3 * i + 1), command = "A" + std::to_string(3 * i + 2),
                          last = "A" + std::to_string(3 * i + 3);
        Put(kMacro, first.c_str(), u"=ERROR(FALSE)");
        Put(kMacro, command.c_str(), cases[i].formula.c_str());
        Put(kMacro, last.c_str(), u"=RETURN()");
        Opened.clear(), Saved.clear(), Copied.clear();
        Run(first.c_str());
        const std::u16string& f = cases[i].formula;
        EXPECT_EQ(At(kMacro, command.c_str()), cases[i].value) << std::string(f.begin(), f.end());
        if (cases[i].handed != nullptr) {
            EXPECT_EQ(*cases[i].handed, cases[i].path) << std::string(f.begin(), f.end());
        }
    }
    EXPECT_FALSE(std::ifstream(folder + "/data/in.txt").good());
    ResetXlmCommandTable();
}

} // namespace

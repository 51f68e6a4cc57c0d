// The file functions of macro sheets in a folder of their own: files
// written, read, positioned, listed and deleted, and paths that would climb
// out of their folder refused.
#include "tests/macro/xlm_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/textfile.h"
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

} // namespace

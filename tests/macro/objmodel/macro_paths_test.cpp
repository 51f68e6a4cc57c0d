// The paths macros name: a path written with "/" from the host's root is
// the host's file, as in the file dialogs; other names lie in the current
// folder, or beside the workbook where a link or a copy is relative to it.
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "foundation/locale.h"
#include "macro/objmodel/objmodel.h"
#include "platform/file.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

std::u16string Opened, Saved;

class MacroPaths : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        char pattern[] = "/tmp/gm-macro-paths-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        PlatformSetFileRoot(root.c_str());
        ::mkdir((root + "/sub").c_str(), 0700);
        FreeBlock(&Book()->fileName);
        SetWideString(&Book()->fileName, u"\\books\\m.xlsm");
        AppHost h = Host;
        h.OpenWorkbookFile = [](const char16_t* path, i32, i32, i32, i32, const char16_t*) {
            Opened = path;
            return 0;
        };
        InstallAppHost(h);
        ObjectFlows.SaveWorkbookChecked = [](i32, const char16_t* path, u32, i32, i32, i32) {
            Saved = path;
            return 1;
        };
    }
    void TearDown() override {
        ObjectFlows = ObjectModelFlows{};
        PlatformSetFileRoot("/");
        (void)!std::system(("rm -rf '" + root + "'").c_str());
        SetEnglishLocaleDefaults();
        CurrentLanguage = LanguageEnglish;
        ObjectModelFixture::TearDown();
    }
    // A quoted macro text of the host path of a name under the root.
    std::u16string HostPath(const char* name) const {
        const std::string host = root + "/" + name;
        return u"\"" + std::u16string(host.begin(), host.end()) + u"\"";
    }
    // Runs each body in English and in German; what it left in s, its error
    // and the path the open or the save was handed.
    struct PathCase {
        std::u16string body;
        const char* text;
        i32 error;
        const char16_t* opened;
        const char16_t* saved;
    };
    void CheckAll(const std::vector<PathCase>& cases) {
        for (i32 language : {LanguageEnglish, i32(9)}) {
            for (const PathCase& c : cases) {
                SCOPED_TRACE(Narrow(c.body) + " in language " + std::to_string(language));
                Opened.clear();
                Saved.clear();
                CurrentLanguage = language;
                if (language != LanguageEnglish) DecimalSeparator = u',', ListSeparator = u';';
                const Outcome o = RunBody(c.body.c_str());
                SetEnglishLocaleDefaults();
                CurrentLanguage = LanguageEnglish;
                EXPECT_EQ(o.text, c.text);
                EXPECT_EQ(o.error, c.error);
                EXPECT_EQ(Narrow(Opened), Narrow(c.opened));
                EXPECT_EQ(Narrow(Saved), Narrow(c.saved));
            }
        }
    }
    std::string root;
};

TEST_F(MacroPaths, OpensAndSavesReadHostPathsAndNamesInTheCurrentFolder) {
    CheckAll({
        {u"Workbooks.Open " + HostPath("data/a.csv"), "", 1004, u"\\data\\a.csv", u""},
        {u"Workbooks.Open \"sub/a.csv\"", "", 1004, u"\\sub\\a.csv", u""},
        {u"Workbooks.Open \"a.csv\"", "", 1004, u"\\a.csv", u""},
        {u"Workbooks.Open \"\\elsewhere\\a.csv\"", "", 1004, u"\\elsewhere\\a.csv", u""},
        {u"ThisWorkbook.SaveAs " + HostPath("out.xlsx") + u", FileFormat:=51", "", 0, u"", u"\\out.xlsx"},
        {u"ThisWorkbook.SaveCopyAs " + HostPath("sub/copy.xlsx"), "", 0, u"", u"\\sub\\copy.xlsx"},
        // A copy's relative name lies beside the workbook.
        {u"ThisWorkbook.SaveCopyAs \"copy.xlsx\"", "", 0, u"", u"\\books\\copy.xlsx"},
        {u"ThisWorkbook.FollowHyperlink " + HostPath("b.xlsx"), "", 1004, u"\\b.xlsx", u""},
        {u"ThisWorkbook.FollowHyperlink \"c.xlsx\"", "", 1004, u"\\books\\c.xlsx", u""},
    });
}

TEST_F(MacroPaths, HyperlinkAddressesKeepRelativeNames) {
    CheckAll({
        {u"ActiveSheet.Hyperlinks.Add Range(\"A1\"), " + HostPath("t.xlsx") + u": s = Range(\"A1\").Hyperlinks(1).Address",
         "\\t.xlsx", 0, u"", u""},
        {u"ActiveSheet.Hyperlinks.Add Range(\"A2\"), \"rel/t.xlsx\": s = Range(\"A2\").Hyperlinks(1).Address",
         "rel/t.xlsx", 0, u"", u""},
        {u"ActiveSheet.Hyperlinks.Add Range(\"A3\"), \"http://example.test/a\": "
         u"s = Range(\"A3\").Hyperlinks(1).Address",
         "http://example.test/a", 0, u"", u""},
        {u"Range(\"A1\").Hyperlinks(1).Address = " + HostPath("u.xlsx") + u": s = Range(\"A1\").Hyperlinks(1).Address",
         "\\u.xlsx", 0, u"", u""},
    });
}

TEST_F(MacroPaths, FileStatementsAndPicturesReadHostPaths) {
    const std::string png = std::string(GM_SOURCE_DIR) + "/tests/drawing/data/palette.png";
    ASSERT_EQ(std::system(("cp '" + png + "' '" + root + "/p.png'").c_str()), 0);
    CheckAll({
        {u"Open " + HostPath("sub/f.txt") + u" For Output As #1: Print #1, \"x\": Close #1: FileCopy " +
             HostPath("sub/f.txt") + u", \"sub/g.txt\": Kill " + HostPath("sub/f.txt") +
             u": s = Dir(\"sub/*.txt\") & FileLen(\"sub/g.txt\") & Dir(" + HostPath("sub/*.txt") +
             u"): Kill \"sub/g.txt\"",
         "g.txt3g.txt", 0, u"", u""},
        {u"MkDir " + HostPath("made") + u": s = GetAttr(\"made\") And 16: RmDir " + HostPath("made"), "16", 0, u"",
         u""},
        {u"n = ActiveSheet.Shapes.Count: ActiveSheet.Shapes.AddPicture " + HostPath("p.png") +
             u", False, True, 0, 0, -1, -1: s = ActiveSheet.Shapes.Count - n",
         "1", 0, u"", u""},
    });
    struct stat st {};
    EXPECT_NE(::stat((root + "/made").c_str(), &st), 0);
    EXPECT_NE(::stat((root + "/sub/g.txt").c_str(), &st), 0);
}

} // namespace

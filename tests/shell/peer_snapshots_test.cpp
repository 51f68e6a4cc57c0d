// What every committed file of another program reads as, against a text
// committed beside it (tests/data/peers/snapshots/<file>.txt, written by
// tests/shell/workbook_snapshot.cpp): a change in what such a file reads as
// fails here until its text changes in the same commit, where a reviewer
// sees it.  The files are those of tests/data/peers and every file named
// peer_* of the other data folders.
//
// The same test saves each file in every type the program writes, opens the
// save and compares what it reads as with the file's own reading.  What a
// type cannot hold is written in the text, a section for each type ("@@
// saved as <type>": the save's questions, then "- " for each line the save
// loses or changes and "+ " for what it reads as instead); any other
// difference fails.
//
// To write the texts afresh from the program as it now reads (after a
// change that is meant to change them), run the test with
//     GM_UPDATE_SNAPSHOTS=1 build/dev/test_shell --gtest_filter='PeerSnapshots.*'
// and review the changed texts before committing them.
#include "tests/shell/files_fixture.h"

#include <algorithm>
#include <dirent.h>
#include <sstream>
#include <vector>

#include "model/booktable.h"
#include "model/host.h"
#include "shell/tables.h"
#include "tests/shell/workbook_snapshot.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kData = std::string(GM_SOURCE_DIR) + "/tests/data";
const std::string kSnapshots = kData + "/peers/snapshots";

// The files: tests/data/peers' workbooks and the peer_* workbooks of the
// other data folders, as paths under tests/data, sorted.
std::vector<std::string> PeerFiles() {
    std::vector<std::string> out;
    auto isBook = [](const std::string& n) {
        for (const char* ext : {".ods", ".xls", ".xlsx", ".xlsb"})
            if (n.size() > strlen(ext) && n.compare(n.size() - strlen(ext), std::string::npos, ext) == 0) return true;
        return false;
    };
    DIR* top = opendir(kData.c_str());
    if (top == nullptr) return out;
    while (const dirent* d = readdir(top)) {
        const std::string folder = d->d_name;
        if (folder[0] == '.') continue;
        DIR* in = opendir((kData + "/" + folder).c_str());
        if (in == nullptr) continue;
        while (const dirent* e = readdir(in)) {
            const std::string name = e->d_name;
            if (isBook(name) && (folder == "peers" || name.rfind("peer_", 0) == 0)) out.push_back(folder + "/" + name);
        }
        closedir(in);
    }
    closedir(top);
    std::sort(out.begin(), out.end());
    return out;
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct SaveType {
    u32 type;
    const char* label; // the section's name
    const char* suffix;
};
constexpr SaveType kSaveTypes[] = {
    {19, ".xlsx", "-saved.xlsx"},      {25, ".xlsb", "-saved.xlsb"}, {17, "BIFF8 .xls", "-saved8.xls"},
    {13, "BIFF5 .xls", "-saved5.xls"}, {23, ".ods", "-saved.ods"},   {5, "Pocket .pxl", "-saved.pxl"},
};

// A snapshot file: the reading, then a section for each save type.
struct Snapshot {
    Lines reading;
    std::vector<std::pair<std::string, Lines>> sections;
};

constexpr const char* kSectionMark = "@@ saved as ";

Snapshot ParseSnapshot(const std::string& text) {
    Snapshot s;
    Lines* into = &s.reading;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind(kSectionMark, 0) == 0) {
            s.sections.push_back({line.substr(strlen(kSectionMark)), {}});
            into = &s.sections.back().second;
            continue;
        }
        into->push_back(line);
    }
    return s;
}

std::string SnapshotText(const std::string& file, const Snapshot& s) {
    std::string out = "# What tests/data/" + file +
                      " reads as, and what each save of it loses (tests/shell/peer_snapshots_test.cpp).\n"
                      "# GM_UPDATE_SNAPSHOTS=1 rewrites this file; review the change before committing it.\n";
    for (const auto& l : s.reading) out += l + "\n";
    for (const auto& [label, lines] : s.sections) {
        out += std::string(kSectionMark) + label + "\n";
        for (const auto& l : lines) out += l + "\n";
    }
    return out;
}

// The first lines where two line lists part, for a failure message.
std::string ReadableDiff(const Lines& expected, const Lines& actual) {
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::string out = "first difference at line " + std::to_string(at + 1) + ":\n";
    for (size_t i = at; i < std::min(expected.size(), at + 8); ++i) out += "  expected: " + expected[i] + "\n";
    for (size_t i = at; i < std::min(actual.size(), at + 8); ++i) out += "  actual:   " + actual[i] + "\n";
    const Lines d = DescriptionDifferences(expected, actual);
    out += "lines that differ (- expected only, + actual only), first 40 of " + std::to_string(d.size()) + ":\n";
    for (size_t i = 0; i < std::min<size_t>(d.size(), 40); ++i) out += "  " + d[i] + "\n";
    return out;
}

class PeerSnapshots : public FilesWithFunctionsTest, public ::testing::WithParamInterface<std::string> {
  protected:
    // The program's own tables, as at start-up, so that the file reads as
    // in the program (the default column width and the widths read in
    // other units come from the measured digit width), whatever tests ran
    // before; the host table as it was afterwards.
    AppHost savedHost;
    void SetUp() override {
        savedHost = Host;
        InstallProgramTables();
        FilesWithFunctionsTest::SetUp();
    }
    void TearDown() override {
        FilesWithFunctionsTest::TearDown();
        Host = savedHost;
    }
    // The texts of the message boxes since the log was last cleared, one
    // "? " line each.
    Lines Questions() {
        Lines out;
        for (size_t i = 0; i < TestLogCount(); ++i) {
            if (TestLogEntry(i)->kind != kModalMessageBox) continue;
            std::string text = Utf16ToUtf8(TestLogEntry(i)->text.c_str());
            std::replace(text.begin(), text.end(), '\n', ' ');
            out.push_back("? " + text);
        }
        return out;
    }
    // What the save of book in the type loses against its reading.
    Lines SaveSection(i32 book, const std::string& stem, const SaveType& t, const Lines& reading) {
        const std::string rel = stem + t.suffix;
        TestClearLog();
        AnswerEveryQuestion();
        const i32 saved = SaveWorkbookChecked(book, Device(rel).c_str(), t.type, SaveQuestionsAsked, 0, 0);
        TestClearAnswers();
        Lines out = Questions();
        if (saved != 1) {
            out.push_back("not saved");
            return out;
        }
        const i32 back = OpenAnswered(rel);
        if (back < 0) {
            out.push_back("not opened");
            return out;
        }
        const Lines again = DescribeWorkbook(back);
        RemoveWorkbookAt(back);
        ActivateWorkbook(book);
        const Lines d = DescriptionDifferences(reading, again);
        out.insert(out.end(), d.begin(), d.end());
        return out;
    }
};

TEST_P(PeerSnapshots, ReadingAndEverySaveMatchTheCommittedText) {
    const std::string file = GetParam();
    const std::string name = BaseName(file);
    std::ifstream in(kData + "/" + file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty()) << file;
    MakeFile(name, bytes);
    const i32 book = OpenAnswered(name);
    ASSERT_GE(book, 0) << file << ": " << Messages();

    Snapshot live;
    live.reading = DescribeWorkbook(book);
    const std::string stem = name.substr(0, name.rfind('.'));
    for (const SaveType& t : kSaveTypes) live.sections.push_back({t.label, SaveSection(book, stem, t, live.reading)});
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;

    const std::string path = kSnapshots + "/" + name + ".txt";
    const char* update = getenv("GM_UPDATE_SNAPSHOTS");
    if (update != nullptr && strcmp(update, "1") == 0) {
        mkdir(kSnapshots.c_str(), 0777);
        std::ofstream out(path, std::ios::binary);
        out << SnapshotText(file, live);
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream committedIn(path, std::ios::binary);
    ASSERT_TRUE(committedIn.good()) << "no snapshot " << path << " (GM_UPDATE_SNAPSHOTS=1 writes it)";
    const Snapshot committed =
        ParseSnapshot(std::string((std::istreambuf_iterator<char>(committedIn)), {}));
    EXPECT_TRUE(committed.reading == live.reading) << file << " reads otherwise than " << path << "\n"
                                               << ReadableDiff(committed.reading, live.reading);
    for (const auto& [label, lines] : live.sections) {
        const auto it = std::find_if(committed.sections.begin(), committed.sections.end(),
                                     [&](const auto& s) { return s.first == label; });
        const Lines none;
        const Lines& expected = it == committed.sections.end() ? none : it->second;
        EXPECT_TRUE(expected == lines) << file << " saved as " << label << " differs from the differences named in "
                                   << path << "\n"
                                   << ReadableDiff(expected, lines);
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Files, PeerSnapshots, ::testing::ValuesIn(PeerFiles()), TestName);

// Every file has a name of its own among the snapshots, and every snapshot
// a file.
TEST(PeerSnapshotFiles, OneTextForEachFile) {
    if (const char* update = getenv("GM_UPDATE_SNAPSHOTS"); update != nullptr && strcmp(update, "1") == 0)
        GTEST_SKIP() << "the texts are being written";
    const std::vector<std::string> files = PeerFiles();
    ASSERT_FALSE(files.empty());
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(BaseName(f) + ".txt");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two files of one name";
    std::vector<std::string> texts;
    if (DIR* d = opendir(kSnapshots.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') texts.push_back(e->d_name);
        closedir(d);
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, names) << "a snapshot without its file, or a file without its snapshot";
}

} // namespace

// Safe saves and the program's temporary files: what a save replaces, what
// a failed save leaves, and what a killed run leaves for the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/safefile.h"
#include "platform/utf8.h"
#include "sys_fixture.h"

namespace {

class SafeFileTest : public DeviceRootTest {
  protected:
    std::string Slurp(const std::string& host) {
        std::ifstream in(host, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& host, const std::string& bytes) {
        std::ofstream out(host, std::ios::binary);
        out << bytes;
    }
    bool Exists(const std::string& host) {
        struct stat st;
        return lstat(host.c_str(), &st) == 0;
    }
    // The id of a process that has ended.
    static long DeadPid() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        int status = 0;
        waitpid(child, &status, 0);
        return long(child);
    }
};

TEST_F(SafeFileTest, ACommittedSaveReplacesTheFileAsItWas) {
    MakeHostFile("a.txt", "old");
    chmod(Host("a.txt").c_str(), 0640);
    SafeSave s;
    ASSERT_TRUE(SafeSaveBegin(&s, u"\\a.txt"));
    EXPECT_EQ(s.pending, u"\\a.txt.gmsave");
    Write(Host("a.txt.gmsave"), "new");
    ASSERT_TRUE(SafeSaveCommit(&s));
    EXPECT_EQ(Slurp(Host("a.txt")), "new");
    struct stat st;
    ASSERT_EQ(stat(Host("a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(Exists(Host("a.txt.gmsave")));

    // Through a link: the link stays and its target takes the new text.
    MakeHostDir("d");
    MakeHostFile("d/real.txt", "old");
    ASSERT_EQ(symlink("d/real.txt", Host("link.txt").c_str()), 0);
    SafeSave l;
    ASSERT_TRUE(SafeSaveBegin(&l, u"\\LINK.txt")); // found ignoring case
    EXPECT_EQ(l.pending, u"\\d\\real.txt.gmsave");
    Write(Host("d/real.txt.gmsave"), "linked");
    ASSERT_TRUE(SafeSaveCommit(&l));
    ASSERT_EQ(lstat(Host("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Slurp(Host("d/real.txt")), "linked");
}

TEST_F(SafeFileTest, AFailedOrAbandonedSaveLeavesTheOldFile) {
    MakeHostFile("b.txt", "old");
    {
        SafeSave s;
        ASSERT_TRUE(SafeSaveBegin(&s, u"\\b.txt"));
        Write(Host("b.txt.gmsave"), "half");
        // The record goes without a commit: the save is abandoned.
    }
    EXPECT_EQ(Slurp(Host("b.txt")), "old");
    EXPECT_FALSE(Exists(Host("b.txt.gmsave")));
    // A pending file that was never made does not commit.
    SafeSave s;
    ASSERT_TRUE(SafeSaveBegin(&s, u"\\b.txt"));
    EXPECT_FALSE(SafeSaveCommit(&s));
    EXPECT_NE(s.error, 0u);
    EXPECT_EQ(Slurp(Host("b.txt")), "old");
}

TEST_F(SafeFileTest, TemporaryFilesLiveInTheTemporaryFolderAndGoWithTheirRecord) {
    std::string host;
    {
        ProgramTempFile t;
        ASSERT_TRUE(ProgramTempFileCreate(&t));
        host = DevicePathToHost(t.path.c_str());
        EXPECT_EQ(host.rfind(PlatformTempFolder() + "/gridmoor-" + std::to_string(getpid()) + "-", 0), 0u) << host;
        struct stat st;
        ASSERT_EQ(stat(host.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(Exists(host));
}

TEST_F(SafeFileTest, AStartRemovesWhatAKilledRunLeft) {
    const std::string temp = PlatformTempFolder();
    const long dead = DeadPid();
    const std::string d = std::to_string(dead), me = std::to_string(getpid());
    // A killed run: a temporary file and a save it never finished.
    MakeHostFile("c.xlsx", "kept");
    MakeHostFile("c.xlsx.gmsave", "half");
    MakeHostFile("other.gmsave", "not listed");
    Write(temp + "/gridmoor-" + d + "-abc123", "copy");
    Write(temp + "/gridmoor-saves-" + d, Host("c.xlsx.gmsave") + "\n" + Host("c.xlsx") + "\n");
    // This run's own files, and a file that is not the program's.
    Write(temp + "/gridmoor-" + me + "-xyz", "mine");
    Write(temp + "/unrelated-" + d, "x");
    RemoveStaleProgramFiles();
    EXPECT_FALSE(Exists(temp + "/gridmoor-" + d + "-abc123"));
    EXPECT_FALSE(Exists(temp + "/gridmoor-saves-" + d));
    EXPECT_FALSE(Exists(Host("c.xlsx.gmsave")));
    EXPECT_TRUE(Exists(Host("c.xlsx"))); // only pending files are removed
    EXPECT_TRUE(Exists(Host("other.gmsave")));
    EXPECT_TRUE(Exists(temp + "/gridmoor-" + me + "-xyz"));
    EXPECT_TRUE(Exists(temp + "/unrelated-" + d));
}

} // namespace

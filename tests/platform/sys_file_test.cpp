// Files over device paths: the root mapping, case-insensitive lookup, the
// creation modes, 64-bit positions, folders, attributes and searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/utf8.h"
#include "sys_fixture.h"

namespace {

// Runs the Win32-style file calls against a real temporary host folder. The tests make host files
// through the fixture, act on them by device path, and check return values, GetLastError and what
// the host then holds. A fresh root_ for each test lets names be reused between tests. Within a
// test the order often matters, because later steps work on what earlier ones left on disk.
// ReadAll and Search turn an open handle or a pattern into plain values to compare.
class FileTest : public DeviceRootTest {};

// Declared ahead because the copy and move test calls it before its definition.
std::vector<std::string> Search(const char16_t* pattern);

// Reads from the current position in pieces of up to 256 bytes. A read that succeeds with zero
// bytes marks the end; a failed read also ends the loop and returns what was gathered so far. The
// handle stays open, and the caller closes it.
std::string ReadAll(HANDLE h) {
    std::string out;
    char buf[256];
    DWORD got = 0;
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
    return out;
}

// None of these paths exist under the fresh root, so the mapping has to give a host path even when
// there is nothing on disk to look up.
TEST_F(FileTest, DevicePathsMapUnderTheRoot) {
    struct Case {
        const char16_t* device;
        std::string hostTail;
    };
    // In the fifth row "." is dropped and ".." takes back b, leaving /a/c.txt. The last row shows
    // that only a whole part of two dots climbs: "..a" is an ordinary name, and the trailing dot
    // of "b." is kept.
    const Case cases[] = {
        {u"\\Book1.xlsx", "/Book1.xlsx"},
        {u"\\My Documents\\a.txt", "/My Documents/a.txt"},
        {u"relative.txt", "/relative.txt"}, // the current folder is the root
        {u"\\", "/"},
        // Dots are resolved by name and never climb above the root.
        {u"\\a\\.\\b\\..\\c.txt", "/a/c.txt"},
        {u"\\..\\..\\etc\\passwd", "/etc/passwd"},
        {u"..\\x", "/x"},
        {u"\\.hidden\\..\\", "/"},
        {u"\\a\\..a\\b.", "/a/..a/b."},
    };
    for (const Case& c : cases) EXPECT_EQ(DevicePathToHost(c.device), root_ + c.hostTail) << Utf16ToUtf8(c.device);
    EXPECT_EQ(HostPathToDevice(root_ + "/x/y.txt"), u"\\x\\y.txt");
    // The root maps to a single backslash, not to an empty path.
    EXPECT_EQ(HostPathToDevice(root_), u"\\");
}

TEST_F(FileTest, CaseInsensitiveLookupFindsFoldersAndFiles) {
    MakeHostDir("Docs");
    MakeHostDir("Docs/Sub");
    MakeHostFile("Docs/Sub/Report.TXT", "hello");
    struct Case {
        const char16_t* path;
        bool found;
    };
    // The last two rows guard the failing side: a missing folder in the middle of the path, and a
    // name one letter short, which a prefix match would wrongly accept.
    const Case cases[] = {
        {u"\\Docs\\Sub\\Report.TXT", true},      {u"\\docs\\sub\\report.txt", true}, {u"\\DOCS\\SUB\\REPORT.txt", true},
        {u"\\docs\\missing\\report.txt", false}, {u"\\docs\\sub\\report.tx", false},
    };
    for (const Case& c : cases) {
        HANDLE h =
            CreateFileW(c.path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.found) << Utf16ToUtf8(c.path);
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_EQ(ReadAll(h), "hello");
            CloseHandle(h);
        } else {
            // A missing folder and a missing file give the same code here.
            EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
        }
    }
}

// The part of the path that exists takes the host's spelling; only the new last part is spelled as
// the caller wrote it.
TEST_F(FileTest, NewFileInAFolderOfAnotherCaseLandsInThatFolder) {
    MakeHostDir("Docs");
    HANDLE h =
        CreateFileW(u"\\docs\\new.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n;
    ASSERT_TRUE(WriteFile(h, "abc", 3, &n, nullptr));
    CloseHandle(h);
    EXPECT_EQ(ReadHostFile("Docs/new.txt"), "abc");
    // The host tells docs from Docs, so a second folder made by mistake would show up here.
    EXPECT_FALSE(HostExists("docs"));
}

TEST_F(FileTest, CreationModes) {
    MakeHostFile("old.txt", "12345");
    struct Case {
        const char16_t* path;
        DWORD creation;
        bool opens;
        std::string afterWritingX; // the file after writing "X" at the start
    };
    // The rows run in order on the same folder. old.txt starts as 12345, and writing X over its
    // first byte gives X2345; CREATE_ALWAYS empties it first, leaving X; OPEN_ALWAYS keeps that
    // one byte and overwrites it; CREATE_NEW then refuses the existing file and leaves it alone.
    const Case cases[] = {
        {u"\\old.txt", OPEN_EXISTING, true, "X2345"}, {u"\\none.txt", OPEN_EXISTING, false, "<missing>"},
        {u"\\old.txt", CREATE_ALWAYS, true, "X"},     {u"\\new1.txt", CREATE_ALWAYS, true, "X"},
        {u"\\old.txt", OPEN_ALWAYS, true, "X"}, // after the truncation above
        {u"\\new2.txt", OPEN_ALWAYS, true, "X"},      {u"\\old.txt", CREATE_NEW, false, "X"},
    };
    for (const Case& c : cases) {
        HANDLE h =
            CreateFileW(c.path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.creation, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Skips the leading backslash to get a name relative to the root.
        std::string name = Utf16ToUtf8(c.path + 1);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens) << name << " " << c.creation;
        if (h != INVALID_HANDLE_VALUE) {
            DWORD n;
            EXPECT_TRUE(WriteFile(h, "X", 1, &n, nullptr));
            CloseHandle(h);
        }
        // Checked after failed opens too: "<missing>" proves that OPEN_EXISTING did not create the
        // file.
        EXPECT_EQ(ReadHostFile(name), c.afterWritingX) << name << " " << c.creation;
    }
}

TEST_F(FileTest, ReadsAreShortAtTheEndAndSeeksGoEveryWay) {
    MakeHostFile("data.bin", "0123456789");
    HANDLE h = CreateFileW(u"\\data.bin", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    struct Case {
        LONG distance;
        DWORD method;
        DWORD position;
        std::string next3;
    };
    // The rows are chained, as each read moves the position. The first ends at 4 + 3 = 7, so -2
    // from there gives 5. From the end, 10 - 3 gives 7; at 10 there is nothing to read, and at 8
    // only two bytes are left.
    const Case cases[] = {
        {4, FILE_BEGIN, 4, "456"}, {-2, FILE_CURRENT, 5, "567"}, {-3, FILE_END, 7, "789"},
        {0, FILE_END, 10, ""},     {8, FILE_BEGIN, 8, "89"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetFilePointer(h, c.distance, nullptr, c.method), c.position);
        char buf[3];
        // A read of three bytes can't return 99, so the check below also proves that the count is
        // written when nothing is read.
        DWORD got = 99;
        EXPECT_TRUE(ReadFile(h, buf, 3, &got, nullptr));
        EXPECT_EQ(std::string(buf, got), c.next3);
    }
    // A position before the start is refused.
    EXPECT_EQ(SetFilePointer(h, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    // Starts non-zero so that the zero below must have been written by the call.
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(h, &high), 10u);
    EXPECT_EQ(high, 0u);
    CloseHandle(h);
}

TEST_F(FileTest, PositionsBeyondFourGigabytes) {
    HANDLE h = CreateFileW(u"\\big.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LONG high = 1; // 4 GiB + 16
    DWORD low = SetFilePointer(h, 16, &high, FILE_BEGIN);
    ASSERT_NE(low, INVALID_SET_FILE_POINTER);
    EXPECT_EQ(low, 16u);
    EXPECT_EQ(high, 1);
    DWORD n;
    ASSERT_TRUE(WriteFile(h, "Z", 1, &n, nullptr)); // a sparse file
    DWORD sizeHigh = 0;
    // One byte written at 4 GiB + 16 makes the size 4 GiB + 17, which splits into a high half of 1
    // and a low half of 17.
    EXPECT_EQ(GetFileSize(h, &sizeHigh), 17u);
    EXPECT_EQ(sizeHigh, 1u);
    high = -1; // -17 as a 64-bit distance: 4 GiB from the start
    // With a high half given, the two halves form one signed distance, and high comes back as the
    // upper half of the new position: 4 GiB + 17 - 17 is high 1, low 0.
    EXPECT_EQ(SetFilePointer(h, -17, &high, FILE_END), 0u);
    EXPECT_EQ(high, 1);
    high = -2; // -(4 GiB + 17) from the end: the start
    EXPECT_EQ(SetFilePointer(h, -17, &high, FILE_END), 0u);
    EXPECT_EQ(high, 0);
    high = 0;
    EXPECT_EQ(SetFilePointer(h, 5, &high, FILE_BEGIN), 5u);
    // Cuts the file at the current position, so the resulting size of 5 depends on the seek just
    // before.
    ASSERT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, &sizeHigh), 5u);
    EXPECT_EQ(sizeHigh, 0u);
    CloseHandle(h);
}

TEST_F(FileTest, CopyMoveDeleteAndFolders) {
    MakeHostFile("a.txt", "alpha");
    MakeHostFile("b.txt", "beta");
    // TRUE refuses an existing target, which must keep its contents.
    EXPECT_FALSE(CopyFileW(u"\\A.TXT", u"\\b.txt", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadHostFile("b.txt"), "beta");
    EXPECT_TRUE(CopyFileW(u"\\A.TXT", u"\\c.txt", TRUE));
    EXPECT_EQ(ReadHostFile("c.txt"), "alpha");
    // The target's name is matched ignoring case as well, so this overwrites b.txt and adds no
    // second file.
    EXPECT_TRUE(CopyFileW(u"\\a.txt", u"\\B.txt", FALSE));
    EXPECT_EQ(ReadHostFile("b.txt"), "alpha");
    EXPECT_FALSE(CopyFileW(u"\\none.txt", u"\\d.txt", FALSE));
    EXPECT_FALSE(CopyFileW(u"\\a.txt", u"\\A.TXT", FALSE)); // onto itself
    // Emptying the target before reading the source would have lost the text here, since both are
    // one file.
    EXPECT_EQ(ReadHostFile("a.txt"), "alpha");
    // The new name already matches the source when case is ignored, yet this must not count as a
    // clash with an existing file.
    EXPECT_TRUE(MoveFileW(u"\\a.txt", u"\\A.txt")); // a change of case only
    EXPECT_EQ(ReadHostFile("A.txt"), "alpha");
    EXPECT_FALSE(HostExists("a.txt"));
    // The search reports the name as stored on the host, not as spelled in the pattern.
    EXPECT_EQ(Search(u"\\a.txt"), std::vector<std::string>{"A.txt"});

    EXPECT_TRUE(CreateDirectoryW(u"\\Folder", nullptr));
    EXPECT_FALSE(CreateDirectoryW(u"\\folder", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileW(u"\\c.txt", u"\\folder\\c2.txt"));
    EXPECT_EQ(ReadHostFile("Folder/c2.txt"), "alpha");
    EXPECT_FALSE(RemoveDirectoryW(u"\\FOLDER")); // not empty
    EXPECT_TRUE(DeleteFileW(u"\\Folder\\C2.TXT"));
    // Succeeds only now that the file inside has been deleted.
    EXPECT_TRUE(RemoveDirectoryW(u"\\FOLDER"));
    EXPECT_FALSE(HostExists("Folder"));
    EXPECT_FALSE(DeleteFileW(u"\\none.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, AttributesKeepFolderAndReadOnly) {
    MakeHostFile("f.txt", "x");
    MakeHostDir("d");
    EXPECT_EQ(GetFileAttributesW(u"\\F.txt"), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(GetFileAttributesW(u"\\D"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesW(u"\\none"), INVALID_FILE_ATTRIBUTES);
    if (geteuid() != 0) { // the superuser may write anything
        // Hidden is accepted but not kept: of the two attributes asked for, only read-only comes
        // back.
        EXPECT_TRUE(SetFileAttributesW(u"\\f.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
        EXPECT_EQ(GetFileAttributesW(u"\\f.txt"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
        HANDLE h = CreateFileW(u"\\f.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(h, INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    }
    // Setting the normal attribute takes read-only away again. For the superuser nothing was set
    // above, and the result is the same.
    EXPECT_TRUE(SetFileAttributesW(u"\\f.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(u"\\f.txt"), FILE_ATTRIBUTE_ARCHIVE);
}

// Collects the names in the order the search gives them, with "/" after a folder so that one
// comparison also checks the kind. When the first call fails the list is empty.
std::vector<std::string> Search(const char16_t* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(pattern, &d);
    if (h == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first match, so it is used before asking for the
    // next.
    do {
        std::string n = Utf16ToUtf8(d.cFileName);
        if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) n += "/";
        names.push_back(n);
    } while (FindNextFileW(h, &d));
    // Tells a normal end from a failure in the middle. It is read before FindClose, which might
    // change the last error.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(h));
    return names;
}

TEST_F(FileTest, FindFirstNextMatchesIgnoringCaseInNameOrder) {
    MakeHostDir("Dir");
    for (const char* n : {"Dir/b.TXT", "Dir/a.txt", "Dir/C.csv", "Dir/README", "Dir/a1.txt", "Dir/ab.txt"})
        MakeHostFile(n, "1234");
    MakeHostDir("Dir/Sub.d");
    using V = std::vector<std::string>;
    struct Case {
        const char16_t* pattern;
        V names;
    };
    // "*.*" also matches README, which has no dot. Ignoring case puts C.csv after b.TXT, where
    // plain byte order would put it first. "?" stands for exactly one character, so "a?.txt"
    // leaves out a.txt. A folder without matches and a missing folder both give an empty list.
    const Case cases[] = {
        {u"\\dir\\*.*", V{"a.txt", "a1.txt", "ab.txt", "b.TXT", "C.csv", "README", "Sub.d/"}},
        {u"\\dir\\*", V{"a.txt", "a1.txt", "ab.txt", "b.TXT", "C.csv", "README", "Sub.d/"}},
        {u"\\DIR\\*.txt", V{"a.txt", "a1.txt", "ab.txt", "b.TXT"}},
        {u"\\Dir\\?.TXT", V{"a.txt", "b.TXT"}},
        {u"\\Dir\\a?.txt", V{"a1.txt", "ab.txt"}},
        {u"\\Dir\\readme", V{"README"}},
        {u"\\Dir\\*.xls", V{}},
        {u"\\NoDir\\*.*", V{}},
    };
    for (const Case& c : cases) EXPECT_EQ(Search(c.pattern), c.names) << Utf16ToUtf8(c.pattern);
}

TEST_F(FileTest, FindDataCarriesSizeAndTimes) {
    MakeHostFile("s.bin", std::string(1000, 'x'));
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(u"\\S.BIN", &d);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(d.nFileSizeLow, 1000u);
    EXPECT_EQ(d.nFileSizeHigh, 0u);
    EXPECT_EQ(std::u16string(d.cFileName), u"s.bin");
    // A time left at zero would fail here, as the Unix epoch lies far above zero in file time.
    EXPECT_GT(FileTimeToInt64(d.ftLastWriteTime), kFileTimeUnixEpoch);
    EXPECT_GT(FileTimeToInt64(d.ftCreationTime), kFileTimeUnixEpoch);
    FindClose(h);

    HANDLE f = CreateFileW(u"\\s.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    FILETIME creation, write;
    EXPECT_TRUE(GetFileTime(f, &creation, nullptr, &write));
    // The search and the open handle must report the same time for the same file.
    EXPECT_EQ(FileTimeToInt64(write), FileTimeToInt64(d.ftLastWriteTime));
    // File times count units of 100 ns, so 10000000 allows one second of difference.
    EXPECT_LE(FileTimeToInt64(creation), FileTimeToInt64(write) + 10000000);
    CloseHandle(f);
}

TEST_F(FileTest, ModuleFileNameIsADevicePathAndItsIniIsFound) {
    MakeHostDir("Program Files");
    // The setter takes a host path, while the name read back is a device path.
    PlatformSetModuleFileName(Host("Program Files/gridmoor.exe").c_str());
    char16_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_EQ(std::u16string(path, n), u"\\Program Files\\gridmoor.exe");
    char16_t small[8];
    // The name is cut to fit: seven characters and the terminator fill the eight units, and the
    // count leaves the terminator out.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 8), 7u);
    EXPECT_EQ(std::u16string(small), u"\\Progra");
    // The settings file beside the program: its path with the extension
    // "ini", found when it exists.
    std::u16string ini = std::u16string(path, n - 3) + u"ini";
    // Asked before the file exists; the later lookup must find it all the same, so a miss must not
    // be remembered.
    EXPECT_EQ(GetFileAttributesW(ini.c_str()), INVALID_FILE_ATTRIBUTES);
    MakeHostFile("Program Files/Gridmoor.INI", "[Options]\r\n");
    EXPECT_EQ(GetFileAttributesW(ini.c_str()), FILE_ATTRIBUTE_ARCHIVE);
    // Null drops the name set above, and some name must still be returned afterwards.
    PlatformSetModuleFileName(nullptr);
    n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_GT(n, 0u);
}

TEST_F(FileTest, TempFilesAreNewAndInsideTheDevice) {
    char16_t a[MAX_PATH], b[MAX_PATH];
    ASSERT_EQ(PlatformCreateTempFile("gm", a, MAX_PATH), 1);
    ASSERT_EQ(PlatformCreateTempFile("gm", b, MAX_PATH), 1);
    EXPECT_NE(std::u16string(a), std::u16string(b));
    // The file itself exists on return, not just an unused name, which is why both are deleted
    // below.
    EXPECT_EQ(GetFileAttributesW(a), FILE_ATTRIBUTE_ARCHIVE);
    // Searching backwards from position 0 can only match at the start, so this tests that the host
    // path begins with the root.
    EXPECT_EQ(DevicePathToHost(a).rfind(root_ + "/", 0), 0u);
    char16_t tiny[4];
    EXPECT_EQ(PlatformCreateTempFile("gm", tiny, 4), 0);
    EXPECT_TRUE(DeleteFileW(a));
    EXPECT_TRUE(DeleteFileW(b));
}

TEST_F(FileTest, SpecialFoldersAreDevicePaths) {
    MakeHostDir("home");
    PlatformSetSpecialFolder(CSIDL_PERSONAL, Host("home").c_str());
    // This folder is never created: a special folder need not exist to be set and returned.
    PlatformSetSpecialFolder(CSIDL_TEMPLATES, Host("home/Templates").c_str());
    struct Case {
        int folder;
        const char16_t* path;
    };
    for (const Case& c : {Case{CSIDL_PERSONAL, u"\\home"}, Case{CSIDL_TEMPLATES, u"\\home\\Templates"}}) {
        LPITEMIDLIST list = nullptr;
        ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, c.folder, &list), 0);
        // The filler text shows that the call really writes the path.
        char16_t path[MAX_PATH] = u"untouched";
        EXPECT_TRUE(SHGetPathFromIDList(list, path));
        EXPECT_EQ(std::u16string(path), c.path);
        ILFree(list);
    }
    LPITEMIDLIST list = nullptr;
    EXPECT_NE(SHGetSpecialFolderLocation(nullptr, 99, &list), 0);
    // A failed call leaves no list that would have to be freed.
    EXPECT_EQ(list, nullptr);
    // The fixture resets only the root, so these settings would otherwise outlive the test and
    // name a deleted folder.
    PlatformSetSpecialFolder(CSIDL_PERSONAL, nullptr);
    PlatformSetSpecialFolder(CSIDL_TEMPLATES, nullptr);
}

} // namespace

namespace {

// Only files and folders exist on the device: a FIFO would hang a read and
// a link to /dev/zero would never end, so neither opens, and neither waits.
TEST_F(FileTest, OnlyRegularFilesOpen) {
    // Nobody holds the other end of the pipe, so an ordinary blocking open would wait here
    // forever, for reading and for writing alike.
    ASSERT_EQ(mkfifo(Host("pipe.csv").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", Host("zero.csv").c_str()), 0);
    MakeHostFile("plain.csv", "1");
    for (const char16_t* path : {u"\\pipe.csv", u"\\zero.csv"}) {
        for (DWORD access : {DWORD(GENERIC_READ), DWORD(GENERIC_WRITE)}) {
            HANDLE h = CreateFileW(path, access, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            EXPECT_EQ(h, INVALID_HANDLE_VALUE) << Utf16ToUtf8(path);
            if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        }
    }
    HANDLE h = CreateFileW(u"\\plain.csv", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadAll(h), "1"); // a regular file reads as before, blocking
    CloseHandle(h);
}

} // namespace

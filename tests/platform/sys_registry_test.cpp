// The registry: keys and values, enumeration and deletion, persistence in
// the settings file, and the owner's defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/utf8.h"
#include "sys_fixture.h"

namespace {

// Tests the registry calls against a settings file in the fixture's host folder. The fixture
// attaches settings.reg before each test and detaches it afterwards, and its helpers create keys
// under HKEY_CURRENT_USER and move typed values in and out. The tests cover lookup, enumeration
// order, deletion, reloading from disk and the owner defaults. The attached file and the owner
// name are shared by the whole process, so teardown resets both, and a test may switch to another
// file midway.
const char16_t* kOptions = u"Software\\Orrin Labs\\Gridmoor\\Options";

class RegistryTest : public DeviceRootTest {
  protected:
    void SetUp() override {
        // The base comes first on the way in and last on the way out, so the registry is attached
        // to the file only while the base fixture is set up.
        DeviceRootTest::SetUp();
        file_ = Host("settings.reg");
        PlatformSetRegistryFile(file_.c_str());
    }
    void TearDown() override {
        PlatformSetRegistryFile(nullptr);
        PlatformSetOwnerName(nullptr);
        DeviceRootTest::TearDown();
    }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. On
    // failure the key stays null, and the caller closes what it gets.
    HKEY Create(const char16_t* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // The size is in bytes and includes the terminator: "Tahoma" is stored as (6 + 1) * 2 = 14
    // bytes. A failed ASSERT here leaves only this helper, and the calling test goes on.
    static void SetString(HKEY key, const char16_t* name, const std::u16string& text) {
        ASSERT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 DWORD((text.size() + 1) * 2)),
                  ERROR_SUCCESS);
    }
    static void SetDword(HKEY key, const char16_t* name, DWORD v) {
        ASSERT_EQ(RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    }
    // Any failed query gives "<missing>", so tests can compare absence like a value. The buffer is
    // zeroed and the size offered is 600 - 2 = 598 bytes, so the last character stays zero and the
    // text ends even if the stored value has no terminator.
    static std::u16string GetString(HKEY key, const char16_t* name) {
        char16_t buf[300] = {};
        DWORD size = sizeof buf - 2, type = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) != 0) return u"<missing>";
        EXPECT_EQ(type, REG_SZ);
        return buf;
    }
    std::string file_;
};

TEST_F(RegistryTest, SetQueryAndTypes) {
    HKEY key = Create(kOptions);
    ASSERT_NE(key, nullptr);
    SetString(key, u"UserName", u"J\u00F6rg \"J\" M\u00FCller");
    SetDword(key, u"DefSheets", 3);
    // Zero bytes and bytes above 0x7F would show up any handling of binary data as text.
    const BYTE layout[6] = {0, 1, 0x85, 0, 0xFF, 7};
    ASSERT_EQ(RegSetValueExW(key, u"CmdBarData", 0, REG_BINARY, layout, 6), ERROR_SUCCESS);

    EXPECT_EQ(GetString(key, u"username"), u"J\u00F6rg \"J\" M\u00FCller"); // names ignore case
    DWORD v = 0, size = 4, type = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"DefSheets", nullptr, &type, reinterpret_cast<BYTE*>(&v), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(v, 3u);
    // The size alone, then a buffer too small: what fits is read.
    size = 0;
    EXPECT_EQ(RegQueryValueExW(key, u"CmdBarData", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);
    BYTE part[4] = {};
    // The size goes in as capacity and comes out as bytes copied. With room for 4 of the 6 bytes
    // the call still succeeds and reports 4, so the result code does not reveal the cut; the size
    // query above does.
    size = 4;
    EXPECT_EQ(RegQueryValueExW(key, u"CmdBarData", nullptr, &type, part, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(memcmp(part, layout, 4), 0);
    EXPECT_EQ(RegQueryValueExW(key, u"Nothing", nullptr, &type, part, &size), LONG(ERROR_FILE_NOT_FOUND));
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysOpenIgnoringCaseAndMissingOnesFail) {
    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kOptions, 0, KEY_READ, &missing), LONG(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(missing, nullptr);
    HKEY key = Create(kOptions);
    DWORD disposition = 0;
    HKEY again = nullptr;
    // The same path in other letter case must open the existing key instead of making a second
    // one; the disposition tells the two outcomes apart.
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"software\\ORRIN LABS\\gridmoor\\options", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // Written through one handle and read through the other, which shows that both reach the same
    // key.
    SetDword(key, u"X", 5);
    DWORD v = 0, size = 4;
    EXPECT_EQ(RegQueryValueExW(again, u"x", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_SUCCESS);
    EXPECT_EQ(v, 5u);
    // The keys above were made on the way.
    HKEY parent = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs", 0, KEY_READ, &parent), ERROR_SUCCESS);
    RegCloseKey(parent);
    RegCloseKey(again);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerateAndDelete) {
    HKEY recent = Create(u"Software\\Orrin Labs\\Gridmoor\\Recent files");
    for (const char16_t* name : {u"File1", u"File2", u"File3"}) SetString(recent, name, name);
    SetString(recent, u"File2", u"changed"); // keeps its place
    std::vector<std::u16string> names;
    for (DWORD i = 0;; ++i) {
        char16_t name[64];
        // Set afresh on each pass because the call overwrites it with the name's length, without
        // the terminator: 5 for "File1".
        DWORD length = 64;
        LONG rc = RegEnumValueW(recent, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        EXPECT_EQ(length, 5u);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"File1", u"File2", u"File3"}));
    // "File1" needs six characters with its terminator. Unlike a value query, enumeration reports
    // a short buffer as an error.
    char16_t tiny[3];
    DWORD tinyLength = 3;
    EXPECT_EQ(RegEnumValueW(recent, 0, tiny, &tinyLength, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    EXPECT_EQ(RegDeleteValueW(recent, u"file2"), ERROR_SUCCESS);
    EXPECT_EQ(GetString(recent, u"File2"), u"<missing>");
    EXPECT_EQ(RegDeleteValueW(recent, u"file2"), LONG(ERROR_FILE_NOT_FOUND));

    HKEY options = Create(kOptions);
    HKEY gridmoor = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor", 0, KEY_READ, &gridmoor),
              ERROR_SUCCESS);
    std::vector<std::u16string> keys;
    for (DWORD i = 0;; ++i) {
        char16_t name[64];
        DWORD length = 64;
        if (RegEnumKeyExW(gridmoor, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
        keys.push_back(name);
    }
    // Subkeys come back in name order here, although "Recent files" was created first, whereas the
    // values above kept the order in which they were set.
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"Options", u"Recent files"}));

    // The key still has subkeys and open handles below it, and the whole branch goes nevertheless.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Orrin Labs"), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kOptions, 0, KEY_READ, &gone), LONG(ERROR_FILE_NOT_FOUND));
    // A handle to a deleted key no longer takes values.
    DWORD v = 1;
    EXPECT_NE(RegSetValueExW(options, u"X", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
    // Handles to deleted keys still have to be closed.
    RegCloseKey(gridmoor);
    RegCloseKey(options);
    RegCloseKey(recent);
}

TEST_F(RegistryTest, ValuesPersistInTheSettingsFileExactly) {
    HKEY key = Create(kOptions);
    SetString(key, u"FontName", u"Tahoma");
    // Backslash, quote, line break and brackets all carry meaning in the settings file, so this
    // text survives only if it is escaped on writing and restored on reading.
    SetString(key, u"Tricky", u"a\\b\"c\nd;=[x]");
    SetDword(key, u"FocusCellColor", 0x0050B000);
    // Three bytes are not a whole number of UTF-16 characters, so storing this as text would
    // change it. Both the bytes and the REG_SZ type must come back.
    const BYTE odd[3] = {0x41, 0x00, 0x42}; // a REG_SZ without its terminator
    ASSERT_EQ(RegSetValueExW(key, u"Odd", 0, REG_SZ, odd, 3), ERROR_SUCCESS);
    // A value of zero length must stay distinct from a missing one after a reload.
    ASSERT_EQ(RegSetValueExW(key, u"Empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    RegCloseKey(key);
    // Read while the registry is still attached, so the values must have reached the disk without
    // a detach.
    std::string text = ReadHostFile("settings.reg");
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Orrin Labs\\Gridmoor\\Options]"), std::string::npos);
    EXPECT_NE(text.find("\"FontName\"=\"Tahoma\""), std::string::npos);
    // A DWORD is written as eight lower-case hex digits, leading zeros included.
    EXPECT_NE(text.find("\"FocusCellColor\"=dword:0050b000"), std::string::npos);

    // A fresh start reads the file back.
    PlatformSetRegistryFile(nullptr);
    HKEY none = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, kOptions, 0, KEY_READ, &none), ERROR_SUCCESS);
    PlatformSetRegistryFile(file_.c_str());
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kOptions, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(GetString(key, u"FontName"), u"Tahoma");
    EXPECT_EQ(GetString(key, u"Tricky"), u"a\\b\"c\nd;=[x]");
    DWORD v = 0, size = 4, type = 0;
    RegQueryValueExW(key, u"FocusCellColor", nullptr, &type, reinterpret_cast<BYTE*>(&v), &size);
    EXPECT_EQ(v, 0x0050B000u);
    BYTE back[8];
    // The buffer is larger than the value, so padding or an added terminator would show as a size
    // other than 3.
    size = 8;
    ASSERT_EQ(RegQueryValueExW(key, u"Odd", nullptr, &type, back, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(memcmp(back, odd, 3), 0);
    size = 8;
    ASSERT_EQ(RegQueryValueExW(key, u"Empty", nullptr, &type, back, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 0u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DamagedLinesOfTheFileAreSkipped) {
    // Seven lines count as damaged: the garbage, the value before any key, Bad, Unclosed, Hex, the
    // header of B without its bracket, and Text, which then has no valid key to belong to. Good
    // lies between them and must still load, as 0x2a = 42, with its carriage return ignored.
    MakeHostFile("damaged.reg", "garbage line\n"
                                "\"Orphan\"=dword:1\n"
                                "[HKEY_CURRENT_USER\\A]\r\n"
                                "\"Good\"=dword:0000002a\r\n"
                                "\"Bad\"=dword:zz\n"
                                "\"Unclosed=\"x\"\n"
                                "\"Hex\"=hex:01,02,zz\n"
                                "[HKEY_CURRENT_USER\\B\n"
                                "\"Text\"=\"ok\"\n");
    // The capture spans both the attach and the first open, so the note is caught whichever of the
    // two reads the file.
    testing::internal::CaptureStderr();
    PlatformSetRegistryFile(Host("damaged.reg").c_str());
    HKEY a = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"A", 0, KEY_READ, &a), ERROR_SUCCESS);
    const std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("7 damaged lines"), std::string::npos) << note;
    DWORD v = 0, size = 4;
    EXPECT_EQ(RegQueryValueExW(a, u"Good", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_SUCCESS);
    EXPECT_EQ(v, 42u);
    // Text is looked up in A because a broken header must not let the values after it fall into
    // the previous key.
    for (const char16_t* name : {u"Bad", u"Unclosed", u"Hex", u"Text", u"Orphan"}) {
        // The preceding query may have changed the size, so it is set again for each name.
        size = 4;
        EXPECT_NE(RegQueryValueExW(a, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_SUCCESS);
    }
    RegCloseKey(a);
}

TEST_F(RegistryTest, OwnerDefaultsToTheAccountName) {
    // Pinning the name makes the default predictable on any account.
    PlatformSetOwnerName(u"Ada Lovelace");
    HKEY owner = Create(u"ControlPanel\\Owner");
    EXPECT_EQ(GetString(owner, u"Name"), u"Ada Lovelace");
    BYTE record[638];
    // The filler is non-zero, so the zero expected at character 36 must have been written by the
    // query and cannot be left over.
    memset(record, 0xAA, sizeof record);
    DWORD size = sizeof record;
    ASSERT_EQ(RegQueryValueExW(owner, u"Owner", nullptr, nullptr, record, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 638u);
    EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(record)), u"Ada Lovelace");
    EXPECT_EQ(reinterpret_cast<char16_t*>(record)[36], 0); // no company
    // A stored value wins.
    SetString(owner, u"Name", u"Grace Hopper");
    EXPECT_EQ(GetString(owner, u"Name"), u"Grace Hopper");
    RegCloseKey(owner);
    // Without a pin, the account's own name.
    PlatformSetOwnerName(nullptr);
    HKEY other = Create(u"ControlPanel\\Owner");
    // Removes the stored name from above, which would otherwise hide the default. The account's
    // name varies by machine, so the check asks only that there is one.
    RegDeleteValueW(other, u"Name");
    EXPECT_NE(GetString(other, u"Name"), u"<missing>");
    RegCloseKey(other);
}

TEST_F(RegistryTest, MemoryOnlyRegistryWritesNoFile) {
    // Replaces the file attached by the fixture before anything is written, so settings.reg must
    // not appear.
    PlatformSetRegistryFile("");
    HKEY key = Create(kOptions);
    SetDword(key, u"X", 1);
    RegCloseKey(key);
    EXPECT_FALSE(HostExists("settings.reg"));
}

} // namespace

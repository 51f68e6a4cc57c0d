// A device root in a fresh temporary folder for each test, and small helpers
// to make host files under it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"

// Gives each test an empty folder under /tmp as the device root and deletes it afterwards. SetUp
// must succeed before a helper is used, since Host builds its paths from root_. The helpers go
// straight to the host's file calls, so they check the platform layer independently of it.
inline int RemoveTreeEntry(const char* path, const struct stat*, int, struct FTW*) {
    chmod(path, 0700);
    return remove(path);
}

class DeviceRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the generated name in place of the X's.
        char tmpl[] = "/tmp/gm-sys-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        PlatformSetFileRoot(root_.c_str());
    }
    void TearDown() override {
        PlatformSetFileRoot("/");
        // FTW_DEPTH visits a folder's contents before the folder, which must be empty to be
        // removed; FTW_PHYS keeps the walk from following links out of the tree.
        nftw(root_.c_str(), RemoveTreeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    // Host path of a path relative to the root ("a/b.txt").
    std::string Host(const std::string& rel) const { return root_ + "/" + rel; }
    void MakeHostFile(const std::string& rel, const std::string& bytes) const {
        FILE* f = fopen(Host(rel).c_str(), "wb");
        ASSERT_NE(f, nullptr) << rel;
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    void MakeHostDir(const std::string& rel) const { mkdir(Host(rel).c_str(), 0777); }
    std::string ReadHostFile(const std::string& rel) const {
        std::string out;
        FILE* f = fopen(Host(rel).c_str(), "rb");
        if (f == nullptr) return "<missing>";
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        fclose(f);
        return out;
    }
    bool HostExists(const std::string& rel) const {
        struct stat st;
        return stat(Host(rel).c_str(), &st) == 0;
    }
    std::string root_;
};

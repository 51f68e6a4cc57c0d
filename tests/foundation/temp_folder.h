// A temporary folder that stands as the device's root for one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file.h"

// The file root is shared by the whole process, so only one of these may be alive at a time.
struct TempRoot {
    std::string path;
    TempRoot() {
        // mkdtemp writes the folder's final name into this array, so it has to be writable.
        char tmpl[] = "/tmp/gm-test-XXXXXX";
        path = mkdtemp(tmpl);
        PlatformSetFileRoot(path.c_str());
    }
    ~TempRoot() {
        PlatformSetFileRoot("/");
        std::filesystem::remove_all(path);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before a test opens the file.
        std::ofstream(path + "/" + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

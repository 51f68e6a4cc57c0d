// A temporary folder as the device root, for the tests that write files,
// and the helpers that run the outside tools on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file.h"
#include "platform/utf8.h"
#include "tests/package/run_command.h"

class PackageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/gm_package_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlatformSetFileRoot(folder.c_str());
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    // The device path and the host path of a file in the folder.
    std::u16string Device(const std::string& name) { return Utf8ToUtf16("\\" + name); }
    std::string Host(const std::string& name) { return folder + "/" + name; }

    std::string ReadHost(const std::string& name) {
        std::ifstream f(Host(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void WriteHost(const std::string& name, const std::string& bytes) {
        std::ofstream f(Host(name), std::ios::binary);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }

    // Runs a shell command; its exit code and everything it printed.
    static int Run(const std::string& command, std::string* output) { return RunCommand(command, output); }

    // A Python interpreter that has the module, or "" when none has.
    static std::string PythonWith(const char* module) {
        for (const char* python : {"python3", "/usr/bin/python3"}) {
            std::string out;
            if (Run(std::string(python) + " -c 'import " + module + "'", &out) == 0) return python;
        }
        return "";
    }

    std::string folder;
};

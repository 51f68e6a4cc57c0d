// Runs a shell command for the tests that check files with outside tools.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <string>

// The command's exit code (-1 when it did not run or end normally) and
// everything it printed, standard error included.
inline int RunCommand(const std::string& command, std::string* output) {
    output->clear();
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output->append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

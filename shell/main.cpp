// The program's entry point: the command line's file named as a device
// path, then the shell.
#include <csignal>
#include <unistd.h>

#include <string>

#include "platform/largepages.h"
#include "platform/utf8.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    RestartWithLargePages(argv);
    // A peer that goes away (a socket client, a pipe) is an error code on
    // the write, never the end of the program with its unsaved work.
    signal(SIGPIPE, SIG_IGN);
    std::string arg;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) arg += ' ';
        arg += argv[i];
    }
    // A host path becomes the device path under the root "\".
    if (!arg.empty() && arg[0] != '/' && arg[0] != '"' && arg.find('\\') == std::string::npos) {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd) != nullptr) arg = std::string(cwd) + "/" + arg;
    }
    for (char& c : arg)
        if (c == '/') c = '\\';
    std::u16string line = Utf8ToUtf16(arg);
    return GridmoorMain(line.c_str());
}

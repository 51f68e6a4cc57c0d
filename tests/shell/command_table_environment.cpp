// Installs the program's command table in the dispatcher before the first
// test of the program, as start-up does, so that a test that runs a command
// by its id (or asks whether one is available) finds it without starting
// the whole program.
#include <gtest/gtest.h>

#include "shell/commands.h"

namespace {

struct CommandTableEnvironment : ::testing::Environment {
    void SetUp() override { InstallCommandTable(CommandTable); }
};

::testing::Environment* const InstalledCommandTable = ::testing::AddGlobalTestEnvironment(new CommandTableEnvironment);

} // namespace

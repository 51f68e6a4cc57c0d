// The macro language's project freeing in the event sink, for every test
// of this program: a workbook freed here frees its compiled project, as in
// the running program.
#include <gtest/gtest.h>

#include "macro/records.h"
#include "model/eventsink.h"

namespace {

struct MacroSinkEnvironment : ::testing::Environment {
    void SetUp() override {
        MacroEventSink s;
        s.FreeVbaProject = FreeVbaProject;
        InstallMacroEventSink(s);
    }
    void TearDown() override { ResetMacroEventSink(); }
};

::testing::Environment* const kMacroSink = ::testing::AddGlobalTestEnvironment(new MacroSinkEnvironment);

}  // namespace

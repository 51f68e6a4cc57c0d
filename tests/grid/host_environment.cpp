// The grid view's answers in the host table, for every test of this
// program: the model and the drawing layer lay objects out, measure the
// comment font and find the sheet's pixels through them, as in the
// running program.
#include <gtest/gtest.h>

#include "grid/gridhost.h"
#include "model/host.h"

namespace {

struct GridHostEnvironment : ::testing::Environment {
    void SetUp() override {
        AppHost h;
        SetGridViewHost(&h);
        InstallAppHost(h);
    }
    void TearDown() override { ResetAppHost(); }
};

::testing::Environment* const kGridHost = ::testing::AddGlobalTestEnvironment(new GridHostEnvironment);

} // namespace

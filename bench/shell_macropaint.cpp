// A macro that moves a shape 2,000 times in the running program: the main
// window, its grid and the shape painted as the program paints them, the
// screen updating (the default) or turned off by the macro.  What the
// moves cost should not grow with the paints of the whole grid.
#include <benchmark/benchmark.h>

#include "bench/runningprogram.h"

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "macro/language/records.h"
#include "macro/run.h"
#include "macro/storage/compile_module.h"
#include "macro/storage/projectops.h"
#include "macro/storage/storage.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/tables.h"

namespace {

const char16_t kModule[] = u"Sub Place()\r\n"
                           u" ActiveSheet.Shapes.AddShape 1, 40, 40, 60, 40\r\n"
                           u"End Sub\r\n"
                           u"Sub Moves()\r\n"
                           u" Dim i As Long\r\n"
                           u" For i = 1 To 2000\r\n"
                           u"  ActiveSheet.Shapes(1).Left = 20 + (i Mod 300)\r\n"
                           u" Next\r\n"
                           u"End Sub\r\n"
                           u"Sub MovesOff()\r\n"
                           u" Application.ScreenUpdating = False\r\n"
                           u" Moves\r\n"
                           u" Application.ScreenUpdating = True\r\n"
                           u"End Sub\r\n";

// The program started as it starts for the user, on a 1024 x 768 screen,
// with one workbook holding the module and one shape.
void StartProgram() {
    static int done = 0;
    if (done++) return;
    StartBenchProgram();
    bool quit = false;
    int code = 0;
    CreateVbaProject();
    MacroModule* m = NewMacroModule();
    SetWideString(&m->name, u"Module1");
    m->moduleType = MacroProceduralModule;
    AddMacroModule(m, MacroKindStandardModule, -1);
    m = FindMacroModule(&ActiveBook()->macroProject->modules, u"Module1");
    FreeBlock(&m->source);
    SetWideString(&m->source, kModule);
    i32 line = 0;
    const char16_t* error = nullptr;
    CompileMacroModule(CurrentBook, m, &line, &error);
    RunMacroByName(MainWindow, CurrentBook, u"Place", 0, nullptr);
    TestPumpUntilIdle(&quit, &code);
}

void BM_MoveShape2000(benchmark::State& state) {
    StartProgram();
    const char16_t* name = state.range(0) ? u"Moves" : u"MovesOff";
    for (auto _ : state)
        if (RunMacroByName(MainWindow, CurrentBook, name, 0, nullptr) != 1) state.SkipWithError("the macro did not run");
    state.SetLabel(state.range(0) ? "screen updating" : "screen updating off");
}
BENCHMARK(BM_MoveShape2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

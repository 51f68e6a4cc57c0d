// Module source text of any bytes (each byte one character, so that the
// fuzzer reaches the language's words quickly) through line joining and
// the statement compiler: nothing may read outside the tokens or the code,
// and a module that compiles has every jump patched to a position inside
// its procedure.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char16_t> text(size + 1, 0);
    for (size_t i = 0; i < size; ++i) text[i] = char16_t(data[i]);
    MacroModule* module = NewMacroModule();
    SetWideString(&module->source, text.data());
    i32 line = 0;
    const char16_t* error = nullptr;
    if (CompileMacroModule(-1, module, &line, &error)) {
        for (i32 p = 0; p < module->procedures.count; ++p) {
            const MacroProcedure* procedure = module->procedures.data[p];
            if (!MacroCodeFullyPatched(procedure)) abort();
            for (i32 i = 0; i < procedure->code.count; ++i) {
                MacroToken w = procedure->code.data[i];
                if (MacroTokenClassOf(w) == TokCodePos && i32(MacroTokenOperand(w)) > procedure->code.count) abort();
            }
        }
    } else if (error == nullptr) {
        abort();
    }
    FreeMacroModule(&module);
    return 0;
}

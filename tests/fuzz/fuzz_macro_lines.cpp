// Module source of any bytes (read as UTF-16 units) through line joining,
// comments and conditional compilation, then every logical line through the
// lexer: nothing may read outside the text, every token list must end with
// its one end-of-line word, and every pool word must name an entry.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "macro/language/lexer.h"
#include "macro/language/lines.h"

namespace {

void CheckWords(const MacroTokenArray* tokens, const MacroModule* module) {
    if (tokens->count == 0 || tokens->data[tokens->count - 1] != MacroEndOfLine) abort();
    for (i32 i = 0; i < tokens->count; ++i) {
        MacroToken t = tokens->data[i];
        u32 operand = MacroTokenOperand(t);
        if (t == MacroEndOfLine && i != tokens->count - 1) abort();
        switch (MacroTokenClassOf(t)) {
            case TokUserName:
                if (operand >= u32(module->identifiers.count)) abort();
                break;
            case TokString:
                if (operand >= u32(module->strings.count)) abort();
                break;
            case TokInteger:
                if (operand >= u32(module->integers.count)) abort();
                break;
            case TokDouble:
                if (operand >= u32(module->doubles.count)) abort();
                break;
            case TokKeyword:
            case TokMember:
            case TokDocProp:
            case TokOperator:
            case TokPunct: break;
            default: abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char16_t> text(size / 2 + 1, 0);
    for (size_t i = 0; i + 1 < size; i += 2) text[i / 2] = char16_t(data[i] | data[i + 1] << 8);
    for (char16_t& c : text)
        if (c == 0) c = u' ';
    text.back() = 0;
    StrArray physical{};
    StrArrayAddLines(&physical, text.data());
    StrArray logical{};
    IntArray first{}, last{};
    i32 errorLine = 0;
    const char16_t* error = nullptr;
    JoinMacroLines(&physical, &logical, &first, &last, &errorLine, &error);
    if (first.count != logical.count || last.count != logical.count) abort();
    MacroModule* module = NewMacroModule();
    MacroTokenArray tokens{};
    for (i32 i = 0; i < logical.count; ++i) {
        if (first.data[i] > last.data[i] || last.data[i] >= physical.count) abort();
        tokens.count = 0;
        if (TokenizeMacroLine(logical.data[i], &tokens, module)) CheckWords(&tokens, module);
    }
    MacroTokenArrayClear(&tokens, 1);
    FreeMacroModule(&module);
    StrArrayFree(&physical, 1);
    StrArrayFree(&logical, 1);
    IntArrayClear(&first, 1);
    IntArrayClear(&last, 1);
    return 0;
}

// A module compiled from source text, and its code written out as one line
// of readable words, for the compiler's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "macro/language/compiler.h"
#include "macro/language/lines.h"
#include "macro/language/vocab.h"
#include "foundation/locale.h"
#include "tests/macro/language/narrow.h"

namespace compiletest {

using ::Narrow;

inline const char* const kOpcodeNames[] = {
    "OpCaseTest",
    "OpCaseElseMark",
    "OpCaseIsEqual",
    "OpCaseEnd",
    "OpCaseIsGreater",
    "OpCaseIsGreaterEqual",
    "OpCaseIsLess",
    "OpCaseIsLessEqual",
    "OpCaseIsNotEqual",
    "OpCaseRange",
    "OpCaseValue",
    "OpClose",
    "OpDoMark",
    "OpDoUntil",
    "OpDoWhile",
    "OpElse",
    "OpElseIfMark",
    "OpEnd",
    "OpEndSelect",
    "OpEndWith",
    "OpErase",
    "OpExitDo",
    "OpExitFor",
    "OpExitFunction",
    "OpExitSub",
    "OpFor",
    "OpForEach",
    "OpGet",
    "OpGoSub",
    "OpGoTo",
    "OpIf",
    "OpIfLine",
    "OpInput",
    "OpLineInput",
    "OpLock",
    "OpLoop",
    "OpLoopUntil",
    "OpLoopWhile",
    "OpMid",
    "OpNext",
    "OpNextEach",
    "OpOnErrorGoTo0",
    "OpOnErrorGoTo",
    "OpOnErrorResumeNext",
    "OpOnGoSub",
    "OpOnGoTo",
    "OpOpen",
    "OpPrint",
    "OpPut",
    "OpReDim",
    "OpReDimPreserve",
    "OpResume",
    "OpResumeNext",
    "OpResumeLabel",
    "OpReturn",
    "OpSeek",
    "OpSelect",
    "OpUnlock",
    "OpWidth",
    "OpWith",
    "OpWrite",
};

inline const char* const kOperatorNames[] = {
    "&",    "*",    "+",    "-",   "/",  "<",   "=",  ">",    "\\",  "^",   "<=", "<>",  ">=",  "let", "set",
    "lset", "rset", "plus", "neg", ":=", "Mod", "Is", "Like", "Not", "And", "Or", "Xor", "Eqv", "Imp",
};

// One word: keywords and members by their text, literals by their value,
// L<i>/M<i> for variable slots, @<p> for jump positions, n<c>/m<c> for
// plain and member counts, EOL and ':' for the end words.
inline std::string Word(const MacroModule* module, MacroToken w) {
    u32 v = MacroTokenOperand(w);
    switch (MacroTokenClassOf(w)) {
        case TokKeyword:
            if (v >= MacroOpcodeFirst && v <= MacroOpcodeLast) return kOpcodeNames[v - MacroOpcodeFirst];
            return v < u32(MacroKeywordCount) ? Narrow(MacroKeywordTable[v]) : "kw?";
        case TokMember: return v < u32(MacroIdentifierCount) ? "." + Narrow(MacroIdentifierTable[v]) : "m?";
        case TokUserName: return "u:" + Narrow(MacroPoolIdentifier(module, w));
        case TokString: return "\"" + Narrow(MacroPoolString(module, w)) + "\"";
        case TokInteger: return std::to_string(MacroPoolInteger(module, w, nullptr));
        case TokDouble: return std::to_string(MacroPoolDouble(module, w, nullptr)) + "d";
        case TokOperator: return v < 29 ? kOperatorNames[v] : "op?";
        case TokPunct: return w == MacroEndOfLine ? "EOL" : w == MacroEndOfStatement ? ":" : std::string(1, char(v));
        case TokCount: return ((v & MacroCountMemberBit) ? "m" : "n") + std::to_string(v & MacroCountMax);
        case TokLocalVar: return "L" + std::to_string(v);
        case TokModuleVar: return "M" + std::to_string(v);
        case TokCodePos: return "@" + std::to_string(v);
        case TokLine: return "line" + std::to_string(v);
        case TokWith: return "With";
        case TokCall: return "call" + std::to_string(v);
        default: return w == 0 ? "0" : "?";
    }
}

class MacroCompile : public ::testing::Test {
  protected:
    void SetUp() override { module = NewMacroModule(); }
    void TearDown() override { FreeMacroModule(&module); }

    // Compiles the text (lines split at LF) through line joining and the
    // statement compiler; 1 on success, else error and line are set.
    i32 Compile(const char16_t* text) {
        StrArray physical{}, logical{};
        IntArray first{}, last{};
        std::u16string s(text);
        size_t at = 0;
        for (;;) {
            size_t nl = s.find(u'\n', at);
            std::u16string one = s.substr(at, nl == std::u16string::npos ? std::u16string::npos : nl - at);
            StrArrayAppendCopy(&physical, one.c_str());
            if (nl == std::u16string::npos) break;
            at = nl + 1;
        }
        const char16_t* message = nullptr;
        line = -1;
        i32 ok = JoinMacroLines(&physical, &logical, &first, &last, &line, &message);
        if (ok) ok = CompileMacroStatements(module, &logical, &first, &last, &line, &message);
        error = Narrow(message);
        StrArrayFree(&physical, 1);
        StrArrayFree(&logical, 1);
        IntArrayClear(&first, 1);
        IntArrayClear(&last, 1);
        return ok;
    }

    MacroProcedure* Procedure(i32 index) {
        return index < module->procedures.count ? module->procedures.data[index] : nullptr;
    }

    // The code of a procedure without its line markers.
    std::string Code(i32 index = 0, bool lines = false) {
        MacroProcedure* p = Procedure(index);
        if (p == nullptr) return "<no procedure>";
        std::string out;
        for (i32 i = 0; i < p->code.count; ++i) {
            if (!lines && MacroTokenClassOf(p->code.data[i]) == TokLine) continue;
            if (!out.empty()) out += ' ';
            out += Word(module, p->code.data[i]);
        }
        return out;
    }

    // The code of one body inside Sub T() as position:word pairs, line
    // markers included, for following jumps.
    std::string Listing(const char16_t* body) {
        std::u16string text = u"Sub T()\n";
        text += body;
        text += u"\nEnd Sub";
        if (!Compile(text.c_str())) return "error " + error + " at " + std::to_string(line);
        MacroProcedure* p = Procedure(0);
        std::string out;
        for (i32 i = 0; i < p->code.count; ++i) {
            if (!out.empty()) out += ' ';
            out += std::to_string(i) + ":" + Word(module, p->code.data[i]);
        }
        return out;
    }

    // The code of one body inside Sub T(), which must compile.
    std::string Body(const char16_t* body) {
        std::u16string text = u"Sub T()\n";
        text += body;
        text += u"\nEnd Sub";
        if (!Compile(text.c_str())) return "error " + error + " at " + std::to_string(line);
        return Code(0);
    }

    // The error of a body inside Sub T(), or "ok".
    std::string BodyError(const char16_t* body) {
        std::u16string text = u"Sub T()\n";
        text += body;
        text += u"\nEnd Sub";
        return Compile(text.c_str()) ? "ok" : error;
    }

    MacroModule* module = nullptr;
    std::string error;
    i32 line = -1;
};

} // namespace compiletest

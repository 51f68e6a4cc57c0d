// The expression compiler: one stretch of a statement's tokens becomes
// postfix code (operands, then operators; every call after its arguments
// behind an argument-count marker).  A shunting-yard conversion with the
// language's call rules on top: every built-in keyword, object-model name
// and procedure of the module is a call, parentheses the source leaves out
// are inserted into the token array, a bare object-model name is qualified
// with Application, and named arguments stay name words.
//
// The working lists of one conversion:
//   - the operator stack holds operator words, '(' words and pending
//     callables (a name waiting for its parenthesised arguments);
//   - a flag per operator-stack entry: for a callable 1 when it was
//     written after a period (a member), for a '(' 1 when it opens the
//     argument list of the callable below it;
//   - one argument count per open call parenthesis: -1 before the first
//     operand of a member call (the object counts as entry 1), else 0.
#include "macro/language/compile_internal.h"
#include "macro/language/vocab.h"

namespace {

constexpr MacroToken kApplicationWord = MacroClassApplication;

i32 IsCallable(MacroToken t) { return t != MacroPunctLeftParen && MacroTokenClassOf(t) != TokOperator; }

// The operator word of a keyword written where an operator is expected, or 0.
MacroToken KeywordOperator(MacroToken t) {
    if (MacroTokenClassOf(t) != TokKeyword) return 0;
    switch (MacroTokenOperand(t)) {
        case KwMod: return MacroOperatorWord(MacroOperatorMod);
        case KwIs: return MacroOperatorWord(MacroOperatorIs);
        case KwLike: return MacroOperatorWord(MacroOperatorLike);
        case KwAnd: return MacroOperatorWord(MacroOperatorAnd);
        case KwOr: return MacroOperatorWord(MacroOperatorOr);
        case KwXor: return MacroOperatorWord(MacroOperatorXor);
        case KwEqv: return MacroOperatorWord(MacroOperatorEqv);
        case KwImp: return MacroOperatorWord(MacroOperatorImp);
        default: return 0;
    }
}

// A word after which a name is a call without arguments.
i32 IsBinaryOperatorWord(MacroToken t) {
    if (MacroTokenClassOf(t) == TokOperator) {
        u32 op = MacroTokenOperand(t);
        return op <= MacroOperatorRSet || op == MacroOperatorNamedArg;
    }
    return KeywordOperator(t) != 0;
}

struct ExprState {
    MacroModule* module;
    MacroProcedure* procedure;
    MacroTokenArray* tokens;
    i32* last;
    IntArray ops;
    IntArray flags;
    IntArray counts;
    const char16_t* error;
};

void InsertToken(ExprState* s, i32 at, MacroToken word) {
    if (!MacroTokenArrayInsert(s->tokens, at, word)) {
        s->error = u"Out of memory";
        return;
    }
    if (*s->last != 0 && at <= *s->last + 1) ++*s->last;
}

MacroToken TokenAtIndex(const ExprState* s, i32 i) {
    return (i >= 0 && i < s->tokens->count) ? s->tokens->data[i] : MacroEndOfLine;
}

void Push(ExprState* s, MacroToken word, i32 flag) {
    if (!IntArrayAppend(&s->ops, i32(word)) || !IntArrayAppend(&s->flags, flag)) s->error = u"Out of memory";
}

void Pop(ExprState* s) {
    --s->ops.count;
    --s->flags.count;
}

MacroToken Top(const ExprState* s) { return s->ops.count > 0 ? MacroToken(s->ops.data[s->ops.count - 1]) : 0; }

void EmitWord(ExprState* s, MacroToken word) {
    if (!EmitMacroWord(s->procedure, word)) s->error = u"Out of memory";
}

// The first operand (or any token) of an argument makes the innermost
// call's count 1, or 2 for a member call whose object is entry 1.
void CountOperand(ExprState* s) {
    if (s->counts.count == 0) return;
    i32* top = &s->counts.data[s->counts.count - 1];
    if (*top == -1)
        *top = 2;
    else if (*top == 0)
        *top = 1;
}

// Makes the parentheses after the name at i explicit.
void MakeParenthesesExplicit(ExprState* s, i32 i) {
    MacroToken next = TokenAtIndex(s, i + 1);
    if (next == MacroPunctLeftParen) return;
    bool beyondLast = *s->last != 0 && i + 1 > *s->last;
    if (next == MacroPunctPeriod || next == MacroPunctComma || IsMacroStatementEnd(next) ||
        next == MacroPunctRightParen || IsBinaryOperatorWord(next) || beyondLast) {
        InsertToken(s, i + 1, MacroPunctLeftParen);
        InsertToken(s, i + 2, MacroPunctRightParen);
        return;
    }
    // The arguments run to the end of the statement (or of the stretch).
    InsertToken(s, i + 1, MacroPunctLeftParen);
    i32 j = i + 2;
    i32 limit = *s->last != 0 ? *s->last + 1 : s->tokens->count;
    while (j < limit && j < s->tokens->count && !IsMacroStatementEnd(s->tokens->data[j])) ++j;
    InsertToken(s, j, MacroPunctRightParen);
}

i32 IsArrayVariable(const MacroVariableArray* list, MacroToken name) {
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->name == name) return GetArrayState(list->data[i]) != MacroScalar;
    return 0;
}

// The index of another procedure of the module with the user name's text.
i32 FindOtherProcedure(const ExprState* s, MacroToken name) {
    const char16_t* text = MacroPoolIdentifier(s->module, name);
    if (text == nullptr) return -1;
    const MacroProcedureArray* list = &s->module->procedures;
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i] != s->procedure && CompareStringsNoCase(list->data[i]->name, text) == 0) return i;
    return -1;
}

const char16_t* NameText(MacroToken t) {
    u32 index = MacroTokenOperand(t);
    return MacroTokenClassOf(t) == TokKeyword ? MacroKeywordTable[index] : MacroIdentifierTable[index];
}

} // namespace

i32 MacroOperatorPrecedence(u32 op) {
    switch (op) {
        case MacroOperatorPower: return 1;
        case MacroOperatorUnaryPlus:
        case MacroOperatorNegate: return 2;
        case MacroOperatorMultiply:
        case MacroOperatorDivide: return 3;
        case MacroOperatorIntDivide: return 4;
        case MacroOperatorMod: return 5;
        case MacroOperatorAdd:
        case MacroOperatorSubtract: return 6;
        case MacroOperatorConcat: return 7;
        case MacroOperatorLess:
        case MacroOperatorEqual:
        case MacroOperatorGreater:
        case MacroOperatorLessEqual:
        case MacroOperatorNotEqual:
        case MacroOperatorGreaterEqual:
        case MacroOperatorIs:
        case MacroOperatorLike: return 8;
        case MacroOperatorNot: return 9;
        case MacroOperatorAnd: return 10;
        case MacroOperatorOr: return 11;
        case MacroOperatorXor: return 12;
        case MacroOperatorEqv: return 13;
        case MacroOperatorImp: return 14;
        case MacroOperatorNamedArg: return 15;
        default: return 16; // assignment, Set, LSet, RSet
    }
}

i32 CompileMacroExpression(MacroModule* module, MacroProcedure* procedure, MacroTokenArray* tokens, i32 first,
                           const char16_t** error, i32* last) {
    ExprState s{module, procedure, tokens, last, {}, {}, {}, nullptr};
    enum { PrevNone, PrevOpen, PrevComma, PrevOther } prev = PrevNone;
    bool expect = true;       // an operand is expected
    bool afterPeriod = false; // the next name is a member
    bool memberSeen = false;  // the last callable was a member
    i32 i = first;
    while (s.error == nullptr) {
        if (*last != 0 && i > *last) break;
        if (i >= tokens->count) break;
        MacroToken t = tokens->data[i];
        if (IsMacroStatementEnd(t)) break;
        u32 cls = MacroTokenClassOf(t);

        if (cls == TokString || cls == TokInteger || cls == TokDouble) {
            if (!expect) break;
            EmitWord(&s, t);
            CountOperand(&s);
            expect = false;
            afterPeriod = false;
            prev = PrevOther;
            ++i;
            continue;
        }

        // Keywords that are operators where they stand.
        MacroToken opWord = 0;
        if (cls == TokOperator) {
            opWord = t;
        } else if (cls == TokKeyword && !afterPeriod) {
            if (expect && MacroTokenOperand(t) == KwNot) {
                opWord = MacroOperatorWord(MacroOperatorNot);
            } else if (!expect) {
                opWord = KeywordOperator(t);
                if (opWord == 0 && MacroTokenOperand(t) == KwNot) break;
            }
        }
        if (opWord != 0) {
            u32 op = MacroTokenOperand(opWord);
            if (expect && (op == MacroOperatorAdd || op == MacroOperatorSubtract)) {
                op = op == MacroOperatorAdd ? MacroOperatorUnaryPlus : MacroOperatorNegate;
                opWord = MacroOperatorWord(op);
            }
            bool prefix = op == MacroOperatorUnaryPlus || op == MacroOperatorNegate || op == MacroOperatorNot;
            if (prefix) {
                if (!expect) break;
            } else {
                if (expect) break;
                if (op != MacroOperatorPower) {
                    i32 precedence = MacroOperatorPrecedence(op);
                    while (s.ops.count > 0 && MacroTokenClassOf(Top(&s)) == TokOperator &&
                           MacroOperatorPrecedence(MacroTokenOperand(Top(&s))) <= precedence) {
                        EmitWord(&s, Top(&s));
                        Pop(&s);
                    }
                }
            }
            Push(&s, opWord, 0);
            CountOperand(&s);
            expect = true;
            prev = PrevOther;
            ++i;
            continue;
        }

        if (cls == TokPunct) {
            if (t == MacroPunctLeftParen) {
                if (!expect) break;
                i32 call = 0;
                if (s.ops.count > 0 && IsCallable(Top(&s))) {
                    call = 1;
                    if (!IntArrayAppend(&s.counts, memberSeen ? -1 : 0)) s.error = u"Out of memory";
                    memberSeen = false;
                }
                Push(&s, t, call);
                expect = true;
                prev = PrevOpen;
                ++i;
                continue;
            }
            if (t == MacroPunctComma) {
                if (expect) {
                    if (prev != PrevOpen && prev != PrevComma) break;
                    EmitWord(&s, MacroTypeMissing);
                    CountOperand(&s);
                }
                while (s.ops.count > 0 && Top(&s) != MacroPunctLeftParen) {
                    if (!IsCallable(Top(&s))) EmitWord(&s, Top(&s));
                    Pop(&s);
                }
                if (s.ops.count == 0) {
                    s.error = u"Missing '('";
                    break;
                }
                if (s.flags.data[s.flags.count - 1] != 1) {
                    s.error = u"Error in expression";
                    break;
                }
                ++s.counts.data[s.counts.count - 1];
                CountOperand(&s);
                expect = true;
                prev = PrevComma;
                ++i;
                continue;
            }
            if (t == MacroPunctRightParen) {
                if (expect) {
                    if (prev == PrevComma) {
                        EmitWord(&s, MacroTypeMissing);
                    } else if (prev != PrevOpen) {
                        break;
                    }
                }
                while (s.ops.count > 0 && Top(&s) != MacroPunctLeftParen) {
                    EmitWord(&s, Top(&s));
                    Pop(&s);
                }
                if (s.ops.count == 0) {
                    s.error = u"Missing '('";
                    break;
                }
                i32 call = s.flags.data[s.flags.count - 1];
                Pop(&s);
                if (call == 1) {
                    i32 count = IntArrayPop(&s.counts);
                    if (count == -1) count = 1;
                    MacroToken callable = Top(&s);
                    i32 member = s.flags.data[s.flags.count - 1];
                    Pop(&s);
                    if (count > i32(MacroCountMax)) {
                        s.error = u"Error in expression";
                        break;
                    }
                    EmitWord(&s, member ? MacroArgCountWord(u32(count)) : MacroCountWord(u32(count)));
                    EmitWord(&s, callable);
                } else if (prev == PrevOpen) {
                    s.error = u"Error in expression"; // an empty pair of grouping parentheses
                    break;
                }
                expect = false;
                afterPeriod = false;
                prev = PrevOther;
                ++i;
                continue;
            }
            if (t == MacroPunctPeriod) {
                if (expect) {
                    // A leading period: the object of the innermost With.
                    if (prev == PrevOther && afterPeriod) {
                        s.error = u"Unexpected character";
                        break;
                    }
                    EmitWord(&s, MacroWithWord);
                    CountOperand(&s);
                }
                afterPeriod = true;
                expect = true;
                prev = PrevOther;
                ++i;
                continue;
            }
            s.error = u"Unexpected character";
            break;
        }

        if (cls == TokKeyword || cls == TokMember) {
            if (!expect) break;
            MacroToken next = TokenAtIndex(&s, i + 1);
            const char16_t* text = NameText(t);
            if (next == MacroOperatorWord(MacroOperatorNamedArg) && MacroInternIdentifier(module, text) < 0) {
                s.error = u"Out of memory";
                break;
            }
            if (!afterPeriod && next != MacroPunctPeriod) {
                i32 pooled = StrArrayFind(&module->identifiers, text);
                if (pooled >= 0) {
                    MacroToken user = MakeMacroToken(TokUserName, u32(pooled));
                    if (next != MacroPunctLeftParen || IsArrayVariable(&procedure->variables, user) ||
                        IsArrayVariable(&module->variables, user)) {
                        tokens->data[i] = user;
                        continue; // handled as that user name
                    }
                }
            }
            bool member = afterPeriod;
            if (cls == TokMember && !afterPeriod && t != kApplicationWord) {
                InsertToken(&s, i, kApplicationWord);
                InsertToken(&s, i + 1, MacroPunctPeriod);
                t = kApplicationWord;
            }
            MakeParenthesesExplicit(&s, i);
            Push(&s, t, member ? 1 : 0);
            memberSeen = member;
            CountOperand(&s);
            afterPeriod = false;
            prev = PrevOther;
            ++i;
            continue;
        }

        if (cls == TokUserName) {
            if (!expect) break;
            if (afterPeriod) {
                s.error = u"Unrecognized method or property";
                break;
            }
            MacroToken next = TokenAtIndex(&s, i + 1);
            i32 callee = FindOtherProcedure(&s, t);
            if (callee >= 0) {
                MakeParenthesesExplicit(&s, i);
                Push(&s, MacroCallWord(u32(callee)), 0);
                memberSeen = false;
                CountOperand(&s);
                prev = PrevOther;
                ++i;
                continue;
            }
            if (next == MacroOperatorWord(MacroOperatorNamedArg)) {
                EmitWord(&s, t);
                CountOperand(&s);
                expect = false;
                prev = PrevOther;
                ++i;
                continue;
            }
            MacroToken slot = ResolveVariableSlot(module, procedure, t, &s.error);
            if (slot == 0) break;
            if (next == MacroPunctLeftParen) {
                Push(&s, slot, 0);
                memberSeen = false;
                CountOperand(&s);
            } else {
                EmitWord(&s, slot);
                CountOperand(&s);
                expect = false;
            }
            prev = PrevOther;
            ++i;
            continue;
        }

        s.error = u"Unexpected character";
    }

    if (s.error == nullptr) {
        while (s.ops.count > 0) {
            MacroToken top = Top(&s);
            if (top == MacroPunctLeftParen) {
                s.error = u"Missing ')'";
                break;
            }
            if (IsCallable(top)) {
                s.error = u"Error in expression";
                break;
            }
            EmitWord(&s, top);
            Pop(&s);
        }
        // An operator without its right operand (x = 1 +) leaves no value.
        if (s.error == nullptr && (s.counts.count > 0 || (expect && i > first))) s.error = u"Error in expression";
    }
    IntArrayClear(&s.ops, 1);
    IntArrayClear(&s.flags, 1);
    IntArrayClear(&s.counts, 1);
    if (s.error != nullptr && error != nullptr) *error = s.error;
    return i;
}

// The evaluation context's record family.
#include "model/evaluator_context.h"

void ClearEvalContext(EvalContext* ctx) {
    if (ctx == nullptr) return;
    *ctx = EvalContext{};
}

void CopyEvalContext(EvalContext* dst, const EvalContext* src) {
    if (src == nullptr || dst == nullptr) return;
    *dst = *src;
}

// Validation rules and the numeric check of a value.
#include "model/validation.h"

#include "foundation/memory.h"
#include "model/coercion.h"
#include "model/formulaengine.h"
#include "model/booktable.h"
#include "platform/wcrt.h"

void ClearValidationRule(ValidationRule* rule) {
    if (rule == nullptr) return;
    FreeBlock(&rule->inputTitle);
    FreeBlock(&rule->errorTitle);
    FreeBlock(&rule->inputMessage);
    FreeBlock(&rule->errorMessage);
    ByteBufClear(&rule->formula1.bytes, 1);
    ByteBufClear(&rule->formula2.bytes, 1);
    *rule = ValidationRule{};
}

void CopyValidationRule(ValidationRule* dst, const ValidationRule* src) {
    if (src == nullptr) return;
    dst->type = src->type;
    dst->alertStyle = src->alertStyle;
    dst->explicitList = src->explicitList;
    dst->ignoreBlank = src->ignoreBlank;
    dst->noDropDown = src->noDropDown;
    dst->showInputMessage = src->showInputMessage;
    dst->showErrorAlert = src->showErrorAlert;
    dst->op = src->op;
    SetWideString(&dst->inputTitle, src->inputTitle);
    SetWideString(&dst->errorTitle, src->errorTitle);
    SetWideString(&dst->inputMessage, src->inputMessage);
    SetWideString(&dst->errorMessage, src->errorMessage);
    CopyTokenArray(&dst->formula1, &src->formula1);
    CopyTokenArray(&dst->formula2, &src->formula2);
}

static i32 TextsEqual(const char16_t* a, const char16_t* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return wcscmp(a, b) == 0;
}

i32 ValidationRulesEqual(const ValidationRule* a, const ValidationRule* b) {
    return a->type == b->type && a->alertStyle == b->alertStyle && a->explicitList == b->explicitList &&
           a->ignoreBlank == b->ignoreBlank && a->noDropDown == b->noDropDown &&
           a->showInputMessage == b->showInputMessage && a->showErrorAlert == b->showErrorAlert && a->op == b->op &&
           TextsEqual(a->inputTitle, b->inputTitle) && TextsEqual(a->errorTitle, b->errorTitle) &&
           TextsEqual(a->inputMessage, b->inputMessage) && TextsEqual(a->errorMessage, b->errorMessage) &&
           TokenArraysEqual(&a->formula1, &b->formula1) && TokenArraysEqual(&a->formula2, &b->formula2);
}

DataValidation* NewDataValidation() {
    DataValidation* v = nullptr;
    AllocZeroed(&v, sizeof(DataValidation));
    return v;
}

void ClearDataValidation(DataValidation* v) {
    if (v == nullptr) return;
    ClearValidationRule(&v->rule);
    AreaArrayClear(&v->areas, 1);
}

void FreeDataValidation(DataValidation** slot) {
    if (*slot == nullptr) return;
    ClearDataValidation(*slot);
    FreeBlock(slot);
}

void CopyDataValidation(DataValidation* dst, const DataValidation* src) {
    if (src == nullptr) return;
    CopyValidationRule(&dst->rule, &src->rule);
    AreaArrayCopy(&dst->areas, &src->areas);
}

i32 EvaluateRuleNumber(const TokenArray* tokens, double* out, i32 row, i32 col) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || tokens->tokenBytes == 0) return 0;
    EvalContext ctx = {CurrentBook, b->activeSheet, row, col, 0};
    CellValue v = {};
    if (!Engine.EvaluateFormula(tokens, &v, &ctx)) {
        ClearValue(&v);
        return 0;
    }
    CoerceValue(&v, ValNumber, &ctx);
    const i32 ok = v.tag == ValNumber;
    if (ok) *out = v.number;
    ClearValue(&v);
    return ok;
}

i32 CheckValidationNumber(const ValidationRule* rule, i32 row, i32 col, double x) {
    double a = 0, b = 0;
    if (!EvaluateRuleNumber(&rule->formula1, &a, row, col)) return 0;
    if (rule->op == ValidateBetween || rule->op == ValidateNotBetween) {
        if (!EvaluateRuleNumber(&rule->formula2, &b, row, col)) return 0;
    }
    switch (rule->op) {
        case ValidateBetween: return a <= x && x <= b;
        case ValidateNotBetween: return !(a <= x && x <= b);
        case ValidateEqual: return x == a;
        case ValidateNotEqual: return x != a;
        case ValidateGreater: return x > a;
        case ValidateLess: return x < a;
        case ValidateGreaterOrEqual: return x >= a;
        case ValidateLessOrEqual: return x <= a;
        default: return 1;
    }
}

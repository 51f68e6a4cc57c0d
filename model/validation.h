// Data validation rules: what may be typed into a set of areas, with the
// input message and the alert of a wrong entry.
#pragma once

#include "foundation/arealist.h"
#include "model/tokens.h"

enum : u32 {
    ValidateAny = 0,
    ValidateWhole = 1,
    ValidateDecimal = 2,
    ValidateList = 3,
    ValidateDate = 4,
    ValidateTime = 5,
    ValidateTextLength = 6,
    ValidateCustom = 7,
};
enum : u32 {
    ValidateBetween = 0,
    ValidateNotBetween = 1,
    ValidateEqual = 2,
    ValidateNotEqual = 3,
    ValidateGreater = 4,
    ValidateLess = 5,
    ValidateGreaterOrEqual = 6,
    ValidateLessOrEqual = 7,
};

struct ValidationRule {
    u32 type;
    u32 alertStyle; // 0 stop, 1 warning, 2 information
    u32 explicitList;
    u32 ignoreBlank;
    u32 noDropDown;
    u32 showInputMessage;
    u32 showErrorAlert;
    u32 op;
    char16_t* inputTitle;
    char16_t* errorTitle;
    char16_t* inputMessage;
    char16_t* errorMessage;
    TokenArray formula1;
    TokenArray formula2;
};
void ClearValidationRule(ValidationRule* rule);
void CopyValidationRule(ValidationRule* dst, const ValidationRule* src);
i32 ValidationRulesEqual(const ValidationRule* a, const ValidationRule* b);

struct DataValidation {
    ValidationRule rule;
    AreaArray areas;
};
DataValidation* NewDataValidation();
void FreeDataValidation(DataValidation** slot);
void ClearDataValidation(DataValidation* v);
void CopyDataValidation(DataValidation* dst, const DataValidation* src);

// 1 when x satisfies the rule's operator and bounds, evaluated for the cell
// (row, col) of the active sheet.
i32 CheckValidationNumber(const ValidationRule* rule, i32 row, i32 col, double x);
// The editing layer's evaluation of a bound to a number; 0 when it gives no
// number.
i32 EvaluateRuleNumber(const TokenArray* tokens, double* out, i32 row, i32 col);

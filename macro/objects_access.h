// The getters and setters of the property kinds.
//
// They belong to the macro object model, which names each pair after the
// property's path without the dots ("RangeFontBoldGet", "RangeFontBoldLet").
// Until that model is linked they are absent: the readers and the
// assignment find a null accessor and raise error 438 ("Object doesn't
// support this property or method") instead of calling it.  Getters of
// Application take nothing; the others take the running context (for an
// error they raise) and the property value, whose payload names the object.
// Setters of Application take the value; the others the context, the
// property value and the value.
#pragma once

#include "macro/objects_kinds.h"
#include "macro/records.h"

struct CellValue;

#define GM_PROP_WEAK __attribute__((weak))

#define GM_PROP_DECL_Number(n)                                                                    \
    i32 n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                                       \
    void n##Let(MacroContext*, MacroVariable*, i32) GM_PROP_WEAK;
#define GM_PROP_DECL_NumberD(n)                                                                   \
    double n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                                    \
    void n##Let(MacroContext*, MacroVariable*, double) GM_PROP_WEAK;
#define GM_PROP_DECL_NumberGetOnly(n) i32 n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;
#define GM_PROP_DECL_Mixed(n)                                                                     \
    double n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                                    \
    void n##Let(MacroContext*, MacroVariable*, i32) GM_PROP_WEAK;
#define GM_PROP_DECL_MixedD(n) GM_PROP_DECL_NumberD(n)
#define GM_PROP_DECL_Bool(n)                                                                      \
    i32 n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                                       \
    void n##Let(MacroContext*, MacroVariable*, i32) GM_PROP_WEAK;
#define GM_PROP_DECL_Tri(n) GM_PROP_DECL_Bool(n)
#define GM_PROP_DECL_Borrowed(n)                                                                  \
    const char16_t* n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                           \
    void n##Let(MacroContext*, MacroVariable*, const char16_t*) GM_PROP_WEAK;
#define GM_PROP_DECL_NewText(n)                                                                   \
    char16_t* n##Get(MacroContext*, MacroVariable*) GM_PROP_WEAK;                                 \
    void n##Let(MacroContext*, MacroVariable*, const char16_t*) GM_PROP_WEAK;
#define GM_PROP_DECL_AppNumber(n)                                                                 \
    i32 n##Get() GM_PROP_WEAK;                                                                    \
    void n##Let(i32) GM_PROP_WEAK;
#define GM_PROP_DECL_AppNumberD(n)                                                                \
    double n##Get() GM_PROP_WEAK;                                                                 \
    void n##Let(double) GM_PROP_WEAK;
#define GM_PROP_DECL_AppBool(n) GM_PROP_DECL_AppNumber(n)
#define GM_PROP_DECL_AppBorrowed(n)                                                               \
    const char16_t* n##Get() GM_PROP_WEAK;                                                        \
    void n##Let(const char16_t*) GM_PROP_WEAK;
#define GM_PROP_DECL_AppNewText(n)                                                                \
    char16_t* n##Get() GM_PROP_WEAK;                                                              \
    void n##Let(const char16_t*) GM_PROP_WEAK;
#define GM_PROP_DECL_Special(n)
#define GM_PROP_DECL_Object(n)
#define GM_PROP_DECL_None(n)

#define GM_PROP_DECL(name, kind, group) GM_PROP_DECL_##group(name)
GM_MACRO_PROPERTY_KINDS(GM_PROP_DECL)
#undef GM_PROP_DECL

// The kinds with accessors of their own.
// The custom status-bar text, or null while the status bar shows its own.
const char16_t* ApplicationStatusBarGet() GM_PROP_WEAK;
// A text, or null to give the status bar back its own text.
void ApplicationStatusBarLet(const char16_t* text) GM_PROP_WEAK;
// The value of the built-in document property a DocumentProperty value
// names; 0 when there is none.
i32 DocumentPropertyValueGet(MacroVariable* variable, CellValue* value) GM_PROP_WEAK;
void DocumentPropertyValueLet(MacroVariable* variable, const CellValue* value) GM_PROP_WEAK;
// The values (which 1) or category values (which 0) of a series.
i32 SeriesValuesGet(MacroVariable* variable, CellValue* value, i32 which) GM_PROP_WEAK;
void SeriesValuesLet(MacroContext* context, MacroVariable* variable, MacroToken source) GM_PROP_WEAK;
void SeriesXValuesLet(MacroContext* context, MacroVariable* variable, MacroToken source) GM_PROP_WEAK;
// The whole palette from a worksheet value.
void WorkbookColorsLet(MacroContext* context, MacroVariable* variable, const CellValue* value) GM_PROP_WEAK;
// A number or Boolean worksheet value.
void WindowZoomLet(MacroVariable* variable, const CellValue* value) GM_PROP_WEAK;

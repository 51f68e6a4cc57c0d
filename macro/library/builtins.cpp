// The keyword table of the built-in functions and the helpers every
// handler shares.
//
// The table holds one row per keyword index that the interpreter hands to
// a built-in: a handler, MacroNotImplemented for the known keywords the
// language does not implement, MacroObjectRequired for the keywords that
// are object members and have no object here, and the Missing word, which
// pushes itself.  Rows are in keyword order; the families of built-ins add
// their rows here.
#include <array>
#include <cmath>

#include "macro/library/builtins.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/library/errobject.h"
#include "macro/library/vb_filesystem.h"
#include "macro/runtime/filestmt.h"
#include "macro/runtime/objects.h"
#include "macro/language/records.h"
#include "macro/library/vb_format.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"

namespace {

// Error 424, "Object required": a member keyword called without an object.
void MacroObjectRequired(MacroContext* context) { context->pendingError = ErrObjectRequired; }

// The omitted-argument word, pushed as a value (after the marker of a call
// without arguments, when one was put in front of it).
void PushMissingWord(MacroContext* context) {
    if (MacroFetchNoArgs(context)) MacroTokenArrayAppend(&context->stack, MacroTypeMissing);
}

constexpr MacroBuiltinRow MacroBuiltinRows[] = {
    {0, VbAbs, nullptr},                 // Abs
    {2, MacroNotImplemented, nullptr},   // Add
    {5, MacroObjectRequired, nullptr},   // And
    {7, MacroNotImplemented, nullptr},   // AppActivate
    {9, VbArray, nullptr},               // Array
    {11, VbAsc, nullptr},                // Asc
    {12, VbAscB, nullptr},               // AscB
    {13, VbAsc, nullptr},                // AscW
    {14, VbAtn, nullptr},                // Atn
    {16, MacroObjectRequired, nullptr},  // Base
    {17, VbBeep, nullptr},               // Beep
    {23, MacroNotImplemented, nullptr},  // Calendar
    {25, MacroNotImplemented, nullptr},  // CallByName
    {27, VbCBool, nullptr},              // CBool
    {28, VbCByte, nullptr},              // CByte
    {29, VbCCur, nullptr},               // CCur
    {30, nullptr, VbCDate},              // CDate
    {31, VbCDbl, nullptr},               // CDbl
    {32, MacroNotImplemented, nullptr},  // CDec
    {34, VbChDir, nullptr},              // ChDir
    {35, MacroNotImplemented, nullptr},  // ChDrive
    {36, VbChoose, nullptr},             // Choose
    {37, nullptr, VbChr},                // Chr
    {38, nullptr, VbChr},                // Chr$
    {39, nullptr, VbChrB},               // ChrB
    {40, nullptr, VbChrB},               // ChrB$
    {41, nullptr, VbChrW},               // ChrW
    {42, nullptr, VbChrW},               // ChrW$
    {43, VbCInt, nullptr},               // CInt
    {45, VbClear, nullptr},              // Clear
    {46, VbCLng, nullptr},               // CLng
    {47, VbCLngLng, nullptr},            // CLngLng
    {48, VbCLngPtr, nullptr},            // CLngPtr
    {49, MacroObjectRequired, nullptr},  // Close
    {50, nullptr, VbCommand},            // Command
    {51, nullptr, VbCommand},            // Command$
    {54, VbCos, nullptr},                // Cos
    {55, VbCount, nullptr},              // Count
    {56, MacroNotImplemented, nullptr},  // CreateObject
    {57, VbCSng, nullptr},               // CSng
    {58, VbCStr, nullptr},               // CStr
    {59, nullptr, VbCurDir},             // CurDir
    {60, nullptr, VbCurDir},             // CurDir$
    {62, VbCVar, nullptr},               // CVar
    {63, nullptr, VbCDate},              // CVDate
    {64, VbCVErr, nullptr},              // CVErr
    {65, VbDate, nullptr},               // Date
    {66, VbDateStr, nullptr},            // Date$
    {67, VbDateAdd, nullptr},            // DateAdd
    {68, VbDateDiff, nullptr},           // DateDiff
    {69, VbDatePart, nullptr},           // DatePart
    {70, VbDateSerial, nullptr},         // DateSerial
    {71, VbDateValue, nullptr},          // DateValue
    {72, VbDay, nullptr},                // Day
    {73, VbDDB, nullptr},                // DDB
    {75, MacroObjectRequired, nullptr},  // Decimal
    {91, MacroNotImplemented, nullptr},  // DeleteSetting
    {92, VbDescription, nullptr},        // Description
    {94, VbDir, nullptr},                // Dir
    {96, VbDoEvents, nullptr},           // DoEvents
    {102, MacroObjectRequired, nullptr}, // End
    {105, nullptr, VbEnviron},           // Environ
    {106, nullptr, VbEnviron},           // Environ$
    {107, VbEOF, nullptr},               // EOF
    {110, VbErr, nullptr},               // Err
    {111, nullptr, VbError},             // Error
    {112, nullptr, VbError},             // Error$
    {115, VbExp, nullptr},               // Exp
    {117, VbFalse, nullptr},             // False
    {118, VbFileAttr, nullptr},          // FileAttr
    {119, VbFileCopy, nullptr},          // FileCopy
    {120, VbFileDateTime, nullptr},      // FileDateTime
    {121, VbFileLen, nullptr},           // FileLen
    {122, VbFilter, nullptr},            // Filter
    {123, VbFix, nullptr},               // Fix
    {125, nullptr, VbFormat},            // Format
    {126, nullptr, VbFormat},            // Format$
    {127, VbFormatCurrency, nullptr},    // FormatCurrency
    {128, VbFormatDateTime, nullptr},    // FormatDateTime
    {129, VbFormatNumber, nullptr},      // FormatNumber
    {130, VbFormatPercent, nullptr},     // FormatPercent
    {131, VbFreeFile, nullptr},          // FreeFile
    {134, VbFV, nullptr},                // FV
    {136, MacroNotImplemented, nullptr}, // GetAllSettings
    {137, VbGetAttr, nullptr},           // GetAttr
    {138, MacroNotImplemented, nullptr}, // GetObject
    {139, MacroNotImplemented, nullptr}, // GetSetting
    {142, MacroObjectRequired, nullptr}, // GoTo
    {144, nullptr, VbHex},               // Hex
    {145, nullptr, VbHex},               // Hex$
    {146, VbHour, nullptr},              // Hour
    {148, VbIIf, nullptr},               // IIf
    {149, MacroNotImplemented, nullptr}, // IMEStatus
    {155, VbInputBox, nullptr},          // InputBox
    {156, VbInStr, nullptr},             // InStr
    {157, MacroNotImplemented, nullptr}, // InStrB
    {158, VbInStrRev, nullptr},          // InStrRev
    {159, VbInt, nullptr},               // Int
    {161, VbIPmt, nullptr},              // IPmt
    {162, VbIRR, nullptr},               // IRR
    {164, VbIsArray, nullptr},           // IsArray
    {165, VbIsDate, nullptr},            // IsDate
    {166, VbIsEmpty, nullptr},           // IsEmpty
    {167, VbIsError, nullptr},           // IsError
    {168, VbIsMissing, nullptr},         // IsMissing
    {169, VbIsNull, nullptr},            // IsNull
    {170, VbIsNumeric, nullptr},         // IsNumeric
    {171, VbIsObject, nullptr},          // IsObject
    {172, MacroNotImplemented, nullptr}, // Item
    {173, VbJoin, nullptr},              // Join
    {174, VbKill, nullptr},              // Kill
    {176, VbLBound, nullptr},            // LBound
    {177, nullptr, VbLCase},             // LCase
    {178, nullptr, VbLCase},             // LCase$
    {179, VbLeft, nullptr},              // Left
    {180, VbLeft, nullptr},              // Left$
    {181, MacroNotImplemented, nullptr}, // LeftB
    {182, MacroNotImplemented, nullptr}, // LeftB$
    {183, VbLen, nullptr},               // Len
    {184, MacroNotImplemented, nullptr}, // LenB
    {188, MacroObjectRequired, nullptr}, // Line
    {191, VbLoc, nullptr},               // Loc
    {193, VbLOF, nullptr},               // LOF
    {194, VbLog, nullptr},               // Log
    {200, nullptr, VbLTrim},             // LTrim
    {201, nullptr, VbLTrim},             // LTrim$
    {203, nullptr, VbMid},               // Mid
    {204, nullptr, VbMid},               // Mid$
    {205, MacroNotImplemented, nullptr}, // MidB
    {206, MacroNotImplemented, nullptr}, // MidB$
    {207, VbMinute, nullptr},            // Minute
    {208, VbMIRR, nullptr},              // MIRR
    {209, PushMissingWord, nullptr},     // Missing
    {210, VbMkDir, nullptr},             // MkDir
    {213, VbMonth, nullptr},             // Month
    {214, VbMonthName, nullptr},         // MonthName
    {215, VbMsgBox, nullptr},            // MsgBox
    {217, MacroObjectRequired, nullptr}, // Next
    {219, VbNothing, nullptr},           // Nothing
    {220, VbNow, nullptr},               // Now
    {221, VbNPer, nullptr},              // NPer
    {222, VbNPV, nullptr},               // NPV
    {224, VbNumber, nullptr},            // Number
    {226, nullptr, VbOct},               // Oct
    {227, nullptr, VbOct},               // Oct$
    {229, MacroObjectRequired, nullptr}, // Open
    {232, MacroObjectRequired, nullptr}, // Or
    {235, VbPartition, nullptr},         // Partition
    {236, VbPmt, nullptr},               // Pmt
    {237, VbPPmt, nullptr},              // PPmt
    {246, VbPV, nullptr},                // PV
    {247, VbQBColor, nullptr},           // QBColor
    {248, VbRaise, nullptr},             // Raise
    {251, VbRandomize, nullptr},         // Randomize
    {252, VbRate, nullptr},              // Rate
    {257, VbReplace, nullptr},           // Replace
    {261, VbRGB, nullptr},               // RGB
    {262, nullptr, VbRight},             // Right
    {263, nullptr, VbRight},             // Right$
    {264, MacroNotImplemented, nullptr}, // RightB
    {265, MacroNotImplemented, nullptr}, // RightB$
    {266, VbRmDir, nullptr},             // RmDir
    {267, VbRnd, nullptr},               // Rnd
    {268, VbRound, nullptr},             // Round
    {270, nullptr, VbRTrim},             // RTrim
    {271, nullptr, VbRTrim},             // RTrim$
    {272, MacroNotImplemented, nullptr}, // SaveSetting
    {274, VbSecond, nullptr},            // Second
    {275, VbSeek, nullptr},              // Seek
    {276, MacroObjectRequired, nullptr}, // Select
    {277, MacroNotImplemented, nullptr}, // SendKeys
    {279, VbSetAttr, nullptr},           // SetAttr
    {280, VbSgn, nullptr},               // Sgn
    {282, VbShell, nullptr},             // Shell
    {283, VbSin, nullptr},               // Sin
    {285, VbSLN, nullptr},               // SLN
    {287, nullptr, VbSpace},             // Space
    {288, nullptr, VbSpace},             // Space$
    {290, VbSplit, nullptr},             // Split
    {291, VbSqr, nullptr},               // Sqr
    {295, nullptr, VbStr},               // Str
    {296, nullptr, VbStr},               // Str$
    {297, VbStrComp, nullptr},           // StrComp
    {298, VbStrConv, nullptr},           // StrConv
    {299, nullptr, VbString},            // String
    {300, nullptr, VbString},            // String$
    {301, VbStrReverse, nullptr},        // StrReverse
    {303, VbSwitch, nullptr},            // Switch
    {304, VbSYD, nullptr},               // SYD
    {305, MacroObjectRequired, nullptr}, // Tab
    {306, VbTan, nullptr},               // Tan
    {307, MacroObjectRequired, nullptr}, // Text
    {309, nullptr, VbTime},              // Time
    {310, nullptr, VbTime},              // Time$
    {311, VbTimer, nullptr},             // Timer
    {312, VbTimeSerial, nullptr},        // TimeSerial
    {313, VbTimeValue, nullptr},         // TimeValue
    {315, nullptr, VbTrim},              // Trim
    {316, nullptr, VbTrim},              // Trim$
    {317, VbTrue, nullptr},              // True
    {318, MacroObjectRequired, nullptr}, // Type
    {319, VbTypeName, nullptr},          // TypeName
    {321, VbUBound, nullptr},            // UBound
    {322, nullptr, VbUCase},             // UCase
    {323, nullptr, VbUCase},             // UCase$
    {327, VbVal, nullptr},               // Val
    {329, VbVarType, nullptr},           // VarType
    {369, VbWeekday, nullptr},           // Weekday
    {370, VbWeekdayName, nullptr},       // WeekdayName
    {373, MacroObjectRequired, nullptr}, // Width
    {377, MacroObjectRequired, nullptr}, // Xor
    {378, VbYear, nullptr},              // Year
};

constexpr std::array<i16, MacroKeywordCount> MacroBuiltinIndex = [] {
    std::array<i16, MacroKeywordCount> index{};
    index.fill(-1);
    for (i32 i = 0; i < i32(sizeof(MacroBuiltinRows) / sizeof(MacroBuiltinRows[0])); ++i)
        index[MacroBuiltinRows[i].keyword] = i16(i);
    return index;
}();

} // namespace

const MacroBuiltinRow* FindMacroBuiltin(u32 keyword) {
    if (keyword >= u32(MacroKeywordCount) || MacroBuiltinIndex[keyword] < 0) return nullptr;
    return &MacroBuiltinRows[MacroBuiltinIndex[keyword]];
}

i32 BuiltinKeywordDispatch(MacroContext* context, MacroToken word) {
    if (MacroTokenClassOf(word) != TokKeyword) return 0;
    const MacroBuiltinRow* row = FindMacroBuiltin(MacroTokenOperand(word));
    if (!row) return 0;
    if (row->paired)
        row->paired(context, word);
    else
        row->plain(context);
    return 1;
}

// The run-time error numbers of the macro language, each with one name.
// A routine that fails stores one as the context's pending error (the
// number Err.Number then reads); the texts are the error object's
// (macro/library/errobject.cpp).
#pragma once

#include "platform/wintypes.h"

constexpr i32 ErrReturnWithoutGoSub = 3;
constexpr i32 ErrInvalidCall = 5; // invalid procedure call or argument
constexpr i32 ErrOverflow = 6;
constexpr i32 ErrOutOfMemory = 7;
constexpr i32 ErrSubscript = 9; // subscript out of range
constexpr i32 ErrDivisionByZero = 11;
constexpr i32 ErrTypeMismatch = 13;
constexpr i32 ErrUserInterrupt = 18; // Escape pressed while code runs
constexpr i32 ErrResumeWithoutError = 20;
constexpr i32 ErrSubNotDefined = 35;
constexpr i32 ErrBadFileNumber = 52;
constexpr i32 ErrFileNotFound = 53;
constexpr i32 ErrBadFileMode = 54;
constexpr i32 ErrFileAlreadyOpen = 55;
constexpr i32 ErrPathFileAccess = 75;
constexpr i32 ErrObjectGone = 91; // object variable not set, or its records gone
constexpr i32 ErrObjectRequired = 424;
constexpr i32 ErrNoMember = 438; // the object does not support the member
constexpr i32 ErrNamedArgNotFound = 448;
constexpr i32 ErrArgNotOptional = 449;
constexpr i32 ErrWrongArgumentCount = 450; // wrong number of arguments
constexpr i32 ErrObjectDefined = 1004;     // application- or object-defined error

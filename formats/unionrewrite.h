// Reference unions written with '~' (OpenFormula, and the SpreadsheetML
// formulas some programs write) in the program's syntax: the list separator
// between the operands, inside parentheses of the union's own, so that
// SUM(A1~B1) is the sum of one union, not of two arguments: SUM((A1,B1)).
// The rewriter is fed the text it writes to out unit by unit; it follows
// the parentheses of that text and closes each union where its right
// operand ends.
#pragma once

#include "foundation/buffers.h"

struct OpenUnion {
    i32 depth;   // of parentheses at which the union opened
    i32 at;      // where its left operand starts in the output
    i32 grouped; // that operand stands right after a parenthesis of its own
};
struct UnionRewrite {
    OpenUnion list[32];
    i32 count;
    i32 depth;
    i32 floor; // the output before the rewritten text, never looked at
    char16_t separator;
};

void UnionRewriteBegin(UnionRewrite* u, const StrBuf* out, char16_t separator);
// Before the unit c of the source is handled outside strings, quoted names
// and references: closes the union that c ends and follows c's parentheses.
void UnionRewriteBefore(UnionRewrite* u, char16_t c, StrBuf* out);
// For a '~' there: writes the separator, and the opening parenthesis before
// the left operand when this starts a union.
void UnionRewriteTilde(UnionRewrite* u, StrBuf* out);
// At the end of the text: closes the unions still open.
void UnionRewriteEnd(UnionRewrite* u, StrBuf* out);

// A whole SpreadsheetML formula text with its '~' unions rewritten for the
// separator ',' (strings, quoted sheet names and bracketed parts are copied
// as they stand); the text unchanged when it holds no '~'.
void RewriteTildeUnions(const char16_t* text, StrBuf* out);

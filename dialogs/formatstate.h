// What the Format Cells, Font and Format Object sheets show and change:
// for each attribute whether the selection agrees on it (known), whether a
// page changed it, and its value.
#pragma once

#include "platform/wintypes.h"

struct FormatAttribute {
    i32 known;
    i32 changed;
    i32 value;
};

struct FormatBorder {
    i32 known;
    i32 changed;
    i32 style;  // 0 no line, 1..13
    i32 colour; // palette index
};

enum FormatBorderEdge : i32 {
    kBorderTop = 0,
    kBorderLeft = 1,
    kBorderBottom = 2,
    kBorderRight = 3,
    kBorderInsideVertical = 4,
    kBorderInsideHorizontal = 5,
};

struct FormatDialogState {
    i32 mode; // 0 cells, 1 a condition's format, 2 an object's text, 3 one font
    i32 categoryChanged;
    i32 category; // -1 mixed
    i32 optionsChanged;
    i32 options;
    i32 formatTextChanged;
    char16_t* formatText;
    FormatAttribute horizontalAlign;
    FormatAttribute verticalAlign;
    FormatAttribute wrap;
    FormatAttribute merge;
    FormatAttribute rotation;
    i32 faceKnown;
    i32 faceChanged;
    char16_t* faceName;
    FormatAttribute height;
    FormatAttribute colour;
    FormatAttribute bold;
    FormatAttribute italic;
    FormatAttribute underline;
    FormatAttribute strikeout;
    FormatAttribute script;
    FormatBorder borders[6]; // in FormatBorderEdge order
    FormatAttribute pattern;
    FormatAttribute patternColour1;
    FormatAttribute patternColour2;
    FormatAttribute locked;
    FormatAttribute hidden;
};

// Frees both strings and clears every word; a null state does nothing.
void ResetFormatDialogState(FormatDialogState* state);

// Conditional formats (rules applied to a list of areas) and the connector
// rules of the drawing layer, two per-sheet lists of the grid.
#pragma once

#include "foundation/arealist.h"
#include "foundation/growarray.h"
#include "model/tokens.h"

// The differential format of a rule: presence flags followed by values; a
// part whose flag is 0 leaves the cell's own format alone.
struct CondDiffFormat {
    u32 fontPresent;
    u32 strikeoutPresent, strikeout;
    u32 italicPresent, italic;
    u32 boldPresent, bold;
    u32 underlinePresent, underline;
    u32 colourPresent, colour;
    u32 borderPresent;
    u32 leftPresent, leftStyle, leftColour;
    u32 rightPresent, rightStyle, rightColour;
    u32 topPresent, topStyle, topColour;
    u32 bottomPresent, bottomStyle, bottomColour;
    u32 fillPresent;
    u32 patternPresent, pattern;
    u32 patternColourPresent, patternColour;
    u32 backgroundPresent, background;
};

enum : u32 { CondRuleKept = 0, CondRuleCellValue = 1, CondRuleFormula = 2 };

// Whether the format's later rules are still tried when a rule is true, as a
// package file gave it.  The grid applies the first true rule of a format;
// a rule from another file type or made here has CondStopNotGiven.
enum : u32 { CondStopNotGiven = 0, CondStopGoesOn = 1, CondStopStops = 2 };

struct CondFormatRule {
    u32 type;
    u32 op; // 1 between ... 8 less or equal; 9-12 the text operators of files
    TokenArray formula1;
    TokenArray formula2;
    CondDiffFormat format;
    u32 stopIfTrue; // CondStop...
    u32 generation; // NextRecordGeneration() when made
};
CondFormatRule* NewCondFormatRule();
void FreeCondFormatRule(CondFormatRule** slot);
void ClearCondFormatRule(CondFormatRule* r);
void CopyCondFormatRule(CondFormatRule* dst, const CondFormatRule* src);
i32 CondFormatRulesEqual(const CondFormatRule* a, const CondFormatRule* b);
void SwapCondFormatRules(CondFormatRule* a, CondFormatRule* b);
GM_ARRAY_OF_RECORDS(CondFormatRuleArray, CondFormatRule)
GM_ARRAY_RECORD_COPY(CondFormatRuleArray, CondFormatRule)
i32 CondFormatRuleArrayEqual(const CondFormatRuleArray* a, const CondFormatRuleArray* b);
void CondFormatRuleArrayMove(CondFormatRuleArray* list, i32 from, i32 to);

struct CondFormat {
    u32 optionWord;
    CondFormatRuleArray rules;
    AreaArray areas;
};
CondFormat* NewCondFormat();
void FreeCondFormat(CondFormat** slot);
void ClearCondFormat(CondFormat* f);
void CopyCondFormat(CondFormat* dst, const CondFormat* src);

struct ConnectorRule {
    u32 ruleId;
    u32 beginShape;
    u32 endShape;
    u32 connectorShape;
    i32 beginSite;
    i32 endSite; // -1 when the end is not attached
};
ConnectorRule* NewConnectorRule();
void FreeConnectorRule(ConnectorRule** slot);
void ClearConnectorRule(ConnectorRule* r);
void CopyConnectorRule(ConnectorRule* dst, const ConnectorRule* src);
using ConnectorRuleArray = GrowArray<ConnectorRule*>;
// The rule whose connector shape is shapeId, or null.
ConnectorRule* ConnectorRuleArrayFind(const ConnectorRuleArray* list, u32 shapeId);
void ConnectorRuleArraySwap(ConnectorRuleArray* a, ConnectorRuleArray* b);

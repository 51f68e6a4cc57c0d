// The words of default object names: one word per object type and one name
// per preset shape.  Every interface language shows the English words until
// their translations exist.
#include "drawing/shapeaccessors.h"

namespace {

constexpr const char16_t* EnglishObjectTypeNames[ObjectTypeNameCount] = {
    u"Group",         // 0
    u"Line",          // 1
    u"Rectangle",     // 2
    u"Oval",          // 3
    u"Arc",           // 4
    u"Chart",         // 5
    u"Text Box",      // 6
    u"Button",        // 7
    u"Picture",       // 8
    u"Polygon",       // 9
    u"",              // 10
    u"Check Box",     // 11
    u"Option Button", // 12
    u"Edit Box",      // 13
    u"Label",         // 14
    u"Dialog Box",    // 15
    u"Spinner",       // 16
    u"Scroll Bar",    // 17
    u"List Box",      // 18
    u"Group Box",     // 19
    u"Drop Down",     // 20
    u"",              // 21
    u"",              // 22
    u"",              // 23
    u"",              // 24
    u"Comment",       // 25
    u"",              // 26
    u"",              // 27
    u"",              // 28
    u"",              // 29
    u"AutoShape",     // 30
};

constexpr const char16_t* EnglishPresetShapeNames[PresetShapeNameCount] = {
    u"Freeform",                               // 0
    u"Rectangle",                              // 1
    u"Rounded Rectangle",                      // 2
    u"Oval",                                   // 3
    u"Diamond",                                // 4
    u"Isosceles Triangle",                     // 5
    u"Right Triangle",                         // 6
    u"Parallelogram",                          // 7
    u"Trapezoid",                              // 8
    u"Hexagon",                                // 9
    u"Octagon",                                // 10
    u"Cross",                                  // 11
    u"5-Point Star",                           // 12
    u"Right Arrow",                            // 13
    u"AutoShape",                              // 14
    u"Pentagon",                               // 15
    u"Cube",                                   // 16
    u"AutoShape",                              // 17
    u"AutoShape",                              // 18
    u"Arc",                                    // 19
    u"Straight Connector",                     // 20
    u"Plaque",                                 // 21
    u"Can",                                    // 22
    u"Donut",                                  // 23
    u"AutoShape",                              // 24
    u"AutoShape",                              // 25
    u"AutoShape",                              // 26
    u"AutoShape",                              // 27
    u"AutoShape",                              // 28
    u"AutoShape",                              // 29
    u"AutoShape",                              // 30
    u"AutoShape",                              // 31
    u"AutoShape",                              // 32
    u"AutoShape",                              // 33
    u"AutoShape",                              // 34
    u"AutoShape",                              // 35
    u"AutoShape",                              // 36
    u"AutoShape",                              // 37
    u"AutoShape",                              // 38
    u"AutoShape",                              // 39
    u"AutoShape",                              // 40
    u"Line Callout 1 (No Border)",             // 41
    u"Line Callout 2 (No Border)",             // 42
    u"Line Callout 3 (No Border)",             // 43
    u"Line Callout 1 (Accent Bar)",            // 44
    u"Line Callout 2 (Accent Bar)",            // 45
    u"Line Callout 3 (Accent Bar)",            // 46
    u"Line Callout 1",                         // 47
    u"Line Callout 2",                         // 48
    u"Line Callout 3",                         // 49
    u"Line Callout 1 (Border and Accent Bar)", // 50
    u"Line Callout 2 (Border and Accent Bar)", // 51
    u"Line Callout 3 (Border and Accent Bar)", // 52
    u"AutoShape",                              // 53
    u"AutoShape",                              // 54
    u"Chevron",                                // 55
    u"Regular Pentagon",                       // 56
    u"AutoShape",                              // 57
    u"AutoShape",                              // 58
    u"AutoShape",                              // 59
    u"AutoShape",                              // 60
    u"AutoShape",                              // 61
    u"AutoShape",                              // 62
    u"AutoShape",                              // 63
    u"Wave",                                   // 64
    u"Folded Corner",                          // 65
    u"Left Arrow",                             // 66
    u"Down Arrow",                             // 67
    u"Up Arrow",                               // 68
    u"Left-Right Arrow",                       // 69
    u"Up-Down Arrow",                          // 70
    u"Explosion 1",                            // 71
    u"Explosion 2",                            // 72
    u"Lightning Bolt",                         // 73
    u"AutoShape",                              // 74
    u"AutoShape",                              // 75
    u"Quad Arrow",                             // 76
    u"Left Arrow Callout",                     // 77
    u"Right Arrow Callout",                    // 78
    u"Up Arrow Callout",                       // 79
    u"Down Arrow Callout",                     // 80
    u"Left-Right Arrow Callout",               // 81
    u"Up-Down Arrow Callout",                  // 82
    u"Quad Arrow Callout",                     // 83
    u"Bevel",                                  // 84
    u"Left Bracket",                           // 85
    u"Right Bracket",                          // 86
    u"Left Brace",                             // 87
    u"Right Brace",                            // 88
    u"Left-Up Arrow",                          // 89
    u"Bent-Up Arrow",                          // 90
    u"AutoShape",                              // 91
    u"AutoShape",                              // 92
    u"Striped Right Arrow",                    // 93
    u"Notched Right Arrow",                    // 94
    u"AutoShape",                              // 95
    u"AutoShape",                              // 96
    u"Vertical Scroll",                        // 97
    u"Horizontal Scroll",                      // 98
    u"Circular Arrow",                         // 99
    u"AutoShape",                              // 100
    u"U-Turn Arrow",                           // 101
    u"Curved Right Arrow",                     // 102
    u"Curved Left Arrow",                      // 103
    u"Curved Up Arrow",                        // 104
    u"Curved Down Arrow",                      // 105
    u"Cloud Callout",                          // 106
    u"Curved Down Ribbon",                     // 107
    u"Curved Up Ribbon",                       // 108
    u"Flowchart: Process",                     // 109
    u"Flowchart: Decision",                    // 110
    u"Flowchart: Data",                        // 111
    u"Flowchart: Predefined Process",          // 112
    u"Flowchart: Internal Storage",            // 113
    u"Flowchart: Document",                    // 114
    u"Flowchart: Multidocument",               // 115
    u"Flowchart: Terminator",                  // 116
    u"Flowchart: Preparation",                 // 117
    u"Flowchart: Manual Input",                // 118
    u"Flowchart: Manual Operation",            // 119
    u"Flowchart: Connector",                   // 120
    u"Flowchart: Card",                        // 121
    u"Flowchart: Punched Tape",                // 122
    u"Flowchart: Summing Junction",            // 123
    u"Flowchart: Or",                          // 124
    u"Flowchart: Collate",                     // 125
    u"Flowchart: Sort",                        // 126
    u"Flowchart: Extract",                     // 127
    u"Flowchart: Merge",                       // 128
    u"AutoShape",                              // 129
    u"Flowchart: Stored Data",                 // 130
    u"Flowchart: Sequential Access Storage",   // 131
    u"Flowchart: Magnetic Disk",               // 132
    u"Flowchart: Direct Access Storage",       // 133
    u"Flowchart: Display",                     // 134
    u"Flowchart: Delay",                       // 135
    u"AutoShape",                              // 136
    u"AutoShape",                              // 137
    u"AutoShape",                              // 138
    u"AutoShape",                              // 139
    u"AutoShape",                              // 140
    u"AutoShape",                              // 141
    u"AutoShape",                              // 142
    u"AutoShape",                              // 143
    u"AutoShape",                              // 144
    u"AutoShape",                              // 145
    u"AutoShape",                              // 146
    u"AutoShape",                              // 147
    u"AutoShape",                              // 148
    u"AutoShape",                              // 149
    u"AutoShape",                              // 150
    u"AutoShape",                              // 151
    u"AutoShape",                              // 152
    u"AutoShape",                              // 153
    u"AutoShape",                              // 154
    u"AutoShape",                              // 155
    u"AutoShape",                              // 156
    u"AutoShape",                              // 157
    u"AutoShape",                              // 158
    u"AutoShape",                              // 159
    u"AutoShape",                              // 160
    u"AutoShape",                              // 161
    u"AutoShape",                              // 162
    u"AutoShape",                              // 163
    u"AutoShape",                              // 164
    u"AutoShape",                              // 165
    u"AutoShape",                              // 166
    u"AutoShape",                              // 167
    u"AutoShape",                              // 168
    u"AutoShape",                              // 169
    u"AutoShape",                              // 170
    u"AutoShape",                              // 171
    u"AutoShape",                              // 172
    u"AutoShape",                              // 173
    u"AutoShape",                              // 174
    u"AutoShape",                              // 175
    u"Flowchart: Alternate Process",           // 176
    u"Flowchart: Off-page Connector",          // 177
    u"AutoShape",                              // 178
    u"AutoShape",                              // 179
    u"AutoShape",                              // 180
    u"AutoShape",                              // 181
    u"Left-Right-Up Arrow",                    // 182
    u"Sun",                                    // 183
    u"Moon",                                   // 184
    u"Double Bracket",                         // 185
    u"Double Brace",                           // 186
    u"4-Point Star",                           // 187
    u"Double Wave",                            // 188
    u"AutoShape",                              // 189
    u"AutoShape",                              // 190
    u"AutoShape",                              // 191
    u"AutoShape",                              // 192
    u"AutoShape",                              // 193
    u"AutoShape",                              // 194
    u"AutoShape",                              // 195
    u"AutoShape",                              // 196
    u"AutoShape",                              // 197
    u"AutoShape",                              // 198
    u"AutoShape",                              // 199
    u"AutoShape",                              // 200
    u"AutoShape",                              // 201
    u"TextBox",                                // 202
    u"AutoShape",                              // 203
};

} // namespace

const char16_t* ObjectTypeName(i32 /*language*/, i32 objectType) {
    if (objectType < 0 || objectType >= ObjectTypeNameCount) return u"";
    return EnglishObjectTypeNames[objectType];
}

const char16_t* PresetShapeName(i32 /*language*/, i32 presetType) {
    if (presetType < 0 || presetType >= PresetShapeNameCount) return u"AutoShape";
    return EnglishPresetShapeNames[presetType];
}

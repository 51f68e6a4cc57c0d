// The common controls' standard small colour images, 16 x 16 pixels each,
// drawn as rows of colour letters in the same palette and grid as the
// program's own command-bar images:
//   . button face (192,192,192)  k black  w white  d dark grey (128,128,128)
//   r red  g green  b blue  y yellow  o dark yellow (128,128,0)
// Redo (image 4) is Undo mirrored, so it has no rows of its own here.
#pragma once

constexpr int kStdImageSize = 16;
constexpr int kStdImageCount = 15;
constexpr int kStdRedoImage = 4;
constexpr int kStdUndoImage = 3;

// clang-format off
constexpr const char* kStdImages[kStdImageCount][16] = {
    // 0 Cut: scissors.
    {"................", "....k.....k.....", "....k.....k.....", "....kk...kk.....",
     ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........",
     "......bkb.......", "....bbb.bbb.....", "...b..b.b..b....", "..b...b.b...b...",
     "..b...b.b...b...", "...b..b.b..b....", "....bb...bb.....", "................"},
    // 1 Copy: two pages.
    {"................", ".kkkkkkk........", ".kwwwwwk........", ".kwkkkwk........",
     ".kwwwwwk........", ".kwkkkkkkkkkkkk.", ".kwwwwkwwwwwwwk.", ".kwkkkkwkkkkkwk.",
     ".kwwwwkwwwwwwwk.", ".kwkkkkwkkkkkwk.", ".kkkkkkwwwwwwwk.", "......kwkkkkkwk.",
     "......kwwwwwwwk.", "......kwwwwwwwk.", "......kkkkkkkkk.", "................"},
    // 2 Paste: a clipboard with a page on it.
    {"................", "....kkkkk.......", ".kkkkdddkkkk....", ".kookkkkkook....",
     ".koooooooook....", ".koooooooook....", ".kooookkkkkkkkk.", ".kooookwwwwwwwk.",
     ".kooookwkkkkkwk.", ".kooookwwwwwwwk.", ".kooookwkkkkkwk.", ".kooookwwwwwwwk.",
     ".kooookwkkkkkwk.", ".kkkkkkwwwwwwwk.", "......kkkkkkkkk.", "................"},
    // 3 Undo: an arrow curving back to the left.
    {"................", "................", "....b...........", "...bb...........",
     "..bbb...........", ".bbbbbbbbbbb....", "..bbbbbbbbbbbb..", "...bb......bbb..",
     "....b.......bbb.", "............bbb.", "............bbb.", "...........bbb..",
     ".........bbbb...", "........bbb.....", "................", "................"},
    // 4 Redo: drawn from Undo.
    {},
    // 5 Delete: a heavy red cross.
    {"................", "................", "..rr........rr..", "..rrr......rrr..",
     "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
     ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...", "..rrr......rrr..",
     "..rr........rr..", "................", "................", "................"},
    // 6 New: a blank page with a folded corner.
    {"................", "..kkkkkkk.......", "..kwwwwwkk......", "..kwwwwwkwk.....",
     "..kwwwwwkkkk....", "..kwwwwwwwwk....", "..kwwwwwwwwk....", "..kwwwwwwwwk....",
     "..kwwwwwwwwk....", "..kwwwwwwwwk....", "..kwwwwwwwwk....", "..kwwwwwwwwk....",
     "..kwwwwwwwwk....", "..kwwwwwwwwk....", "..kkkkkkkkkk....", "................"},
    // 7 Open: an open folder.
    {"................", "................", "................", "................",
     ".kkkkk..........", "kyyyyykkkkkk....", "kyyyyyyyyyyk....", "kyyykkkkkkkkkkk.",
     "kyykoooooooook..", "kykoooooooook...", "kkoooooooook....", "kkkkkkkkkkk.....",
     "................", "................", "................", "................"},
    // 8 Save: a disk with its label and shutter.
    {"................", ".kkkkkkkkkkkkk..", ".kdkwwwwwwwkdk..", ".kdkwwwwwwwkdk..",
     ".kdkwwwwwwwkdk..", ".kdkwwwwwwwkdk..", ".kddkkkkkkkddk..", ".kdddddddddddk..",
     ".kdddddddddddk..", ".kddkkkkkkkddk..", ".kddkddkwwkddk..", ".kddkddkwwkddk..",
     ".kddkddkwwkddk..", ".kkkkkkkkkkkkk..", "................", "................"},
    // 9 Print Preview: a page under a magnifier.
    {"................", "kkkkkkkkk.......", "kwwwwwwwk.......", "kwkkkkkwk.......",
     "kwwwwwwwk.......", "kwkkkkkwk.......", "kwwwwwwkkkk.....", "kwwwwwkwwwwk....",
     "kwkkkkkwwwwk....", "kwwwwwkwwwwk....", "kwkkkkkwwwwk....", "kwwwwwwkkkkkk...",
     "kwwwwwwwk...kk..", "kwwwwwwwk....kk.", "kkkkkkkkk.....kk", "................"},
    // 10 Properties: a small window with labelled fields.
    {"................", "................", "kkkkkkkkkkkkkkk.", "kbbbbbbbbbbbbbk.",
     "kbbbbbbbbbbbbbk.", "kkkkkkkkkkkkkkk.", "kwwwwwwwwwwwwwk.", "kwkkkwwkkkkkkwk.",
     "kwwwwwwwwwwwwwk.", "kwkkkwwkkkkkkwk.", "kwwwwwwwwwwwwwk.", "kwkkkwwkkkkkkwk.",
     "kwwwwwwwwwwwwwk.", "kkkkkkkkkkkkkkk.", "................", "................"},
    // 11 Help: a question mark.
    {"................", "................", ".....bbbbb......", "....bbbbbbb.....",
     "...bbb...bbb....", "...bbb...bbb....", "........bbb.....", ".......bbb......",
     "......bbb.......", "......bbb.......", "................", "......bbb.......",
     "......bbb.......", "................", "................", "................"},
    // 12 Find: a magnifier.
    {"................", "................", "...kkkk.........", "..kwwwwk........",
     ".kwwwwwwk.......", ".kwwwwwwk.......", ".kwwwwwwk.......", ".kwwwwwwk.......",
     "..kwwwwkk.......", "...kkkkkkk......", "........kkk.....", ".........kkk....",
     "..........kkk...", "...........kkk..", "............kk..", "................"},
    // 13 Replace: A turned into B.
    {"................", "..k.............", ".k.k............", "k...k..rrrrr....",
     "kkkkk......rr...", "k...k......rr...", "k...k......rr...", "........rrrrrr..",
     ".........rrrr...", "..........rr....", ".........bbbb...", ".........b...b..",
     ".........bbbb...", ".........b...b..", ".........bbbb...", "................"},
    // 14 Print: a printer with a page coming out.
    {"................", "................", "....kkkkkkkk....", "....kwwwwwwk....",
     "....kwwwwwwk....", "..kkkkkkkkkkkk..", ".kwwwwwwwwwwwwk.", ".kddddddddddgdk.",
     ".kddddddddddddk.", ".kkkkkkkkkkkkkk.", "...kwwwwwwwwk...", "...kwkkkkkkwk...",
     "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................", "................"},
};
// clang-format on

// The colour of one letter as 0x00RRGGBB.
constexpr unsigned StdImageColour(char c) {
    switch (c) {
        case 'k': return 0x000000;
        case 'w': return 0xFFFFFF;
        case 'd': return 0x808080;
        case 'r': return 0xFF0000;
        case 'g': return 0x008000;
        case 'b': return 0x0000FF;
        case 'y': return 0xFFFF00;
        case 'o': return 0x808000;
        default: return 0xC0C0C0;
    }
}

// The letter at (x, y) of a standard image; Redo mirrors Undo.
constexpr char StdImagePixel(int image, int x, int y) {
    if (image == kStdRedoImage) return kStdImages[kStdUndoImage][y][kStdImageSize - 1 - x];
    return kStdImages[image][y][x];
}

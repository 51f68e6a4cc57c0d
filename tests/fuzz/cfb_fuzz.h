// Compound files of any depth from a few bytes, for the harnesses that
// read them: a sound file (version 4, 4,096-byte sectors) whose directory
// is one long chain of entries, then damaged where the input says.
//   bytes 0-2  the number of entries below the root: with the top bit of
//              byte 2, 1 + (the other 23 bits % 200,000), else 1 + (bytes
//              0-1 % 4,096)
//   byte 3     bit 0: the chain runs through right siblings under one
//              storage (a degenerate sibling tree) instead of nesting
//              storage in storage; bit 1: red entries in a row; bit 2: the
//              last entry's child or sibling leads back to the first (a
//              loop); bit 3: the names of the chain's storages are those
//              of a macro project's ("VBA", "dir", "PROJECT"); bit 4:
//              every entry of the chain is named "Workbook"
//   then       4-byte patches: an offset (3 bytes, taken modulo the file's
//              size) and a byte the file's byte there is xored with
// The deepest entry is a stream of one sector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace cfbfuzz {

constexpr uint32_t kSector = 4096, kEntries = kSector / 128, kFatPerSector = kSector / 4;
constexpr uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD, kNone = 0xFFFFFFFF;

inline void Put16(std::string* s, size_t at, uint32_t v) {
    (*s)[at] = char(v & 255);
    (*s)[at + 1] = char((v >> 8) & 255);
}
inline void Put32(std::string* s, size_t at, uint32_t v) {
    Put16(s, at, v & 0xFFFF);
    Put16(s, at + 2, v >> 16);
}

// Directory entry types and colours.
constexpr uint32_t kStorage = 1, kStream = 2, kRoot = 5;
constexpr uint32_t kRed = 0, kBlack = 1;

// One directory entry: its name, type, colour, links, first sector and size.
struct DirEntry {
    std::string name;
    uint32_t type = 0;
    uint32_t colour = kRed;
    uint32_t left = kNone;
    uint32_t right = kNone;
    uint32_t child = kNone;
    uint32_t start = 0;
    uint32_t size = 0;
};

inline void PutEntry(std::string* s, size_t at, const DirEntry& e) {
    const std::string& name = e.name;
    for (size_t i = 0; i < name.size() && i < 31; ++i) Put16(s, at + 2 * i, uint8_t(name[i]));
    Put16(s, at + 64, uint32_t(2 * (name.size() + 1)));
    (*s)[at + 66] = char(e.type);
    (*s)[at + 67] = char(e.colour);
    Put32(s, at + 68, e.left);
    Put32(s, at + 72, e.right);
    Put32(s, at + 76, e.child);
    Put32(s, at + 116, e.start);
    Put32(s, at + 120, e.size);
}

} // namespace cfbfuzz

// The file the input describes (see above); empty for an input under 4
// bytes.
inline std::string FuzzDeepCompoundFile(const uint8_t* data, size_t size) {
    using namespace cfbfuzz;
    if (size < 4) return "";
    const uint32_t low = uint32_t(data[0]) | uint32_t(data[1]) << 8;
    const uint32_t chain = 1 + ((data[2] & 0x80) ? (low | uint32_t(data[2] & 0x7F) << 16) % 200000 : low % 4096);
    const uint32_t shape = data[3];
    const bool siblings = shape & 1, red = shape & 2, loop = shape & 4, macroNames = shape & 8, same = shape & 16;
    // Entries: the root, with siblings one storage over the chain, then the
    // chain; sectors: the FAT, the directory, one sector of stream data.
    const uint32_t entries = 1 + (siblings ? 1 : 0) + chain;
    const uint32_t dirSectors = (entries + kEntries - 1) / kEntries;
    uint32_t fatSectors = 1;
    while (fatSectors * kFatPerSector < fatSectors + dirSectors + 1) ++fatSectors;
    if (fatSectors > 109) return ""; // beyond the header's own FAT list
    const uint32_t dataSector = fatSectors + dirSectors, sectors = dataSector + 1;
    std::string s(size_t(sectors + 1) * kSector, '\0');
    // The header.
    static const uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i) s[size_t(i)] = char(kSignature[i]);
    Put16(&s, 24, 0x3E);
    Put16(&s, 26, 4);
    Put16(&s, 28, 0xFFFE);
    Put16(&s, 30, 12);
    Put16(&s, 32, 6);
    Put32(&s, 40, dirSectors);
    Put32(&s, 44, fatSectors);
    Put32(&s, 48, fatSectors);
    Put32(&s, 56, 4096);
    Put32(&s, 60, kEnd);
    Put32(&s, 68, kEnd);
    for (uint32_t i = 0; i < 109; ++i) Put32(&s, 76 + 4 * i, i < fatSectors ? i : kFree);
    // The FAT.
    const size_t fat = kSector;
    for (uint32_t i = 0; i < fatSectors * kFatPerSector; ++i) {
        uint32_t v = kFree;
        if (i < fatSectors)
            v = kFatSect;
        else if (i < dataSector)
            v = i + 1 < dataSector ? i + 1 : kEnd;
        else if (i == dataSector)
            v = kEnd;
        Put32(&s, fat + 4 * size_t(i), v);
    }
    // The directory: unused entries lead nowhere.
    const size_t dir = size_t(fatSectors + 1) * kSector;
    for (uint32_t i = entries; i < dirSectors * kEntries; ++i) PutEntry(&s, dir + 128 * size_t(i), {});
    PutEntry(&s, dir, {.name = "Root Entry", .type = kRoot, .colour = kBlack, .child = 1, .start = kEnd});
    const uint32_t first = siblings ? 2 : 1;
    if (siblings)
        PutEntry(&s, dir + 128,
                 {.name = macroNames ? "VBA" : "Chain", .type = kStorage, .colour = kBlack, .child = first});
    static const char* const kMacroNames[] = {"VBA", "dir", "PROJECT", "_VBA_PROJECT", "Workbook"};
    for (uint32_t k = 0; k < chain; ++k) {
        const uint32_t index = first + k;
        const bool last = k + 1 == chain;
        char name[16];
        if (same)
            std::snprintf(name, sizeof name, "Workbook");
        else if (siblings)
            std::snprintf(name, sizeof name, "E%07u", k); // ascending: the order siblings are kept in
        else
            std::snprintf(name, sizeof name, "%s", macroNames ? kMacroNames[k % 5] : "S");
        const uint32_t next = last ? (loop ? first : kNone) : index + 1;
        const uint32_t colour = red && (k & 1) == 0 ? kRed : kBlack;
        if (last)
            PutEntry(&s, dir + 128 * size_t(index),
                     {.name = same         ? "Workbook"
                              : macroNames ? "dir"
                                           : "D",
                      .type = kStream,
                      .colour = colour,
                      .right = siblings ? next : kNone,
                      .child = siblings ? kNone : next,
                      .start = dataSector,
                      .size = kSector});
        else if (siblings)
            PutEntry(
                &s, dir + 128 * size_t(index),
                {.name = name, .type = kStream, .colour = colour, .right = next, .start = dataSector, .size = kSector});
        else
            PutEntry(&s, dir + 128 * size_t(index), {.name = name, .type = kStorage, .colour = colour, .child = next});
    }
    for (uint32_t i = 0; i < kSector; ++i) s[size_t(dataSector + 1) * kSector + i] = char('a' + i % 26);
    // The damage.
    for (size_t at = 4; at + 4 <= size; at += 4) {
        const size_t offset = (size_t(data[at]) | size_t(data[at + 1]) << 8 | size_t(data[at + 2]) << 16) % s.size();
        s[offset] = char(uint8_t(s[offset]) ^ data[at + 3]);
    }
    return s;
}

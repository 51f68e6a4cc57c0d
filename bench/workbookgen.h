// The workbooks of the end-to-end benchmarks, made in code: each is an .xlsx
// package written into a temporary device root the first time it is asked
// for, with the formulas written out one by one (as most producers other
// than the original one do) and no cached results, so that an open
// calculates everything.
//
//   sales(n)    n sales rows with VLOOKUP and INDEX/MATCH exact lookups into
//               5,000 products, text and date functions; a summary of 192
//               SUMIFS/COUNTIFS/AVERAGEIFS rows and SUMIF/MAXIFS per
//               category; 1,000 more lookups into the n rows
//   chain(n)    A1 = 1, A2..An = A(k-1)+1, 1,000,000 cells to a column,
//               the first of a column referring to the last of the one before
//   grid(n)     n rows of four numbers and =A*B+C-D/2
//   wide(n)     n rows x 10 values, half numbers, half short shared texts
//   criteria(n) n rows of a region text, a month date and an amount; 8 x 24
//               rows of SUMIFS, COUNTIFS and AVERAGEIFS whose criteria are
//               references to a region text and a month date
//   distinct(n) n rows x 10 values, half numbers, half distinct short texts
//               written as inline strings
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/benchfolder.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"

namespace workbookgen {

inline const std::string Ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

// The device root all generated packages go to.
inline void UseTemporaryRoot() {
    static std::string folder;
    if (!folder.empty()) return;
    folder = UseBenchFolder();
}

// The shared strings of one package, numbered in order of first use.
struct Strings {
    std::map<std::string, int> index;
    std::vector<const std::string*> order;
    int Id(const std::string& s) {
        auto [it, added] = index.emplace(s, int(order.size()));
        if (added) order.push_back(&it->first);
        return it->second;
    }
    std::string Part() const {
        std::string x = "<?xml version=\"1.0\"?><sst " + Ns + " uniqueCount=\"" + std::to_string(order.size()) + "\">";
        for (const std::string* s : order) x += "<si><t>" + *s + "</t></si>";
        return x + "</sst>";
    }
};

inline std::string CellName(int col, int row) {
    std::string letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// One worksheet's XML, built row by row.
struct SheetXml {
    std::string x = "<?xml version=\"1.0\"?><worksheet " + Ns + "><sheetData>";
    int row = -1;
    void Row(int r) {
        if (row >= 0) x += "</row>";
        row = r;
        x += "<row r=\"" + std::to_string(r + 1) + "\">";
    }
    void Number(int col, double v) {
        char buf[64];
        snprintf(buf, sizeof buf, "%.17g", v);
        x += "<c r=\"" + CellName(col, row) + "\"><v>" + buf + "</v></c>";
    }
    // t is XML-escaped by the caller.
    void InlineText(int col, const std::string& t) {
        x += "<c r=\"" + CellName(col, row) + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
    }
    void Text(int col, Strings* s, const std::string& t) {
        x += "<c r=\"" + CellName(col, row) + "\" t=\"s\"><v>" + std::to_string(s->Id(t)) + "</v></c>";
    }
    // text is XML-escaped by the caller.
    void Formula(int col, const std::string& text) {
        x += "<c r=\"" + CellName(col, row) + "\"><f>" + text + "</f></c>";
    }
    std::string Finish() {
        if (row >= 0) x += "</row>";
        return x + "</sheetData></worksheet>";
    }
};

inline void Part(ZipWriter* w, const char16_t* name, const std::string& text) {
    ZipBeginPart(w, name, 8);
    // The part writer takes at most 2 GiB a call; pieces keep it simple.
    for (size_t at = 0; at < text.size(); at += 1u << 24) {
        size_t n = std::min(text.size() - at, size_t(1) << 24);
        PartWriteBytes(w, text.data() + at, i32(n));
    }
    ZipEndPart(w);
}

// Writes a package of the named sheets (their XML made by the caller).
inline void WritePackage(const char16_t* path, const std::vector<std::string>& names, std::vector<std::string>* sheets,
                         const Strings& strings) {
    UseTemporaryRoot();
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, path);
    std::string wb = "<?xml version=\"1.0\"?><workbook " + Ns +
                     " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    std::string rels = "<?xml version=\"1.0\"?><Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 0; i < names.size(); ++i) {
        std::string n = std::to_string(i + 1);
        wb += "<sheet name=\"" + names[i] + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" +
                n + ".xml\"/>";
    }
    Part(&w, u"xl/workbook.xml", wb + "</sheets></workbook>");
    Part(&w, u"xl/_rels/workbook.xml.rels", rels + "</Relationships>");
    Part(&w, u"xl/styles.xml",
         "<?xml version=\"1.0\"?><styleSheet " + Ns +
             "><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
             "<cellXfs count=\"1\"><xf fontId=\"0\" numFmtId=\"0\"/></cellXfs></styleSheet>");
    if (!strings.order.empty()) Part(&w, u"xl/sharedStrings.xml", strings.Part());
    for (size_t i = 0; i < sheets->size(); ++i) {
        std::u16string name = u"xl/worksheets/sheet";
        for (char ch : std::to_string(i + 1)) name += char16_t(ch);
        name += u".xml";
        Part(&w, name.c_str(), (*sheets)[i]);
        std::string().swap((*sheets)[i]);
    }
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1);
}

// A small fixed generator, so that every run builds the same workbook.
struct Rng {
    unsigned long long s = 0x9E3779B97F4A7C15ull;
    unsigned Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return unsigned(s >> 11);
    }
    int Below(int n) { return int(Next() % unsigned(n)); }
};

constexpr int Products = 5000;
constexpr int Lookups = 1000;
inline const char* const Categories[12] = {"Tools",  "Garden", "Kitchen", "Toys",   "Books",  "Music",
                                           "Sports", "Office", "Health",  "Beauty", "Garage", "Pets"};
inline const char* const Regions[4] = {"North", "South", "East", "West"};

inline std::string ProductId(int p) {
    char buf[16];
    snprintf(buf, sizeof buf, "P%05d", p + 1);
    return buf;
}

// Sheets Products, Sales, Summary, Lookups.  Sales columns: A order id, B
// date, C product id, D quantity, E region, F price (VLOOKUP), G amount,
// H category (INDEX/MATCH), I month (TEXT), J year, K region code
// (UPPER/LEFT).  Summary: 12 categories x 16 months of SUMIFS, COUNTIFS and
// AVERAGEIFS, then a SUMIF and a MAXIFS per category.  Lookups: 1,000 order
// ids looked up with VLOOKUP and INDEX/MATCH.
inline const char16_t* SalesWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\sales";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Rng rng;
    Strings strings;
    SheetXml products, sales, summary, lookups;
    products.Row(0);
    products.Text(0, &strings, "Id");
    products.Text(1, &strings, "Category");
    products.Text(2, &strings, "Price");
    for (int p = 0; p < Products; ++p) {
        products.Row(p + 1);
        products.Text(0, &strings, ProductId(p));
        products.Text(1, &strings, Categories[rng.Below(12)]);
        products.Number(2, 1 + rng.Below(10000) / 100.0);
    }
    const std::string last = std::to_string(rows + 1);
    const std::string table = "Products!$A$2:$C$" + std::to_string(Products + 1);
    const std::string ids = "Products!$A$2:$A$" + std::to_string(Products + 1);
    const std::string cats = "Products!$B$2:$B$" + std::to_string(Products + 1);
    sales.Row(0);
    const char* const heads[] = {"Order",  "Date",     "Product", "Qty",  "Region", "Price",
                                 "Amount", "Category", "Month",   "Year", "Code"};
    for (int c = 0; c < 11; ++c) sales.Text(c, &strings, heads[c]);
    for (int r = 1; r <= rows; ++r) {
        const std::string n = std::to_string(r + 1);
        sales.Row(r);
        sales.Number(0, 100000 + r);
        sales.Number(1, 44927 + rng.Below(480)); // 2023-01-01 on, sixteen months
        sales.Text(2, &strings, ProductId(rng.Below(Products)));
        sales.Number(3, 1 + rng.Below(20));
        sales.Text(4, &strings, Regions[rng.Below(4)]);
        sales.Formula(5, "VLOOKUP(C" + n + "," + table + ",3,FALSE)");
        sales.Formula(6, "D" + n + "*F" + n);
        sales.Formula(7, "INDEX(" + cats + ",MATCH(C" + n + "," + ids + ",0))");
        sales.Formula(8, "TEXT(B" + n + ",\"yyyy-mm\")");
        sales.Formula(9, "YEAR(B" + n + ")");
        sales.Formula(10, "UPPER(LEFT(E" + n + ",3))");
    }
    const std::string amount = "Sales!$G$2:$G$" + last, category = "Sales!$H$2:$H$" + last,
                      month = "Sales!$I$2:$I$" + last;
    int r = 0;
    for (int c = 0; c < 12; ++c)
        for (int m = 0; m < 16; ++m, ++r) {
            const std::string n = std::to_string(r + 1);
            char mon[16];
            snprintf(mon, sizeof mon, "%04d-%02d", 2023 + m / 12, m % 12 + 1);
            summary.Row(r);
            summary.Text(0, &strings, Categories[c]);
            summary.Text(1, &strings, mon);
            summary.Formula(2, "SUMIFS(" + amount + "," + category + ",A" + n + "," + month + ",B" + n + ")");
            summary.Formula(3, "COUNTIFS(" + category + ",A" + n + "," + month + ",B" + n + ")");
            summary.Formula(4, "IFERROR(AVERAGEIFS(" + amount + "," + category + ",A" + n + "," + month + ",B" + n +
                                   "),0)");
        }
    for (int c = 0; c < 12; ++c, ++r) {
        const std::string n = std::to_string(r + 1);
        summary.Row(r);
        summary.Text(0, &strings, Categories[c]);
        summary.Formula(2, "SUMIF(" + category + ",A" + n + "," + amount + ")");
        summary.Formula(3, "MAXIFS(" + amount + "," + category + ",A" + n + ")");
    }
    const std::string orders = "Sales!$A$2:$A$" + last, wide = "Sales!$A$2:$K$" + last;
    for (int k = 0; k < Lookups; ++k) {
        const std::string n = std::to_string(k + 1);
        lookups.Row(k);
        lookups.Number(0, 100001 + rng.Below(rows));
        lookups.Formula(1, "VLOOKUP(A" + n + "," + wide + ",7,FALSE)");
        lookups.Formula(2, "INDEX(Sales!$H$2:$H$" + last + ",MATCH(A" + n + "," + orders + ",0))");
    }
    std::vector<std::string> sheets{products.Finish(), sales.Finish(), summary.Finish(), lookups.Finish()};
    WritePackage(path.c_str(), {"Products", "Sales", "Summary", "Lookups"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

// A chain longer than a sheet's rows goes on in the next column.
constexpr int ChainColumnRows = 1000000;

inline const char16_t* ChainWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\chain";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Strings strings;
    SheetXml s;
    s.x.reserve(size_t(rows) * 40);
    const int columns = (rows + ChainColumnRows - 1) / ChainColumnRows;
    for (int r = 0; r < ChainColumnRows && r < rows; ++r) {
        s.Row(r);
        for (int c = 0; c < columns; ++c) {
            const int k = c * ChainColumnRows + r; // the place in the chain
            if (k >= rows) break;
            if (k == 0)
                s.Number(0, 1);
            else if (r == 0)
                s.Formula(c, CellName(c - 1, ChainColumnRows - 1) + "+1");
            else
                s.Formula(c, CellName(c, r - 1) + "+1");
        }
    }
    std::vector<std::string> sheets{s.Finish()};
    WritePackage(path.c_str(), {"Sheet1"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

inline const char16_t* GridWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\grid";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Strings strings;
    SheetXml s;
    s.x.reserve(size_t(rows) * 140);
    for (int r = 0; r < rows; ++r) {
        const std::string n = std::to_string(r + 1);
        s.Row(r);
        for (int c = 0; c < 4; ++c) s.Number(c, r + c + 1);
        s.Formula(4, "A" + n + "*B" + n + "+C" + n + "-D" + n + "/2");
    }
    std::vector<std::string> sheets{s.Finish()};
    WritePackage(path.c_str(), {"Sheet1"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

inline const char16_t* WideWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\wide";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Strings strings;
    for (int i = 0; i < 5000; ++i) strings.Id("text " + std::to_string(i));
    SheetXml s;
    s.x.reserve(size_t(rows) * 300);
    for (int r = 0; r < rows; ++r) {
        s.Row(r);
        for (int c = 0; c < 10; ++c) {
            if (c < 5)
                s.Number(c, r * 10 + c + 0.25);
            else
                s.Text(c, &strings, "text " + std::to_string((r * 7 + c) % 5000));
        }
    }
    std::vector<std::string> sheets{s.Finish()};
    WritePackage(path.c_str(), {"Sheet1"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

constexpr int CriteriaRegions = 8;
constexpr int CriteriaMonths = 24;
inline const char* const RegionNames[CriteriaRegions] = {"North", "South",   "East",      "West",
                                                         "Coast", "Central", "Highlands", "Islands"};

// The serial date of the first day of month m counted from January 2023.
inline int MonthStart(int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int serial = 44927; // 2023-01-01
    for (int k = 0; k < m; ++k) serial += days[k % 12] + (k % 12 == 1 && (2023 + k / 12) % 4 == 0);
    return serial;
}

// Sheets Data (A region, B month, C amount) and Summary: one row for each
// region and month (A the region, B the month's date) with C SUMIFS, D
// COUNTIFS and E AVERAGEIFS of the amounts of that region and month.
inline const char16_t* CriteriaWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\criteria";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Rng rng;
    Strings strings;
    SheetXml data, summary;
    data.Row(0);
    data.Text(0, &strings, "Region");
    data.Text(1, &strings, "Month");
    data.Text(2, &strings, "Amount");
    for (int r = 1; r <= rows; ++r) {
        data.Row(r);
        data.Text(0, &strings, RegionNames[rng.Below(CriteriaRegions)]);
        data.Number(1, MonthStart(rng.Below(CriteriaMonths)));
        data.Number(2, 1 + rng.Below(100000) / 100.0);
    }
    const std::string last = std::to_string(rows + 1);
    const std::string amount = "Data!$C$2:$C$" + last, region = "Data!$A$2:$A$" + last,
                      month = "Data!$B$2:$B$" + last;
    int r = 0;
    for (int g = 0; g < CriteriaRegions; ++g)
        for (int m = 0; m < CriteriaMonths; ++m, ++r) {
            const std::string n = std::to_string(r + 1);
            const std::string pairs = region + ",A" + n + "," + month + ",B" + n;
            summary.Row(r);
            summary.Text(0, &strings, RegionNames[g]);
            summary.Number(1, MonthStart(m));
            summary.Formula(2, "SUMIFS(" + amount + "," + pairs + ")");
            summary.Formula(3, "COUNTIFS(" + pairs + ")");
            summary.Formula(4, "AVERAGEIFS(" + amount + "," + pairs + ")");
        }
    std::vector<std::string> sheets{data.Finish(), summary.Finish()};
    WritePackage(path.c_str(), {"Data", "Summary"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

// The distinct text of row r, column c: short, and no two the same.
inline std::string DistinctText(int r, int c) { return "t" + std::to_string(r) + "-" + std::to_string(c); }

inline const char16_t* DistinctWorkbook(int rows) {
    static std::map<int, std::u16string> made;
    auto found = made.find(rows);
    if (found != made.end()) return found->second.c_str();
    std::u16string path = u"\\distinct";
    for (char ch : std::to_string(rows)) path += char16_t(ch);
    path += u".xlsx";
    Strings strings;
    SheetXml s;
    s.x.reserve(size_t(rows) * 500);
    for (int r = 0; r < rows; ++r) {
        s.Row(r);
        for (int c = 0; c < 10; ++c) {
            if (c % 2 == 0)
                s.Number(c, r * 10 + c + 0.25);
            else
                s.InlineText(c, DistinctText(r, c));
        }
    }
    std::vector<std::string> sheets{s.Finish()};
    WritePackage(path.c_str(), {"Sheet1"}, &sheets, strings);
    return made.emplace(rows, path).first->second.c_str();
}

} // namespace workbookgen

// The page loop of a printed sheet.  Lengths come from the page division
// in points; a page is painted in printer pixels with the sheet's zoom set
// so that its rows and columns come out at their printed size.
#include "grid/printjob.h"

#include <algorithm>

#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/muldiv.h"
#include "foundation/pagesetup.h"
#include "grid/geometry.h"
#include "grid/objectprint.h"
#include "model/booklifecycle.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/print.h"
#include "platform/timeclock.h"

namespace {

// A point is 1/72 inch, so 36 points at 600 pixels per inch are 300 pixels. The cast cuts towards
// zero, hence the half is subtracted for negative lengths: -1.6 becomes -2 and not -1.
i32 ToPixels(double points, i32 dpi) { return i32(points * dpi / 72.0 + (points >= 0 ? 0.5 : -0.5)); }

// Days since 30 December 1899 of a civil date.
double DateSerial(i32 y, i32 m, i32 d) {
    // January and February count as the end of the year before. The year then starts in March and
    // a leap day falls on its last day, where it shifts no other month.
    y -= m <= 2;
    // The calendar repeats every 400 years. Subtracting 399 first makes the division round down
    // for negative years, which keeps yoe between 0 and 399.
    const i32 era = (y >= 0 ? y : y - 399) / 400;
    const i32 yoe = y - era * 400;
    // Day of the year counted from 1 March as 0. The factor 153 over 5 spreads the 30- and 31-day
    // months, so 1 January gives 1532 / 5 = 306.
    const i32 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const i32 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A period of 400 years has 146097 days; the last two numbers move the origin to 1 January
    // 1970 and then to the serial's base. For 1 January 2000, era is 4 and doe 146037, which gives
    // 10957 days after 1970 and the serial 36526.
    return double(era) * 146097 + doe - 719468 + 25569;
}

// The result is a copy in its own string, so it does not depend on FormatNumber's pointer
// afterwards. A missing format or a null result becomes an empty string, and callers need no null
// test.
std::u16string Formatted(HDC dc, double value, const char16_t* format) {
    const char16_t* t = format != nullptr ? FormatNumber(dc, value, format, -1, nullptr) : nullptr;
    return t != nullptr ? std::u16string(t) : std::u16string();
}

// units and printer are borrowed from the caller of PrintActiveSheet. pages is filled only when
// the sheet could be divided; a page without cells is laid out by a separate SheetPages instead.
struct PageGeometry {
    SheetPages pages;
    const PrintUnits* units;
    const PrinterPage* printer;
    i32 book, sheet;
};

// Uses the face of the workbook's first font, or Arial if there is none. The caller owns the font
// and must delete it.
HFONT HeadingFont(const Workbook* b, i32 pixels) {
    LOGFONTW f{};
    // A negative height asks GDI for the height of the characters, without the leading a positive
    // one would include.
    f.lfHeight = -pixels;
    f.lfWeight = FW_NORMAL;
    const char16_t* face = b != nullptr && b->fonts.count > 0 && b->fonts.data[0]->faceName != nullptr
                               ? b->fonts.data[0]->faceName
                               : u"Arial";
    // The copy stops one short of LF_FACESIZE. Since the structure was zeroed, a face name that is
    // too long is cut but still ends in a zero.
    for (i32 i = 0; face[i] != 0 && i + 1 < LF_FACESIZE; ++i) f.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&f);
}

// The four strips lie inside the rectangle, so boxes that overlap by one line width share that
// line.
void OutlineBox(HDC dc, const RECT& r, i32 line) {
    SetDCBrushColor(dc, RGB(0, 0, 0));
    HBRUSH black = HBRUSH(GetStockObject(DC_BRUSH));
    const RECT edges[4] = {{r.left, r.top, r.right, r.top + line},
                           {r.left, r.bottom - line, r.right, r.bottom},
                           {r.left, r.top, r.left + line, r.bottom},
                           {r.right - line, r.top, r.right, r.bottom}};
    for (const RECT& e : edges) FillRect(dc, &e, black);
}

void CentredText(HDC dc, const RECT& r, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    // For a box from 100 to 200 and a text 40 wide, the text starts at (300 - 40) / 2 = 130. Text
    // wider than the box starts left of it and is clipped on both sides.
    ExtTextOutW(dc, (r.left + r.right - size.cx) / 2, (r.top + r.bottom - size.cy) / 2, ETO_CLIPPED, &r, text.c_str(),
                UINT(text.size()), nullptr);
}

// Takes the digits from the right and puts each in front: 120 grows as 0, 20, 120. The loop body
// runs before the test, so zero gives one digit. n must not be negative.
std::u16string Number(i32 n) {
    std::u16string t;
    do {
        t.insert(t.begin(), char16_t(u'0' + n % 10));
        n /= 10;
    } while (n > 0);
    return t;
}

// The heading band of a page: its top-left corner, the width of the row
// numbers and the height of the column letters, and the width of a line.
struct HeadingBand {
    i32 x, y;
    i32 headingW, headingH;
    i32 line;
};

// The column letters above and the row numbers left of the printed
// columns and rows.
void PrintHeadings(HDC dc, const PageGeometry& g, const HeadingBand& band,
                   const std::vector<std::pair<i32, i32>>& columnRuns,
                   const std::vector<std::pair<i32, i32>>& rowRuns) {
    const i32 x = band.x, y = band.y, headingW = band.headingW, headingH = band.headingH, line = band.line;
    const Workbook* b = BookAt(g.book);
    // The letters take two thirds of the heading's height, 40 pixels of 60. The least value of 1
    // matters because GDI reads a height of 0 as a request for its default size.
    HFONT font = HeadingFont(b, headingH * 2 / 3 > 0 ? headingH * 2 / 3 : 1);
    HGDIOBJ old = SelectObject(dc, font);
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, RGB(0, 0, 0));
    OutlineBox(dc, RECT{x, y, x + headingW + line, y + headingH + line}, line);
    i32 cx = x + headingW;
    for (const auto& run : columnRuns)
        for (i32 c = run.first; c <= run.second; ++c) {
            // Widths and heights here depend on the sheet's zoom, so the headings line up with the
            // cells only while the caller holds the printing zoom.
            const i32 w = ColumnWidthPixels(g.book, g.sheet, c);
            // Hidden columns get no letter and no room, just as the cell painter skips them.
            if (w <= 0) continue;
            const RECT r{cx, y, cx + w + line, y + headingH + line};
            OutlineBox(dc, r, line);
            CentredText(dc, r, ColumnLetters(c));
            // Advances by the width alone, although the box was one line wider, so the next box
            // draws its left line over this one's right line. With a width of 200 and a line of 6
            // the boxes span 0 to 206 and 200 to 406.
            cx += w;
        }
    i32 ry = y + headingH;
    for (const auto& run : rowRuns)
        for (i32 row = run.first; row <= run.second; ++row) {
            const i32 h = RowHeightPixels(g.book, g.sheet, row);
            if (h <= 0) continue;
            const RECT r{x, ry, x + headingW + line, ry + h + line};
            OutlineBox(dc, r, line);
            // Rows are counted from 0 inside and from 1 on paper.
            CentredText(dc, r, Number(row + 1));
            ry += h;
        }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    // The old font has to go back into the device context before the new one is deleted, because
    // GDI does not allow a selected font to be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
}

// The header and footer of the page of g's sheet laid out by p.
void PrintHeaderAndFooter(HDC dc, const PageGeometry& g, const SheetPages& p, i32 pageNumber, i32 pageCount,
                          const PrintDocumentTexts& texts) {
    const i32 book = g.book, sheet = g.sheet;
    const PrinterPage& printer = *g.printer;
    const PrintUnits* units = g.units;
    const Sheet* s = SheetAt(book, sheet);
    if (s == nullptr) return;
    const SheetPageSetup& setup = s->pageSetup;
    const bool hasHeader = setup.header != nullptr && setup.header[0] != 0;
    const bool hasFooter = setup.footer != nullptr && setup.footer[0] != 0;
    // With neither text there is nothing to expand, so the fields are not built.
    if (!hasHeader && !hasFooter) return;
    const HeaderFooterFields fields = HeaderFooterFieldsFor(book, sheet, pageNumber, pageCount, texts);
    // Lengths in points are measured from the edge of the paper, but the printer's pixel 0 is the
    // corner of the printable area, hence the offset is taken off. A margin of 450 pixels with an
    // offset of 100 starts at 350.
    const i32 left = ToPixels(p.leftMargin, units->printerX) - printer.offsetX;
    const i32 right = ToPixels(p.paperWidth - p.rightMargin, units->printerX) - printer.offsetX;
    // Header and footer share this array one after the other, so the header must be drawn before
    // the footer is expanded into it.
    HeaderFooterSection sections[3];
    if (hasHeader) {
        ExpandHeaderFooter(setup.header, fields, sections);
        // The header margin is kept in inches. If it lies within the unprintable strip the result
        // would be negative, and it is held at the first printable line.
        const i32 y = std::max(0, ToPixels(setup.headerMargin * 72.0, units->printerY) - printer.offsetY);
        DrawHeaderFooter(dc, sections, {left, right, y, 1, units->printerY});
    }
    if (hasFooter) {
        ExpandHeaderFooter(setup.footer, fields, sections);
        // The footer is measured up from the bottom of the paper and held at the end of the
        // printable area.
        const i32 y = std::min(printer.printableHeight,
                               ToPixels(p.paperHeight - setup.footerMargin * 72.0, units->printerY) - printer.offsetY);
        DrawHeaderFooter(dc, sections, {left, right, y, 0, units->printerY});
    }
}

// Lays the page out from the top left as headings, titles and body, and paints the cells in up to
// four blocks. It expects a divided sheet, and since PrintCellBlock paints the active sheet, g
// must describe that one.
void PrintOnePage(HDC dc, const PageGeometry& g, PagePlace place, i32 pageNumber, i32 pageCount,
                  const PrintDocumentTexts& texts) {
    const SheetPages& p = g.pages;
    const PrintUnits* units = g.units;
    const i32 book = g.book, sheet = g.sheet;
    const i32 rowStrip = place.rowStrip, columnStrip = place.columnStrip;
    // The start arrays hold one more entry than there are strips, and a strip ends just before the
    // next begins. With starts 0, 50 and 90, strip 1 covers rows 50 to 89.
    const i32 firstRow = p.rowStarts.data[rowStrip], lastRow = p.rowStarts.data[rowStrip + 1] - 1;
    const i32 firstColumn = p.columnStarts.data[columnStrip], lastColumn = p.columnStarts.data[columnStrip + 1] - 1;

    StartPage(dc);
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    {
        // All row and column spans below are measured under this zoom, so it comes first. The
        // inner block ends before the header and footer, which are placed from points and do not
        // use it.
        const PrintZoomScope zoom(book, sheet, PrintZoomForScale(units, p.scale));
        // A negative first row or column means that no titles are set.
        const bool titleRows = p.titleRows.firstRow >= 0, titleColumns = p.titleColumns.firstColumn >= 0;
        const i32 titleH = titleRows ? RowSpanPixels(book, sheet, p.titleRows.firstRow, p.titleRows.lastRow) : 0;
        const i32 titleW =
            titleColumns ? ColumnSpanPixels(book, sheet, p.titleColumns.firstColumn, p.titleColumns.lastColumn) : 0;
        // Cells are scaled through the zoom, but the headings' lengths are in points, so the scale
        // is applied to them by hand.
        const i32 headingH = p.headingHeight > 0 ? ToPixels(p.headingHeight * p.scale, units->printerY) : 0;
        const i32 headingW = p.headingWidth > 0 ? ToPixels(p.headingWidth * p.scale, units->printerX) : 0;
        const i32 bodyW = ColumnSpanPixels(book, sheet, firstColumn, lastColumn);
        const i32 bodyH = RowSpanPixels(book, sheet, firstRow, lastRow);
        const i32 roomW = ToPixels(p.printableWidth, units->printerX);
        const i32 roomH = ToPixels(p.printableHeight, units->printerY);
        i32 x = ToPixels(p.leftMargin, units->printerX) - g.printer->offsetX;
        i32 y = ToPixels(p.topMargin, units->printerY) - g.printer->offsetY;
        const i32 contentW = headingW + titleW + bodyW, contentH = headingH + titleH + bodyH;
        // Half of the free room goes on each side: 3000 pixels in a room of 4000 move by 500.
        // Content larger than the room stays at the margin, as a negative shift would push it off
        // the page.
        if (p.centreHorizontally && contentW < roomW) x += (roomW - contentW) / 2;
        if (p.centreVertically && contentH < roomH) y += (roomH - contentH) / 2;

        const i32 line = units->screenY > 0 ? std::max(1, MulDivRound(1, units->printerY, units->screenY)) : 1;
        if (headingW > 0 || headingH > 0) {
            std::vector<std::pair<i32, i32>> columns, rows;
            // The title run comes before the body run, in the order in which the blocks are laid
            // out below, so each letter stands over its own column.
            if (titleColumns) columns.push_back({p.titleColumns.firstColumn, p.titleColumns.lastColumn});
            columns.push_back({firstColumn, lastColumn});
            if (titleRows) rows.push_back({p.titleRows.firstRow, p.titleRows.lastRow});
            rows.push_back({firstRow, lastRow});
            PrintHeadings(dc, g, {x, y, headingW, headingH, line}, columns, rows);
        }
        const i32 cellsX = x + headingW, cellsY = y + headingH;
        const i32 bodyX = cellsX + titleW, bodyY = cellsY + titleH;
        // The corner is where title rows and title columns meet. It exists only if both are set;
        // the other two title blocks each cover the part beside the body.
        if (titleRows && titleColumns) {
            const PrintBlock corner{p.titleRows.firstRow,
                                    p.titleRows.lastRow,
                                    p.titleColumns.firstColumn,
                                    p.titleColumns.lastColumn,
                                    cellsX,
                                    cellsY,
                                    1,
                                    1};
            PrintCellBlock(dc, &corner, units);
        }
        if (titleRows) {
            // The left edge is drawn only without title columns. With them, the corner block ends
            // at that line and has already drawn its right side. The side block and the body
            // follow the same rule.
            const PrintBlock top{p.titleRows.firstRow, p.titleRows.lastRow, firstColumn, lastColumn, bodyX, cellsY, 1,
                                 !titleColumns};
            PrintCellBlock(dc, &top, units);
        }
        if (titleColumns) {
            const PrintBlock side{
                firstRow, lastRow, p.titleColumns.firstColumn, p.titleColumns.lastColumn, cellsX, bodyY, !titleRows, 1};
            PrintCellBlock(dc, &side, units);
        }
        const PrintBlock body{firstRow, lastRow, firstColumn, lastColumn, bodyX, bodyY, !titleRows, !titleColumns};
        PrintCellBlock(dc, &body, units);
        const RECT bodyRect{bodyX, bodyY, bodyX + bodyW, bodyY + bodyH};
        // The end position is one past the last row and column, as PrintSheetPage also passes it.
        // Objects are painted over the body only and are not repeated on the titles.
        PrintDrawingObjects(dc, CellPos{firstRow, u16(firstColumn)}, CellPos{lastRow + 1, u16(lastColumn + 1)},
                            &bodyRect, zoom.saved);
    }
    PrintHeaderAndFooter(dc, g, p, pageNumber, pageCount, texts);
    SetBkMode(dc, oldMode);
    EndPage(dc);
}

} // namespace

// Called once before the page loop, so every page of a job carries the same date and time.
void GetPrintDocumentTexts(HDC dc, i32 book, PrintDocumentTexts* out) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const double date = DateSerial(now.wYear, now.wMonth, now.wDay);
    // A time is a fraction of a day: 18:00 is 64800 seconds of 86400, or 0.75.
    const double time = (now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond) / 86400.0;
    out->date = Formatted(dc, date, LocaleShortDateFormat);
    out->time = Formatted(dc, time, LocaleShortTimeFormat);
    const Workbook* b = BookAt(book);
    out->file.clear();
    out->folder.clear();
    if (b != nullptr && b->fileName != nullptr) {
        const char16_t* name = PathFileName(b->fileName);
        out->file = name != nullptr ? name : b->fileName;
        // The folder is whatever precedes the name, including the last separator. The subtraction
        // relies on name pointing into fileName itself.
        if (name != nullptr && name > b->fileName) out->folder.assign(b->fileName, size_t(name - b->fileName));
    }
}

HeaderFooterFields HeaderFooterFieldsFor(i32 book, i32 sheet, i32 page, i32 pages, const PrintDocumentTexts& texts) {
    HeaderFooterFields f{};
    const Sheet* s = SheetAt(book, sheet);
    const i32 first = s != nullptr && s->pageSetup.useFirstPageNumber ? i32(s->pageSetup.firstPageNumber) : 1;
    // page counts from 1, so a first number of 5 makes the third page 7. The total in pages is not
    // shifted along with it.
    f.page = first + page - 1;
    f.pages = pages;
    f.date = texts.date;
    f.time = texts.time;
    f.file = texts.file;
    f.folder = texts.folder;
    f.sheet = s != nullptr ? s->name : u"";
    f.face = u"Arial";
    f.points = 10;
    return f;
}

// Returns the number of pages printed, 0 if there was nothing that could be printed, or -1 if
// listing the pages reported failure. Starting and ending the document is left to the caller.
i32 PrintActiveSheet(HDC dc, i32 scope, const PrintUnits* units, const PrinterPage* printer) {
    const Workbook* b = ActiveBook();
    const i32 book = CurrentBook;
    const i32 sheet = b != nullptr ? b->activeSheet : -1;
    Sheet* s = SheetAt(book, sheet);
    // Both resolutions are divisors below, so they must be positive.
    if (s == nullptr || units->printerX <= 0 || units->printerY <= 0) return 0;
    if (!IsChartSheet(s) && SheetGridOf(s) == nullptr) return 0; // nothing else prints
    PrintDocumentTexts texts;
    GetPrintDocumentTexts(dc, book, &texts);
    PrintPaper paper{};
    // Pixels to points: 5100 pixels at 600 per inch are 612 points.
    paper.width = printer->physicalWidth * 72.0 / units->printerX;
    paper.height = printer->physicalHeight * 72.0 / units->printerY;
    paper.leastLeft = printer->offsetX * 72.0 / units->printerX;
    paper.leastTop = printer->offsetY * 72.0 / units->printerY;
    // The printer gives only the left and top offsets. The right and bottom strips are what
    // remains of the paper after the offset and the printable size.
    paper.leastRight = (printer->physicalWidth - printer->printableWidth - printer->offsetX) * 72.0 / units->printerX;
    paper.leastBottom =
        (printer->physicalHeight - printer->printableHeight - printer->offsetY) * 72.0 / units->printerY;
    // The paper and margins alone, for a page without cells.
    SheetPages frame{};
    frame.paperWidth = paper.width;
    frame.paperHeight = paper.height;
    const SheetPageSetup& setup = s->pageSetup;
    // A margin narrower than the strip the printer cannot reach is widened to it.
    frame.leftMargin = std::max(setup.leftMargin * 72.0, paper.leastLeft);
    frame.rightMargin = std::max(setup.rightMargin * 72.0, paper.leastRight);
    frame.topMargin = std::max(setup.topMargin * 72.0, paper.leastTop);
    frame.bottomMargin = std::max(setup.bottomMargin * 72.0, paper.leastBottom);
    PageGeometry g{{}, units, printer, book, sheet};
    // The chart test comes first, so a chart sheet is not handed to the page division.
    if (IsChartSheet(s) || !DivideSheetIntoPagesOn(book, sheet, scope, &paper, &g.pages)) {
        // A chart fills the room the margins leave; a sheet with nothing to
        // print still gives its one page, with the header and the footer.
        RECT rect{ToPixels(frame.leftMargin, units->printerX) - printer->offsetX,
                  ToPixels(frame.topMargin, units->printerY) - printer->offsetY,
                  ToPixels(frame.paperWidth - frame.rightMargin, units->printerX) - printer->offsetX,
                  ToPixels(frame.paperHeight - frame.bottomMargin, units->printerY) - printer->offsetY};
        // Margins that together exceed the paper would turn the rectangle inside out; it keeps at
        // least one pixel each way.
        if (rect.right <= rect.left) rect.right = rect.left + 1;
        if (rect.bottom <= rect.top) rect.bottom = rect.top + 1;
        StartPage(dc);
        const i32 oldMode = SetBkMode(dc, TRANSPARENT);
        if (IsChartSheet(s)) PrintChartSheetPage(dc, &rect, units);
        // g.pages holds no usable layout on this path, so the frame built from paper and margins
        // takes its place.
        PrintHeaderAndFooter(dc, g, frame, 1, 1, texts);
        SetBkMode(dc, oldMode);
        EndPage(dc);
        return 1;
    }
    // Only the pages that hold something are printed, and they alone are
    // numbered: one far cell prints as page 1 of 1.
    PagePlaceArray pages{};
    const i32 listed = SheetPagesWithContent(book, sheet, &g.pages, ObjectsOnEveryPageMet, &pages);
    const i32 count = pages.count;
    // Pages already listed are printed even when the listing reported failure; the return value
    // below tells the caller.
    for (i32 i = 0; i < count; ++i) PrintOnePage(dc, g, pages.data[i], i + 1, count, texts);
    PagePlaceArrayClear(&pages, 1);
    ClearSheetPages(&g.pages);
    return listed ? count : -1;
}

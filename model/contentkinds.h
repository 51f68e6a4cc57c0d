// The kinds of content a file held that the workbook does not keep, or that
// a file type cannot hold: the open names them once, the Save flow asks
// before a save leaves them out, and the writers note what they left out.
#pragma once

#include "platform/wintypes.h"

using ContentKinds = u64;

// Content of a file that the readers pass over or cannot hold: the open
// names it once, and the Save flow warns before it replaces that file.  The
// kinds are the bits of a ContentKinds word.
enum : ContentKinds {
    ContentNotKeptDrawings = 1, // drawing objects and pictures
    ContentNotKeptCharts = 2,
    ContentNotKeptComments = 4,
    ContentNotKeptRuleKinds = 8, // colour scales, data bars and icon sets
    ContentNotKeptSparklines = 16,
    // Formulas the program cannot hold (nested too deep, too many
    // arguments): their cached values are kept, or their text.
    ContentNotKeptFormulas = 32,
    // Cell texts whose shared string the file does not have.
    ContentNotKeptTexts = 64,
    // Gradient and pattern fills of shapes and the cropping of pictures:
    // the shapes keep a plain fill, the pictures show whole.
    ContentNotKeptDrawingFormats = 128,
    // Members of the package refused for their size (a sheet among them
    // opens empty).
    ContentNotKeptLargeParts = 256,
    // Cells beyond a sheet's last row or column.
    ContentNotKeptCellsPastGrid = 512,
    // Copies of repeated cells past the reader's bound on repeats.
    ContentNotKeptRepeatedCells = 1024,
    // Texts and rotations of shapes that a file type holds only as plain
    // polygons (the Save flow's warning before such a save).
    ContentNotKeptShapeTexts = 2048,
    // Points of closed outlines longer than a file type's polygons hold,
    // which go with evenly picked points (the Save flow's warning).
    ContentNotKeptFreeformPoints = 4096,
    // Characters that the 8-bit code page a file type stores its texts in
    // has no place for (they become "?"; the Save flow's warning).
    ContentNotKeptCodePageText = 8192,
    // Texts longer than a file type's records hold, which go cut short
    // (the Save flow's warning).
    ContentNotKeptLongTexts = 16384,
    // The workbook's macro project, which a file type has no place for.
    ContentNotKeptMacroProject = 32768,
    // Line styles of shapes a file type has no form for, which go as the
    // nearest it has (the Save flow's warning).
    ContentNotKeptLineStyles = 65536,
    // What a file type has no records for (the Save flow's warning):
    // validations, conditional formats, the page setup, headers and
    // footers, array formulas (saved as formulas of their cells).
    ContentNotKeptValidations = 1u << 17,
    ContentNotKeptCondFormats = 1u << 18,
    ContentNotKeptPageSetup = 1u << 19,
    ContentNotKeptHeaders = 1u << 20,
    ContentNotKeptArrayFormulas = 1u << 21,
    // Formulas a file type cannot hold, saved as =#N/A (references to
    // other workbooks among them).
    ContentNotKeptUnheldFormulas = 1u << 22,
    // A text file holds the cells' shown values only.
    ContentNotKeptValuesOnly = 1u << 23,
    // Parts of sheets that the spreadsheet packages hold and the workbook
    // does not: tables, the outline grouping of rows and columns, manual
    // page breaks, the right-to-left direction of a sheet.
    ContentNotKeptTables = 1u << 24,
    ContentNotKeptOutline = 1u << 25,
    ContentNotKeptPageBreaks = 1u << 26,
    ContentNotKeptRightToLeft = 1u << 27,
    // Conditional-format rules on top or bottom values, averages, duplicate
    // or unique values, blanks and errors.
    ContentNotKeptRuleTypes = 1u << 28,
    // Cell indents, shrink to fit, diagonal borders and gradient fills.
    ContentNotKeptCellLooks = 1u << 29,
    // Number formats past the 64 a file type's cells can name (saved as
    // General; the Save flow's warning).
    ContentNotKeptNumberFormats = 1u << 30,
    // What a file type has no records for (the Save flow's warning): the
    // protection of sheets, AutoFilters, merged cells, the links of cells,
    // the hidden state of sheets (they open shown).
    ContentNotKeptSheetProtection = 1ull << 31,
    ContentNotKeptAutoFilters = 1ull << 32,
    ContentNotKeptMergedCells = 1ull << 33,
    ContentNotKeptLinks = 1ull << 34,
    ContentNotKeptHiddenSheets = 1ull << 35,
    // Macro sheets a file type holds only as tables of their formulas'
    // text: they open as worksheets whose macros no longer run.
    ContentNotKeptMacroSheetsAsText = 1ull << 36,
    // Hidden rows and columns, which a file type has no flag for (they
    // open shown).
    ContentNotKeptHiddenRowsColumns = 1ull << 37,
    // What protected sheets allow beyond the usual protection (formatting,
    // inserting or deleting rows and columns, sorting and the others),
    // which a file type has no place for: the sheets open with the usual
    // protection.
    ContentNotKeptProtectionOptions = 1ull << 38,
    // Formats of places past the last row or column a file type holds:
    // empty cells of a format, rows and columns of a format of their own.
    ContentNotKeptFormatsPastGrid = 1ull << 39,
};

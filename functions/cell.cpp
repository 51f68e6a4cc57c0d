// CELL: facts about a cell, its format and its workbook.
#include <cmath>

#include "foundation/buffers.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "formula/recalc.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/columnruns.h"
#include "model/externsheets.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Answers the CELL worksheet function: FnCELL picks one cell, turns the info text into a number
// from 0 to 12 and switches on it. The cell is the active cell of the current book when the
// reference is omitted, otherwise the top left cell of the reference's first area. FindInfo takes
// the number from the text's position in a name table, so the English and the local tables must
// keep one common order, the one the switch expects. The helpers work from the book, grid or
// format that FnCELL has found.
const char16_t* const EnglishNames[12] = {u"ADDRESS",     u"COL",    u"COLOR",   u"CONTENTS", u"FILENAME", u"FORMAT",
                                          u"PARENTHESES", u"PREFIX", u"PROTECT", u"ROW",      u"TYPE",     u"WIDTH"};

// One language's twelve info names. Position decides the meaning: names[2] is matched as info 2
// whatever the word says, so a new row must follow the order of EnglishNames.
struct LanguageNames {
    i32 language;
    const char16_t* names[12];
};

// A language without a row here falls back to the English names in NamesOf. Words may be shared
// between languages, since one row at a time is searched.
const LanguageNames LocalNames[] = {
    {1,
     {u"ENDEREÇO", u"COL", u"COR", u"CONTEÚDO", u"ARQUIVO", u"FORMATO", u"PARÊNTESES", u"PREFIXO", u"PROTEÇÃO",
      u"LINHA", u"TIPO", u"LARGURA"}},
    {4,
     {u"ODKAZ", u"SLOUPEC", u"BARVA", u"OBSAH", u"NÁZEVSOUBORU", u"FORMÁT", u"ZÁVORKY", u"PREFIX", u"ZÁMEK", u"ŘÁDEK",
      u"TYP", u"ŠÍŘKA"}},
    {5,
     {u"ADRESSE", u"KOLONNE", u"FARVE", u"INDHOLD", u"FILNAVN", u"FORMAT", u"PARENTESER", u"PRÆFIKS", u"BESKYT",
      u"RÆKKE", u"TYPE", u"BREDDE"}},
    {6,
     {u"ADRES", u"KOLOM", u"KLEUR", u"INHOUD", u"BESTANDSNAAM", u"NOTATIE", u"HAAKJES", u"VOORVOEGSEL", u"BESCHERMING",
      u"RIJ", u"TYPE", u"BREEDTE"}},
    {7,
     {u"OSOITE", u"SARAKE", u"VÄRI", u"SISÄLTÖ", u"TIEDOSTONIMI", u"MUOTO", u"SULKEET", u"ETULIITE", u"SUOJAUS",
      u"RIVI", u"TYYPPI", u"LEVEYS"}},
    {8,
     {u"ADRESSE", u"COL", u"COULEUR", u"CONTENU", u"NOM DE FICHIER", u"FORMAT", u"PARENTHESES", u"PREFIXE",
      u"PROTECTION", u"LIGNE", u"TYPE", u"LARGEUR"}},
    {9,
     {u"ADRESSE", u"SPALTE", u"FARBE", u"INHALT", u"DATEINAME", u"FORMAT", u"KLAMMERN", u"PRÄFIX", u"SCHUTZ", u"ZEILE",
      u"TYP", u"BREITE"}},
    {10,
     {u"CÍM", u"OSZLOP", u"SZÍN", u"TARTALOM", u"FÁJLNÉV", u"FORMA", u"ZÁRÓJELEK", u"PREFIX", u"VÉDETT", u"SOR",
      u"TÍPUS", u"SZÉLES"}},
    {11,
     {u"INDIRIZZO", u"COL", u"COLORE", u"CONTENUTO", u"NOMEFILE", u"FORMATO", u"PARENTESI", u"PREFISSO", u"PROTEGGI",
      u"RIGA", u"TIPO", u"LARGHEZZA"}},
    {14,
     {u"ADRESSE", u"KOL", u"FARGE", u"INNHOLD", u"FILNAVN", u"FORMAT", u"PARENTESER", u"PREFIKS", u"BESKYTT", u"RAD",
      u"TYPE", u"BREDDE"}},
    {15,
     {u"ADRES", u"KOLUMNA", u"KOLOR", u"ZAWARTOŚĆ", u"NAZWA_PLIKU", u"FORMAT", u"NAWIASY", u"PREFIKS", u"OCHRONA",
      u"WIERSZ", u"TYP", u"SZEROKOŚĆ"}},
    {17,
     {u"АДРЕС", u"СТОЛБЕЦ", u"ЦВЕТ", u"СОДЕРЖИМОЕ", u"ИМЯФАЙЛА", u"ФОРМАТ", u"СКОБКИ", u"ПРЕФИКС", u"ЗАЩИТА", u"СТРОКА",
      u"ТИП", u"ШИРИНА"}},
    {18,
     {u"DIRECCION", u"COLUMNA", u"COLOR", u"CONTENIDO", u"ARCHIVO", u"FORMATO", u"PARENTESIS", u"PREFIJO", u"PROTEGER",
      u"FILA", u"TIPO", u"ANCHO"}},
    {19,
     {u"ADRESS", u"KOL", u"FÄRG", u"INNEHÅLL", u"FILNAMN", u"FORMAT", u"PARENTESER", u"PREFIX", u"SKYDD", u"RAD",
      u"TYP", u"BREDD"}},
    {20,
     {u"ADRES", u"SÜTUN", u"RENK", u"İÇERİK", u"DOSYAADI", u"FORMAT", u"PARANTEZ", u"ÖNEK", u"KILIT", u"SATIR", u"TIP",
      u"GENİŞLİK"}},
};

// Returns a pointer to the first of twelve names. Both kinds of table are static, so the caller
// may keep the pointer and must not free it.
const char16_t* const* NamesOf(i32 language) {
    for (const LanguageNames& l : LocalNames)
        if (l.language == language) return l.names;
    return EnglishNames;
}

// Matches without regard to case and returns the position, or -1 for an unknown name. The bound 12
// is the length of both tables and has to change with them.
i32 FindInfo(const char16_t* name, const char16_t* const* names) {
    for (i32 i = 0; i < 12; ++i)
        if (_wcsicmp(name, names[i]) == 0) return i;
    // FILETYPE stands in no table, so it is accepted under this one spelling in each language and
    // gets the first number after the tables, which the switch in FnCELL takes in its default
    // branch.
    if (_wcsicmp(name, u"FILETYPE") == 0) return 12;
    return -1;
}

// Gives 0 for a book index without a workbook as well as for a fileType of 0; FILENAME answers an
// empty text in both cases.
i32 WorkbookHasFileType(i32 book) {
    Workbook* wb = BookAt(book);
    return wb != nullptr && wb->fileType != 0;
}

// Tells whether the book has exactly one sheet and that sheet bears the file's name without its
// extension, ignoring case. For Sales.xlsx with the single sheet "sales" it returns 1, and
// FILENAME then leaves out the brackets and the sheet name.
i32 SheetNamedAsBook(i32 book) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || wb->sheets.count != 1 || wb->fileName == nullptr) return 0;
    const char16_t* file = FileNamePart(wb->fileName);
    const char16_t* sheet = wb->sheets.data[0]->name;
    if (file == nullptr || sheet == nullptr) return 0;
    i32 len = i32(wcslen(file)), dot = -1;
    // Runs to the end to keep the last dot, so a.b.xlsx is compared as a.b.
    for (i32 i = 0; i < len; ++i)
        if (file[i] == u'.') dot = i;
    if (dot < 0) return _wcsicmp(file, sheet) == 0;
    // The lengths must agree before the loop below, which reads dot characters from both names and
    // would otherwise accept a sheet name that merely begins like the file.
    if (i32(wcslen(sheet)) != dot) return 0;
    for (i32 i = 0; i < dot; ++i)
        if (towupper(file[i]) != towupper(sheet[i])) return 0;
    return 1;
}

// Width of a column in characters, from widths kept in 1/256 of a character. A hidden column
// counts as 0 even if it has a width of its own; a column without a positive width takes the
// sheet's default, or the workbook's when the sheet has none.
double ColumnCharacters(const SheetGrid* g, const Workbook* wb, i32 col) {
    const ColumnProps* p = ColumnRunArrayGetOrNull(&g->columnRuns, col);
    i32 width;
    if (p != nullptr && (p->flags & ColumnHidden))
        width = 0;
    else if (p != nullptr && p->width > 0)
        width = p->width;
    else
        width = HasOwnDefaultColumnWidth(g) ? g->ownDefaultColumnWidth : wb->defaultColumnWidth;
    return width / 256.0;
}

// Builds the text for info FORMAT from the category and option that FormatCategoryOf reports.
// Fixed with option 2 gives F2 and percentage with option 0 gives P0; a category the switch
// doesn't list leaves the text empty.
void FormatCode(Workbook* wb, u32 format, CellValue* result) {
    i32 category = 0, option = 0;
    FormatCategoryOf(wb, format, &category, &option, nullptr);
    StrBuf b{};
    // The number format is looked up apart from the category because the time codes depend on it:
    // 19 gives D6, 18 gives D7, 20 gives D9 and another number D8. An index past the format list
    // counts as 0.
    u32 numberFormat = format < u32(wb->cellFormats.count) ? wb->cellFormats.data[format]->numberFormat : 0;
    switch (category) {
        case FormatCategoryGeneral:
        case FormatCategoryText: StrBufAppendChar(&b, u'G'); break;
        case FormatCategoryFixed:
        case FormatCategoryCurrency:
        case FormatCategoryPercentage:
            StrBufAppendChar(&b, category == FormatCategoryFixed      ? u'F'
                                 : category == FormatCategoryCurrency ? u'C'
                                                                      : u'P');
            StrBufAppendInt(&b, option);
            break;
        case FormatCategoryDate: StrBufAppend(&b, u"D4"); break;
        case FormatCategoryTime:
            StrBufAppend(&b, numberFormat == 18   ? u"D7"
                             : numberFormat == 19 ? u"D6"
                             : numberFormat == 20 ? u"D9"
                                                  : u"D8");
            break;
        default: break;
    }
    SetString(result, StrBufCStr(&b));
    StrBufClear(&b, 1);
}

} // namespace

// Each way of naming the cell must set book, sheet, row and col before the shared checks below.
// Rows and columns count from 0 here, and the answers for ROW and COL add 1.
void FnCELL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !TextArgument(args, 0, result, ctx)) return;
    i32 book, sheet, row, col;
    if (ArgumentOmitted(args, argc, 1)) {
        book = CurrentBook;
        Workbook* wb = BookAt(book);
        // activeSheet is tested against the sheet count because it indexes sheets.data just below.
        if (wb == nullptr || wb->activeSheet < 0 || wb->activeSheet >= wb->sheets.count) return SetErrRef(result);
        sheet = wb->activeSheet;
        Sheet* s = wb->sheets.data[sheet];
        if (s->type != SheetWorksheet && s->type != SheetMacro) return SetErrRef(result);
        SheetGrid* g = SheetGridOf(s);
        if (g == nullptr) return SetErrRef(result);
        row = g->activeCell.row;
        col = g->activeCell.column;
    } else if (args[1].tag == ValArea) {
        book = ctx->workbook;
        sheet = ctx->sheet;
        // Works on a copy, so normalizing a reference written from corner to corner in another
        // order leaves the argument as it was.
        Area a = *args[1].area;
        NormalizeArea(&a);
        row = a.firstRow;
        col = a.firstColumn;
    } else if (args[1].tag == ValRefList && args[1].refs->areas.count > 0) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        // The reference may point to another book or to several sheets; the first sheet of the
        // span is the one used.
        if (!ResolveExternSheet(i32(args[1].refs->externSheet), &span)) return SetErrRef(result);
        book = span.book;
        sheet = span.firstSheet;
        Area a = *args[1].refs->areas.data[0];
        NormalizeArea(&a);
        row = a.firstRow;
        col = a.firstColumn;
    } else {
        return SetErrRef(result);
    }
    Workbook* wb = BookAt(book);
    // Checks all three ways at once, and must come before SheetGridOf and the reads of
    // wb->cellFormats that rely on it.
    if (wb == nullptr || sheet < 0 || sheet >= wb->sheets.count || !IsGridSheet(wb->sheets.data[sheet]))
        return SetErrRef(result);
    SheetGrid* g = SheetGridOf(wb->sheets.data[sheet]);
    const char16_t* name = args[0].text;
    i32 info = FindInfo(name, NamesOf(CurrentLanguage));
    // The local names go first and the English ones second, so a German user may write FARBE or
    // COLOR.
    if (info < 0 && CurrentLanguage != LanguageEnglish) info = FindInfo(name, EnglishNames);
    if (info < 0) return SetErrValue(result);
    Cell* cell = FindCell(g, row, col);
    // The cast makes a negative index a very large number, so the single comparison with the
    // format count below sends it to the fallback too.
    u32 format = u32(GetCellFormatIndex(g, row, col));
    // Without a stored format the cell has the default one: locked, General.
    CellFormat fallback{};
    InitCellFormat(&fallback);
    const CellFormat* cf = format < u32(wb->cellFormats.count) ? wb->cellFormats.data[format] : &fallback;
    switch (info) {
        case 0: { // ADDRESS
            StrBuf b{};
            if (book != ctx->workbook || sheet != ctx->sheet) {
                const char16_t* file = wb->fileName ? FileNamePart(wb->fileName) : u"";
                const char16_t* sname = wb->sheets.data[sheet]->name;
                // Decided before anything is appended, because one pair of quotes encloses both
                // names and the opening one stands before the bracket: '[My Book.xlsx]Data'! needs
                // it for the file name alone.
                i32 quote = NameNeedsQuotes(file) || NameNeedsQuotes(sname);
                if (quote) StrBufAppendChar(&b, u'\'');
                StrBufAppendChar(&b, u'[');
                StrBufAppend(&b, file);
                StrBufAppendChar(&b, u']');
                StrBufAppend(&b, sname);
                if (quote) StrBufAppendChar(&b, u'\'');
                StrBufAppendChar(&b, u'!');
            }
            StrBufAppend(&b, FormatA1CellRef(row, col, 1, 1));
            SetString(result, StrBufCStr(&b));
            StrBufClear(&b, 1);
            return;
        }
        case 1: return SetNumber(result, col + 1);
        case 2:
        case 6: return SetZero(result);
        case 3:
            GetCellValue(book, sheet, row, col, result);
            // An empty cell's contents read as the number 0, while TYPE below still tells it apart
            // as "b".
            if (result->tag == ValEmpty) SetZero(result);
            return;
        case 4: { // FILENAME
            if (!WorkbookHasFileType(book) || wb->fileName == nullptr) return SetEmptyString(result);
            if (SheetNamedAsBook(book)) return SetString(result, wb->fileName);
            const char16_t* path = wb->fileName;
            i32 len = i32(wcslen(path)), slash = -1;
            // Finds the last backslash. For C:\dir\Book.xlsx slash is 6, so 7 characters go before
            // the bracket and the result is C:\dir\[Book.xlsx]Sheet1. Without a backslash slash
            // stays -1, and the text starts with the bracket.
            for (i32 i = 0; i < len; ++i)
                if (path[i] == u'\\') slash = i;
            StrBuf b{};
            StrBufAppendN(&b, path, slash + 1);
            StrBufAppendChar(&b, u'[');
            StrBufAppend(&b, path + slash + 1);
            StrBufAppendChar(&b, u']');
            StrBufAppend(&b, wb->sheets.data[sheet]->name);
            SetString(result, StrBufCStr(&b));
            StrBufClear(&b, 1);
            return;
        }
        case 5: return FormatCode(wb, format, result);
        case 7: { // PREFIX
            // The null test comes first because a position without a stored cell gives a null
            // pointer here, though it may still have a format.
            if (cell == nullptr || !CellIsConstantText(cell)) return SetEmptyString(result);
            switch (cf->horizontalAlign) {
                case 0:
                case 1:
                case 5:
                case 7: return SetString(result, u"'");
                case 2:
                case 6: return SetString(result, u"^");
                case 3: return SetString(result, u"\"");
                case 4: return SetString(result, u"\\");
                default: return SetEmptyString(result);
            }
        }
        case 8: return SetNumber(result, IsCellFormatLocked(cf) ? 1 : 0);
        case 9: return SetNumber(result, row + 1);
        case 10: { // TYPE
            CellValue v{};
            GetCellValue(book, sheet, row, col, &v);
            // The letter follows the value, not the way it came about: a formula that yields text
            // gives "l" like typed text. v is cleared only after its tag has been read.
            const char16_t* t = v.tag == ValEmpty                                                  ? u"b"
                                : v.tag == ValString                                               ? u"l"
                                : (v.tag == ValNumber || v.tag == ValBoolean || v.tag == ValError) ? u"v"
                                                                                                   : u"";
            ClearValue(&v);
            return SetString(result, t);
        }
        // Adding 0.5 and truncating rounds to whole characters: a width of 2340 is 9.14 characters
        // and gives 9.
        case 11: return SetNumber(result, std::trunc(ColumnCharacters(g, wb, col) + 0.5));
        default: return SetNumber(result, wb->fileType);
    }
}

// Format sections: the split of a code into its four sections with their
// colours and conditions, conditions, the text section, the localised words
// of a code and the Format Cells category of a code.
#include <cstring>

#include "model/lexer_number.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/numfmt.h"
#include "model/numfmt_internal.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// clang-format off
const char16_t* const FormatColorNames[25 * 8] = {
    u"Black", u"White", u"Red", u"Green", u"Blue", u"Yellow", u"Magenta", u"Cyan",
    u"Preto", u"Branco", u"Vermelho", u"Verde", u"Azul", u"Amarelo", u"Magenta", u"Ciano",
    u"黑色", u"白色", u"红色", u"绿色", u"蓝色", u"黄色", u"洋红", u"青色",
    u"黑色", u"白色", u"紅色", u"綠色", u"藍色", u"黃色", u"洋紅色", u"青色",
    u"Černá", u"Bílá", u"Červená", u"Zelená", u"Modrá", u"Žlutá", u"Purpurová", u"Azurová",
    u"Sort", u"Hvid", u"Rød", u"Grøn", u"Blå", u"Gul", u"Magenta", u"Cyan",
    u"Zwart", u"Wit", u"Rood", u"Groen", u"Blauw", u"Geel", u"Magenta", u"Cyaan",
    u"Musta", u"Valkoinen", u"Punainen", u"Vihreä", u"Sininen", u"Keltainen", u"Magenta", u"Syaani",
    u"Noir", u"Blanc", u"Rouge", u"Vert", u"Bleu", u"Jaune", u"Magenta", u"Cyan",
    u"Schwarz", u"Weiß", u"Rot", u"Grün", u"Blau", u"Gelb", u"Magenta", u"Zyan",
    u"Fekete", u"Fehér", u"Piros", u"Zöld", u"Kék", u"Sárga", u"Bíbor", u"Cián",
    u"Nero", u"Bianco", u"Rosso", u"Verde", u"Blu", u"Giallo", u"Magenta", u"Ciano",
    u"黒", u"白", u"赤", u"緑", u"青", u"黄", u"紫", u"水",
    u"검정", u"흰색", u"빨강", u"녹색", u"파랑", u"노랑", u"자홍", u"녹청",
    u"Svart", u"Hvit", u"Rød", u"Grønn", u"Blå", u"Gul", u"Magenta", u"Cyan",
    u"Czarny", u"Biały", u"Czerwony", u"Zielony", u"Niebieski", u"Żółty", u"Karmazynowy", u"Błękitny",
    u"Negru", u"Alb", u"Roșu", u"Verde", u"Albastru", u"Galben", u"Magenta", u"Cyan",
    u"Черный", u"Белый", u"Красный", u"Зеленый", u"Синий", u"Желтый", u"Фиолетовый", u"Голубой",
    u"Negro", u"Blanco", u"Rojo", u"Verde", u"Azul", u"Amarillo", u"Magenta", u"Aguamarina",
    u"Svart", u"Vit", u"Röd", u"Grön", u"Blå", u"Gul", u"Magenta", u"Cyan",
    u"Siyah", u"Beyaz", u"Kırmızı", u"Yeşil", u"Mavi", u"Sarı", u"Macenta", u"Camgöbeği",
    u"Hitam", u"Putih", u"Merah", u"Hijau", u"Biru", u"Kuning", u"Magenta", u"Sian",
    u"Đen", u"Trắng", u"Đỏ", u"Xanh lá", u"Xanh dương", u"Vàng", u"Đỏ tươi", u"Xanh lơ",
    u"Чорний", u"Білий", u"Червоний", u"Зелений", u"Синій", u"Жовтий", u"Пурпуровий", u"Блакитний",
    u"ดำ", u"ขาว", u"แดง", u"เขียว", u"น้ำเงิน", u"เหลือง", u"ม่วงแดง", u"ฟ้า",
};

// One row of eleven words per language, in the row order of FormatColorNames, so a language number
// selects the row in both tables. Column 0 is the word that TranslateCode swaps for General. The
// columns follow the category numbers of kBuiltin in FormatCategoryOfCode: 6 is the percentage
// column there and here.
const char16_t* const FormatCategoryNames[25 * 11] = {
    u"General", u"Fixed", u"Currency", u"Accounting", u"Date", u"Time", u"Percentage", u"Fraction", u"Scientific", u"Text", u"Custom",
    u"Geral", u"Número", u"Moeda", u"Contábil", u"Data", u"Hora", u"Porcentagem", u"Fração", u"Científico", u"Texto", u"Personalizado",
    u"常规", u"数值", u"货币", u"会计专用", u"日期", u"时间", u"百分比", u"分数", u"科学记数", u"文本", u"自定义",
    u"通用格式", u"數值", u"貨幣", u"會計專用", u"日期", u"時間", u"百分比", u"分數", u"科學記號", u"文字", u"自訂",
    u"Obecný", u"Číslo", u"Měna", u"Účetnický", u"Datum", u"Čas", u"Procenta", u"Zlomky", u"Matematický", u"Text", u"Vlastní",
    u"Standard", u"Tal", u"Valuta", u"Regnskab", u"Dato", u"Klokkeslæt", u"Procent", u"Brøk", u"Videnskabelig", u"Tekst", u"Brugerdefineret",
    u"Standaard", u"Getal", u"Valuta", u"Financieel", u"Datum", u"Tijd", u"Percentage", u"Breuk", u"Wetenschappelijk", u"Tekst", u"Aangepast",
    u"Yleinen", u"Luku", u"Valuutta", u"Kirjanpito", u"Päivämäärä", u"Aika", u"Prosentti", u"Murtoluku", u"Tieteellinen", u"Teksti", u"Mukautettu",
    u"Standard", u"Nombre", u"Monétaire", u"Comptabilité", u"Date", u"Heure", u"Pourcentage", u"Fraction", u"Scientifique", u"Texte", u"Personnalisé",
    u"Standard", u"Zahl", u"Währung", u"Buchhaltung", u"Datum", u"Uhrzeit", u"Prozent", u"Bruch", u"Wissenschaft", u"Text", u"Benutzerdefiniert",
    u"Általános", u"Szám", u"Pénznem", u"Könyvelési", u"Dátum", u"Idő", u"Százalék", u"Tört", u"Tudományos", u"Szöveg", u"Egyéni",
    u"Generale", u"Numero", u"Valuta", u"Contabilità", u"Data", u"Ora", u"Percentuale", u"Frazione", u"Scientifico", u"Testo", u"Personalizzato",
    u"G/標準", u"数値", u"通貨", u"会計", u"日付", u"時刻", u"パーセンテージ", u"分数", u"指数", u"文字列", u"ユーザー定義",
    u"일반", u"숫자", u"통화", u"회계", u"날짜", u"시간", u"백분율", u"분수", u"지수", u"텍스트", u"사용자 지정",
    u"Standard", u"Tall", u"Valuta", u"Regnskap", u"Dato", u"Klokkeslett", u"Prosent", u"Brøk", u"Vitenskapelig", u"Tekst", u"Egendefinert",
    u"Ogólne", u"Liczbowe", u"Walutowe", u"Księgowe", u"Data", u"Czas", u"Procentowe", u"Ułamkowe", u"Naukowe", u"Tekstowe", u"Niestandardowe",
    u"General", u"Număr", u"Simbol monetar", u"Contabil", u"Dată", u"Oră", u"Procentaj", u"Fracție", u"Științific", u"Text", u"Particularizat",
    u"Общий", u"Числовой", u"Денежный", u"Финансовый", u"Дата", u"Время", u"Процентный", u"Дробный", u"Экспоненциальный", u"Текстовый", u"Все форматы",
    u"Estándar", u"Número", u"Moneda", u"Contabilidad", u"Fecha", u"Hora", u"Porcentaje", u"Fracción", u"Científica", u"Texto", u"Personalizada",
    u"Allmänt", u"Tal", u"Valuta", u"Redovisning", u"Datum", u"Tid", u"Procent", u"Bråk", u"Matematisk", u"Text", u"Anpassat",
    u"Genel", u"Sayı", u"Para Birimi", u"Finansal", u"Tarih", u"Saat", u"Yüzde", u"Kesir", u"Bilimsel", u"Metin", u"Özel",
    u"Umum", u"Angka", u"Mata Uang", u"Akuntansi", u"Tanggal", u"Waktu", u"Persentase", u"Pecahan", u"Ilmiah", u"Teks", u"Kustom",
    u"Chung", u"Số", u"Tiền tệ", u"Kế toán", u"Ngày", u"Giờ", u"Phần trăm", u"Phân số", u"Khoa học", u"Văn bản", u"Tùy chỉnh",
    u"Загальний", u"Числовий", u"Грошовий", u"Фінансовий", u"Дата", u"Час", u"Відсотковий", u"Дробовий", u"Експоненційний", u"Текстовий", u"Настроюваний",
    u"ทั่วไป", u"ตัวเลข", u"สกุลเงิน", u"การบัญชี", u"วันที่", u"เวลา", u"เปอร์เซ็นต์", u"เศษส่วน", u"วิทยาศาสตร์", u"ข้อความ", u"กำหนดเอง",
};

const BuiltinNumberFormat BuiltinNumberFormats[BuiltinNumberFormatCount] = {
    {0, u"General"}, {1, u"0"}, {2, u"0.00"}, {3, u"#,##0"}, {4, u"#,##0.00"},
    {5, u"$#,##0_);($#,##0)"}, {6, u"$#,##0_);[Red]($#,##0)"},
    {7, u"$#,##0.00_);($#,##0.00)"}, {8, u"$#,##0.00_);[Red]($#,##0.00)"},
    {9, u"0%"}, {10, u"0.00%"}, {11, u"0.00E+00"}, {12, u"# ?/?"}, {13, u"# ?\?/?\?"},
    {14, u"m/d/yy"}, {15, u"d-mmm-yy"}, {16, u"d-mmm"}, {17, u"mmm-yy"},
    {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"}, {20, u"h:mm"}, {21, u"h:mm:ss"}, {22, u"m/d/yy h:mm"},
    {37, u"#,##0_);(#,##0)"}, {38, u"#,##0_);[Red](#,##0)"},
    {39, u"#,##0.00_);(#,##0.00)"}, {40, u"#,##0.00_);[Red](#,##0.00)"},
    {41, u"_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
    {42, u"_($* #,##0_);_($* (#,##0);($* \"-\"_);_(@_)"},
    {43, u"_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)"},
    {44, u"_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)"},
    {45, u"mm:ss"}, {46, u"[h]:mm:ss"}, {47, u"mm:ss.0"}, {48, u"##0.0E+0"}, {49, u"@"},
};
// clang-format on

const char16_t* BuiltinNumberFormatCode(i32 id) {
    for (const BuiltinNumberFormat& f : BuiltinNumberFormats)
        if (f.id == id) return f.code;
    // Null tells the caller that the id is not a built-in one.
    return nullptr;
}

// The ids whose code depends on the locale are answered first, the rest from the fixed table. Ids
// 5 to 8 and 41 to 44 are shifted to index 0 to 3: id 7 reads LocaleCurrencyFormats[2], id 42
// reads LocaleAccountingFormats[1].
const char16_t* WorkbookBuiltinFormatCode(i32 id) {
    if (id >= 5 && id <= 8) return LocaleCurrencyFormats[id - 5];
    if (id >= 41 && id <= 44) return LocaleAccountingFormats[id - 41];
    if (id == 14) return LocaleShortDateFormat;
    if (id == 20) return LocaleShortTimeFormat;
    if (id == 22) return LocaleShortDateTimeFormat;
    return BuiltinNumberFormatCode(id);
}

i32 StartsWithNoCase(const char16_t* text, i32 i, i32 n, const char16_t* word) {
    // The bound is tested before the read, because the text may be a span that has no terminator
    // at n. Only A to Z are folded; other letters must be identical.
    for (i32 k = 0; word[k]; ++k)
        if (i + k >= n || AsciiLower(text[i + k]) != AsciiLower(word[k])) return 0;
    return 1;
}

// The mark at i is stepped over unread, so the caller must have tested it. Either kind of mark
// closes the text, whichever opened it. In "a""b"x with i = 0, the pair at 2 and 3 is jumped, the
// mark at 5 closes and the result is 6.
i32 SkipQuoted(const char16_t* text, i32 i, i32 n) {
    ++i;
    while (i < n) {
        if (IsQuoteMark(text[i])) {
            if (i + 1 < n && IsQuoteMark(text[i + 1])) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

namespace {

inline i32 IsOpenBracket(char16_t c) { return c == u'[' || c == 0xFF3B; }
inline i32 IsCloseBracket(char16_t c) { return c == u']' || c == 0xFF3D; }

// Null counts as an empty code, so the splitter and the translator never read through a null
// pointer.
i32 CodeLength(const char16_t* code) { return code ? i32(wcslen(code)) : 0; }

// The index of the ']' that closes the group opened at i, or -1.
i32 FindCloseBracket(const char16_t* code, i32 i, i32 n) {
    // Quotation marks mean nothing here: the first closing bracket of either width ends the group.
    for (i32 k = i + 1; k < n; ++k)
        if (IsCloseBracket(code[k])) return k;
    return -1;
}

// Elapsed-time groups [h] [hh] [m] [mm] [s] [ss], letters in any case: the
// index after the ']' or -1.
i32 MatchElapsedGroup(const char16_t* code, i32 i, i32 n) {
    static const char16_t* const kGroups[6] = {u"[h]", u"[hh]", u"[m]", u"[mm]", u"[s]", u"[ss]"};
    if (!IsOpenBracket(code[i])) return -1;
    for (const char16_t* g : kGroups) {
        i32 len = i32(wcslen(g));
        // A group that would run past n is passed over, which keeps the reads below inside the
        // code.
        if (i + len > n) continue;
        i32 ok = 1;
        // Only the letters between the brackets are compared here. The brackets are tested by
        // themselves, so that full-width ones match too.
        for (i32 k = 1; k < len - 1; ++k)
            if (AsciiLower(code[i + k]) != g[k]) ok = 0;
        if (ok && IsCloseBracket(code[i + len - 1])) return i + len;
    }
    return -1;
}

// The colour index whose name (of the language's block, any case) fills
// the group [name] at i, or -1.
i32 MatchColourGroup(const char16_t* code, i32 i, i32 close, i32 language) {
    // For [Red] at 0 the bracket closes at 4 and the length is 3. The length must equal that of
    // the name, or a longer word that merely begins with a colour name would match.
    i32 len = close - i - 1;
    for (i32 c = 0; c < 8; ++c) {
        const char16_t* name = FormatColorNames[language * 8 + c];
        if (i32(wcslen(name)) == len && _wcsnicmp(code + i + 1, name, size_t(len)) == 0) return c;
    }
    return -1;
}

// Returns 1 for =, 2 for >, 3 for >=, 4 for <, 5 for <= and 6 for <>, the numbers that
// TestFormatCondition switches on, or 0 when there is no operator. The length tells the caller
// where the number begins.
i32 ReadConditionOperator(const char16_t* code, i32 i, i32 close, i32* length) {
    // Nothing at or after the closing bracket is looked at, so a lone operator as in [<] is still
    // read as one character.
    auto is = [&](i32 k, char16_t ascii, char16_t wide) { return k < close && (code[k] == ascii || code[k] == wide); };
    *length = 2;
    // The two-character operators go first. Otherwise "<=5" would be taken as "<", leaving "=5" to
    // be read as the number.
    if (is(i, u'<', 0xFF1C) && is(i + 1, u'=', 0xFF1D)) return 5;
    if (is(i, u'<', 0xFF1C) && is(i + 1, u'>', 0xFF1E)) return 6;
    if (is(i, u'>', 0xFF1E) && is(i + 1, u'=', 0xFF1D)) return 3;
    *length = 1;
    if (is(i, u'<', 0xFF1C)) return 4;
    if (is(i, u'=', 0xFF1D)) return 1;
    if (is(i, u'>', 0xFF1E)) return 2;
    *length = 0;
    return 0;
}

// Settles a section once its colour and condition are known, since both decide what an empty text
// means. "[Red]" alone becomes General in red, while nothing at all between two semicolons becomes
// SectionEmpty with a null text.
void CloseSpan(SectionSpan* s, const char16_t* code, i32 start, i32 end) {
    if (end > start) {
        s->text = code + start;
        s->length = end - start;
        s->kind = s->op ? SectionConditional : SectionPlain;
    } else if (s->colour == FormatNoColour && s->op == 0) {
        s->text = nullptr;
        s->length = 0;
        s->kind = SectionEmpty;
    } else {
        // The constant has static storage, so the span may point to it just as it points into the
        // code.
        s->text = u"General";
        s->length = 7;
        s->kind = s->op ? SectionConditional : SectionPlain;
    }
}

} // namespace

// Walks the code once, moving start past each colour or condition, so that the span holds only
// what remains. "[>=100][Red]0;0" gives a first section with op 3, value 100, colour 2 and text
// "0", a second plain "0", and two absent ones. The spans point into code, which must outlive
// them.
void SplitSectionSpans(const char16_t* code, SectionSpan spans[4]) {
    // Sections that the walk never reaches stay absent, which FormatTextValue tells apart from
    // sections that are present but empty.
    for (i32 k = 0; k < 4; ++k) spans[k] = SectionSpan{SectionAbsent, FormatNoColour, 0, 0.0, nullptr, 0};
    i32 n = CodeLength(code);
    i32 section = 0, start = 0, i = 0;
    while (i < n) {
        char16_t c = code[i];
        if (IsQuoteMark(c)) {
            // Quoted text is jumped whole, so that a semicolon or bracket inside it does not split
            // the code.
            i = SkipQuoted(code, i, n);
        } else if (TakesNextChar(c)) {
            // The character taken along may be a semicolon: in "0\;0" it is text and the code
            // stays one section. As the last character of the code, the mark stands alone and i
            // stops at n.
            i += i + 1 < n ? 2 : 1;
        } else if (c == u';' || c == 0xFF1B) {
            CloseSpan(&spans[section], code, start, i);
            start = i + 1;
            i = start;
            // A fifth section has no place in the table: the rest of the
            // code is dropped.
            if (++section == 4) return;
        } else if (IsOpenBracket(c) && i == start) {
            // The elapsed-time test comes first because such a group is part of the text, not a
            // colour or condition. Groups are looked at only while i equals start, that is, with
            // nothing but consumed groups before them in the section.
            i32 after = MatchElapsedGroup(code, i, n);
            i32 close = FindCloseBracket(code, i, n);
            if (after >= 0) {
                // Only i moves, so the group stays in the span. From here i differs from start,
                // and a later bracket in this section is ordinary text.
                i = after;
            } else if (close < 0) {
                ++i; // an unclosed bracket is plain text
            } else {
                SectionSpan* s = &spans[section];
                // Names are looked up in language 0 only; a code typed in another language has to
                // go through DelocalizeNumberFormat first.
                i32 colour = MatchColourGroup(code, i, close, 0);
                if (colour >= 0) {
                    s->colour = colour;
                    // Moving start as well takes the group out of the text and lets another group
                    // follow directly.
                    start = i = close + 1;
                } else if (i + 1 < n && (code[i + 1] == u'$' || code[i + 1] == 0xFF04)) {
                    // A group that begins with [$ is jumped but kept in the text, because start
                    // stays where it is.
                    i = close + 1;
                } else {
                    i32 opLength = 0;
                    i32 op = ReadConditionOperator(code, i + 1, close, &opLength);
                    if (op) {
                        s->op = op;
                        double v = 0;
                        // A number that cannot be parsed leaves the value as it was, which is 0
                        // for the first condition of a section.
                        if (ParseNumberSpan(code, i + 1 + opLength, close, &v, 0)) s->value = v;
                    }
                    // Done with or without an operator: a closed group that is not recognised is
                    // dropped from the text too.
                    start = i = close + 1;
                }
            }
        } else {
            ++i;
        }
    }
    // The last section has no semicolon to close it. An empty or null code ends here with its
    // first section SectionEmpty, and "0;" with its second.
    CloseSpan(&spans[section], code, start, n > start ? n : start);
}

// Overwrites the text pointer without freeing it, so it is meant for a section that owns nothing
// yet.
void InitFormatSection(FormatSection* s) {
    s->kind = SectionAbsent;
    s->colour = FormatNoColour;
    s->op = 0;
    s->value = 0;
    s->text = nullptr;
}

// Frees the text, so the section must have been initialised before; an unset pointer would be
// handed to FreeBlock.
void ClearFormatSection(FormatSection* s) {
    FreeBlock(&s->text);
    s->kind = 0;
    s->colour = 0;
    s->op = 0;
    s->value = 0;
}

void ClearFormatSections(FormatSection sections[4]) {
    for (i32 k = 0; k < 4; ++k) ClearFormatSection(&sections[k]);
}

// Gives the caller its own copies of the span texts, to be released with ClearFormatSections.
// Sections that already own texts must be cleared before the call, because InitFormatSection drops
// the old pointers.
void SplitFormatSections(const char16_t* code, FormatSection sections[4]) {
    SectionSpan spans[4];
    SplitSectionSpans(code, spans);
    for (i32 k = 0; k < 4; ++k) {
        FormatSection* s = &sections[k];
        InitFormatSection(s);
        s->kind = spans[k].kind;
        s->colour = spans[k].colour;
        s->op = spans[k].op;
        s->value = spans[k].value;
        // The extra unit is for a terminator, which a span in the middle of a code lacks. Absent
        // and empty sections have a null span text and keep a null text here.
        if (spans[k].text && AllocBlock(&s->text, u32(spans[k].length + 1) * sizeof(char16_t))) {
            memcpy(s->text, spans[k].text, size_t(spans[k].length) * sizeof(char16_t));
            s->text[spans[k].length] = 0;
        }
    }
}

// The tested number x stands on the left: op 4 with value 100 asks whether x < 100. Op 0, meaning
// no condition, is never fulfilled.
i32 TestFormatCondition(i32 op, double value, double x) {
    switch (op) {
        case 1: return x == value;
        case 2: return x > value;
        case 3: return x >= value;
        case 4: return x < value;
        case 5: return x <= value;
        case 6: return x != value;
        default: return 0;
    }
}

namespace {

// FormatTextValue and DelocalizeNumberFormat each build their result in a buffer of their own and
// return it from there. A result lasts only until the next call of the same function; copy it to
// keep it.
StrBuf TextFormatOutput;
StrBuf DelocalizeOutput;

i32 SpanHasAt(const SectionSpan& s) {
    for (i32 k = 0; k < s.length; ++k)
        if (s.text[k] == u'@' || s.text[k] == 0xFF20) return 1;
    return 0;
}

} // namespace

// Picks the section that applies to text and writes it out with the text in place of each @ or
// General. Text ab with the code "<"@">" gives <ab>. The out pointers may be null, and the result
// stays in TextFormatOutput.
const char16_t* FormatTextValue(const char16_t* text, const char16_t* code, i32* hasFill, char16_t* fillChar,
                                i32* fillPosition, i32* colour) {
    StrBuf* out = &TextFormatOutput;
    StrBufClear(out, 0);
    if (hasFill) *hasFill = 0;
    if (text == nullptr) text = u"";
    SectionSpan spans[4];
    SplitSectionSpans(code, spans);
    const SectionSpan* s = nullptr;
    // A fourth section applies even when it is empty: "0;0;0;" has one with length 0, so the
    // result is an empty string and the text is hidden.
    if (spans[3].kind != SectionAbsent) {
        s = &spans[3];
    } else {
        // Without a fourth section the last one present is tried, and it counts only if it
        // contains an @. In "0;@" that is the second. The tests rely on the absent kind being
        // zero.
        const SectionSpan* candidate = spans[2].kind ? &spans[2] : spans[1].kind ? &spans[1] : &spans[0];
        if (candidate->kind >= SectionPlain && SpanHasAt(*candidate)) s = candidate;
    }
    // No section is meant for text: it goes out unchanged, with no colour and no fill.
    if (s == nullptr) {
        StrBufAppend(out, text);
        return StrBufCStr(out);
    }
    // Written only when the section names a colour, so the caller has to set its default
    // beforehand. The same holds for fillChar and fillPosition, which are written only along with
    // a fill.
    if (colour && s->colour != FormatNoColour) *colour = s->colour;
    const char16_t* t = s->text;
    i32 n = s->length;
    for (i32 i = 0; i < n; ++i) {
        char16_t c = t[i];
        if (c == u'_' || c == 0xFF3F) {
            // One space stands for the blank as wide as the next character, which is itself
            // skipped.
            StrBufAppendChar(out, u' ');
            ++i;
        } else if (IsQuoteMark(c)) {
            // Ends on the closing mark, which the outer loop then steps over. A doubled mark
            // inside is written once.
            for (++i; i < n; ++i) {
                if (IsQuoteMark(t[i])) {
                    if (i + 1 < n && IsQuoteMark(t[i + 1])) {
                        StrBufAppendChar(out, t[i]);
                        ++i;
                        continue;
                    }
                    break;
                }
                StrBufAppendChar(out, t[i]);
            }
        } else if (c == u'*' || c == 0xFF0A) {
            // The fill character is not written; its place is reported as an index into the
            // output. "* @" reports a space at position 0. A second fill replaces the first, and
            // an asterisk at the very end is dropped.
            if (i + 1 < n) {
                if (hasFill) *hasFill = 1;
                if (fillChar) *fillChar = t[i + 1];
                if (fillPosition) *fillPosition = out->count;
                ++i;
            }
        } else if (c == u'@' || c == 0xFF20) {
            StrBufAppend(out, text);
        } else if ((c == u'G' || c == u'g') && StartsWithNoCase(t, i, n, u"General")) {
            StrBufAppend(out, text);
            // General has seven letters; the loop's own step accounts for the seventh.
            i += 6;
        } else if (c == u'\\') {
            if (i + 1 < n) StrBufAppendChar(out, t[++i]);
        } else {
            StrBufAppendChar(out, c);
        }
    }
    return StrBufCStr(out);
}

namespace {

// Copies the code, writing the word for General and the colour names of
// section-start bracket groups from one language into another.
void TranslateCode(const char16_t* code, i32 from, i32 to, StrBuf* out) {
    i32 n = CodeLength(code);
    const char16_t* fromGeneral = FormatCategoryNames[from * 11];
    const char16_t* toGeneral = FormatCategoryNames[to * 11];
    i32 generalLength = i32(wcslen(fromGeneral));
    // Stays set across colour and condition groups, so that a colour after a condition is still
    // translated, and is cleared by the first ordinary content.
    i32 atSectionStart = 1;
    i32 i = 0;
    while (i < n) {
        char16_t c = code[i];
        if (IsQuoteMark(c)) {
            i32 e = SkipQuoted(code, i, n);
            // Copied as it stands, so that a quoted word General or a quoted semicolon is not
            // touched.
            StrBufAppendN(out, code + i, e - i);
            i = e;
            atSectionStart = 0;
        } else if (TakesNextChar(c)) {
            i32 e = i + 1 < n ? i + 2 : i + 1;
            StrBufAppendN(out, code + i, e - i);
            i = e;
            atSectionStart = 0;
        } else if (c == u';' || c == 0xFF1B) {
            StrBufAppendChar(out, c);
            ++i;
            atSectionStart = 1;
        } else if (IsOpenBracket(c)) {
            i32 close = FindCloseBracket(code, i, n);
            if (close < 0) {
                // Without a closing bracket the whole rest is copied and nothing in it is
                // translated.
                StrBufAppendN(out, code + i, n - i);
                break;
            }
            i32 colour =
                atSectionStart && MatchElapsedGroup(code, i, n) < 0 ? MatchColourGroup(code, i, close, from) : -1;
            if (colour >= 0) {
                StrBufAppendChar(out, c);
                // Only the name changes and the brackets are copied from the code, so their width
                // is kept. From language 0 to 9, [Red] has colour 2 and becomes entry 9 * 8 + 2,
                // Rot.
                StrBufAppend(out, FormatColorNames[to * 8 + colour]);
                StrBufAppendChar(out, code[close]);
            } else {
                StrBufAppendN(out, code + i, close + 1 - i);
                if (MatchElapsedGroup(code, i, n) >= 0) atSectionStart = 0;
            }
            i = close + 1;
        } else if (_wcsnicmp(code + i, fromGeneral, size_t(generalLength)) == 0 && i + generalLength <= n) {
            // The word may differ in length between languages, so i advances by the length of the
            // source word: General is seven units, Standard eight.
            StrBufAppend(out, toGeneral);
            i += generalLength;
            atSectionStart = 0;
        } else {
            StrBufAppendChar(out, c);
            ++i;
            atSectionStart = 0;
        }
    }
}

// Falls back to row 0, since the number is multiplied into an index of the word tables.
i32 ValidLanguage(i32 language) { return language >= 0 && language < 25 ? language : 0; }

} // namespace

// The buffer is not released here: the returned text belongs to the caller, as with displayText in
// LocalizeNumberFormat.
char16_t* LocalizeFormatCode(const char16_t* code, i32 language) {
    StrBuf out{};
    TranslateCode(code, 0, ValidLanguage(language), &out);
    return StrBufCStr(&out);
}

const char16_t* DelocalizeNumberFormat(const char16_t* code) {
    StrBuf* out = &DelocalizeOutput;
    StrBufClear(out, 0);
    TranslateCode(code, ValidLanguage(CurrentLanguage), 0, out);
    return StrBufCStr(out);
}

namespace {

inline i32 IsPoint(char16_t c) { return c == u'.' || c == 0xFF0E; }
inline i32 IsZero(char16_t c) { return c == u'0' || c == 0xFF10; }

// "0" or "0." and a run of zeros at i: the index after it and the zeros of
// the run through decimals; -1 when neither.
i32 MatchFixed(const char16_t* t, i32 i, i32 n, i32* decimals) {
    if (i >= n || !IsZero(t[i])) return -1;
    ++i;
    *decimals = 0;
    if (i < n && IsPoint(t[i])) {
        i32 k = i + 1;
        while (k < n && IsZero(t[k])) ++k;
        // A point needs at least one zero after it, so "0." is refused. For "0.00%" the result is
        // 4 with 2 decimals, and the caller judges what follows.
        if (k == i + 1) return -1;
        *decimals = k - i - 1;
        return k;
    }
    return i;
}

// "#,##0" optionally followed by '.' and zeros, exactly to the end.
i32 MatchGroupedTail(const char16_t* t, i32 i, i32 n, i32* decimals) {
    if (!StartsWithNoCase(t, i, n, u"#,##")) return 0;
    // The four units before the last digit are skipped and MatchFixed reads the final 0 with its
    // decimals. Its -1 can never equal n.
    i32 e = MatchFixed(t, i + 4, n, decimals);
    return e == n;
}

i32 MatchCurrencySymbol(const char16_t* t, i32 n) {
    const char16_t* sym = CurrencySymbol ? CurrencySymbol : u"";
    i32 len = i32(wcslen(sym));
    // An empty symbol must count as no match; with length 0 it would turn a plain "#,##0" into a
    // currency code.
    if (len == 0 || len > n || memcmp(t, sym, size_t(len) * sizeof(char16_t)) != 0) return -1;
    return len;
}

} // namespace

// A built-in id is settled by the table without reading the code; otherwise the code's exact shape
// decides, and whatever fits none is Custom. The option is mostly the number of decimals, for
// fractions the digits on each side, and for built-in times the id itself.
void FormatCategoryOfCode(i32 id, const char16_t* code, i32* category, i32* option) {
    struct Row {
        i32 first, last, category, option;
    };
    // Ranges of ids with their category and option, where -1 stands for the id itself: id 20 gives
    // category 5 with option 20. The ranges do not overlap, so their order is free.
    static const Row kBuiltin[] = {
        {0, 0, 0, 0},   {1, 1, 1, 0},   {3, 3, 1, 0},   {37, 38, 1, 0}, {2, 2, 1, 2},    {4, 4, 1, 2},
        {39, 40, 1, 2}, {5, 6, 2, 0},   {7, 8, 2, 2},   {9, 9, 6, 0},   {10, 10, 6, 2},  {11, 11, 8, 2},
        {12, 12, 7, 1}, {13, 13, 7, 2}, {14, 17, 4, 0}, {22, 22, 4, 0}, {18, 21, 5, -1}, {45, 47, 5, -1},
        {41, 42, 3, 0}, {43, 44, 3, 2}, {48, 48, 8, 1}, {49, 49, 9, 0},
    };
    i32 cat = FormatCategoryCustom, opt = 0;
    i32 found = 0;
    for (const Row& r : kBuiltin) {
        if (id >= r.first && id <= r.last) {
            cat = r.category;
            opt = r.option < 0 ? id : r.option;
            found = 1;
            break;
        }
    }
    if (!found) {
        const char16_t* t = code ? code : u"";
        i32 n = CodeLength(t);
        i32 d = 0, e, sym;
        // The match has to reach the end: "0.00" is Fixed with option 2, while "0.00%" stops at 4
        // of 5 and goes on to the later tests.
        if ((e = MatchFixed(t, 0, n, &d)) == n && n > 0) {
            cat = FormatCategoryFixed, opt = d;
        } else if ((sym = MatchCurrencySymbol(t, n)) >= 0 && MatchGroupedTail(t, sym, n, &d)) {
            // With $ as the symbol, "$#,##0.00" arrives here with option 2. The index in sym was
            // set by this test and is used again by the next one, so the two must keep their
            // order.
            cat = FormatCategoryCurrency, opt = d;
        } else if (sym >= 0 && sym + 2 <= n && (t[sym] == u'*' || t[sym] == 0xFF0A) &&
                   (t[sym + 1] == u' ' || t[sym + 1] == 0x3000) && MatchGroupedTail(t, sym + 2, n, &d)) {
            // The same tail, with an asterisk and a space between the symbol and the digits, as in
            // "$* #,##0.00".
            cat = FormatCategoryAccounting, opt = d;
        } else if (LocaleShortDateFormat && wcscmp(t, LocaleShortDateFormat) == 0) {
            cat = FormatCategoryDate, opt = 0;
        } else if (n == 8 && AsciiLower(t[0]) == u'h' && AsciiLower(t[1]) == u'h' && t[2] == TimeSeparator &&
                   AsciiLower(t[3]) == u'm' && AsciiLower(t[4]) == u'm' && t[5] == TimeSeparator &&
                   AsciiLower(t[6]) == u's' && AsciiLower(t[7]) == u's') {
            cat = FormatCategoryTime, opt = 0;
        } else if ((e = MatchFixed(t, 0, n, &d)) >= 0 && e + 1 == n && (t[e] == u'%' || t[e] == 0xFF05)) {
            cat = FormatCategoryPercentage, opt = d;
        } else if (n == 0) {
            cat = FormatCategoryCustom, opt = 0;
        } else if ((t[0] == u'#' || t[0] == 0xFF03) && n >= 5 && t[1] == u' ' && n % 2 == 1) {
            i32 q = (n - 3) / 2, ok = 1;
            for (i32 k = 0; k < q; ++k)
                if (t[2 + k] != u'?' || t[3 + q + k] != u'?') ok = 0;
            // A code that fails here keeps the Custom category set at the start.
            if (ok && t[2 + q] == u'/') cat = FormatCategoryFraction, opt = q;
        } else if ((e = MatchFixed(t, 0, n, &d)) >= 0 && e + 4 == n && StartsWithNoCase(t, e, n, u"E+00") &&
                   t[e] == u'E') {
            cat = FormatCategoryScientific, opt = d;
        }
    }
    if (category) *category = cat;
    if (option) *option = opt;
}

// Looks for d, m or y in the first section only, ignoring quoted, bracketed and escaped
// characters; the d of [Red] does not count. An m counts for minutes too, so "h:mm" answers 1.
i32 FormatCodeHasDateCode(const char16_t* code) {
    i32 n = CodeLength(code);
    for (i32 i = 0; i < n; ++i) {
        char16_t c = code[i];
        if (IsQuoteMark(c)) {
            // One less than the index after the quoted text, because the loop adds one.
            i = SkipQuoted(code, i, n) - 1;
        } else if (IsOpenBracket(c)) {
            while (i < n && !IsCloseBracket(code[i])) ++i;
        } else if (TakesNextChar(c)) {
            ++i;
        } else if (c == u'd' || c == u'm' || c == u'y') {
            return 1;
        } else if (c == u';') {
            return 0;
        }
    }
    return 0;
}

// The localised text is built on first use and then kept in the format. Changing the format's text
// or CurrentLanguage does not refresh it; displayText has to be released and set to null for that.
const char16_t* LocalizeNumberFormat(NumberFormat* numberFormat) {
    if (numberFormat == nullptr) return nullptr;
    if (numberFormat->displayText == nullptr)
        numberFormat->displayText = LocalizeFormatCode(numberFormat->text, CurrentLanguage);
    return numberFormat->displayText;
}

namespace {

NumberFormat* NumberFormatOfCell(const Workbook* book, u32 cellFormat) {
    if (book == nullptr || i32(cellFormat) >= book->cellFormats.count) return nullptr;
    u32 id = book->cellFormats.data[cellFormat]->numberFormat;
    i32 k = NumberFormatArrayFindId(&book->numberFormats, id);
    // An index that is not below the count is taken as not found.
    return k < book->numberFormats.count ? book->numberFormats.data[k] : nullptr;
}

} // namespace

void FormatCategoryOf(Workbook* book, u32 cellFormat, i32* category, i32* option, char16_t** customText) {
    NumberFormat* f = NumberFormatOfCell(book, cellFormat);
    // A cell format without a number format counts as General with option 0.
    i32 cat = FormatCategoryGeneral, opt = 0;
    if (f != nullptr) FormatCategoryOfCode(i32(f->id), f->text, &cat, &opt);
    if (category) *category = cat;
    if (option) *option = opt;
    if (cat == FormatCategoryCustom && customText != nullptr) {
        char16_t* copy = nullptr;
        // The copy is made before the old text is freed, so a failed copy leaves the caller's text
        // in place. For other categories customText is not touched. It must point to null or to a
        // block that FreeBlock can release, and the new text is the caller's to free.
        if (SetWideString(&copy, f ? LocalizeNumberFormat(f) : u"")) {
            FreeBlock(customText);
            *customText = copy;
        }
    }
}

i32 FormatHasDateCode(const Workbook* book, u32 cellFormat) {
    const NumberFormat* f = NumberFormatOfCell(book, cellFormat);
    // A cell format without a number format has no date code.
    return f != nullptr && FormatCodeHasDateCode(f->text);
}

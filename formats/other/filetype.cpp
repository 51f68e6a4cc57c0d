// The file-type tables.
#include "formats/other/filetype.h"

#include <array>

#include "formats/ooxml/xlsxread.h"
#include "model/appoptions.h"
#include "model/cellvalue.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

constexpr const char16_t* FileTypeExtensions[kFileTypeCount + 1] = {
    u"",    u"txt", u"csv", u"pxl", u"pxt", u"pxl",  u"pxt",  u"xls",  u"xlt",  u"xls", u"xlt", u"xls",  u"xlt", u"xls",
    u"xlt", u"xls", u"xlt", u"xls", u"xlt", u"xlsx", u"xltx", u"xlsm", u"xltm", u"ods", u"pdf", u"xlsb", u"csv",
};

constexpr u8 FilterIndexToFileType[kSaveAsEntryCount] = {19, 21, 25, 17, 15, 13, 11, 9, 7, 5, 3,  2,  1,
                                                         20, 22, 18, 16, 14, 12, 10, 8, 6, 4, 23, 24, 26};

namespace {

// The kinds of file the Save As names are made of, in each interface
// language: workbook, template, worksheet, macro-enabled workbook and
// template, binary workbook, CSV, tab-delimited text and OpenDocument.  A
// name is the format word followed by the kind ("OOXML Arbeitsmappe").
enum : i32 {
    KindBook,
    KindTemplate,
    KindSheet,
    KindMacroBook,
    KindMacroTemplate,
    KindBinary,
    KindCsv,
    KindText,
    KindOds,
    KindCount
};

// clang-format off
constexpr const char16_t* kKindWords[InterfaceLanguageCount][KindCount] = {
    {u"Workbook", u"Template", u"Worksheet", u"Macro-Enabled Workbook", u"Macro-Enabled Template", u"Binary Workbook",
     u"CSV (Comma delimited)", u"Text (Tab delimited)", u"OpenDocument Spreadsheet"},
    {u"Pasta de Trabalho", u"Modelo", u"Planilha", u"Pasta de Trabalho Habilitada para Macro",
     u"Modelo Habilitado para Macro", u"Pasta de Trabalho Binária", u"CSV (separado por vírgulas)",
     u"Texto (separado por tabulações)", u"Planilha OpenDocument"},
    {u"工作簿", u"模板", u"工作表", u"启用宏的工作簿", u"启用宏的模板", u"二进制工作簿", u"CSV (逗号分隔)",
     u"文本文件 (制表符分隔)", u"OpenDocument 电子表格"},
    {u"活頁簿", u"範本", u"工作表", u"啟用巨集的活頁簿", u"啟用巨集的範本", u"二進位活頁簿", u"CSV (逗號分隔)",
     u"文字檔 (Tab 字元分隔)", u"OpenDocument 試算表"},
    {u"Sešit", u"Šablona", u"List", u"Sešit s podporou maker", u"Šablona s podporou maker", u"Binární sešit",
     u"CSV (oddělený čárkami)", u"Text (oddělený tabulátory)", u"Tabulka OpenDocument"},
    {u"Projektmappe", u"Skabelon", u"Regneark", u"Makroaktiveret projektmappe", u"Makroaktiveret skabelon",
     u"Binær projektmappe", u"CSV (kommasepareret)", u"Tekst (tabulatorsepareret)", u"OpenDocument-regneark"},
    {u"Werkmap", u"Sjabloon", u"Werkblad", u"Werkmap met macro's", u"Sjabloon met macro's", u"Binaire werkmap",
     u"CSV (gescheiden door komma's)", u"Tekst (gescheiden door tabs)", u"OpenDocument-spreadsheet"},
    {u"Työkirja", u"Malli", u"Laskentataulukko", u"Makroja tukeva työkirja", u"Makroja tukeva malli",
     u"Binaarinen työkirja", u"CSV (pilkuin eroteltu)", u"Teksti (sarkaimin eroteltu)",
     u"OpenDocument-laskentataulukko"},
    {u"Classeur", u"Modèle", u"Feuille de calcul", u"Classeur prenant en charge les macros",
     u"Modèle prenant en charge les macros", u"Classeur binaire", u"CSV (séparateur : virgule)",
     u"Texte (séparateur : tabulation)", u"Feuille de calcul OpenDocument"},
    {u"Arbeitsmappe", u"Vorlage", u"Arbeitsblatt", u"Arbeitsmappe mit Makros", u"Vorlage mit Makros",
     u"Binäre Arbeitsmappe", u"CSV (Trennzeichen Komma)", u"Text (Tabstopp-getrennt)", u"OpenDocument-Tabelle"},
    {u"Munkafüzet", u"Sablon", u"Munkalap", u"Makróbarát munkafüzet", u"Makróbarát sablon", u"Bináris munkafüzet",
     u"CSV (vesszővel tagolt)", u"Szöveg (tabulátorokkal tagolt)", u"OpenDocument-számolótábla"},
    {u"Cartella di lavoro", u"Modello", u"Foglio di lavoro", u"Cartella di lavoro con macro", u"Modello con macro",
     u"Cartella di lavoro binaria", u"CSV (delimitato da virgole)", u"Testo (delimitato da tabulazioni)",
     u"Foglio di calcolo OpenDocument"},
    {u"ブック", u"テンプレート", u"ワークシート", u"マクロ有効ブック", u"マクロ有効テンプレート", u"バイナリ ブック",
     u"CSV (コンマ区切り)", u"テキスト (タブ区切り)", u"OpenDocument スプレッドシート"},
    {u"통합 문서", u"서식 파일", u"워크시트", u"매크로 사용 통합 문서", u"매크로 사용 서식 파일", u"바이너리 통합 문서",
     u"CSV (쉼표로 분리)", u"텍스트 (탭으로 분리)", u"OpenDocument 스프레드시트"},
    {u"Arbeidsbok", u"Mal", u"Regneark", u"Makroaktivert arbeidsbok", u"Makroaktivert mal", u"Binær arbeidsbok",
     u"CSV (kommadelt)", u"Tekst (tabulatordelt)", u"OpenDocument-regneark"},
    {u"Skoroszyt", u"Szablon", u"Arkusz", u"Skoroszyt z obsługą makr", u"Szablon z obsługą makr",
     u"Skoroszyt binarny", u"CSV (rozdzielany przecinkami)", u"Tekst (rozdzielany znakami tabulacji)",
     u"Arkusz kalkulacyjny OpenDocument"},
    {u"Registru de lucru", u"Șablon", u"Foaie de lucru", u"Registru de lucru cu macrocomenzi",
     u"Șablon cu macrocomenzi", u"Registru de lucru binar", u"CSV (delimitat prin virgulă)",
     u"Text (delimitat prin tabulator)", u"Foaie de calcul OpenDocument"},
    {u"Книга", u"Шаблон", u"Лист", u"Книга с поддержкой макросов", u"Шаблон с поддержкой макросов",
     u"Двоичная книга", u"CSV (разделители — запятые)", u"Текст (разделители — знаки табуляции)",
     u"Электронная таблица OpenDocument"},
    {u"Libro", u"Plantilla", u"Hoja de cálculo", u"Libro habilitado para macros", u"Plantilla habilitada para macros",
     u"Libro binario", u"CSV (delimitado por comas)", u"Texto (delimitado por tabulaciones)",
     u"Hoja de cálculo de OpenDocument"},
    {u"Arbetsbok", u"Mall", u"Kalkylblad", u"Makroaktiverad arbetsbok", u"Makroaktiverad mall", u"Binär arbetsbok",
     u"CSV (kommaavgränsad)", u"Text (tabbavgränsad)", u"OpenDocument-kalkylblad"},
    {u"Çalışma Kitabı", u"Şablon", u"Çalışma Sayfası", u"Makro İçerebilen Çalışma Kitabı",
     u"Makro İçerebilen Şablon", u"İkili Çalışma Kitabı", u"CSV (Virgülle ayrılmış)", u"Metin (Sekmeyle ayrılmış)",
     u"OpenDocument Elektronik Tablosu"},
    {u"Buku Kerja", u"Templat", u"Lembar Kerja", u"Buku Kerja Dengan Makro", u"Templat Dengan Makro",
     u"Buku Kerja Biner", u"CSV (Dipisahkan koma)", u"Teks (Dipisahkan tab)", u"Lembar Bentang OpenDocument"},
    {u"Sổ làm việc", u"Mẫu", u"Trang tính", u"Sổ làm việc Hỗ trợ Macro", u"Mẫu Hỗ trợ Macro",
     u"Sổ làm việc Nhị phân", u"CSV (Phân cách bằng dấu phẩy)", u"Văn bản (Phân cách bằng tab)",
     u"Bảng tính OpenDocument"},
    {u"Книга", u"Шаблон", u"Аркуш", u"Книга з підтримкою макросів", u"Шаблон із підтримкою макросів",
     u"Двійкова книга", u"CSV (розділювач — кома)", u"Текст (розділювач — табуляція)",
     u"Електронна таблиця OpenDocument"},
    {u"เวิร์กบุ๊ก", u"เทมเพลต", u"เวิร์กชีต", u"เวิร์กบุ๊กที่เปิดใช้งานแมโคร", u"เทมเพลตที่เปิดใช้งานแมโคร",
     u"เวิร์กบุ๊กไบนารี", u"CSV (คั่นด้วยจุลภาค)", u"ข้อความ (คั่นด้วยแท็บ)", u"สเปรดชีต OpenDocument"},
};

// Each Save As entry: its format word (null for none) and its kind (-1 for
// PDF, which is the same in every language).
struct EntryName {
    const char16_t* format;
    i32 kind;
    const char16_t* suffix;
};
constexpr EntryName kEntryNames[kSaveAsEntryCount] = {
    {u"OOXML", KindBook, nullptr},      {u"OOXML", KindMacroBook, nullptr},  {u"OOXML", KindBinary, nullptr},
    {u"BIFF8", KindBook, nullptr},      {u"BIFF7", KindBook, nullptr},       {u"BIFF5", KindBook, nullptr},
    {u"BIFF4", KindSheet, nullptr},     {u"BIFF3", KindSheet, nullptr},      {u"BIFF2", KindSheet, nullptr},
    {u"Pocket 2.0", KindBook, nullptr}, {u"Pocket 1.0", KindBook, nullptr},  {nullptr, KindCsv, nullptr},
    {nullptr, KindText, nullptr},       {u"OOXML", KindTemplate, nullptr},   {u"OOXML", KindMacroTemplate, nullptr},
    {u"BIFF8", KindTemplate, nullptr},  {u"BIFF7", KindTemplate, nullptr},   {u"BIFF5", KindTemplate, nullptr},
    {u"BIFF4", KindTemplate, nullptr},  {u"BIFF3", KindTemplate, nullptr},   {u"BIFF2", KindTemplate, nullptr},
    {u"Pocket 2.0", KindTemplate, nullptr}, {u"Pocket 1.0", KindTemplate, nullptr}, {nullptr, KindOds, nullptr},
    {u"PDF", -1, nullptr},              {nullptr, KindCsv, u" UTF-8"},
};
// clang-format on

constexpr i32 kNameUnits = 96;
using NameText = std::array<char16_t, kNameUnits>;

constexpr NameText ComposeName(i32 language, i32 entry) {
    NameText out{};
    i32 n = 0;
    auto put = [&](const char16_t* s) {
        for (; s != nullptr && *s != 0 && n < kNameUnits - 1; ++s) out[size_t(n++)] = *s;
    };
    const EntryName& e = kEntryNames[entry];
    put(e.format);
    if (e.kind >= 0) {
        if (e.format != nullptr) put(u" ");
        put(kKindWords[language][e.kind]);
    }
    put(e.suffix);
    return out;
}

constexpr i32 kNameCount = InterfaceLanguageCount * kSaveAsEntryCount;
constexpr std::array<NameText, kNameCount> kNameStore = [] {
    std::array<NameText, kNameCount> all{};
    for (i32 i = 0; i < kNameCount; ++i) all[size_t(i)] = ComposeName(i / kSaveAsEntryCount, i % kSaveAsEntryCount);
    return all;
}();
constexpr std::array<const char16_t*, kNameCount> kNamePointers = [] {
    std::array<const char16_t*, kNameCount> all{};
    for (i32 i = 0; i < kNameCount; ++i) all[size_t(i)] = kNameStore[size_t(i)].data();
    return all;
}();
static_assert(kNameStore[0][0] == u'O' && kNameStore[24][0] == u'P');

} // namespace

const char16_t* const* const SaveAsFilterTypeNames = kNamePointers.data();

const char16_t* SaveAsFilterTypeName(i32 entry, i32 language) {
    if (entry < 0 || entry >= kSaveAsEntryCount) return u"";
    if (language < 0 || language >= InterfaceLanguageCount) language = 0;
    return SaveAsFilterTypeNames[language * kSaveAsEntryCount + entry];
}

namespace {

const char16_t* const KnownExtensions[13] = {u"csv",  u"pxl",  u"xls",  u"xlt", u"txt", u"pxt", u"xlsx",
                                             u"xlsm", u"xltx", u"xltm", u"ods", u"pdf", u"xlsb"};

const u8 FileFormatOfType[kFileTypeCount + 1] = {51, 3,  6,  51, 51, 51, 51, 16, 16, 29, 29, 33, 33, 39,
                                                 39, 39, 39, 56, 56, 51, 54, 52, 53, 60, 51, 50, 62};

struct FormatToType {
    u8 format;
    u8 type;
};
constexpr FormatToType kFormatToType[] = {
    {3, 1},   {20, 1},  {6, 2},   {23, 2},  {16, 7},  {29, 9},  {33, 11}, {39, 15}, {1, 17},  {56, 17},
    {17, 18}, {51, 19}, {54, 20}, {52, 21}, {53, 22}, {60, 23}, {57, 24}, {50, 25}, {62, 26},
};

// The last '.' of the file-name part, or null.
char16_t* LastDot(char16_t* path) {
    char16_t* dot = nullptr;
    for (char16_t* p = path; *p != 0; ++p)
        if (*p == u'.')
            dot = p;
        else if (*p == u'\\')
            dot = nullptr;
    return dot;
}

} // namespace

namespace {

template <typename T, i32 N, typename F> constexpr std::array<T, N> Tabulate(F f) {
    std::array<T, N> out{};
    for (i32 i = 0; i < N; ++i) out[size_t(i)] = f(i);
    return out;
}

// The two derived tables, worked out from the two above.
constexpr auto kFilterExtensions =
    Tabulate<const char16_t*, kSaveAsEntryCount>([](i32 e) { return FileTypeExtensions[FilterIndexToFileType[e]]; });
constexpr auto kTypeToFilter = Tabulate<i8, kFileTypeCount + 1>([](i32 t) {
    for (i32 e = 0; e < kSaveAsEntryCount; ++e)
        if (FilterIndexToFileType[e] == t) return i8(e);
    return i8(-1);
});
static_assert(kTypeToFilter[1] == 12 && kTypeToFilter[19] == 0 && kTypeToFilter[26] == 25);

} // namespace

const char16_t* const* const SaveAsFilterExtensions = kFilterExtensions.data();
const i8* const FileTypeToFilterIndex = kTypeToFilter.data();

u32 DefaultSaveFormat() {
    const u32 t = AppUiState.defaultSaveFormat;
    return t >= 1 && t <= u32(kFileTypeCount) && t != FileTypePdf ? t : FileTypeXlsx;
}

i32 IsSingleSheetFileType(u32 t) { return t == 1 || t == 2 || (t >= 7 && t <= 12) || t == 26; }

char16_t* StripKnownExtension(char16_t* path) {
    if (path == nullptr) return path;
    char16_t* dot = LastDot(path);
    if (dot == nullptr) return path;
    bool known = dot[1] == 0;
    for (const char16_t* e : KnownExtensions) known = known || _wcsicmp(dot + 1, e) == 0;
    if (known) *dot = 0;
    return path;
}

char16_t* ReplaceFileExtension(char16_t* path, i32 capacity, const char16_t* extension) {
    StripKnownExtension(path);
    const i32 length = i32(wcslen(path));
    const i32 extra = i32(wcslen(extension));
    if (length + 1 + extra >= capacity) return path;
    path[length] = u'.';
    for (i32 i = 0; i <= extra; ++i) path[length + 1 + i] = extension[i];
    return path;
}

i32 FileTypeToFileFormat(i32 book) {
    const Workbook* b = BookAt(book);
    const u32 t = b != nullptr ? b->fileType : 0;
    return t <= u32(kFileTypeCount) ? FileFormatOfType[t] : 51;
}

i32 FileFormatToFileType(i32 number) {
    for (const FormatToType& m : kFormatToType)
        if (m.format == number) return m.type;
    return -1;
}

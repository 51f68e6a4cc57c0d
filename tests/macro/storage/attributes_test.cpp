// Shortcut keys and descriptions: the attribute lines written into a
// module's text, the procedures' lines moved with them, and what the
// compiler reads back from the edited text.
#include "macro/storage/attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/memory.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/language/lines.h"
#include "macro/language/records.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A null text becomes "(null)", because a string must not be built from a null pointer, and a
// missing text must not compare equal to an empty one.
std::u16string Text(const char16_t* s) { return s == nullptr ? u"(null)" : std::u16string(s); }

// SetDescriptionAttribute takes over the text it is given and frees it, so the tests must pass a
// heap copy and not a literal.
char16_t* HeapText(const char16_t* s) {
    char16_t* copy = nullptr;
    SetWideString(&copy, s);
    return copy;
}

// The numbers at the right are the zero-based lines that Lines reports. Macro2 covers 4-5 because
// its declaration is continued; its body and its End Sub do not count.
constexpr char16_t kModuleText[] = u"Attribute VB_Name = \"Module1\"\r\n"           // 0
                                   u"Sub Macro1()\r\n"                              // 1
                                   u"    x = 1\r\n"                                 // 2
                                   u"End Sub\r\n"                                   // 3
                                   u"Sub Macro2(a, _\r\n"                           // 4
                                   u"    b)\r\n"                                    // 5
                                   u"Attribute Macro2.VB_Description = \"old\"\r\n" // 6
                                   u"End Sub\r\n"                                   // 7
                                   u"Function Macro3()\r\n"                         // 8
                                   u"End Function\r\n";                             // 9

class MacroAttributes : public ::testing::Test {
  protected:
    Workbook* book = nullptr;
    MacroModule* module = nullptr;

    // CurrentBook must be set before Compile, which passes it on as the workbook's index. The
    // macro names in the tests carry no workbook either.
    void SetUp() override {
        book = NewWorkbookRecord();
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
        AttachVbaProject(book, NewVbaProject());
        module = NewMacroModule();
        SetWideString(&module->name, u"Module1");
        module->moduleType = MacroProceduralModule;
        SetWideString(&module->source, kModuleText);
        MacroModuleArrayAppend(&book->macroProject->modules, module);
        Compile();
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }

    // Compiles the source as it now stands, so lines, keys and descriptions afterwards come from
    // the text and no longer from what an edit wrote into the records.
    void Compile() {
        i32 line = 0;
        const char16_t* error = nullptr;
        ASSERT_EQ(CompileMacroModule(CurrentBook, module, &line, &error), 1)
            << "line " << line << ": " << std::string(Text(error).begin(), Text(error).end());
    }

    // Looks the record up by name at each use, so that no test keeps a pointer to a procedure
    // across a call of Compile.
    MacroProcedure* Procedure(const char16_t* name) { return MacroProcedureArrayFindName(&module->procedures, name); }

    // Every procedure as name@first-last.
    std::string Lines() {
        std::string out;
        for (i32 i = 0; i < module->procedures.count; ++i) {
            const MacroProcedure* p = module->procedures.data[i];
            std::u16string n(p->name);
            out += (i ? " " : "") + std::string(n.begin(), n.end()) + "@" + std::to_string(p->firstLine) + "-" +
                   std::to_string(p->lastLine);
        }
        return out;
    }

    // The lines moved by an edit must be the lines a new compilation finds.
    void ExpectLinesAsCompiled() {
        // The lines must be taken before Compile, which sets them anew; afterwards there would be
        // nothing left to compare.
        const std::string edited = Lines();
        Compile();
        EXPECT_EQ(Lines(), edited);
    }
};

TEST_F(MacroAttributes, ShortcutLineIsInsertedThenReplaced) {
    ASSERT_EQ(Lines(), "Macro1@1-1 Macro2@4-5 Macro3@8-8");
    ASSERT_EQ(SetShortcutAttribute(u"Module1.Macro1", u'q'), 1);
    // Module and macro names are found whatever their case.
    EXPECT_EQ(GetMacroShortcutKey(u"module1.MACRO1"), u'q');
    // The first three lines are 31, 14 and 11 characters long with their line ends. That makes 56,
    // so substr(56) starts at the first End Sub.
    EXPECT_EQ(Text(module->source), std::u16string(u"Attribute VB_Name = \"Module1\"\r\n"
                                                   u"Sub Macro1()\r\n"
                                                   u"Attribute Macro1.VB_ProcData.VB_Invoke_Func = \"q\\n14\"\r\n"
                                                   u"    x = 1\r\n") +
                                        std::u16string(kModuleText).substr(56));
    // The new line is number 2, behind the declaration of Macro1. Macro1 stays at 1, and
    // everything after it moves down by one: Macro2 from 4-5 to 5-6, Macro3 from 8 to 9.
    EXPECT_EQ(Lines(), "Macro1@1-1 Macro2@5-6 Macro3@9-9");
    ExpectLinesAsCompiled();
    EXPECT_EQ(Procedure(u"Macro1")->shortcutKey, u'q');

    // Again: the line is replaced, nothing moves.
    const size_t length = wcslen(module->source);
    // Both keys are one character long, so an equal length shows that no second line was added
    // beside the first.
    ASSERT_EQ(SetShortcutAttribute(u"Module1.Macro1", u'Z'), 1);
    EXPECT_EQ(wcslen(module->source), length);
    EXPECT_NE(Text(module->source).find(u"Macro1.VB_ProcData.VB_Invoke_Func = \"Z\\n14\"\r\n"), std::u16string::npos);
    EXPECT_EQ(Lines(), "Macro1@1-1 Macro2@5-6 Macro3@9-9");

    // An empty key field: a space in the line, no shortcut.
    ASSERT_EQ(SetShortcutAttribute(u"Module1.Macro1", u' '), 1);
    EXPECT_EQ(GetMacroShortcutKey(u"Module1.Macro1"), 0);
    EXPECT_NE(Text(module->source).find(u"Macro1.VB_ProcData.VB_Invoke_Func = \" \\n14\"\r\n"), std::u16string::npos);
    Compile();
    EXPECT_EQ(Procedure(u"Macro1")->shortcutKey, 0);
}

// The line goes after the last physical line of a continued declaration,
// behind the attribute lines already there.
TEST_F(MacroAttributes, ShortcutAfterContinuedDeclarationAndOtherAttributes) {
    // The separator here is the full-width full stop U+FF0E, which has to work like the ordinary
    // dot.
    ASSERT_EQ(SetShortcutAttribute(u"Module1\uFF0EMacro2", u'k'), 1);
    EXPECT_NE(Text(module->source)
                  .find(u"    b)\r\n"
                        u"Attribute Macro2.VB_Description = \"old\"\r\n"
                        u"Attribute Macro2.VB_ProcData.VB_Invoke_Func = \"k\\n14\"\r\n"
                        u"End Sub\r\n"),
              std::u16string::npos);
    // The line goes in as number 7, after the description at 6, so only Macro3 moves, from 8 to 9.
    EXPECT_EQ(Lines(), "Macro1@1-1 Macro2@4-5 Macro3@9-9");
    ExpectLinesAsCompiled();
    EXPECT_EQ(GetMacroShortcutKey(u"Module1.Macro2"), u'k');
    EXPECT_EQ(Text(GetMacroDescription(u"Module1.Macro2")), u"old");
}

TEST_F(MacroAttributes, DescriptionIsEscapedAndCompilesBack) {
    // Holds the three things that need care: a backslash, a line break of CR LF and quotation
    // marks. In the line the backslash is doubled, the break becomes a backslash and n, and each
    // quote is doubled.
    const char16_t* description = u"Path C:\\temp\r\nsays \"hi\"";
    ASSERT_EQ(SetDescriptionAttribute(u"Module1.Macro1", HeapText(description)), 1);
    EXPECT_EQ(Text(GetMacroDescription(u"Module1.Macro1")), description);
    EXPECT_NE(Text(module->source)
                  .find(u"Sub Macro1()\r\n"
                        u"Attribute Macro1.VB_Description = \"Path C:\\\\temp\\nsays \"\"hi\"\"\"\r\n"
                        u"    x = 1\r\n"),
              std::u16string::npos);
    // Compiling replaces the description in the record by the one read from the text, so the check
    // that follows tests the whole way back.
    ExpectLinesAsCompiled();
    EXPECT_EQ(Text(GetMacroDescription(u"Module1.Macro1")), description);
}

TEST_F(MacroAttributes, DescriptionReplacedAndRemoved) {
    // One line takes the place of another, so Macro3 stays at 8.
    ASSERT_EQ(SetDescriptionAttribute(u"Module1.Macro2", HeapText(u"new")), 1);
    EXPECT_NE(Text(module->source).find(u"Attribute Macro2.VB_Description = \"new\"\r\nEnd Sub"), std::u16string::npos);
    EXPECT_EQ(Text(module->source).find(u"\"old\""), std::u16string::npos);
    EXPECT_EQ(Lines(), "Macro1@1-1 Macro2@4-5 Macro3@8-8");

    // Removed (null or empty): the line goes and Macro3 moves up.
    ASSERT_EQ(SetDescriptionAttribute(u"Module1.Macro2", HeapText(u"")), 1);
    EXPECT_EQ(GetMacroDescription(u"Module1.Macro2"), nullptr);
    EXPECT_EQ(Text(module->source).find(u"VB_Description"), std::u16string::npos);
    EXPECT_EQ(Lines(), "Macro1@1-1 Macro2@4-5 Macro3@7-7");
    ExpectLinesAsCompiled();
    EXPECT_EQ(GetMacroDescription(u"Module1.Macro2"), nullptr);

    // Nothing to remove: the text stays.
    const std::u16string before = Text(module->source);
    // The result is 0 because the text did not change, although the macro exists.
    EXPECT_EQ(SetDescriptionAttribute(u"Module1.Macro2", nullptr), 0);
    EXPECT_EQ(Text(module->source), before);
}

TEST_F(MacroAttributes, MissingMacroChangesNothing) {
    // In order: no separator, an unknown module, an unknown procedure, an empty procedure name, an
    // empty module name and no name at all.
    const char16_t* names[] = {u"Module1Macro1", u"Nope.Macro1", u"Module1.Nope", u"Module1.", u".Macro1", nullptr};
    for (const char16_t* name : names) {
        EXPECT_EQ(SetShortcutAttribute(name, u'a'), 0);
        // The text handed over is freed (the sanitizer would see a leak).
        EXPECT_EQ(SetDescriptionAttribute(name, HeapText(u"x")), 0);
        EXPECT_EQ(GetMacroShortcutKey(name), 0);
        EXPECT_EQ(GetMacroDescription(name), nullptr);
    }
    EXPECT_EQ(Text(module->source), kModuleText);
    // With the project gone the lookup has to stop at the workbook. The module pointer is not used
    // from here on.
    FreeVbaProject(&book->macroProject);
    EXPECT_EQ(SetShortcutAttribute(u"Module1.Macro1", u'a'), 0);
    EXPECT_EQ(GetMacroShortcutKey(u"Module1.Macro1"), 0);
}

// A declaration that ends the text leaves no place for a line.
TEST_F(MacroAttributes, TextEndingAfterTheDeclarationGetsNoLine) {
    FreeBlock(&module->source);
    SetWideString(&module->source, u"Sub Last()\r\n");
    MacroProcedure* p = Procedure(u"Macro3");
    p->firstLine = p->lastLine = 0;
    EXPECT_EQ(SetShortcutAttribute(u"Module1.Macro3", u'n'), 0);
    EXPECT_EQ(Text(module->source), u"Sub Last()\r\n");
    // The key is kept in the record even though the call returned 0: the result tells whether the
    // text changed, not whether the key was taken.
    EXPECT_EQ(GetMacroShortcutKey(u"Module1.Macro3"), u'n');
}

TEST(AttributeText, EscapeAndUnescape) {
    struct Case {
        const char16_t* text;
        const char16_t* escaped;
    };
    // Only the pair CR LF is turned into an escape; a CR or LF alone passes through unchanged.
    // Doubling the backslash keeps a typed backslash and n apart from a line break on the way
    // back.
    const Case cases[] = {
        {u"", u""},
        {u"plain", u"plain"},
        {u"a\\b", u"a\\\\b"},
        {u"one\r\ntwo", u"one\\ntwo"},
        {u"cr\ralone", u"cr\ralone"},
        {u"lf\nalone", u"lf\nalone"},
        {u"\\n", u"\\\\n"}, // a backslash before n, not a line break
        {u"end\\", u"end\\\\"},
    };
    for (const Case& c : cases) {
        char16_t* escaped = EscapeAttributeText(c.text);
        EXPECT_EQ(Text(escaped), c.escaped);
        char16_t* back = UnescapeAttributeText(escaped);
        EXPECT_EQ(Text(back), c.text);
        FreeBlock(&escaped);
        FreeBlock(&back);
    }
    // A backslash before another character stays with it.
    char16_t* kept = UnescapeAttributeText(u"\\t\\");
    EXPECT_EQ(Text(kept), u"\\t\\");
    FreeBlock(&kept);
    // Null stays null in both directions and does not become an empty text.
    EXPECT_EQ(EscapeAttributeText(nullptr), nullptr);
    EXPECT_EQ(UnescapeAttributeText(nullptr), nullptr);
}

TEST(AttributeText, Lines) {
    char16_t* line = ShortcutAttributeLine(u"Go", u'x');
    EXPECT_EQ(Text(line), u"Attribute Go.VB_ProcData.VB_Invoke_Func = \"x\\n14\"");
    FreeBlock(&line);
    // A key of 0 is written as a space, the same line that clearing a shortcut leaves in a module.
    line = ShortcutAttributeLine(u"Go", 0);
    EXPECT_EQ(Text(line), u"Attribute Go.VB_ProcData.VB_Invoke_Func = \" \\n14\"");
    FreeBlock(&line);
    // The text must already be escaped: the backslash and n go in as they are. Escaping here again
    // would double the backslash.
    line = DescriptionAttributeLine(u"Go", u"a\\nb");
    EXPECT_EQ(Text(line), u"Attribute Go.VB_Description = \"a\\nb\"");
    FreeBlock(&line);
}

} // namespace

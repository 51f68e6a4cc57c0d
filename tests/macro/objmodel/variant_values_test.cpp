// Values that reach Variants: arguments of untyped and Variant parameters,
// the types VarType and TypeName see through a range's value, and the
// DisplayAlerts setting across the events a macro's own work raises.  Each
// table runs in English and in German.
#include <span>
#include <string>

#include "foundation/locale.h"
#include "macro/events.h"
#include "macro/objmodel/objmodel.h"
#include "model/booklifecycle.h"
#include "model/eventsink.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

constexpr i32 kGerman = 9;

void UseLanguage(i32 language) {
    SetEnglishLocaleDefaults();
    CurrentLanguage = language;
    if (language == kGerman) {
        DecimalSeparator = u',';
        ThousandsSeparator = u'.';
        ListSeparator = u';';
    }
}

class VariantValues : public objtest::ObjectModelFixture {
  protected:
    void TearDown() override {
        UseLanguage(LanguageEnglish);
        ObjectModelFixture::TearDown();
    }
    // Runs every case in English and in German.
    void CheckInBothLanguages(std::span<const MacroCase> cases) {
        for (i32 language : {LanguageEnglish, kGerman}) {
            SCOPED_TRACE("language " + std::to_string(language));
            for (const MacroCase& c : cases) {
                UseLanguage(language);
                const Outcome o = RunBody(c.body);
                UseLanguage(LanguageEnglish);
                EXPECT_EQ(o.text, c.text) << objtest::PrintCase(c);
                EXPECT_EQ(o.error, c.error) << objtest::PrintCase(c);
            }
        }
    }
};

TEST_F(VariantValues, AnyValuePassesToAnUntypedOrVariantParameter) {
    ASSERT_NE(AddModule(u"Helpers", u"Function Ident(x)\n Ident = x\nEnd Function\n"
                                    u"Function Kind(ByVal v As Variant) As String\n Kind = TypeName(v)\nEnd Function\n"
                                    u"Sub Toggle(b)\n b = Not b\nEnd Sub\n"
                                    u"Sub AddB(v As Variant)\n v = v & \"b\"\nEnd Sub\n"
                                    u"Function SheetName(x) As String\n SheetName = x.Name\nEnd Function\n"
                                    u"Function PickSecond(x)\n PickSecond = x(1)\nEnd Function\n"
                                    u"Sub TakesLong(n As Long)\nEnd Sub\n"),
              nullptr);
    Put(0, 2, 2, u"7");
    Put(0, 3, 2, u"x");
    const MacroCase cases[] = {
        {u"s = TypeName(Ident(True)) & Kind(False)", "BooleanBoolean", 0},
        {u"Dim v: s = TypeName(Ident(v)) & Kind(v)", "EmptyEmpty", 0},
        {u"s = Ident(\"abc\") & Kind(\"abc\")", "abcString", 0},
        {u"s = CStr(Ident(CVErr(2042)))", "Error 2042", 0},
        {u"s = SheetName(ActiveSheet)", "Sheet1", 0},
        // Objects go as themselves, a range too.
        {u"s = Kind(Worksheets) & Kind(Range(\"C3\")) & SheetName(Worksheets(2))", "SheetsRangeSheet2", 0},
        {u"Dim a(2) As Long: a(1) = 5: s = PickSecond(a)", "5", 0},
        // A property passes its value, read now.
        {u"s = Ident(ActiveSheet.Range(\"C3\").Value) * 2", "14", 0},
        {u"s = Kind(Worksheets(1).Range(\"C4\").Value) & Kind(Range(\"C3\").Value2)", "StringDouble", 0},
        // A variable goes by reference, a property by value.
        {u"Dim b As Boolean: Toggle b: s = CInt(b)", "-1", 0},
        {u"Dim t As String: t = \"a\": AddB t: s = t", "ab", 0},
        {u"Toggle Range(\"C3\").Value: s = Range(\"C3\").Value", "7", 0},
        // A typed parameter still takes only its own kind.
        {u"TakesLong \"x\"", "", 5},
        {u"Dim b As Boolean: TakesLong b", "", 5},
    };
    CheckInBothLanguages(cases);
}

TEST_F(VariantValues, VarTypeAndTypeNameSeeARangesValue) {
    Put(0, 0, 0, u"5");
    Put(0, 1, 0, u"text");
    Put(0, 2, 0, u"TRUE");
    Put(0, 3, 0, u"=1/0");
    const MacroCase cases[] = {
        {u"s = VarType(Range(\"A1\").Value) & \";\" & VarType(Range(\"A1\")) & \";\" & VarType(Range(\"A1\").Value2)",
         "5;5;5", 0},
        {u"s = VarType(Range(\"A2\").Value) & \";\" & VarType(Range(\"A2\"))", "8;8", 0},
        {u"s = VarType(Range(\"A3\").Value) & \";\" & VarType(Range(\"A3\"))", "11;11", 0},
        {u"s = VarType(Range(\"A4\").Value) & \";\" & VarType(Range(\"A4\"))", "10;10", 0},
        {u"s = VarType(Range(\"A5\").Value) & \";\" & VarType(Range(\"A5\"))", "0;0", 0},
        {u"s = VarType(Range(\"A1:B2\").Value) & \";\" & VarType(Range(\"A1:B2\"))", "8204;8204", 0},
        {u"Dim r As Range: Set r = Range(\"A2\"): s = VarType(r)", "8", 0},
        {u"s = VarType(Range(\"A1:A3\").Rows(2))", "8", 0},
        {u"s = VarType(ActiveSheet.Name) & \";\" & VarType(Range(\"A1\").Font)", "8;9", 0},
        {u"s = TypeName(Range(\"A1\").Value) & TypeName(Range(\"A2\").Value) & TypeName(Range(\"A3\").Value)",
         "DoubleStringBoolean", 0},
        {u"s = TypeName(Range(\"A4\").Value) & TypeName(Range(\"A5\").Value2) & TypeName(Range(\"A1:B2\").Value)",
         "ErrorEmptyVariant()", 0},
        // The range itself is still named as what it is.
        {u"s = TypeName(Range(\"A1\"))", "Range", 0},
        // What a Variant receives from the range has the type VarType gave.
        {u"Dim v: v = Range(\"A1:B2\").Value: s = VarType(v) & TypeName(v)", "8204Variant()", 0},
    };
    CheckInBothLanguages(cases);
}

// The events and the opens that the macro's own work causes keep what the
// macro set; DisplayAlerts comes back on when the macro's run has ended.
TEST_F(VariantValues, DisplayAlertsHoldsUntilTheOutermostRunEnds) {
    MacroModule* book = AddModule(u"ThisWorkbook",
                                  u"Dim seen As String\n"
                                  u"Sub Workbook_SheetChange(ByVal Sh As Object, ByVal Target As Range)\n"
                                  u" seen = seen & CInt(Application.DisplayAlerts)\n"
                                  u"End Sub\n",
                                  MacroDocumentModule);
    ASSERT_NE(book, nullptr);
    MacroEventSink sink;
    sink.FireSheetChange = FireSheetChange;
    InstallMacroEventSink(sink);
    std::string closes;
    static std::string* log = nullptr;
    log = &closes;
    ObjectFlows.CloseWorkbook = [](i32 index, i32 mode, i32 questions) {
        *log += "close" + std::to_string(index) + "/" + std::to_string(mode) + std::to_string(questions) + ";";
        RemoveClosedWorkbook(index);
        return 0;
    };
    ObjectFlows.AskSaveChanges = [](const Workbook*) {
        *log += "ask;";
        return IDCANCEL;
    };
    const MacroCase cases[] = {
        {u"Application.DisplayAlerts = False: Range(\"A1\").Value = 1: Range(\"A2\").Value = 2: "
         u"s = CInt(Application.DisplayAlerts)",
         "0", 0},
        {u"s = CInt(Application.DisplayAlerts)", "-1", 0},
        // A changed workbook closed after a cell write: no question.
        {u"Application.DisplayAlerts = False: Set wb = Workbooks.Add: ThisWorkbook.Worksheets(1).Range(\"A3\").Value = 3: "
         u"wb.Worksheets(1).Range(\"A1\").Value = 1: wb.Close",
         "", 0},
    };
    CheckInBothLanguages(cases);
    EXPECT_EQ(closes, "close1/12;close1/12;");
    // The change events the writes raised saw DisplayAlerts off.
    EXPECT_EQ(Text(book, u"seen"), u"000000");
    EXPECT_EQ(AlertsSuppressed, 0);
    ObjectFlows = ObjectModelFlows{};
    ResetMacroEventSink();
}

} // namespace

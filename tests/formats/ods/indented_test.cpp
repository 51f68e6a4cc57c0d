// Packages whose parts an indenting writer made: a line break and blanks
// between every two tags (outside paragraphs, where blanks are text), in
// the master pages, the styles, the tables, the features and the chart
// objects.  They read as the same packages without the blanks do.
#include <string>

#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "package/ziparchive.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

// The text with a line break and blanks between two tags that touch,
// except inside text:p.
std::string Indented(const std::string& xml) {
    // Counts the paragraphs open at this character. The count rises at the '<' of an opening tag
    // and falls at the '<' of its closing tag, so no break follows the opening tag's own '>',
    // while one does follow the closing tag's. "<a><text:p><b/></text:p></a>" becomes "<a>", a
    // break, "<text:p><b/></text:p>", a break, "</a>".
    std::string out;
    i32 inParagraph = 0;
    for (size_t i = 0; i < xml.size(); ++i) {
        // The eighth character has to be '>' or a blank, or else "<text:page-number>" would count
        // as a paragraph that never closes, and nothing after it would be indented.
        if (xml.compare(i, 8, "<text:p>") == 0 || xml.compare(i, 8, "<text:p ") == 0) ++inParagraph;
        if (xml.compare(i, 9, "</text:p>") == 0) --inParagraph;
        out += xml[i];
        // This looks at raw characters, not parsed tags: a '>' directly before a '<' counts as the
        // gap between two tags. Texts passed in therefore write a greater-than sign inside an
        // attribute as an entity, as the style:map condition in kContent does.
        if (xml[i] == '>' && i + 1 < xml.size() && xml[i + 1] == '<' && inParagraph == 0) out += "\n  ";
    }
    // The declaration has to be the very first thing in an XML text, so the added line breaks come
    // after it and after the root element.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out + "\n";
}

// The cell style Bold and the number style N1 are defined here but used by ce1 in kContent, so A1
// comes out right only if both parts are read. The left-page header has display="false", which
// lets the package open with nothing reported as not kept.
const char kStyles[] =
    "<office:document-styles><office:styles><style:style style:name=\"Bold\" style:family=\"table-cell\">"
    "<style:text-properties fo:font-weight=\"bold\"/></style:style><number:number-style style:name=\"N1\">"
    "<number:number number:decimal-places=\"2\" number:min-integer-digits=\"1\"/></number:number-style>"
    "</office:styles><office:automatic-styles><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
    "fo:margin-top=\"1in\"/><style:header-style><style:header-footer-properties fo:min-height=\"0.5in\"/>"
    "</style:header-style></style:page-layout></office:automatic-styles><office:master-styles>"
    "<style:master-page style:name=\"Default\" style:page-layout-name=\"pm1\"><style:header><style:region-left>"
    "<text:p>Left <text:page-number>1</text:page-number></text:p></style:region-left><style:region-right><text:p>"
    "<text:sheet-name>?</text:sheet-name></text:p><text:p>two</text:p></style:region-right></style:header>"
    "<style:header-left style:display=\"false\"><text:p>hidden</text:p></style:header-left><style:footer>"
    "<text:p>Foot</text:p></style:footer></style:master-page></office:master-styles></office:document-styles>";

// One small table touches each thing Summary prints. A1 holds 7 with a validation and a
// conditional format, B1 holds a text and a note, C1 anchors the chart frame, and A2 is a formula
// cell merged over B2. The rectangle hangs on the sheet itself through table:shapes. The frame's
// "./Object 1" has to match the folder of the chart part that ReadIn writes.
const char kContent[] =
    "<office:document-content><office:font-face-decls><style:font-face style:name=\"Arial\"/>"
    "</office:font-face-decls><office:automatic-styles><style:style style:name=\"co1\" "
    "style:family=\"table-column\"><style:table-column-properties style:column-width=\"1in\"/></style:style>"
    "<style:style style:name=\"ro1\" style:family=\"table-row\"><style:table-row-properties "
    "style:row-height=\"0.5in\"/></style:style><style:style style:name=\"ta1\" style:family=\"table\" "
    "style:master-page-name=\"Default\"><style:table-properties table:display=\"true\"/></style:style>"
    "<style:style style:name=\"ce1\" style:family=\"table-cell\" style:parent-style-name=\"Bold\" "
    "style:data-style-name=\"N1\"><style:table-cell-properties fo:background-color=\"#ff0000\"/>"
    "<style:map style:condition=\"cell-content()&gt;5\" style:apply-style-name=\"Bold\" "
    "style:base-cell-address=\"S.A1\"/></style:style><style:style style:name=\"gr1\" style:family=\"graphic\">"
    "<style:graphic-properties draw:fill=\"solid\" draw:fill-color=\"#00ff00\"/></style:style>"
    "</office:automatic-styles><office:body><office:spreadsheet><table:content-validations>"
    "<table:content-validation table:name=\"v1\" table:condition=\"of:cell-content-is-whole-number() and "
    "cell-content-is-between(1,9)\" table:base-cell-address=\"S.A1\"><table:help-message table:title=\"T\">"
    "<text:p>help</text:p></table:help-message></table:content-validation></table:content-validations>"
    "<table:table table:name=\"S\" table:style-name=\"ta1\"><table:shapes><draw:rect draw:style-name=\"gr1\" "
    "svg:x=\"1in\" svg:y=\"1in\" svg:width=\"2in\" svg:height=\"1in\"><text:p>box</text:p></draw:rect>"
    "</table:shapes><table:table-column table:style-name=\"co1\"/><table:table-column/><table:table-row "
    "table:style-name=\"ro1\"><table:table-cell table:style-name=\"ce1\" office:value-type=\"float\" "
    "office:value=\"7\" table:content-validation-name=\"v1\"><text:p>7.00</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"string\"><text:p>hi</text:p><office:annotation><dc:creator>me"
    "</dc:creator><text:p>note</text:p></office:annotation></table:table-cell><table:table-cell><draw:frame "
    "svg:width=\"2in\" svg:height=\"1in\"><draw:object xlink:href=\"./Object 1\"/></draw:frame>"
    "</table:table-cell></table:table-row><table:table-row><table:table-cell table:number-columns-spanned=\"2\" "
    "table:number-rows-spanned=\"1\" office:value-type=\"float\" office:value=\"3\" table:formula=\"of:=[.A1]-4\">"
    "<text:p>3</text:p></table:table-cell><table:covered-table-cell/></table:table-row></table:table>"
    "<table:named-expressions><table:named-range table:name=\"R\" table:cell-range-address=\"$S.$A$1:.$B$1\"/>"
    "</table:named-expressions><table:database-ranges><table:database-range table:name=\"d\" "
    "table:target-range-address=\"S.A1:S.B2\" table:display-filter-buttons=\"true\"/></table:database-ranges>"
    "</office:spreadsheet></office:body></office:document-content>";

// The chart has one series, with its categories and its domain both on S.A1:.A2. Summary prints
// the series count, the chart type and the title "Sales", so a blank taken for content in any of
// those places changes the text.
const char kChart[] =
    "<office:document-content><office:automatic-styles><style:style style:name=\"ch1\" style:family=\"chart\">"
    "<style:chart-properties chart:vertical=\"true\"/><style:graphic-properties svg:stroke-color=\"#0000ff\"/>"
    "</style:style></office:automatic-styles><office:body><office:chart><chart:chart chart:class=\"chart:bar\">"
    "<chart:title><text:p>Sales</text:p></chart:title><chart:legend chart:legend-position=\"bottom\"/>"
    "<chart:plot-area chart:style-name=\"ch1\"><chart:axis chart:dimension=\"x\" chart:name=\"primary-x\">"
    "<chart:categories table:cell-range-address=\"S.A1:.A2\"/></chart:axis><chart:axis chart:dimension=\"y\" "
    "chart:name=\"primary-y\"><chart:grid chart:class=\"major\"/></chart:axis><chart:series "
    "chart:values-cell-range-address=\"S.B1:.B2\"><chart:domain table:cell-range-address=\"S.A1:.A2\"/>"
    "</chart:series></chart:plot-area></chart:chart></office:chart></office:body></office:document-content>";

const char kMeta[] = "<office:document-meta><office:meta><dc:title>Title</dc:title></office:meta>"
                     "</office:document-meta>";

class OdsIndentedTest : public OdsTest {
  public:
    // Returns what ReadPackageParts returns: 1 is the success the tests ask for, and -1 means the
    // archive could not be created.
    i32 ReadIn(const std::string& styles, const std::string& content, const std::string& chart,
               const std::string& meta) {
        // The old workbook goes first, which leaves the book pointer stale until the next line
        // sets it. Nothing from an earlier read can then show up in the next summary.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        return ReadPackageParts({{u"styles.xml", styles},
                                 {u"content.xml", content},
                                 {u"Object 1/content.xml", chart},
                                 {u"meta.xml", meta}});
    }

    // What the reader made of the package, one fact a line.
    std::string Summary() {
        std::string s;
        // Needs a successful read that made at least one sheet, so the callers assert the result
        // of ReadIn before they ask for a summary.
        const Sheet* sheet = book->sheets.data[0];
        const SheetGrid* g = Grid(0);
        s += "sheets " + std::to_string(book->sheets.count) + " " + Name(0) + "\n";
        s += "header " + Utf8(sheet->pageSetup.header) + "\nfooter " + Utf8(sheet->pageSetup.footer) + "\n";
        // Rows and columns count from 0: (0, 0, 1) is B1 and (0, 1, 0) is A2. Formula gives its
        // text without the leading equals sign, so one is added here.
        s += "cells " + Value(0, 0, 0) + " " + Shown(0, 0, 0) + " " + Value(0, 0, 1) + " " + Value(0, 1, 0) + " =" +
             Formula(0, 1, 0) + "\n";
        const CellFormat* f = Format(0, 0, 0);
        // A weight of 400 is the regular one, so anything heavier counts as bold and prints as 1.
        s += "format fill " + std::to_string(f->fillPattern) + " bold " +
             std::to_string((book->fonts.data[f->font]->weight > 400)) + "\n";
        s += "merged " + std::to_string(g->mergedAreas.count) + " validations " + std::to_string(g->validations.count) +
             " condformats " + std::to_string(g->condFormats.count) + "\n";
        const i32 v = FindValidationAt(g, 0, 0);
        // A negative index means that no validation covers A1. The line is then left out, and the
        // summary differs from one where the rule was found.
        if (v >= 0)
            s += "rule " + std::to_string(g->validations.data[v]->rule.type) + " " +
                 Utf8(g->validations.data[v]->rule.inputMessage) + "\n";
        s += "names " + std::to_string(book->names.count) + "\n";
        std::string objects;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            objects += " " + std::to_string(o->objectType) + ":" + Utf8(o->text);
            // Shapes and notes have no chart and print just their type and text. A frame whose
            // chart was not attached loses its ":series" part.
            if (o->chart != nullptr)
                objects += ":series" + std::to_string(o->chart->series.count) + ":type" +
                           std::to_string(o->chart->type) + ":" + Utf8(o->chart->titleText);
        }
        s += "objects" + objects + "\n";
        // The number is a set of flags, where 0 means that the reader reported nothing as left
        // out.
        s += "not kept " + std::to_string(book->contentNotKept) + "\n";
        return s;
    }
};

} // namespace

TEST_F(OdsIndentedTest, BlanksBetweenTheElementsChangeNothing) {
    ASSERT_EQ(ReadIn(kStyles, kContent, kChart, kMeta), 1);
    // The baseline is a text of its own, so it outlives the workbook that the next ReadIn frees.
    // It is checked against fixed facts first, because two reads that both lost the content would
    // otherwise compare as equal.
    const std::string plain = Summary();
    // The package holds what the summary looks at.
    EXPECT_NE(plain.find("header &LLeft &P&R&A\ntwo\nfooter &CFoot\n"), std::string::npos) << plain;
    // A1 holds 7 and shows 7.00 through the two decimals of N1, B1 holds "hi", and A2 keeps its
    // stored 3 along with the formula [.A1]-4.
    EXPECT_NE(plain.find("cells n:7 7.00 s:hi n:3 =A1-4\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("merged 1 validations 1 condformats 1\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find(":series1:"), std::string::npos) << plain;
    EXPECT_NE(plain.find("not kept 0\n"), std::string::npos) << plain;

    // One part is indented at a time, so a failure points to the part whose reader took a blank
    // for content. The last case covers the parts together.
    const struct {
        const char* name;
        bool styles, content, chart;
    } cases[] = {
        {"styles", true, false, false},
        {"content", false, true, false},
        {"chart", false, false, true},
        {"all", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The meta part is indented in each case. Summary does not print the document title, so
        // this shows that the open still succeeds and the rest stays the same.
        ASSERT_EQ(ReadIn(c.styles ? Indented(kStyles) : kStyles, c.content ? Indented(kContent) : kContent,
                         c.chart ? Indented(kChart) : kChart, Indented(kMeta)),
                  1);
        EXPECT_EQ(Summary(), plain);
    }
}

// A header or footer of left or first pages that is shown has no place
// here: the open names it.  One not shown is passed over without a word.
TEST_F(OdsIndentedTest, ShownTextsOfLeftAndFirstPagesAreNamed) {
    // The third case has no display attribute and is still named, so a missing attribute counts as
    // shown. The second is shown too, but has no text to lose.
    const struct {
        const char* element;
        bool named;
    } cases[] = {
        {"<style:header-left style:display=\"false\"><text:p>x</text:p></style:header-left>", false},
        {"<style:header-left/>", false},
        {"<style:header-left><text:p>left</text:p></style:header-left>", true},
        {"<style:footer-first>\n  <text:p>first</text:p>\n</style:footer-first>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // The plain header stands beside the element under test in each case, to show that the
        // other one does not replace it. The breaks around its paragraph must not get into
        // "&Ctop".
        const std::string styles =
            "<office:document-styles><office:master-styles><style:master-page style:name=\"Default\">"
            "<style:header>\n <text:p>top</text:p>\n</style:header>" +
            std::string(c.element) + "</style:master-page></office:master-styles></office:document-styles>";
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        // The header reaches the sheet by way of names: the table uses style ta1, ta1 names the
        // master page Default, and the styles part defines that page.
        const std::string content =
            "<office:document-content><office:automatic-styles><style:style style:name=\"ta1\" "
            "style:family=\"table\" style:master-page-name=\"Default\"/></office:automatic-styles><office:body>"
            "<office:spreadsheet><table:table table:name=\"S\" table:style-name=\"ta1\"><table:table-row>"
            "<table:table-cell/></table:table-row></table:table></office:spreadsheet></office:body>"
            "</office:document-content>";
        ASSERT_EQ(ReadParts(content, styles), 1);
        EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.header), "&Ctop");
        // Masking picks out the header flag, so other flags the read may set do not decide the
        // case.
        EXPECT_EQ((book->contentNotKept & ContentNotKeptHeaders) != 0, c.named);
    }
}

// Small packages that ask for much work: a long comment, many comments,
// many sheets, many defined names.  Each reads in time that grows with the
// file, not with its square; the packages are made here.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "model/definedname.h"
#include "ooxml_fixture.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"

namespace {

constexpr char kNs[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
constexpr char kRelNs[] = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
constexpr char kCommentsType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";

class OoxmlScaleTest : public OoxmlReadTest {
  protected:
    // A package of sheets (with their sheetData bodies); the first sheet may
    // have a comments part; names go into the workbook.
    bool WritePackage(const char16_t* path, i32 sheets, const std::string& firstData, const std::string& comments,
                      const std::string& names) {
        std::string wb = std::string("<workbook ") + kNs + " " + kRelNs + "><sheets>";
        std::string rels = "<Relationships>";
        PackageParts parts;
        for (i32 i = 1; i <= sheets; ++i) {
            const std::string n = std::to_string(i);
            wb += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            rels += "<Relationship Id=\"rId" + n + "\" Type=\"t\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            if (i == 1 || sheets < 50)
                parts.push_back({u"xl/worksheets/sheet" + std::u16string(n.begin(), n.end()) + u".xml",
                                 std::string("<worksheet ") + kNs + "><sheetData>" + (i == 1 ? firstData : "") +
                                     "</sheetData></worksheet>"});
        }
        wb += "</sheets>";
        if (!names.empty()) wb += "<definedNames>" + names + "</definedNames>";
        parts.push_back({u"xl/workbook.xml", wb + "</workbook>"});
        parts.push_back({u"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
        if (!comments.empty()) {
            parts.push_back({u"xl/worksheets/_rels/sheet1.xml.rels",
                             std::string("<Relationships><Relationship Id=\"c1\" Type=\"") + kCommentsType +
                                 "\" Target=\"../comments1.xml\"/></Relationships>"});
            parts.push_back({u"xl/comments1.xml", std::string("<comments ") + kNs +
                                                      "><authors><author>a</author></authors><commentList>" + comments +
                                                      "</commentList></comments>"});
        }
        return WritePackageParts(path, parts);
    }

    // Seconds the read of the package took.
    double TimedRead(const char16_t* path) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(ReadXlsxFile(path));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

std::string Comment(i32 row, const std::string& text) {
    return "<comment ref=\"A" + std::to_string(row + 1) + "\" authorId=\"0\"><text><t>" + text +
           "</t></text></comment>";
}

TEST_F(OoxmlScaleTest, ALongCommentReadsInLinearTime) {
    ASSERT_TRUE(WritePackage(u"\\long.xlsx", 1, "", Comment(0, std::string(300000, 'x')), ""));
    EXPECT_LT(TimedRead(u"\\long.xlsx"), 5.0);
}

TEST_F(OoxmlScaleTest, ManyCommentsReadInLinearTime) {
    std::string comments;
    for (i32 i = 0; i < 100000; ++i) comments += Comment(i, "c");
    ASSERT_TRUE(WritePackage(u"\\many.xlsx", 1, "", comments, ""));
    EXPECT_LT(TimedRead(u"\\many.xlsx"), 10.0);
}

TEST_F(OoxmlScaleTest, ManySheetsReadInLinearTime) {
    ASSERT_TRUE(WritePackage(u"\\sheets.xlsx", 65000, "", "", ""));
    EXPECT_LT(TimedRead(u"\\sheets.xlsx"), 10.0);
}

TEST_F(OoxmlScaleTest, ManyNamesReadInLinearTime) {
    std::string names;
    for (i32 i = 0; i < 200000; ++i) names += "<definedName name=\"N" + std::to_string(i) + "\">S1!$A$1</definedName>";
    ASSERT_TRUE(WritePackage(u"\\names.xlsx", 1, "", "", names));
    EXPECT_LT(TimedRead(u"\\names.xlsx"), 10.0);
    EXPECT_EQ(book->names.count, 200000);
}

} // namespace

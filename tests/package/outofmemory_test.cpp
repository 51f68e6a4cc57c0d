// Every reader and writer of the package layer survives a failed
// allocation at any point: no crash, no leak, and a clear result.
#include <gtest/gtest.h>

#include <string>

#include "foundation/memory.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"
#include "package/partwriter.h"
#include "package/xmlreader.h"
#include "package/xmltree.h"
#include "package/ziparchive.h"
#include "package_fixture.h"

namespace {

class OutOfMemoryTest : public PackageFileTest {
  protected:
    void TearDown() override {
        SetAllocFailureCountdown(0);
        PackageFileTest::TearDown();
    }
};

void ReadTree() {
    XmlNode root{};
    if (XmlParseTree(u"<r a='1'><b>t&amp;</b><b x='2'/><![CDATA[c]]></r>", &root)) {
        StrArray out{};
        XmlTreeQuery(&root, u"//b[2]/@x", &out);
        XmlTreeQuery(&root, u"r/b/following::*", &out);
        StrArrayFree(&out, 1);
    }
    ClearXmlNode(&root);
}

void WriteZip(const char16_t* path) {
    ZipWriter w{};
    InitZipWriter(&w);
    if (ZipCreateArchive(&w, path)) {
        ZipBeginXmlPart(&w, u"a.xml", 8);
        PartWriteAttrText(&w, "v", u"<x>");
        ZipEndPart(&w);
        ZipBeginPart(&w, u"b.bin", 0);
        PartWriteU32(&w, 7);
        ZipEndPart(&w);
        ZipFinishArchive(&w);
    }
    InitZipWriter(&w);
}

// A part large enough to be compressed in slices while it is written.
i32 WriteStreamedZip(const char16_t* path) {
    ZipWriter w{};
    InitZipWriter(&w);
    i32 ok = 0;
    if (ZipCreateArchive(&w, path)) {
        ZipBeginPart(&w, u"big.xml", 8);
        const std::string row(64 << 10, 'r');
        for (i32 i = 0; i < 52; ++i) {
            PartWriteBytes(&w, row.data(), i32(row.size()));
            ZipStreamPart(&w);
        }
        ok = ZipEndPart(&w);
        ok = ZipFinishArchive(&w) && ok;
    }
    InitZipWriter(&w);
    return ok;
}

void ReadZip(const char16_t* path) {
    ZipArchive a{};
    ResetZipArchive(&a);
    if (ZipOpenArchive(&a, path)) {
        XmlReader* r = NewXmlReader();
        if (ZipOpenPart(&a, u"a.xml") && r != nullptr) {
            XmlReaderInit(r, a.data, i32(a.size), 0);
            while (XmlNextToken(r) != XmlKindEnd) {
            }
        }
        FreeXmlReader(&r);
        ZipOpenEntry(&a, u"b.bin");
        ZipCloseArchive(&a);
    }
}

// 1 when the writer says the file is whole.
i32 WriteCfb(const char16_t* path) {
    CfbWriter w;
    InitCfbWriter(&w);
    i32 ok = 0;
    if (CfbCreateFile(&w, path, nullptr)) {
        const i32 storage = CfbAddStorage(&w, 0, u"Inner", nullptr, {}, {});
        CfbCreateStream(&w, 0, u"Mini", 1);
        CfbWriteBytes(&w, "abc", 3);
        CfbCreateStream(&w, storage, u"Deep", 1);
        CfbWriteBytes(&w, "xyz", 3);
        CfbCreateStream(&w, 0, u"Big", 0);
        CfbWriteZeros(&w, 5000);
        ok = CfbFinishFile(&w);
    }
    return ok;
}

// The stream at the path ("Inner" then "Deep", or one name under the root).
std::string CfbStreamText(const char16_t* path, const char16_t* storage, const char16_t* name) {
    CfbReader r;
    PrepareCfbReader(&r);
    std::string text = "(no file)";
    if (CfbOpenFile(&r, path)) {
        const i32 parent = storage != nullptr ? CfbFindStream(&r, 0, storage) : 0;
        text = "(no stream)";
        if (parent >= 0 && CfbOpenStream(&r, CfbFindStream(&r, parent, name))) {
            text.assign(size_t(r.streamSize), '\0');
            CfbRead(&r, text.data(), i32(text.size()));
        }
    }
    CfbCloseFile(&r);
    return text;
}

void ReadCfb(const char16_t* path) {
    CfbReader r;
    PrepareCfbReader(&r);
    if (CfbOpenFile(&r, path)) {
        for (const char16_t* name : {u"Mini", u"Big"}) {
            if (CfbOpenStream(&r, CfbFindStream(&r, 0, name))) CfbReadU32(&r);
        }
        char16_t* n = CfbEntryName(&r, 1);
        FreeBlock(&n);
    }
    CfbCloseFile(&r);
}

TEST_F(OutOfMemoryTest, EveryAllocationMayFail) {
    std::u16string zip = Device("a.zip"), cfb = Device("a.cfb");
    WriteZip(zip.c_str());
    WriteCfb(cfb.c_str());
    for (i32 k = 1; k < 400; ++k) {
        SetAllocFailureCountdown(k);
        ReadTree();
        SetAllocFailureCountdown(k);
        ReadZip(zip.c_str());
        SetAllocFailureCountdown(k);
        ReadCfb(cfb.c_str());
        SetAllocFailureCountdown(k);
        WriteZip(Device("w.zip").c_str());
        SetAllocFailureCountdown(k);
        const i32 written = WriteCfb(Device("w.cfb").c_str());
        SetAllocFailureCountdown(0);
        // A file the writer calls whole is whole.
        if (written) {
            EXPECT_EQ(CfbStreamText(Device("w.cfb").c_str(), nullptr, u"Mini"), "abc") << k;
            EXPECT_EQ(CfbStreamText(Device("w.cfb").c_str(), u"Inner", u"Deep"), "xyz") << k;
        }
    }
    // The threads of a streamed part take their memory in any order.
    for (i32 k = 1; k < 80; ++k) {
        SetAllocFailureCountdown(k);
        WriteStreamedZip(Device("s.zip").c_str());
    }
    SetAllocFailureCountdown(0);
    EXPECT_TRUE(WriteStreamedZip(Device("s.zip").c_str()));
    // With memory back, everything reads again.
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, zip.c_str()));
    EXPECT_TRUE(ZipOpenPart(&a, u"a.xml"));
    ZipCloseArchive(&a);
}

} // namespace

namespace {

// While an open holds the notices, one failed block ends the reading: the
// XML reader gives the end of its input at once, without a notice, until
// the hold ends.
TEST_F(OutOfMemoryTest, AFailedBlockWhileHeldEndsTheReading) {
    const char16_t text[] = u"<r><a/><b/><c/></r>";
    XmlReader* r = NewXmlReader();
    ASSERT_NE(r, nullptr);
    XmlReaderInit(r, text, i32(sizeof text / sizeof text[0]) - 1, 0);
    ASSERT_EQ(XmlNextToken(r), XmlKindStartTag);
    HoldOutOfMemoryNotices(1);
    const i32 reports = OutOfMemoryReports();
    SetAllocFailureCountdown(1);
    u8* block = nullptr;
    EXPECT_EQ(AllocBlock(&block, 16), 0);
    EXPECT_EQ(OutOfMemoryReports(), reports + 1);
    EXPECT_TRUE(ReadingRanOutOfMemory());
    EXPECT_EQ(XmlNextToken(r), XmlKindEnd);
    HoldOutOfMemoryNotices(0);
    EXPECT_FALSE(ReadingRanOutOfMemory());
    FreeXmlReader(&r);
}

} // namespace

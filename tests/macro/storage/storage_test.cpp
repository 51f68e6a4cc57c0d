// The macro storage: the compressed containers, the "dir" stream read into a
// project and written back, module texts in the project's code page and the
// three small project streams.
#include "macro/storage/storage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "macro/language/records.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// CompressOvba must return 1 here, so the input cannot be empty: a count of 0 makes it return 0.
// The bytes are copied out before ByteBufClear, since the vector must not depend on the buffer's
// memory.
std::vector<u8> Compress(const std::vector<u8>& in) {
    ByteBuf out{};
    EXPECT_EQ(CompressOvba(in.data(), i32(in.size()), &out), 1);
    std::vector<u8> bytes(out.data, out.data + out.count);
    ByteBufClear(&out, 1);
    return bytes;
}

// Returns whatever was produced even when the call reports failure. Tests of damaged containers
// pass 0 as the expected result.
std::vector<u8> Decompress(const std::vector<u8>& in, i32 expectResult = 1) {
    ByteBuf out{};
    EXPECT_EQ(DecompressOvba(in.data(), i32(in.size()), &out), expectResult);
    std::vector<u8> bytes(out.data, out.data + out.count);
    ByteBufClear(&out, 1);
    return bytes;
}

// Takes bytes up to the first zero and leaves the terminator out, so data with embedded zeros has
// to be given as an initializer list instead.
std::vector<u8> Bytes(const char* text) { return std::vector<u8>(text, text + strlen(text)); }

// Bytes in which no three-byte run repeats within a chunk.
std::vector<u8> Incompressible(size_t n, u32 seed) {
    // The generator's sequence is fixed by its seed, so a failing case gives the same bytes on
    // every run.
    std::mt19937 rng(seed);
    std::vector<u8> v(n);
    for (auto& b : v) b = u8(rng());
    return v;
}

TEST(OvbaCompression, EmptyInputAndSignatureOnly) {
    ByteBuf out{};
    // A lone signature byte is a valid container with no chunks, so it yields 1 and no output.
    // With a count of 0 there is not even a signature, and the result is 0.
    const u8 one = 1;
    EXPECT_EQ(CompressOvba(&one, 0, &out), 0);
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(DecompressOvba(&one, 0, &out), 0);
    EXPECT_EQ(DecompressOvba(&one, 1, &out), 1);
    EXPECT_EQ(out.count, 0);
    // The first byte is 2 where the signature 1 is required, so nothing of the chunk behind it may
    // reach the output.
    const u8 bad[] = {2, 0x00, 0xB0, 0x00, 0x61};
    EXPECT_EQ(DecompressOvba(bad, 5, &out), 0);
    EXPECT_EQ(out.count, 0);
    ByteBufClear(&out, 1);
}

TEST(OvbaCompression, EightLettersBecomeOneLiteralAndOneCopy) {
    // After the signature 0x01 comes the header 0xB003, whose low 12 bits hold the chunk size less
    // 3, here 6 bytes. Flag byte 0x02 marks token 0 as a literal and token 1 as a copy. The
    // literal is 0x61; the copy token 0x0004 has offset bits 0, distance 1, and length 4 + 3 = 7,
    // which makes eight letters.
    const std::vector<u8> expected = {0x01, 0x03, 0xB0, 0x02, 0x61, 0x04, 0x00};
    EXPECT_EQ(Compress(Bytes("aaaaaaaa")), expected);
    EXPECT_EQ(Decompress(expected), Bytes("aaaaaaaa"));
}

TEST(OvbaCompression, IncompressibleChunkIsStoredRaw) {
    const std::vector<u8> in = Incompressible(4096, 7);
    const std::vector<u8> packed = Compress(in);
    // One signature byte, two header bytes and the raw chunk. The header reads 0x3FFF: the size
    // field 0xFFF stands for 4098 bytes with the header, and the clear top bit says the data is
    // not compressed.
    ASSERT_EQ(packed.size(), 1u + 2u + 4096u);
    EXPECT_EQ(packed[1], 0xFF);
    EXPECT_EQ(packed[2], 0x3F);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), packed.begin() + 3));
    EXPECT_EQ(Decompress(packed), in);
}

TEST(OvbaCompression, RoundTripsAcrossChunkEdges) {
    // Text whose repeats lie within and across the 4096-byte chunk edge: the
    // second chunk's copies must measure from its own start.
    std::vector<u8> text;
    const char* line = "Sub Macro1()\r\n    Range(\"A1\").Value = 42\r\nEnd Sub\r\n";
    while (text.size() < 4097) text.insert(text.end(), line, line + strlen(line));
    // Exactly one byte more than a chunk holds, so the compressor has to open a second chunk for
    // it.
    text.resize(4097);
    // The sizes 4095, 4096 and 4097 sit on both sides of the chunk edge, and 9000 needs three
    // chunks. The text has only 4097 bytes, so the copy is limited by std::min and the rest is
    // filled with a repeating x, y, z pattern.
    for (size_t n : {size_t(1), size_t(3), size_t(17), size_t(4095), size_t(4096), size_t(4097), size_t(9000)}) {
        std::vector<u8> in(text.begin(), text.begin() + std::min(n, text.size()));
        while (in.size() < n) in.push_back(u8('x' + in.size() % 3));
        const std::vector<u8> packed = Compress(in);
        EXPECT_EQ(Decompress(packed), in) << n;
    }
    const std::vector<u8> packed = Compress(std::vector<u8>(text.begin(), text.end()));
    // The second chunk of a 4097-byte input holds one literal.
    ASSERT_GE(packed.size(), 4u);
    // The last chunk is a two-byte header, a flag byte and the literal. Its header is 0xB001
    // because 4 bytes less 3 is 1, and the flag byte 0 marks a literal.
    const u8* last = packed.data() + packed.size() - 4;
    EXPECT_EQ(last[0] | (last[1] << 8), 0xB001);
    EXPECT_EQ(last[2], 0x00);
    EXPECT_EQ(last[3], text[4096]);
}

TEST(OvbaCompression, CopyTokenSplitFollowsBytesProduced) {
    // 16 distinct bytes, then a run: the copy at 16 bytes uses 4 offset bits
    // (lengths up to 4098); 17 distinct bytes push it to 5 bits (up to 2050).
    for (i32 lead : {16, 17}) {
        std::vector<u8> in;
        for (i32 i = 0; i < lead; ++i) in.push_back(u8('A' + i));
        // Repeats the last distinct byte, so the run can be copied from distance 1 and starts
        // exactly when lead bytes have been produced.
        in.insert(in.end(), 3000, u8('A' + lead - 1));
        const std::vector<u8> packed = Compress(in);
        EXPECT_EQ(Decompress(packed), in) << lead;
        // Literals and one flag byte per eight tokens, then the copies.
        const i32 flagBytes = (lead + 8) / 8;
        // The 3 skips the signature and the chunk header. For 16 leading bytes the copy token is
        // at 3 + 3 + 16 = 22, for 17 at 23.
        const i32 firstCopy = 3 + flagBytes + lead;
        const u32 token = packed[size_t(firstCopy)] | (packed[size_t(firstCopy) + 1] << 8);
        const i32 bitCount = lead == 16 ? 4 : 5;
        // The top bits hold the distance less 1, so distance 1 reads as 0.
        EXPECT_EQ(token >> (16 - bitCount), 0u) << lead; // distance 1
        // With 4 offset bits a length can reach 0xFFF + 3 = 4098, so one token covers all 3000
        // bytes. With 5 bits the limit is 0x7FF + 3 = 2050, so the first token is full and the
        // remaining 950 bytes need another.
        const u32 maxLength = (0xFFFFu >> bitCount) + 3;
        EXPECT_EQ((token & (0xFFFFu >> bitCount)) + 3, lead == 16 ? 3000u : maxLength) << lead;
    }
}

TEST(OvbaCompression, DamagedContainersStayInsideTheBuffers) {
    // A copy before anything was produced, a copy reaching past the chunk's
    // start, a header cut off, a raw chunk shorter than 4096 bytes and a
    // size field running past the end.
    const std::vector<std::vector<u8>> cases = {
        {0x01, 0x02, 0xB0, 0x01, 0x00, 0x00}, {0x01, 0x04, 0xB0, 0x02, 0x61, 0x00, 0x10}, {0x01, 0x03},
        {0x01, 0xFF, 0x3F, 0x61, 0x62},       {0x01, 0xFF, 0xBF, 0x00, 0x61, 0x62},
    };
    // The second case holds one literal and then token 0x1000: with 4 offset bits that is distance
    // 2, although only one byte exists to copy from.
    for (const auto& c : cases) {
        ByteBuf out{};
        // The result is not compared here because it differs between the cases: the short raw
        // chunk gives 1, the copy before any output gives 0. What they share is the bound on the
        // output.
        DecompressOvba(c.data(), i32(c.size()), &out);
        EXPECT_LE(out.count, 8) << c.size();
        ByteBufClear(&out, 1);
    }
    // A short raw chunk yields the bytes that are there, without being filled up to 4096.
    EXPECT_EQ(Decompress({0x01, 0xFF, 0x3F, 0x61, 0x62}), Bytes("ab"));
    Decompress({0x01, 0x02, 0xB0, 0x01, 0x00, 0x00}, 0);
}

TEST(OvbaCompression, RandomTextsRoundTrip) {
    std::mt19937 rng(11);
    for (i32 round = 0; round < 12; ++round) {
        // Lengths run from 1 to 9000, so a text spans one to three chunks. The alphabet of 2 to 61
        // symbols varies how well it compresses.
        const size_t n = 1 + rng() % 9000;
        std::vector<u8> in(n);
        const u32 alphabet = 2 + rng() % 60;
        for (auto& b : in) b = u8('0' + rng() % alphabet);
        const std::vector<u8> out = Decompress(Compress(in));
        // A final chunk stored raw is padded to 4096 bytes with zeros.
        ASSERT_GE(out.size(), in.size());
        EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin())) << round;
        for (size_t i = in.size(); i < out.size(); ++i) EXPECT_EQ(out[i], 0);
    }
}

// ---- The streams of a workbook's storage ---------------------------------------

// Little-endian records of a "dir" stream.
struct DirBuilder {
    std::vector<u8> bytes;
    // Only the low 16 bits are kept, low byte first. U32 relies on this order by writing its low
    // half before its high half.
    void U16(u32 v) { bytes.push_back(u8(v)), bytes.push_back(u8(v >> 8)); }
    void U32(u32 v) { U16(v & 0xFFFF), U16(v >> 16); }
    // Each record is a two-byte id, a four-byte payload size and the payload. Value16(0x03, 1252)
    // gives 03 00 02 00 00 00 E4 04.
    void Record(u32 id, const std::vector<u8>& payload) {
        U16(id);
        U32(u32(payload.size()));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
    void Value32(u32 id, u32 v) { Record(id, {u8(v), u8(v >> 8), u8(v >> 16), u8(v >> 24)}); }
    void Value16(u32 id, u32 v) { Record(id, {u8(v), u8(v >> 8)}); }
    void Text(u32 id, const char* text) { Record(id, Bytes(text)); }
    // Writes UTF-16 with the low byte first and no terminator. The record size counts bytes, not
    // characters, so "Module1" has size 14.
    void Unicode(u32 id, const char16_t* text) {
        std::vector<u8> p;
        for (const char16_t* c = text; *c != 0; ++c) p.push_back(u8(*c)), p.push_back(u8(*c >> 8));
        Record(id, p);
    }
};

// Maps null to a visible marker, so that a missing string and an empty one compare as different
// and a null pointer never reaches the string constructor.
std::u16string Str(const char16_t* s) { return s != nullptr ? std::u16string(s) : std::u16string(u"(null)"); }

class StorageTest : public ::testing::Test {
  protected:
    // SetUp appends it to OpenWorkbooks, and the tests reach its project and storage through this
    // pointer. Tests that set macroProject to null to force a fresh read must free the detached
    // project themselves.
    Workbook* book = nullptr;

    VbaStorageEntry* AddEntry(const char16_t* name, i32 type, const std::vector<u8>& data = {}) {
        VbaStorageEntry* e = NewVbaStorageEntry();
        SetWideString(&e->name, name);
        e->entryType = type;
        // An entry without data gets no block, which is how an empty stream is set up here.
        if (!data.empty()) {
            AllocBlock(&e->data, u32(data.size()));
            memcpy(e->data, data.data(), data.size());
            e->size = i32(data.size());
        }
        VbaStorageEntryArrayAppend(&book->macroStorage, e);
        return e;
    }
    VbaStorageEntry* Entry(const char16_t* name) { return VbaStorageEntryArrayFindName(&book->macroStorage, name); }
    std::vector<u8> Data(const char16_t* name) {
        // The entry is used without a null check, so the name must be one that is in the storage.
        VbaStorageEntry* e = Entry(name);
        return e->data ? std::vector<u8>(e->data, e->data + e->size) : std::vector<u8>{};
    }
    std::vector<u8> DirBytes() { return Decompress(Data(u"dir")); }

    // A project with a registered reference, a control reference with its
    // extended part, a reference with an empty name, and two modules.
    std::vector<u8> SampleDir() {
        DirBuilder d;
        d.Value32(0x01, 3);
        d.Value32(0x02, 0x409);
        d.Value32(0x14, 0x409);
        d.Value16(0x03, 1252);
        d.Text(0x04, "VBAProject");
        // This text and the Unicode record after it differ on purpose: the project must end up
        // with the Unicode one, accent included.
        d.Text(0x05, "docs");
        d.Unicode(0x40, u"docs \u00e9");
        d.Text(0x06, "");
        d.Record(0x3D, {});
        d.Value32(0x07, 5);
        d.Value32(0x08, 0);
        // Written by hand because the size field does not match the payload: it says 4, yet six
        // bytes follow, a four-byte major and a two-byte minor version. A reader that trusted the
        // size would lose its place in the records after it.
        d.U16(0x09), d.U32(4), d.U32(1234), d.U16(7);
        d.Text(0x0C, "DEBUG = 1");
        d.Unicode(0x3C, u"DEBUG = 1");
        d.Text(0x16, "stdole");
        d.Unicode(0x3E, u"stdole");
        d.Record(0x0D, {1, 2, 3, 4, 5});
        d.Text(0x16, "MSForms");
        d.Unicode(0x3E, u"MSForms");
        // The control reference comes in two records under one name: 0x2F with three bytes and
        // 0x30 with the two extended bytes. They must be read as one reference, which is why the
        // count expected later is 3.
        d.Record(0x2F, {9, 9, 9});
        d.Record(0x30, {8, 8});
        d.Text(0x16, "");
        d.Record(0x3E, {});
        d.Record(0x0E, {7});
        d.Value16(0x0F, 2);
        d.Value16(0x13, 0xFFFF);
        for (const char16_t* name : {u"ThisWorkbook", u"Module1"}) {
            // The two names differ in their first letter, so this picks the document module's
            // values for one pass and the procedural module's for the other.
            const bool doc = name[0] == u'T';
            d.Text(0x19, doc ? "ThisWorkbook" : "Module1");
            d.Unicode(0x47, name);
            d.Text(0x1A, doc ? "ThisWorkbook" : "Module1");
            d.Unicode(0x32, name);
            d.Text(0x1C, "");
            d.Unicode(0x48, doc ? u"the book" : u"");
            // The text offset of Module1 has to equal the number of bytes SetUp puts before the
            // compressed text in that stream.
            d.Value32(0x31, doc ? 0 : 4);
            d.Value32(0x1E, doc ? 0 : 11);
            d.Value16(0x2C, 0xFFFF);
            d.Record(doc ? 0x22 : 0x21, {});
            // The read-only mark. It is in the input so that the write test can show it is
            // dropped.
            d.Record(0x25, {});
            d.Record(0x2B, {});
        }
        d.Record(0x10, {});
        return d.bytes;
    }

    void SetUp() override {
        book = NewWorkbookRecord();
        WorkbookArrayAppend(&OpenWorkbooks, book);
        // The writing functions take no workbook argument, and the tests look for their output in
        // this book, so it has to be the current one.
        CurrentBook = OpenWorkbooks.count - 1;
        AddEntry(u"Root Entry", VbaEntryRoot);
        AddEntry(u"VBA", VbaEntryStorage);
        AddEntry(u"dir", VbaEntryStream, Compress(SampleDir()));
        // Eight bytes, one more than the header the writer produces, so a stream that was only
        // partly overwritten would show.
        AddEntry(u"_VBA_PROJECT", VbaEntryStream, {0xCC, 0x61, 0xB5, 0x00, 0x00, 0x01, 0x00, 0x42});
        AddEntry(u"ThisWorkbook", VbaEntryStream);
        // Four bytes of compiled code before the compressed text.
        std::vector<u8> module = {0xDE, 0xAD, 0xBE, 0xEF};
        // The byte 0xE9 is the accented e in code page 1252, the code page the sample "dir" stream
        // names.
        const std::vector<u8> text = Compress(Bytes("Sub Hello()\r\n    x = \"caf\xe9\"\r\nEnd Sub\r\n"));
        module.insert(module.end(), text.begin(), text.end());
        AddEntry(u"Module1", VbaEntryStream, module);
        // Placeholder content that shows whether a writer really replaced the stream.
        AddEntry(u"PROJECT", VbaEntryStream, Bytes("old"));
        AddEntry(u"PROJECTwm", VbaEntryStream, Bytes("old"));
    }

    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        // Resets the index together with the list, so it does not point into a list that has been
        // emptied.
        CurrentBook = -1;
    }
};

TEST_F(StorageTest, DirStreamFillsTheProject) {
    ReadVbaDirStream(book);
    const VbaProject* p = book->macroProject;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->systemKind, 3u);
    EXPECT_EQ(p->codePage, 1252u);
    EXPECT_STREQ(p->projectName, "VBAProject");
    EXPECT_EQ(Str(p->docString), u"docs \u00e9");
    // The help file record is present but empty, and the field stays null. An empty reference
    // name, checked below, is kept as an empty string instead.
    EXPECT_EQ(p->helpFile, nullptr);
    EXPECT_EQ(p->helpContext, 5u);
    EXPECT_EQ(p->versionMajor, 1234u);
    EXPECT_EQ(p->versionMinor, 7);
    EXPECT_EQ(Str(p->constants), u"DEBUG = 1");
    ASSERT_EQ(p->references.count, 3);
    EXPECT_EQ(Str(p->references.data[0]->name), u"stdole");
    EXPECT_EQ(p->references.data[0]->recordId, 0x0Du);
    // The size covers the payload alone, without the six bytes of id and size.
    EXPECT_EQ(p->references.data[0]->recordSize, 5u);
    EXPECT_EQ(p->references.data[1]->recordId, 0x2Fu);
    EXPECT_EQ(p->references.data[1]->extendedSize, 2u);
    EXPECT_EQ(Str(p->references.data[2]->name), u"");
    EXPECT_EQ(p->references.data[2]->recordId, 0x0Eu);
    ASSERT_EQ(p->modules.count, 2);
    const MacroModule* doc = p->modules.data[0];
    const MacroModule* mod = p->modules.data[1];
    EXPECT_EQ(Str(doc->name), u"ThisWorkbook");
    EXPECT_EQ(doc->moduleType, MacroDocumentModule);
    EXPECT_EQ(Str(doc->docString), u"the book");
    EXPECT_EQ(Str(mod->name), u"Module1");
    EXPECT_EQ(mod->moduleType, MacroProceduralModule);
    EXPECT_EQ(mod->textOffset, 4u);
    EXPECT_EQ(mod->helpContext, 11u);
    // A second read keeps the project that is there.
    VbaProject* first = book->macroProject;
    // Tests that want a fresh parse must therefore clear or free macroProject first.
    ReadVbaDirStream(book);
    EXPECT_EQ(book->macroProject, first);
}

TEST_F(StorageTest, MissingOrDamagedDirLeavesWhatWasRead) {
    // Hides the stream by changing one letter of the entry's name in place. Reading must then
    // still create a project, only without modules.
    Entry(u"dir")->name[0] = u'x';
    ReadVbaDirStream(book);
    ASSERT_NE(book->macroProject, nullptr);
    EXPECT_EQ(book->macroProject->modules.count, 0);
    // Without this the next read would keep the empty project and never look at the cut stream.
    FreeVbaProject(&book->macroProject);

    // Cut the stream inside the second module's records.
    Entry(u"xir")->name[0] = u'd';
    std::vector<u8> dir = SampleDir();
    // The last 60 bytes reach back into the header of the second module's 0x1C record, leaving 4
    // of its 6 bytes. Both of that module's names come earlier and survive, so it still counts as
    // a module.
    dir.erase(dir.end() - 60, dir.end());
    VbaStorageEntry* e = Entry(u"dir");
    FreeBlock(&e->data);
    const std::vector<u8> packed = Compress(dir);
    AllocBlock(&e->data, u32(packed.size()));
    memcpy(e->data, packed.data(), packed.size());
    // Block and size are separate fields and have to be replaced together, since readers take the
    // size as the stream's length.
    e->size = i32(packed.size());
    ReadVbaDirStream(book);
    EXPECT_EQ(book->macroProject->modules.count, 2);
    EXPECT_EQ(book->macroProject->references.count, 3);
}

TEST_F(StorageTest, DirStreamWrittenBackReadsTheSame) {
    ReadVbaDirStream(book);
    WriteVbaDirStream();
    VbaProject* before = book->macroProject;
    // Detaches the project instead of freeing it: the read now parses the rewritten stream into a
    // new one, and the old one stays available for the comparison.
    book->macroProject = nullptr;
    ReadVbaDirStream(book);
    const VbaProject* after = book->macroProject;
    EXPECT_EQ(after->systemKind, before->systemKind);
    EXPECT_EQ(after->codePage, before->codePage);
    EXPECT_STREQ(after->projectName, before->projectName);
    EXPECT_EQ(Str(after->docString), Str(before->docString));
    EXPECT_EQ(after->versionMajor, before->versionMajor);
    EXPECT_EQ(after->versionMinor, before->versionMinor);
    EXPECT_EQ(Str(after->constants), Str(before->constants));
    ASSERT_EQ(after->references.count, before->references.count);
    for (i32 i = 0; i < after->references.count; ++i) {
        const VbaReference* a = after->references.data[i];
        const VbaReference* b = before->references.data[i];
        EXPECT_EQ(Str(a->name), Str(b->name)) << i;
        EXPECT_EQ(a->recordId, b->recordId) << i;
        // Fatal, because the memcmp below uses this size for both blocks.
        ASSERT_EQ(a->recordSize, b->recordSize) << i;
        EXPECT_EQ(memcmp(a->recordBytes, b->recordBytes, a->recordSize), 0) << i;
        ASSERT_EQ(a->extendedSize, b->extendedSize) << i;
        // References without an extended part have nothing to compare, so their pointers are not
        // handed to memcmp.
        if (a->extendedSize) {
            EXPECT_EQ(memcmp(a->extendedBytes, b->extendedBytes, a->extendedSize), 0) << i;
        }
    }
    ASSERT_EQ(after->modules.count, 2);
    for (i32 i = 0; i < 2; ++i) {
        EXPECT_EQ(Str(after->modules.data[i]->name), Str(before->modules.data[i]->name));
        EXPECT_EQ(after->modules.data[i]->moduleType, before->modules.data[i]->moduleType);
        EXPECT_EQ(after->modules.data[i]->textOffset, before->modules.data[i]->textOffset);
        EXPECT_EQ(after->modules.data[i]->helpContext, before->modules.data[i]->helpContext);
    }
    // The workbook no longer refers to this project, so the test has to free it.
    FreeVbaProject(&before);

    // The records in the format's order: the name record of the empty
    // reference has sizes 0, the read-only mark is not written back.
    const std::vector<u8> d = DirBytes();
    ASSERT_GE(d.size(), 30u);
    EXPECT_EQ(std::vector<u8>(d.begin(), d.begin() + 10), (std::vector<u8>{1, 0, 4, 0, 0, 0, 3, 0, 0, 0}));
    const std::vector<u8> emptyName = {0x16, 0, 0, 0, 0, 0, 0x3E, 0, 0, 0, 0, 0, 0x0E, 0, 1, 0, 0, 0, 7};
    EXPECT_NE(std::search(d.begin(), d.end(), emptyName.begin(), emptyName.end()), d.end());
    // The two parts of the control reference must stand directly one after the other, with no name
    // record between them.
    const std::vector<u8> control = {0x2F, 0, 3, 0, 0, 0, 9, 9, 9, 0x30, 0, 2, 0, 0, 0, 8, 8};
    EXPECT_NE(std::search(d.begin(), d.end(), control.begin(), control.end()), d.end());
    const std::vector<u8> readOnly = {0x25, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::search(d.begin(), d.end(), readOnly.begin(), readOnly.end()), d.end());
    const std::vector<u8> tail = {0x2B, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0};
    // The final 12 bytes are the end record of the last module and the end record of the whole
    // stream. The size check above keeps this and the 10-byte prefix inside the vector.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), d.end() - 12));
}

TEST_F(StorageTest, ModuleTextLoadsFromItsOffsetInTheCodePage) {
    ReadVbaDirStream(book);
    MacroModule* mod = book->macroProject->modules.data[1];
    LoadVbaModuleText(mod);
    // The four leading bytes are skipped by way of textOffset, and 0xE9 turns into U+00E9 through
    // the project's code page.
    EXPECT_EQ(Str(mod->source), u"Sub Hello()\r\n    x = \"caf\u00e9\"\r\nEnd Sub\r\n");
    // Loaded once: an edit is not replaced by the stream.
    mod->source[0] = u'X';
    LoadVbaModuleText(mod);
    EXPECT_EQ(mod->source[0], u'X');
    // A module without a stream stays without text; an empty stream gives
    // an empty text.
    MacroModule* doc = book->macroProject->modules.data[0];
    LoadVbaModuleText(doc);
    EXPECT_EQ(Str(doc->source), u"");
    FreeBlock(&mod->name);
    // No stream has this name. The source is freed as well, because a module that already has text
    // is not loaded again.
    SetWideString(&mod->name, u"Gone");
    FreeBlock(&mod->source);
    LoadVbaModuleText(mod);
    EXPECT_EQ(mod->source, nullptr);
}

TEST_F(StorageTest, SavedModuleReplacesTheStreamAndDropsCompiledCode) {
    ReadVbaDirStream(book);
    MacroModule* mod = book->macroProject->modules.data[1];
    SetWideString(&mod->source, u"Sub Bye()\r\n    MsgBox \"\u00e0 bient\u00f4t\"\r\nEnd Sub\r\n");
    // The name is given in capitals to show that the module is found regardless of case.
    SaveVbaModule(u"MODULE1");
    // The new stream begins with the compressed text, so the old offset of 4 would now point into
    // the middle of it.
    EXPECT_EQ(mod->textOffset, 0u);
    const std::vector<u8> text = Decompress(Data(u"Module1"));
    EXPECT_EQ(text, Bytes("Sub Bye()\r\n    MsgBox \"\xe0 bient\xf4t\"\r\nEnd Sub\r\n"));
    EXPECT_EQ(Data(u"_VBA_PROJECT"), (std::vector<u8>{0xCC, 0x61, 0xFF, 0xFF, 0x00, 0x00, 0x00}));
    // The rewritten dir stream carries the offset 0.
    VbaProject* old = book->macroProject;
    book->macroProject = nullptr;
    ReadVbaDirStream(book);
    EXPECT_EQ(book->macroProject->modules.data[1]->textOffset, 0u);
    MacroModule* again = book->macroProject->modules.data[1];
    LoadVbaModuleText(again);
    EXPECT_EQ(Str(again->source), Str(mod->source));
    FreeVbaProject(&old);

    // An empty text is an empty stream; a module not in the project or
    // without a stream changes nothing.
    FreeBlock(&again->source);
    SetWideString(&again->source, u"");
    SaveVbaModule(u"Module1");
    // An empty text is not stored as a container of its own: both the block and the size are
    // cleared.
    EXPECT_EQ(Entry(u"Module1")->data, nullptr);
    EXPECT_EQ(Entry(u"Module1")->size, 0);
    const std::vector<u8> dirBefore = Data(u"dir");
    SaveVbaModule(u"NoSuchModule");
    EXPECT_EQ(Data(u"dir"), dirBefore);
}

TEST_F(StorageTest, ProjectStreamsListTheModules) {
    ReadVbaDirStream(book);
    WriteVbaProjectWmStream();
    // Each module contributes its name in single bytes with one zero, then the same name in UTF-16
    // with a two-byte zero.
    std::vector<u8> wm = Bytes("ThisWorkbook");
    wm.push_back(0);
    for (const char16_t* c = u"ThisWorkbook"; *c; ++c) wm.push_back(u8(*c)), wm.push_back(0);
    wm.push_back(0), wm.push_back(0);
    const std::vector<u8> m1 = Bytes("Module1");
    wm.insert(wm.end(), m1.begin(), m1.end());
    wm.push_back(0);
    for (const char16_t* c = u"Module1"; *c; ++c) wm.push_back(u8(*c)), wm.push_back(0);
    // Two of these zeros end the last UTF-16 name, the other two end the list. A project without
    // modules has just the latter pair.
    wm.insert(wm.end(), {0, 0, 0, 0});
    EXPECT_EQ(Data(u"PROJECTwm"), wm);

    WriteVbaProjectInfoStream();
    const std::vector<u8> info = Data(u"PROJECT");
    const std::string text(info.begin(), info.end());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this string.
    EXPECT_EQ(text.rfind("ID=\"{719C90C2-4127-47E2-A79C-2CB56A0B76C3}\"\r\n"
                         "Document=ThisWorkbook/&H00000000\r\nModule=Module1\r\nName=\"VBAProject\"\r\n"
                         "HelpContextID=\"0\"\r\nVersionCompatible32=\"393222000\"\r\nCMG=\"",
                         0),
              0u);
    const size_t cmg = text.find("CMG=\"") + 5, dpb = text.find("DPB=\"") + 5, gc = text.find("GC=\"") + 4;
    // Two digits stand for one byte, so this state has 14 bytes: three of header, three ignored,
    // four of length and four of data. The other two have one data byte, hence 11 bytes or 22
    // digits.
    EXPECT_EQ(text.find('"', cmg) - cmg, 28u);
    EXPECT_EQ(text.find('"', dpb) - dpb, 22u);
    EXPECT_EQ(text.find('"', gc) - gc, 22u);
    const std::string end =
        "\r\n\r\n[Host Extender Info]\r\n&H00000001={3832D640-CF90-11CF-8E43-00A0C911005A};VBE;&H00000000\r\n\r\n"
        "[Workspace]\r\nThisWorkbook=0, 0, 0, 0, C\r\nModule1=0, 0, 0, 0, C\r\n";
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(StorageTest, ProtectionStatesDecryptToUnprotectedAndVisible) {
    ReadVbaDirStream(book);
    WriteVbaProjectInfoStream();
    const std::vector<u8> info = Data(u"PROJECT");
    const std::string text(info.begin(), info.end());
    u8 projKey = 0;
    // The key is the sum of the project id's characters, braces included, modulo 256. It has to be
    // the same id that the ID line of the stream carries.
    for (char c : std::string("{719C90C2-4127-47E2-A79C-2CB56A0B76C3}")) projKey = u8(projKey + u8(c));
    // The format's decryption of one state.
    auto decrypt = [&](const char* key) {
        const size_t at = text.find(key) + strlen(key);
        std::vector<u8> enc;
        // Reads two hexadecimal digits at a time up to the closing quote.
        for (size_t i = at; text[i] != '"'; i += 2) enc.push_back(u8(std::stoi(text.substr(i, 2), nullptr, 16)));
        const u8 seed = enc[0];
        EXPECT_EQ(u8(enc[1] ^ seed), 2);
        EXPECT_EQ(u8(enc[2] ^ seed), projKey);
        // Starting values of the chain. Each byte is decrypted with the encrypted byte two places
        // back plus the plain byte just before it, so the first one uses enc[1] and the project
        // key.
        u8 unencrypted1 = projKey, encrypted1 = enc[2], encrypted2 = enc[1];
        std::vector<u8> plain;
        for (size_t i = 3; i < enc.size(); ++i) {
            const u8 b = u8(enc[i] ^ u8(encrypted2 + unencrypted1));
            plain.push_back(b);
            // The order matters: encrypted2 must take the old encrypted1 before that is
            // overwritten with the current byte.
            encrypted2 = encrypted1, encrypted1 = enc[i], unencrypted1 = b;
        }
        // Bits 1 and 2 of the seed give the number of filler bytes, 0 to 3, that precede the
        // length.
        const size_t ignored = (seed & 6) / 2;
        const u32 length =
            plain[ignored] | (plain[ignored + 1] << 8) | (plain[ignored + 2] << 16) | (u32(plain[ignored + 3]) << 24);
        EXPECT_EQ(plain.size(), ignored + 4 + length);
        return std::vector<u8>(plain.begin() + std::ptrdiff_t(ignored + 4), plain.end());
    };
    EXPECT_EQ(decrypt("CMG=\""), (std::vector<u8>{0, 0, 0, 0}));
    EXPECT_EQ(decrypt("DPB=\""), (std::vector<u8>{0}));
    EXPECT_EQ(decrypt("GC=\""), (std::vector<u8>{0xFF}));
}

TEST_F(StorageTest, ProjectWithoutModulesAndStorageWithoutStreams) {
    ReadVbaDirStream(book);
    MacroModuleArrayClear(&book->macroProject->modules, 1);
    WriteVbaDirStream();
    WriteVbaProjectWmStream();
    EXPECT_EQ(Data(u"PROJECTwm"), (std::vector<u8>{0, 0}));
    const std::vector<u8> d = DirBytes();
    // The module count is 0, and the end record 0x10 follows directly after the 0x13 record, so no
    // module records were written between them.
    const std::vector<u8> count = {0x0F, 0, 2, 0, 0, 0, 0, 0, 0x13, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0x10, 0};
    EXPECT_NE(std::search(d.begin(), d.end(), count.begin(), count.end()), d.end());

    // Without the entries the writers change nothing; without a project only
    // "_VBA_PROJECT" is written.
    VbaStorageEntryArrayClear(&book->macroStorage, 1);
    AddEntry(u"Root Entry", VbaEntryRoot);
    AddEntry(u"VBA", VbaEntryStorage);
    WriteVbaDirStream();
    WriteVbaProjectStream();
    WriteVbaProjectWmStream();
    WriteVbaProjectInfoStream();
    // Still only the two entries added above: the writers fill existing streams and do not create
    // missing ones.
    EXPECT_EQ(book->macroStorage.count, 2);
    FreeVbaProject(&book->macroProject);
    AddEntry(u"_VBA_PROJECT", VbaEntryStream);
    AddEntry(u"PROJECT", VbaEntryStream);
    WriteVbaProjectStream();
    WriteVbaProjectInfoStream();
    EXPECT_EQ(Data(u"_VBA_PROJECT").size(), 7u);
    EXPECT_EQ(Data(u"PROJECT").size(), 0u);
}

TEST(ConvertToCodePage, TextsAndEmptyTexts) {
    // Starts at -1 so that the checks prove the count is set to 0 even when no bytes are returned.
    i32 n = -1;
    EXPECT_EQ(ConvertToCodePage(nullptr, 1252, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ConvertToCodePage(u"", 1252, &n), nullptr);
    EXPECT_EQ(n, 0);
    u8* bytes = ConvertToCodePage(u"caf\u00e9", 1252, &n);
    // Four characters give four bytes; no terminator is counted. The check is fatal because the
    // next line reads exactly four bytes.
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<u8>(bytes, bytes + 4), (std::vector<u8>{'c', 'a', 'f', 0xE9}));
    // The returned block belongs to the caller.
    FreeBlock(&bytes);
}

} // namespace

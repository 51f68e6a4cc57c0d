/*
 * Runs the file statements of the macro runtime against real files in a temporary folder. Each
 * helper pushes a statement's operands in the order its Exec function expects and hands back the
 * pending error. An opened file stays in the context under its number, so later statements reach
 * it by that number alone until it is closed or the context is freed. Results are checked in the
 * macro variables and, once the file is closed, in its exact bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/locale.h"
#include "macro/runtime/filestmt.h"
#include "macro/runtime/operators.h"
#include "tests/foundation/temp_folder.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

// The helpers start with EndStatement, so each call stands as a statement of its own: an error
// expected from one call does not show up in the result of the next.
class FileStatementsTest : public OpsFixture {
  protected:
    // Names passed to Open begin with a backslash and land in this folder: the file opened as
    // \w.txt is read back as w.txt.
    TempRoot root;

    // Open name For mode Access access Lock lock As #number Len = length.
    i32 Open(const char16_t* name, i32 mode, i32 number, i32 access = 0, i32 length = 0) {
        // Access 0 means the clause was left out, and the mode decides: reading for Input, writing
        // for Output, both for Append, Binary and Random.
        if (access == 0)
            access = mode == MacroOpenInput    ? MacroAccessRead
                     : mode == MacroOpenOutput ? MacroAccessWrite
                                               : MacroAccessReadWrite;
        EndStatement();
        Push(Str(name), Int(mode), Int(access), Int(0), Int(1), Int(number), Int(length));
        ExecOpen(context, &run, OpOpen);
        return context->pendingError;
    }
    // The count goes on top of the numbers. An empty list therefore pushes only 0, which closes
    // all open files.
    void Close(std::initializer_list<i32> numbers) {
        EndStatement();
        for (i32 n : numbers) Push(Int(n));
        Push(Int(i32(numbers.size())));
        ExecClose(context, &run, OpClose);
    }
    // Print # or Write # with the item words given.
    i32 Print(u32 opcode, i32 number, std::initializer_list<MacroToken> items) {
        EndStatement();
        Push(Int(number));
        for (MacroToken w : items) Push(w);
        // The count is of words, not of printed items: a value takes two words, its marker and its
        // handle.
        Push(Int(i32(items.size())));
        ExecPrint(context, &run, opcode);
        return context->pendingError;
    }
    i32 Input(i32 number, std::initializer_list<MacroToken> vars) {
        EndStatement();
        Push(Int(number));
        // The handles of the variables are pushed, not their values, since the statement stores
        // into them.
        for (MacroToken v : vars) Push(v);
        Push(Int(i32(vars.size())));
        ExecInput(context, &run, OpInput);
        return context->pendingError;
    }
    i32 LineInput(i32 number, MacroToken var) {
        EndStatement();
        Push(Int(number), var);
        ExecLineInput(context, &run, OpLineInput);
        return context->pendingError;
    }
    // MacroTypeMissing as the record means the current position; otherwise the record counts from
    // 1.
    i32 Put(i32 number, MacroToken record, MacroToken value) {
        EndStatement();
        Push(Int(number), record, value);
        ExecPut(context, &run, OpPut);
        return context->pendingError;
    }
    i32 Get(i32 number, MacroToken record, MacroToken var) {
        EndStatement();
        Push(Int(number), record, var);
        ExecGet(context, &run, OpGet);
        return context->pendingError;
    }
    // The marker that must precede each value in a Print or Write list. Separators stand alone,
    // and Spc and Tab are followed by their number.
    MacroToken Value() { return Int(MacroPrintValue); }
};

TEST_F(FileStatementsTest, WriteQuotesTextsAndUsesAPointInEveryLocale) {
    // The separator is global, so it is put back by SetEnglishLocaleDefaults before the result is
    // checked.
    DecimalSeparator = u',';
    ASSERT_EQ(Open(u"\\w.txt", MacroOpenOutput, 1), 0);
    ASSERT_EQ(
        Print(OpWrite, 1,
              {Value(), Dbl(1.5), Int(MacroPrintComma), Value(), Str(u"a b"), Int(MacroPrintComma), Value(), Bool(1)}),
        0);
    // The Variant was never assigned and writes nothing at all, so the line begins with the comma.
    ASSERT_EQ(Print(OpWrite, 1, {Value(), Local(MacroTypeVariant), Int(MacroPrintComma), Value(), Bool(0)}), 0);
    Close({1});
    SetEnglishLocaleDefaults();
    EXPECT_EQ(root.Read("w.txt"), "1.5,\"a b\",#TRUE#\r\n,#FALSE#\r\n");
}

// The statements write to one file in turn, and each leaves the position where the next one
// starts.
TEST_F(FileStatementsTest, PrintItemsAndLineEnds) {
    ASSERT_EQ(Open(u"\\p.txt", MacroOpenOutput, 2), 0);
    Print(OpPrint, 2, {Value(), Str(u"x"), Int(MacroPrintSemicolon), Value(), Str(u"y")});
    // The trailing semicolon holds back the line end. The empty Print after it supplies it, so the
    // two make the single line "x".
    Print(OpPrint, 2, {Value(), Str(u"x"), Int(MacroPrintSemicolon)});
    Print(OpPrint, 2, {});
    // The comma moves on to the next print zone, 14 columns wide: b starts in column 15.
    Print(OpPrint, 2, {Value(), Str(u"a"), Int(MacroPrintComma), Value(), Str(u"b")});
    // Spc writes three spaces before s, which leaves the position beyond column 2. Tab therefore
    // ends the line and puts t in column 2 of a new one.
    Print(OpPrint, 2, {Int(MacroPrintSpc), Int(3), Value(), Str(u"s"), Int(MacroPrintTab), Int(2), Value(), Str(u"t")});
    // An unknown item word fails before anything is written: the expected text has no further line
    // end.
    EXPECT_EQ(Print(OpPrint, 2, {Int(9)}), 13);
    // File number 3 was never opened.
    EXPECT_EQ(Print(OpPrint, 3, {}), 52);
    Close({});
    EXPECT_EQ(root.Read("p.txt"), "xy\r\n"
                                  "x\r\n"
                                  "a             b\r\n"
                                  "   s\r\n"
                                  " t\r\n");
}

TEST_F(FileStatementsTest, WidthFoldsTabColumns) {
    ASSERT_EQ(Open(u"\\t.txt", MacroOpenOutput, 1), 0);
    EndStatement();
    // Width and Seek share one function and the same operands, file number and then value; the
    // opcode tells them apart.
    Push(Int(1), Int(5));
    ExecSeekWidth(context, &run, OpWidth);
    // Tab 9 is column 8 counted from 0, and 8 mod 5 is 3. After "ab" the position is 2, so a
    // single space is enough and c stays on the line.
    Print(OpPrint, 1, {Value(), Str(u"ab"), Int(MacroPrintTab), Int(9), Value(), Str(u"c")});
    Close({1});
    EXPECT_EQ(root.Read("t.txt"), "ab c\r\n"); // column 8 mod 5
}

TEST_F(FileStatementsTest, InputReadsWhatWriteWrote) {
    // The lines end in CR LF, in LF alone, in CR alone and in nothing, and each must count as a
    // line.
    root.Write("in.txt", "1.5,\"a b\",#TRUE#\r\n12 , \"x,y\"\n  plain line  \rlast");
    ASSERT_EQ(Open(u"\\in.txt", MacroOpenInput, 1), 0);
    MacroToken d = Local(MacroTypeDouble), s = Local(MacroTypeString), b = Local(MacroTypeBoolean);
    MacroToken v = Local(MacroTypeVariant), q1 = Local(MacroTypeString), q2 = Local(MacroTypeString);
    ASSERT_EQ(Input(1, {d, s, b}), 0);
    EXPECT_EQ(GetMacroDouble(Var(d)), 1.5);
    EXPECT_EQ(Text(Var(s)), u"a b");
    EXPECT_EQ(GetMacroInt16(Var(b)), -1);
    // The blanks around 12 are dropped, and a Variant receives it as a Double. The field after it
    // stops at the comma inside the quotes, which leaves one quote mark in each half.
    ASSERT_EQ(Input(1, {v, q1, q2}), 0);
    EXPECT_EQ(Var(v)->currentType, MacroTypeDouble);
    EXPECT_EQ(GetMacroDouble(Var(v)), 12);
    EXPECT_EQ(Text(Var(q1)), u"\"x"); // quotes do not protect the comma
    EXPECT_EQ(Text(Var(q2)), u"y\"");
    MacroToken line = Local(MacroTypeVariant);
    // Unlike Input, a whole line keeps its leading and trailing blanks.
    ASSERT_EQ(LineInput(1, line), 0);
    EXPECT_EQ(Text(Var(line)), u"  plain line  ");
    ASSERT_EQ(LineInput(1, line), 0);
    EXPECT_EQ(Text(Var(line)), u"last");
    // At the end of the file Line Input still succeeds and stores an empty text, where Input
    // leaves its variables alone.
    ASSERT_EQ(LineInput(1, line), 0);
    EXPECT_EQ(Var(line)->currentType, MacroTypeString);
    EXPECT_EQ(Text(Var(line)), u"");
    // At the end of the file the variables keep their values.
    SetMacroDouble(Var(d), 7);
    ASSERT_EQ(Input(1, {d}), 0);
    EXPECT_EQ(GetMacroDouble(Var(d)), 7);
    // Line Input takes a String or a Variant; a Long is refused even here, at the end of the file.
    EXPECT_EQ(LineInput(1, Local(MacroTypeLong)), 13);
}

TEST_F(FileStatementsTest, InputChecksTheVariablesType) {
    root.Write("b.txt", "#TRUE#,\"t\",abc,5\r\n");
    ASSERT_EQ(Open(u"\\b.txt", MacroOpenInput, 1), 0);
    MacroToken n = Local(MacroTypeLong);
    SetMacroInt32(Var(n), 3);
    // The failing field is used up although the variable keeps its 3. That is why the next call
    // meets "t" and the one after it abc.
    EXPECT_EQ(Input(1, {n}), 13);
    EXPECT_EQ(GetMacroInt32(Var(n)), 3);
    EXPECT_EQ(Input(1, {n}), 13); // a quoted text into a Long
    MacroToken s = Local(MacroTypeString), m = Local(MacroTypeInteger);
    ASSERT_EQ(Input(1, {s, m}), 0);
    EXPECT_EQ(Text(Var(s)), u"abc");
    EXPECT_EQ(GetMacroInt16(Var(m)), 5);
}

TEST_F(FileStatementsTest, OpenRefusals) {
    root.Write("exists.txt", "x");
    struct Case {
        const char16_t* name;
        // The cases build on each other: the first leaves o.txt open as number 1, which makes the
        // next two fail. Two files open for Input may share a name, as numbers 4 and 5 do.
        i32 mode, number, access, error;
    } cases[] = {
        {u"\\o.txt", MacroOpenOutput, 1, 0, 0},
        {u"\\sub\\..\\o.txt", MacroOpenOutput, 2, 0, 55}, // the same file name
        {u"\\other.txt", MacroOpenAppend, 1, 0, 55},      // the same number
        {u"\\x.txt", MacroOpenBinary, 512, 0, 52},
        {u"\\x.txt", MacroOpenBinary, 0, 0, 52},
        {u"\\missing.txt", MacroOpenInput, 3, 0, 75},
        {u"\\x.txt", MacroOpenOutput, 3, MacroAccessRead, 5},
        {u"\\x.txt", MacroOpenInput, 3, MacroAccessWrite, 5},
        {u"\\x.txt", MacroOpenAppend, 3, MacroAccessRead, 5},
        {u"\\nofolder\\x.txt", MacroOpenRandom, 3, 0, 75},
        {u"\\exists.txt", MacroOpenInput, 4, 0, 0},
        {u"\\exists.txt", MacroOpenInput, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Open(c.name, c.mode, c.number, c.access), c.error);
    }
    // Numbers 1, 4 and 5 are open; the refused cases left no entry behind.
    EXPECT_EQ(context->openFiles.count, 3);
    Close({9, 4}); // 9 is not open: ignored
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(context->openFiles.count, 2);
    EndStatement();
    Push(Int(0));
    ExecClose(context, &run, OpClose);
    EXPECT_EQ(context->openFiles.count, 0);
}

TEST_F(FileStatementsTest, AppendAddsAtTheEnd) {
    root.Write("a.txt", "one\r\n");
    ASSERT_EQ(Open(u"\\a.txt", MacroOpenAppend, 1), 0);
    Print(OpPrint, 1, {Value(), Str(u"two")});
    Close({1});
    EXPECT_EQ(root.Read("a.txt"), "one\r\ntwo\r\n");
    // Opening for Output empties an existing file at once, even if nothing is printed to it.
    ASSERT_EQ(Open(u"\\a.txt", MacroOpenOutput, 1), 0);
    Close({1});
    EXPECT_EQ(root.Read("a.txt"), "");
}

// Data is written by the type of the value: a Variant puts a two-byte type tag first, while a
// typed variable or a literal writes its bytes alone.
TEST_F(FileStatementsTest, PutAndGetRecords) {
    ASSERT_EQ(Open(u"\\r.bin", MacroOpenBinary, 1), 0);
    MacroToken v = Local(MacroTypeVariant);
    Var(v)->currentType = MacroTypeInteger;
    SetMacroInt16(Var(v), 7);
    ASSERT_EQ(Put(1, MacroTypeMissing, v), 0);
    Close({1});
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    EXPECT_EQ(root.Read("r.bin"), std::string("\x02\x00\x07\x00", 4));

    ASSERT_EQ(Open(u"\\r2.bin", MacroOpenBinary, 1), 0);
    MacroToken l = Local(MacroTypeLong);
    SetMacroInt32(Var(l), -2);
    MacroToken text = StringLocal(u"hey");
    MacroToken vs = Local(MacroTypeVariant);
    ASSERT_EQ(Put(1, MacroTypeMissing, l), 0);
    ASSERT_EQ(Put(1, MacroTypeMissing, text), 0);
    EXPECT_EQ(Put(1, MacroTypeMissing, Str(u"ab")), 0);
    ASSERT_EQ(Put(1, MacroTypeMissing, Int(5)), 0);
    EndStatement();
    // The target is pushed before the value. Assignment gives the Variant its current type,
    // String, which decides the tag written below.
    Push(vs, Str(u"var"));
    MacroOpAssign(context);
    ASSERT_EQ(Put(1, MacroTypeMissing, vs), 0);
    Close({1});
    // Four bytes for the Long, then "hey" and "ab" without lengths, four bytes for the 5, and for
    // the Variant its tag, a two-byte length and the text: 4 + 3 + 2 + 4 + 7 = 20.
    EXPECT_EQ(root.Read("r2.bin"), std::string("\xFE\xFF\xFF\xFFheyab\x05\0\0\0\x08\0\x03\0var", 20));

    ASSERT_EQ(Open(u"\\r2.bin", MacroOpenBinary, 1), 0);
    MacroToken l2 = Local(MacroTypeLong), s2 = StringLocal(u"123"), n2 = Local(MacroTypeLong);
    MacroToken v2 = Local(MacroTypeVariant);
    ASSERT_EQ(Get(1, MacroTypeMissing, l2), 0);
    EXPECT_EQ(GetMacroInt32(Var(l2)), -2);
    // Binary files store no length for a String variable, so the text it holds before the call,
    // "123", decides how many bytes are read.
    ASSERT_EQ(Get(1, MacroTypeMissing, s2), 0); // its former length: 3
    EXPECT_EQ(Text(Var(s2)), u"hey");
    // The Long and "hey" fill bytes 1 to 7 and "ab" bytes 8 and 9, so the 5 begins at byte 10.
    // Reading it leaves the position at the Variant's tag.
    ASSERT_EQ(Get(1, Int(10), n2), 0); // byte 10, counting from 1
    EXPECT_EQ(GetMacroInt32(Var(n2)), 5);
    ASSERT_EQ(Get(1, MacroTypeMissing, v2), 0);
    EXPECT_EQ(Var(v2)->currentType, MacroTypeString);
    EXPECT_EQ(Text(Var(v2)), u"var");
    // Past the end a Variant reads the tag 0: Empty.
    ASSERT_EQ(Get(1, MacroTypeMissing, v2), 0);
    EXPECT_EQ(Var(v2)->currentType, MacroTypeEmpty);
    Close({1});
}

TEST_F(FileStatementsTest, RandomRecordsCarryTheirLength) {
    // With a record length of 8, record n begins at byte (n - 1) * 8, so record 2 begins at offset
    // 8 and may be written before record 1.
    ASSERT_EQ(Open(u"\\rnd.dat", MacroOpenRandom, 1, 0, 8), 0);
    MacroToken a = StringLocal(u"abc"), b = StringLocal(u"xy");
    ASSERT_EQ(Put(1, Int(2), b), 0);
    ASSERT_EQ(Put(1, Int(1), a), 0);
    // The variable starts without text: in a Random file the length comes from the two bytes
    // stored before the text, not from the variable.
    MacroToken got = Local(MacroTypeString);
    ASSERT_EQ(Get(1, Int(2), got), 0);
    EXPECT_EQ(Text(Var(got)), u"xy");
    ASSERT_EQ(Get(1, Int(1), got), 0);
    EXPECT_EQ(Text(Var(got)), u"abc");
    // Records count from 1, so 0 is refused with error 5.
    EXPECT_EQ(Get(1, Int(0), got), 5);
    Close({1});
    std::string bytes = root.Read("rnd.dat");
    // Record 2 takes 2 + 2 bytes from offset 8 and is not filled up to the record length, hence 12
    // and not 16.
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x03\0abc", 5));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x02\0xy", 4));
}

TEST_F(FileStatementsTest, GetAndPutNeedARecordFile) {
    root.Write("s.txt", "abc");
    ASSERT_EQ(Open(u"\\s.txt", MacroOpenInput, 1), 0);
    MacroToken v = Local(MacroTypeVariant);
    // Error 54 is for a file open in the wrong mode, 52 for a number that is not open.
    EXPECT_EQ(Put(1, MacroTypeMissing, Int(1)), 54);
    EXPECT_EQ(Get(1, MacroTypeMissing, v), 54);
    EXPECT_EQ(Get(2, MacroTypeMissing, v), 52);
    EXPECT_EQ(Print(OpPrint, 1, {}), 54);
    ASSERT_EQ(Open(u"\\d.bin", MacroOpenBinary, 2), 0);
    MacroToken range = Temp(PushObjectType(context, MacroTypeVariant, MacroClassRange));
    // An object cannot be written as data, even into a file that accepts Put.
    EXPECT_EQ(Put(2, MacroTypeMissing, range), 5);
    root.Write("tag.bin", std::string("\x63\0", 2));
    ASSERT_EQ(Open(u"\\tag.bin", MacroOpenBinary, 3), 0);
    // The first two bytes are read as the type tag of a Variant, and a tag of no known type gives
    // error 13.
    EXPECT_EQ(Get(3, MacroTypeMissing, v), 13);
}

TEST_F(FileStatementsTest, SeekMovesSequentialReading) {
    root.Write("seek.txt", "abc,def\r\n");
    ASSERT_EQ(Open(u"\\seek.txt", MacroOpenInput, 1), 0);
    MacroToken s = Local(MacroTypeString);
    ASSERT_EQ(Input(1, {s}), 0);
    EndStatement();
    Push(Int(2), Int(5));
    ExecSeekWidth(context, &run, OpSeek);
    EXPECT_EQ(context->pendingError, 52);
    EndStatement();
    // Positions count from 1, so reading resumes at b and runs to the comma, although the first
    // Input had already passed it.
    Push(Int(1), Int(2));
    ExecSeekWidth(context, &run, OpSeek);
    ASSERT_EQ(Input(1, {s}), 0);
    EXPECT_EQ(Text(Var(s)), u"bc");
    EndStatement();
    Push(Int(1), Int(MacroLockWholeFile));
    ExecLock(context, &run, OpLock);
    EXPECT_EQ(context->pendingError, 0);
    EndStatement();
    // A range has two bounds below the word for its kind, where the whole file has none. Number 7
    // is not open, which gives error 52.
    Push(Int(7), Int(1), Int(3), Int(MacroLockRange));
    ExecLock(context, &run, OpUnlock);
    EXPECT_EQ(context->pendingError, 52);
}

TEST_F(FileStatementsTest, FreeingTheContextClosesItsFiles) {
    ASSERT_EQ(Open(u"\\c.txt", MacroOpenOutput, 1), 0);
    // The semicolon leaves the line unfinished; freeing the context must bring the text to disk as
    // it stands, without a line end.
    Print(OpPrint, 1, {Value(), Str(u"z"), Int(MacroPrintSemicolon)});
    FreeMacroContext(&context);
    context = NewMacroContext();
    // The run state keeps its own pointer to the context, which would otherwise still name the
    // freed one.
    run.context = context;
    EXPECT_EQ(root.Read("c.txt"), "z");
}

} // namespace

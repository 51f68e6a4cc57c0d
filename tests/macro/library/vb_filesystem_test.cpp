/*
 * Runs the file built-ins against real files in a temporary folder and checks results, pending
 * errors and what is left on disk. Macro paths such as \docs\a.txt name files under that folder,
 * which the tests also reach directly through root. Files opened by way of ExecOpen stay in the
 * context's open files, where later queries in the same test find them by number. The context also
 * keeps the Dir search, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "macro/library/vb_filesystem.h"
#include "macro/runtime/filestmt.h"
#include "tests/foundation/temp_folder.h"
#include "tests/macro/runtime/ops_fixture.h"

namespace {

// Call and CallPair put arguments and count on the stack as a macro would, then hand back the
// result or null. After a null, pendingError tells why, or is 0 for a statement that gives no
// value.
class FileSystemTest : public OpsFixture {
  protected:
    TempRoot root;

    // Calls a built-in with the arguments given; its result, or null.
    template <class... A> MacroVariable* Call(void (*builtin)(MacroContext*), A... args) {
        EndStatement();
        (Push(args), ...);
        // The comma fold pushes the arguments left to right; the count must follow them so that it
        // lies on top.
        Push(MacroArgCountWord(u32(sizeof...(args))));
        builtin(context);
        return Result();
    }
    template <class... A>
    MacroVariable* CallPair(void (*builtin)(MacroContext*, MacroToken), MacroToken word, A... args) {
        EndStatement();
        (Push(args), ...);
        Push(MacroArgCountWord(u32(sizeof...(args))));
        builtin(context, word);
        return Result();
    }
    // Opens a file through the interpreter's own Open statement and returns the pending error, 0
    // on success. Access follows from the mode: Input reads, Output writes, and other modes do
    // both.
    i32 Open(const char16_t* name, i32 mode, i32 number) {
        i32 access = mode == MacroOpenInput    ? MacroAccessRead
                     : mode == MacroOpenOutput ? MacroAccessWrite
                                               : MacroAccessReadWrite;
        EndStatement();
        Push(Str(name), Int(mode), Int(access), Int(0), Int(1), Int(number), Int(0));
        ExecOpen(context, &run, OpOpen);
        return context->pendingError;
    }
    // Keeps a missing result apart from an empty name, which is how Dir reports that nothing
    // matches.
    std::u16string DirText(MacroVariable* r) { return r ? Text(r) : u"<none>"; }
};

TEST_F(FileSystemTest, FreeFileGivesTheFirstNumberOpenTakes) {
    EXPECT_EQ(GetMacroInt16(Call(VbFreeFile)), 1);
    ASSERT_EQ(Open(u"\\a.txt", MacroOpenOutput, 1), 0);
    ASSERT_EQ(Open(u"\\b.txt", MacroOpenOutput, 2), 0);
    // Numbers 1 and 2 are taken by the two opens, so 3 is the first free one. An argument of 1
    // picks from a range that starts at 256.
    EXPECT_EQ(GetMacroInt16(Call(VbFreeFile)), 3);
    EXPECT_EQ(GetMacroInt16(Call(VbFreeFile, Int(1))), 256);
    EXPECT_EQ(Call(VbFreeFile)->currentType, MacroTypeInteger);
    EXPECT_EQ(Call(VbFreeFile, Int(0), Int(0)), nullptr);
    EXPECT_EQ(context->pendingError, 450);
}

TEST_F(FileSystemTest, OpenFileQueries) {
    root.Write("in.txt", std::string(400, 'x'));
    ASSERT_EQ(Open(u"\\out.txt", MacroOpenOutput, 1), 0);
    ASSERT_EQ(Open(u"\\bin.dat", MacroOpenBinary, 2), 0);
    ASSERT_EQ(Open(u"\\in.txt", MacroOpenInput, 3), 0);
    // -1 is True. A file open for output counts as at its end, while the empty binary file does
    // not.
    EXPECT_EQ(GetMacroInt16(Call(VbEOF, Int(1))), -1);
    EXPECT_EQ(GetMacroInt16(Call(VbEOF, Int(2))), 0);
    EXPECT_EQ(GetMacroInt16(Call(VbEOF, Int(3))), 0);
    // Moves the position without reading. At offset 300, Loc gives the count of full 128-byte
    // blocks, 300 / 128 = 2, and Seek counts from 1, so 301.
    TextFileSeek(&MacroFileArrayFindNumber(&context->openFiles, 3)->file, 300);
    EXPECT_EQ(GetMacroInt32(Call(VbLoc, Int(3))), 2);
    EXPECT_EQ(GetMacroInt32(Call(VbSeek, Int(3))), 301);
    EXPECT_EQ(GetMacroInt32(Call(VbLOF, Int(3))), 400);
    TextFileSeek(&MacroFileArrayFindNumber(&context->openFiles, 3)->file, 400);
    EXPECT_EQ(GetMacroInt16(Call(VbEOF, Int(3))), -1);
    EXPECT_EQ(GetMacroInt16(Call(VbFileAttr, Int(1))), 2);
    EXPECT_EQ(GetMacroInt16(Call(VbFileAttr, Int(2), Int(1))), 32);
    EXPECT_EQ(GetMacroInt16(Call(VbFileAttr, Int(3))), 1);
    // Number 4 was not opened, and each of these queries must raise 52 for it rather than give a
    // value.
    for (auto builtin : {VbEOF, VbLoc, VbLOF, VbSeek, VbFileAttr}) {
        EXPECT_EQ(Call(builtin, Int(4)), nullptr);
        EXPECT_EQ(context->pendingError, 52);
    }
}

TEST_F(FileSystemTest, DirListsFilesOfItsOwnSearch) {
    std::filesystem::create_directories(root.path + "/docs/sub");
    std::filesystem::create_directories(root.path + "/only/sub1");
    root.Write("docs/a.txt", "1");
    root.Write("docs/b.txt", "22");
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\docs\\*.*"))), u"a.txt");
    // Without an argument Dir goes on with the search held in the context. The folder sub is
    // passed over, and asking again after the end still gives an empty name, not an error.
    EXPECT_EQ(DirText(Call(VbDir)), u"b.txt");
    EXPECT_EQ(DirText(Call(VbDir)), u"");
    EXPECT_EQ(DirText(Call(VbDir)), u"");
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\only\\*"))), u"");
    // A folder that doesn't exist looks the same as one without matching files.
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\nowhere\\*"))), u"");
    // Dir of a plain name: whether the file exists.
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\docs\\B.TXT"))), u"b.txt");
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\docs\\none.txt"))), u"");
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\docs\\sub"))), u"");

    // Starts a new search and takes just its first name, so b.txt is still to come when the
    // caller's context returns below.
    EXPECT_EQ(DirText(Call(VbDir, Str(u"\\docs\\*.txt"), Int(16))), u"a.txt");
    // A called procedure has its own context: no search to continue.
    MacroContext* caller = context;
    // The helpers work on the fixture's context member, so swapping it makes them act as a called
    // procedure.
    context = NewMacroContext();
    context->module = module;
    EXPECT_EQ(DirText(Call(VbDir)), u"");
    FreeMacroContext(&context);
    // Must be put back after the inner context is freed: the member would otherwise no longer
    // refer to the caller's context, whose search the last check continues.
    context = caller;
    EXPECT_EQ(DirText(Call(VbDir)), u"b.txt");
}

TEST_F(FileSystemTest, FilesByName) {
    root.Write("f.txt", "hello");
    EXPECT_EQ(GetMacroInt32(Call(VbFileLen, Str(u"\\f.txt"))), 5);
    EXPECT_EQ(Call(VbFileLen, Str(u"\\none.txt")), nullptr);
    EXPECT_EQ(context->pendingError, 53);
    EXPECT_EQ(Call(VbFileDateTime, Str(u"\\none.txt")), nullptr);
    EXPECT_EQ(context->pendingError, 53);
    MacroVariable* when = Call(VbFileDateTime, Str(u"\\f.txt"));
    ASSERT_NE(when, nullptr);
    // The temporary is typed Double, not Date, though its value is a date serial.
    EXPECT_EQ(when->currentType, MacroTypeDouble);
    EXPECT_GT(GetMacroDouble(when), 45000.0); // a serial of this century
    // For a missing file GetAttr gives -1 and no error, unlike FileLen and FileDateTime, which
    // raise 53.
    EXPECT_EQ(GetMacroInt16(Call(VbGetAttr, Str(u"\\none.txt"))), -1);
    EXPECT_EQ(context->pendingError, 0);
    // Only the folder bit is tested, since other attribute bits may differ between systems.
    EXPECT_EQ(GetMacroInt16(Call(VbGetAttr, Str(u"\\f.txt"))) & FILE_ATTRIBUTE_DIRECTORY, 0);
}

TEST_F(FileSystemTest, ChangesFailQuietly) {
    root.Write("src.txt", "new");
    root.Write("dst.txt", "old");
    // An existing target is kept as it is and no error is raised, so only the content on disk
    // shows that nothing was copied. A missing source is passed over just as quietly.
    EXPECT_EQ(Call(VbFileCopy, Str(u"\\src.txt"), Str(u"\\dst.txt")), nullptr);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(root.Read("dst.txt"), "old");
    Call(VbFileCopy, Str(u"\\src.txt"), Str(u"\\copy.txt"));
    EXPECT_EQ(root.Read("copy.txt"), "new");
    Call(VbFileCopy, Str(u"\\none.txt"), Str(u"\\x.txt"));
    EXPECT_EQ(context->pendingError, 0);

    Call(VbMkDir, Str(u"\\made"));
    EXPECT_TRUE(std::filesystem::is_directory(root.path + "/made"));
    // Making a folder that exists raises nothing, nor does deleting a file already gone.
    Call(VbMkDir, Str(u"\\made"));
    EXPECT_EQ(context->pendingError, 0);
    Call(VbRmDir, Str(u"\\made"));
    EXPECT_FALSE(std::filesystem::exists(root.path + "/made"));
    Call(VbKill, Str(u"\\copy.txt"));
    EXPECT_FALSE(std::filesystem::exists(root.path + "/copy.txt"));
    Call(VbKill, Str(u"\\copy.txt"));
    EXPECT_EQ(context->pendingError, 0);
    Call(VbSetAttr, Str(u"\\src.txt"), Int(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(context->pendingError, 0);
    Call(VbSetAttr, Str(u"\\none.txt"), Int(0));
    EXPECT_EQ(context->pendingError, 0);
}

TEST_F(FileSystemTest, TheDeviceHasNoCurrentFolderNorEnvironment) {
    // These are positions in the keyword table written as numbers, so a keyword added or moved
    // before them means changing them here too.
    const MacroToken curDir = MakeMacroToken(TokKeyword, 59), curDirS = MakeMacroToken(TokKeyword, 60);
    const MacroToken environS = MakeMacroToken(TokKeyword, 106), command = MakeMacroToken(TokKeyword, 50);
    Call(VbChDir, Str(u"\\docs"));
    EXPECT_EQ(context->pendingError, 0);
    // The folder is still the root: ChDir was accepted without effect.
    MacroVariable* r = CallPair(VbCurDir, curDir);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Text(r), u"\\");
    EXPECT_EQ(r->declaredType, MacroTypeVariant);
    EXPECT_EQ(CallPair(VbCurDir, curDirS, Str(u"C"))->declaredType, MacroTypeString);
    EXPECT_EQ(Text(CallPair(VbCommand, command)), u"");
    EXPECT_EQ(Text(CallPair(VbEnviron, environS, Str(u"PATH"))), u"");
    EXPECT_EQ(Text(CallPair(VbEnviron, environS, Int(1))), u"");
    // An object can't serve as a name or an index, so Environ raises 13 instead of giving an empty
    // text.
    MacroToken range = Temp(PushObjectType(context, MacroClassWorksheet, MacroClassWorksheet));
    EXPECT_EQ(CallPair(VbEnviron, environS, range), nullptr);
    EXPECT_EQ(context->pendingError, 13);
}

} // namespace

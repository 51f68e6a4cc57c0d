// The registry's reader and writer of the text formats.
#include "formats/other/textformat.h"

#include "formats/other/delimited.h"
#include "formats/other/filetype.h"
#include "foundation/locale.h"
#include "foundation/textfile.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/codepage.h"

FormatResult ReadTextWorkbook(Workbook* book, const FormatInput* input) {
    return ReadTextWorkbookWith(book, input, ReadDelimitedText);
}

FormatResult ReadTextWorkbookWith(Workbook* book, const FormatInput* input, DelimitedTextReader read) {
    NameFirstSheetFromFile(input->path);
    TextFile tf = {};
    InitTextFile(&tf);
    tf.handle = input->handle;
    tf.access = 2;
    tf.codePage = GetACP();
    tf.utf8 = 0;
    const char16_t separator = input->separator != nullptr      ? *input->separator
                               : input->fileType == FileTypeCsv ? ListSeparator
                                                                : u'\t';
    const i32 ok = read(&tf, separator);
    // A Unicode CSV is saved again as one that keeps every character.
    if (ok && input->fileType == FileTypeCsv && (tf.utf8 || tf.utf16)) book->fileType = FileTypeCsvUtf8;
    // The handle is the open flow's, which closes it.
    tf.handle = INVALID_HANDLE_VALUE;
    ClearTextFile(&tf);
    return ok ? FormatOk() : FormatFailure(FormatMessageInvalidData);
}

FormatResult WriteTextWorkbook(i32 book, const char16_t* path, u32 fileType) {
    i32 messageId = FormatMessageNone;
    return WriteDelimitedText(book, path, fileType, &messageId) ? FormatOk() : FormatFailure(messageId);
}

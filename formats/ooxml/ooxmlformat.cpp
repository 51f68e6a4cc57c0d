// The registry's reader and writer of the package formats.
#include "formats/ooxml/ooxmlformat.h"

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"

// The package reader opens the file by its name and reads into the current
// workbook, which the open flow has made book.
FormatResult ReadOoxmlWorkbook(Workbook*, const FormatInput* input) {
    i32 messageId = FormatMessageInvalidData;
    return ReadXlsxFile(input->path, &messageId) ? FormatOk() : FormatFailure(messageId);
}

FormatResult WriteOoxmlWorkbook(i32 book, const char16_t* path, u32 fileType) {
    i32 messageId = FormatMessageNone;
    return WriteXlsxFile(book, path, fileType, &messageId) ? FormatOk() : FormatFailure(messageId);
}

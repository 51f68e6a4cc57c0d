// Print jobs on printer contexts; the rules are stated in print.h.
#include "platform/print.h"

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/gdi_internal.h"
#include "platform/pdf.h"

namespace {

// What one printer context carries between calls. `started` covers the whole document and `inPage`
// one page inside it. `writer` is a raw pointer that StartDocW sets, and EndDoc and AbortDoc
// return it to null.
struct PrintJob {
    std::u16string path;
    std::u16string title;
    ABORTPROC abort;
    bool started;
    bool inPage;
    bool failed;
    // The PDF file, written a page at a time as each page ends.
    PdfFileWriter* writer;
    int pageCount; // pages of the document written so far
};

// A map keeps its elements in place, so a PrintJob pointer from JobOf stays valid while other
// contexts are added; it dies when PlatformForgetPrintJob erases its own entry.
std::map<HDC, PrintJob>& Jobs() {
    static std::map<HDC, PrintJob> jobs;
    return jobs;
}

PrintJob* JobOf(HDC dc) {
    auto it = Jobs().find(dc);
    return it == Jobs().end() ? nullptr : &it->second;
}

bool StillWanted(HDC dc, PrintJob* job) {
    if (job->abort != nullptr && !job->abort(dc, 0)) return false;
    return true;
}

} // namespace

HDC PlatformCreatePrinter(short paper, LPCWSTR pdfPath) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PAPERSIZE;
    mode.dmPaperSize = paper;
    return PlatformCreatePrinterFor(&mode, pdfPath);
}

HDC PlatformCreatePrinterFor(const DEVMODEW* mode, LPCWSTR pdfPath) {
    int w = 2550, h = 3300; // Letter at 300 dpi
    const short paper = mode != nullptr && (mode->dmFields & DM_PAPERSIZE) ? mode->dmPaperSize : DMPAPER_LETTER;
    if (paper == DMPAPER_A4) {
        // 210 x 297 mm at 300 dots per inch, rounded to whole pixels.
        w = 2480, h = 3508;
    } else if (paper != DMPAPER_LETTER && mode != nullptr && (mode->dmFields & DM_PAPERWIDTH) &&
               (mode->dmFields & DM_PAPERLENGTH) && mode->dmPaperWidth > 0 && mode->dmPaperLength > 0) {
        // Tenths of a millimetre at 300 dots per inch.
        w = int((mode->dmPaperWidth * 300 + 127) / 254);
        // Adding 127, half the divisor, rounds to the nearest pixel: a length of 2100 gives 630127
        // / 254 = 2480.
        h = int((mode->dmPaperLength * 300 + 127) / 254);
    }
    if (mode != nullptr && (mode->dmFields & DM_ORIENTATION) && mode->dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(w, h);
    HDC dc = GdiCreatePrinterDC(w, h, kPrinterBorder, kPrinterBorder);
    if (dc == nullptr) return nullptr;
    PrintJob job{};
    job.path = pdfPath != nullptr ? pdfPath : u"";
    Jobs()[dc] = std::move(job);
    return dc;
}

int SetAbortProc(HDC dc, ABORTPROC proc) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr) return SP_ERROR;
    job->abort = proc;
    return 1;
}

int StartDocW(HDC dc, const DOCINFOW* info) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr || job->started) return SP_ERROR;
    // The new path stays with the job, so a later document on this context uses it too unless it
    // names its own.
    if (info != nullptr && info->lpszOutput != nullptr) job->path = info->lpszOutput;
    if (job->path.empty()) return SP_ERROR;
    job->title = info != nullptr && info->lpszDocName != nullptr ? info->lpszDocName : u"";
    PdfAbandonFile(job->writer);
    // A file that cannot be written fails the job at once.
    job->writer = PdfBeginFile(ResolveExistingHostPath(job->path.c_str()), job->title.c_str());
    if (job->writer == nullptr) return SP_ERROR;
    job->started = true;
    job->failed = false;
    // The count is reset here and not in EndDoc, so PrintJobPageCount still answers for a finished
    // document.
    job->pageCount = 0;
    return 1;
}

int StartPage(HDC dc) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr || !job->started || job->inPage) return SP_ERROR;
    GdiPrinterClearPage(dc);
    job->inPage = true;
    return 1;
}

int EndPage(HDC dc) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr || !job->inPage) return SP_ERROR;
    // Cleared before anything can fail, so no error return below leaves the page open.
    job->inPage = false;
    if (!StillWanted(dc, job)) {
        AbortDoc(dc);
        return SP_APPABORT;
    }
    GdiSurface* page = GdiPrinterPage(dc);
    if (page == nullptr) return SP_ERROR;
    PdfPageImage image{};
    if (!PdfCompressPage(page->pixels, page->width, page->height, page->stride, &image)) {
        // The mark lasts until the next StartDocW. EndDoc sees it and abandons the file, so a
        // document with a lost page is not finished.
        job->failed = true;
        return SP_ERROR;
    }
    // Pixels to PDF points, 72 to the inch: a 2550-pixel width becomes 612 points, a 75-pixel
    // border 18.
    double toPoints = 72.0 / 300.0;
    image.pageWidth = GetDeviceCaps(dc, PHYSICALWIDTH) * toPoints;
    image.pageHeight = GetDeviceCaps(dc, PHYSICALHEIGHT) * toPoints;
    image.x = GetDeviceCaps(dc, PHYSICALOFFSETX) * toPoints;
    image.y = GetDeviceCaps(dc, PHYSICALOFFSETY) * toPoints;
    image.drawWidth = page->width * toPoints;
    image.drawHeight = page->height * toPoints;
    if (!PdfAddPage(job->writer, image)) {
        job->failed = true;
        return SP_ERROR;
    }
    ++job->pageCount;
    return 1;
}

int EndDoc(HDC dc) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr || !job->started) return SP_ERROR;
    if (job->inPage) EndPage(dc);
    // EndPage can end the job through AbortDoc, so the job is looked up and tested again before
    // its writer is used.
    job = JobOf(dc);
    if (job == nullptr || !job->started) return SP_ERROR;
    bool ok = false;
    if (job->failed)
        PdfAbandonFile(job->writer);
    else
        ok = PdfFinishFile(job->writer) != 0;
    job->writer = nullptr;
    job->started = false;
    return ok ? 1 : SP_ERROR;
}

// The entry and its path remain in the map, so StartDocW can begin another document on the same
// context.
int AbortDoc(HDC dc) {
    PrintJob* job = JobOf(dc);
    if (job == nullptr) return SP_ERROR;
    job->started = false;
    job->inPage = false;
    PdfAbandonFile(job->writer);
    job->writer = nullptr;
    return 1;
}

int PrintJobPageCount(HDC dc) {
    const PrintJob* job = JobOf(dc);
    return job != nullptr ? job->pageCount : 0;
}

void PlatformForgetPrintJob(HDC dc) {
    auto it = Jobs().find(dc);
    if (it == Jobs().end()) return;
    // PrintJob has no destructor to release the writer, so this must come before the erase.
    PdfAbandonFile(it->second.writer);
    Jobs().erase(it);
}

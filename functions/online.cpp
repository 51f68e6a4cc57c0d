// WEBSERVICE and TRANSLATE: they build an address and read the state of the
// asynchronous request that FetchUrlAsync keeps for the calling cell.
#include "functions/web.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "platform/locale.h"

namespace {

// Converts a slot to text, an error becoming its literal text; 0 with an
// error in result when that fails.
i32 LiteralText(CellValue* slot, CellValue* result, const EvalContext* ctx) {
    CoerceValue(slot, ValString, ctx);
    if (slot->tag == ValString) return 1;
    if (slot->tag == ValError) CopyValue(result, slot);
    else SetErrValue(result);
    return 0;
}

}  // namespace

void FnWEBSERVICE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!LiteralText(&args[0], result, ctx)) return;
    FetchUrlAsync(ctx, args[0].text, result);
}

void FnTRANSLATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || args[0].tag == ValEmpty) return SetErrValue(result);
    if (!LiteralText(&args[0], result, ctx)) return;
    if (args[0].text[0] == 0) return SetErrValue(result);
    const char16_t* source = u"auto";
    if (argc > 1 && args[1].tag != ValEmpty) {
        if (!LiteralText(&args[1], result, ctx)) return;
        source = args[1].text;
    }
    char16_t language[4] = {};
    const char16_t* target = language;
    if (argc > 2 && args[2].tag != ValEmpty) {
        if (!LiteralText(&args[2], result, ctx)) return;
        target = args[2].text;
    } else {
        char16_t name[16] = {};
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name, 16) > 0)
            for (i32 i = 0; i < 3 && name[i] != 0; ++i) language[i] = name[i];
    }
    FetchTranslation(source, target, args[0].text, ctx, result);
    if (result->tag != ValString) return;
    // The first translated segment: the reply opens with [[[" and the
    // segment runs to the next quotation mark that is not escaped.
    const char16_t* reply = result->text;
    if (reply[0] != u'[' || reply[1] != u'[' || reply[2] != u'[' || reply[3] != u'"') return SetErrValue(result);
    StrBuf segment{};
    for (const char16_t* p = reply + 4; *p != 0 && *p != u'"'; ++p) {
        if (*p == u'\\') {
            if (p[1] == 0) break;
            ++p;
        }
        StrBufAppendChar(&segment, *p);
    }
    SetString(result, StrBufCStr(&segment));
    StrBufClear(&segment, 1);
}

// FILTERXML: the texts that a path selects in an XML text.
#include "foundation/arrays.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "package/xmltree.h"

// Parses the first argument as XML, runs the path in the second over the tree and returns the
// selected texts: a single one as a string, several as an array, none as #VALUE!. Both arguments
// must be non-empty, and the local tree and text list are released once the result is built.
void FnFILTERXML(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    if (args[0].text[0] == 0) return SetErrValue(result);
    if (!TextArgument(args, 1, result, ctx)) return;
    if (args[1].text[0] == 0) return SetErrValue(result);
    XmlNode document{};
    i32 ok = XmlParseTree(args[0].text, &document);
    i32 elements = 0;
    // Exactly one top-level element is required, so two sibling roots are refused even if the
    // parse succeeds.
    for (i32 i = 0; i < document.children.count; ++i) elements += document.children.data[i]->kind == 0;
    if (!ok || elements != 1) {
        ClearXmlNode(&document);
        return SetErrValue(result);
    }
    StrArray texts{};
    XmlTreeQuery(&document, args[1].text, &texts);
    if (texts.count == 0)
        SetErrValue(result);
    else if (texts.count == 1) {
        if (texts.data[0][0] == 0)
            SetErrValue(result);
        else
            SetString(result, texts.data[0]);
    } else {
        SetEmptyArray(result, u32(texts.count), 1);
        for (i32 i = 0; i < texts.count; ++i) {
            CellValue* e = NewCellValue();
            if (e == nullptr) {
                // Breaking out instead of returning lets the texts and the tree still be freed
                // below.
                SetErrNum(result);
                break;
            }
            if (texts.data[i][0] == 0)
                SetErrValue(e);
            else
                SetString(e, texts.data[i]);
            CellValueArrayAppend(&result->array->elements, e);
        }
    }
    StrArrayFree(&texts, 1);
    ClearXmlNode(&document);
}

// What the readers of every substream share: the texts led by a count in
// the version's form, the EXTERNSHEET and EXTERNNAME records the older
// versions keep per substream, and the step that files an EXTERNNAME.
// Relies on the record fields of biffrecords.h and the extern lists of
// model/externref.h.
#include "formats/biff/biff8read.h"

#include "foundation/memory.h"
#include "model/externref.h"

char16_t* BiffReadText8Count(Biff8Read* r, BiffField* f) {
    return BiffReadIsOld(r) ? BiffReadAnsi8Count(f, r->bookIndex) : BiffReadString8Count(f);
}

char16_t* BiffReadText16Count(Biff8Read* r, BiffField* f) {
    return BiffReadIsOld(r) ? BiffReadAnsi16Count(f, r->bookIndex) : BiffReadString16Count(f);
}

void Biff5ReadExternSheet(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 count = BiffU8(&f);
    if (f.bad) return;
    BiffField peek = f;
    u32 first = BiffU8(&peek);
    if (first == 3) ++count;
    SupBook* b = NewSupBook();
    if (b == nullptr) return;
    b->bookNumber = 0;
    if (count == 1 && first == 0)
        b->bookNumber = 3;
    else if (count == 1 && first == 4)
        b->bookNumber = 1;
    else if (count == 1 && first == 0x3A)
        b->bookNumber = 2;
    else
        b->name = BiffReadAnsi(&f, count, r->bookIndex);
    if (b->bookNumber == 0 && b->name == nullptr) SetWideString(&b->name, u"");
    if (!SupBookArrayAppend(&r->externs, b)) FreeSupBook(&b);
}

void Biff5ReadExternName(Biff8Read* r) {
    if (r->externs.count == 0) return;
    BiffField f = BiffBody(&r->s);
    BiffU16(&f);
    u32 sheet = BiffU16(&f);
    BiffU16(&f);
    char16_t* name = BiffReadAnsi8Count(&f, r->bookIndex);
    if (name == nullptr) return;
    BiffAppendExternName(&r->externs.data[r->externs.count - 1]->names, name, sheet);
}

void BiffAppendExternName(ExternNameArray* names, char16_t* name, u32 word) {
    ExternName* n = NewExternName();
    if (n == nullptr) {
        FreeBlock(&name);
        return;
    }
    n->name = name;
    n->word = word;
    if (!ExternNameArrayAppend(names, n)) FreeExternName(&n);
}

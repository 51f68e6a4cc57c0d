// The translator of the platform's own texts; the rules are in uitext.h.
#include "platform/uitext.h"

namespace {

PlatformTextTranslator installed = nullptr;

} // namespace

void PlatformSetTextTranslator(PlatformTextTranslator translator) { installed = translator; }

const char16_t* PlatformText(const char16_t* english) {
    if (installed == nullptr || english == nullptr) return english;
    const char16_t* text = installed(english);
    return text != nullptr ? text : english;
}

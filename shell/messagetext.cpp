/*
 * Translates messages at the moment they are shown, using the English text itself as the key. A
 * finished message is compared with the English templates; the parts that stand where a template
 * has %s are cut out and put into the same row's text in the wanted language. Texts that match no
 * template are looked up among the platform's own, and failing that stay English.
 * ShowProgramMessage runs this for the current language before opening the box.
 */
#include "shell/messagetext.h"

#include <string_view>
#include <vector>

#include "foundation/locale.h"
#include "platform/msgbox.h"
#include "resources/message_texts.h"
#include "resources/platform_texts.h"

namespace {

constexpr std::u16string_view kHole = u"%s";

// The pieces the template's holes stand for in the text, or false when
// the text is not one of the template's.
bool MatchTemplate(std::u16string_view pattern, std::u16string_view text, std::vector<std::u16string_view>* holes) {
    // The holes are views into text, so text must outlive them. "Cannot open %s." against "Cannot
    // open a.txt." yields one hole, "a.txt".
    holes->clear();
    size_t hole = pattern.find(kHole);
    if (hole == std::u16string_view::npos) return pattern == text;
    if (text.substr(0, hole) != pattern.substr(0, hole)) return false;
    size_t at = hole;
    pattern.remove_prefix(hole + kHole.size());
    for (;;) {
        hole = pattern.find(kHole);
        if (hole == std::u16string_view::npos) {
            // The last literal piece ends the text.
            if (text.size() < at + pattern.size() || text.substr(text.size() - pattern.size()) != pattern) return false;
            holes->push_back(text.substr(at, text.size() - pattern.size() - at));
            return true;
        }
        const std::u16string_view piece = pattern.substr(0, hole);
        // A hole ends at the first place where the next literal piece occurs. Two adjacent holes
        // have an empty piece between them, which leaves the first one empty.
        const size_t found = text.find(piece, at);
        if (found == std::u16string_view::npos) return false;
        holes->push_back(text.substr(at, found - at));
        at = found + piece.size();
        pattern.remove_prefix(hole + kHole.size());
    }
}

std::u16string FillTemplate(std::u16string_view pattern, const std::vector<std::u16string_view>& holes) {
    std::u16string out;
    size_t next = 0;
    for (;;) {
        const size_t hole = pattern.find(kHole);
        // Holes are used from left to right. A %s beyond the last hole stays in the text as it is.
        if (hole == std::u16string_view::npos || next >= holes.size()) {
            out.append(pattern);
            return out;
        }
        out.append(pattern.substr(0, hole));
        out.append(holes[next++]);
        pattern.remove_prefix(hole + kHole.size());
    }
}

} // namespace

std::u16string LocaliseMessage(const char16_t* text, i32 language) {
    if (text == nullptr) return {};
    // Column 0 is the English key, so language 0 needs no lookup; numbers outside the table also
    // give the text unchanged.
    if (language <= 0 || language >= kMenuLanguages) return text;
    std::vector<std::u16string_view> holes;
    // The first matching row wins, so the order of the table matters where two templates fit one
    // text.
    for (const MessageTextRow& row : kMessageTexts)
        if (MatchTemplate(row.text[0], text, &holes)) return FillTemplate(row.text[language], holes);
    // The platform's own notices (out of memory) are shown by the program too.
    const std::u16string_view english = text;
    for (int i = 0; i < kPtTextCount; ++i)
        if (english == kPlatformDialogTexts.At(0, i)) return kPlatformDialogTexts.At(language, i);
    return text;
}

// Compares whole texts and returns a table pointer or the argument itself, building no string. A
// message whose %s is already filled in therefore stays English.
const char16_t* LocaliseFixedMessage(const char16_t* text, i32 language) noexcept {
    if (text == nullptr || language <= 0 || language >= kMenuLanguages) return text;
    const std::u16string_view english = text;
    for (const MessageTextRow& row : kMessageTexts)
        if (english == row.text[0]) return row.text[language];
    return text;
}

const char16_t* LocalisePlatformText(const char16_t* english) {
    if (english == nullptr) return nullptr;
    const std::u16string_view text = english;
    for (int i = 0; i < kPtTextCount; ++i)
        if (text == kPlatformDialogTexts.At(0, i)) return kPlatformDialogTexts.At(CurrentLanguage, i);
    // Unlike the functions above, an unknown text gives null here, which lets the caller tell that
    // there is no translation.
    return nullptr;
}

i32 ShowProgramMessage(HWND owner, const char16_t* text, const char16_t* caption, u32 flags) {
    // Kept in a local so that the characters stay valid while the box is open. The caption is
    // passed on untranslated.
    const std::u16string shown = LocaliseMessage(text, CurrentLanguage);
    return MessageBoxW(owner, shown.c_str(), caption, flags);
}

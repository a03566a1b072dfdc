// The start-up question in Windows' own message box, as players know it.
#include <windows.h>

#include "platform/kit.h"
#include "platform/wide_text_windows.h"

int ask_yes_no(const char* caption, const char* text) {
    const std::wstring wide_caption = wide_from_utf8(caption);
    const std::wstring wide_text = wide_from_utf8(text);
    switch (MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(),
                        MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND)) {
        case IDYES: return 1;
        case IDNO: return 0;
        default: return -1;
    }
}

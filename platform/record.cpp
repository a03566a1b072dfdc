#include "platform/record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Length of the well-formed UTF-8 sequence at text, or 0 if it is not one.
int utf8_sequence_length(const unsigned char* text) {
    const unsigned char lead = text[0];
    int length = 0;
    uint32_t code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i < length; i++) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (text[i] & 0x3F);
    }
    static constexpr uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

CallRecord::CallRecord(const char* op) {
    append_name("op");
    append_escaped(op);
}

void CallRecord::append(const char* text, int length) {
    const int room = static_cast<int>(sizeof buffer_) - 1 - length_;
    if (length > room) length = room;
    std::memcpy(buffer_ + length_, text, length);
    length_ += length;
}

void CallRecord::append_name(const char* name) {
    if (length_ > 0) append(",", 1);
    append("\"", 1);
    append(name, static_cast<int>(std::strlen(name)));
    append("\":", 2);
}

// Quotes text as a JSON string; bytes that are not UTF-8 become U+FFFD so the
// line stays valid JSON whatever the game formatted.
void CallRecord::append_escaped(const char* text) {
    append("\"", 1);
    const auto* at = reinterpret_cast<const unsigned char*>(text);
    // Leave room for the closing quote and the rest of the call.
    while (*at != 0 && length_ < static_cast<int>(sizeof buffer_) - 64) {
        const unsigned char c = *at;
        if (c == '"' || c == '\\') {
            const char pair[2] = {'\\', static_cast<char>(c)};
            append(pair, 2);
            at++;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            append(escape, 6);
            at++;
        } else {
            const int length = utf8_sequence_length(at);
            if (length == 0) {
                append("\xEF\xBF\xBD", 3);
                at++;
            } else {
                append(reinterpret_cast<const char*>(at), length);
                at += length;
            }
        }
    }
    append("\"", 1);
}

CallRecord& CallRecord::field(const char* name, int value) {
    append_name(name);
    char number[16];
    append(number, std::snprintf(number, sizeof number, "%d", value));
    return *this;
}

CallRecord& CallRecord::field(const char* name, uint32_t value) {
    append_name(name);
    char number[16];
    append(number, std::snprintf(number, sizeof number, "%u", value));
    return *this;
}

// 17 significant digits read back to the same double; JSON has no NaN or
// infinity, so those are written as null.
CallRecord& CallRecord::field(const char* name, double value) {
    append_name(name);
    if (!std::isfinite(value)) {
        append("null", 4);
        return *this;
    }
    char number[32];
    append(number, std::snprintf(number, sizeof number, "%.17g", value));
    return *this;
}

CallRecord& CallRecord::field(const char* name, const char* text) {
    append_name(name);
    append_escaped(text != nullptr ? text : "");
    return *this;
}

void CallRecord::send() {
    buffer_[length_] = '\0';
    kit.recorder(buffer_, kit.recorder_context);
}

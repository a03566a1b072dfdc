// Reporting kit calls to the recorder as JSON fields: "op":"<name>","arg":value...
#pragma once

#include <cstdint>

#include "platform/kit_state.h"

// A JSON field builder over a fixed buffer; long texts are cut, never overflow.
class CallRecord {
   public:
    explicit CallRecord(const char* op);
    CallRecord& field(const char* name, int value);
    CallRecord& field(const char* name, uint32_t value);
    CallRecord& field(const char* name, double value);
    CallRecord& field(const char* name, const char* text);
    void send();

   private:
    void append(const char* text, int length);
    void append_name(const char* name);
    void append_escaped(const char* text);

    char buffer_[8192];
    int length_ = 0;
};

inline bool recording() {
    return kit.recorder != nullptr;
}

// Records op with its named arguments, e.g. record("stop_sound", "snd", snd).
inline void add_fields(CallRecord&) {}
template <typename Value, typename... Rest>
void add_fields(CallRecord& call, const char* name, Value value, Rest... rest) {
    call.field(name, value);
    add_fields(call, rest...);
}

template <typename... Fields>
void record(const char* op, Fields... fields) {
    if (!recording()) return;
    CallRecord call(op);
    add_fields(call, fields...);
    call.send();
}

// Fonts and text. Faces are found by the system's side of the kit and opened on first use;
// rendered strings are kept in a small cache, since most texts repeat every frame.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/kit_state.h"
#include "platform/record.h"
#include "platform/system.h"

namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int DEFAULT_THICKNESS = 6;
// Thickness 7 or more opens the face bold; the default 6 stays regular.
constexpr int BOLD_FROM_THICKNESS = 7;
// Larger sizes are cut to this for new fonts and for the default size: 300 becomes 256.
constexpr int LARGEST_FONT_SIZE = 256;
constexpr int EDGE_PIXELS = 1;
// Includes the terminating zero, so at most 4095 bytes of formatted text are drawn.
constexpr int TEXT_LIMIT = 4096;

// Handle = FONT_HANDLE_BASE + index. opened is set before the first try, so a face that fails is
// not looked up again each frame.
struct Font {
    std::string face;  // as asked; empty for the default face
    int size;
    int thickness;
    int type;
    bool opened;
    TTF_Font* body;
    TTF_Font* edge;  // the same face drawn as an outline, for edged types
};

// Only appended to, and cleared whole by free_fonts, so a handle names the same font until then.
std::vector<Font> fonts;
int default_font_size = DEFAULT_FONT_SIZE;

// ---- Finding faces ---------------------------------------------------------------

bool is_mincho(const std::string& face) {
    return face.find("明朝") != std::string::npos || face.find("Mincho") != std::string::npos ||
           face.find("mincho") != std::string::npos;
}

// Called lazily from render_text; no file or a failed open leaves body null, so nothing in this
// font draws.
void open_font(Font& font) {
    font.opened = true;
    const std::string path = face_file(font.face, is_mincho(font.face));
    if (path.empty()) return;
    font.body = TTF_OpenFont(path.c_str(), font.size);
    if (font.body == nullptr) return;
    if (font.thickness >= BOLD_FROM_THICKNESS) TTF_SetFontStyle(font.body, TTF_STYLE_BOLD);
    // A second copy carries the outline, as the outline setting applies to the whole font; copying
    // the style keeps a bold outline under a bold body.
    if (font.type == FONT_ANTIALIASED_EDGE) {
        font.edge = TTF_OpenFont(path.c_str(), font.size);
        if (font.edge != nullptr) {
            TTF_SetFontStyle(font.edge, TTF_GetFontStyle(font.body));
            TTF_SetFontOutline(font.edge, EDGE_PIXELS);
        }
    }
}

// Below FONT_HANDLE_BASE or past the last font gives nullptr, e.g. FONT_HANDLE_BASE + 2 with two
// fonts.
Font* find_font(int handle) {
    const int index = handle - FONT_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
    return &fonts[index];
}

// Nothing is opened here, and equal requests are not merged: each call adds an entry. Size 0
// becomes 16; a null face becomes the default face.
int add_font(const char* face, int size, int thickness, int type) {
    if (size <= 0) size = DEFAULT_FONT_SIZE;
    size = std::min(size, LARGEST_FONT_SIZE);
    fonts.push_back(Font{face != nullptr ? face : "", size, thickness, type, false, nullptr, nullptr});
    return FONT_HANDLE_BASE + static_cast<int>(fonts.size()) - 1;
}

// The default face in the current default size, made the first time it is asked.
int default_font() {
    // Each default size in use gets its own entry.
    for (size_t i = 0; i < fonts.size(); i++) {
        const Font& font = fonts[i];
        if (font.face.empty() && font.size == default_font_size && font.thickness == DEFAULT_THICKNESS &&
            font.type == FONT_DEFAULT) {
            return FONT_HANDLE_BASE + static_cast<int>(i);
        }
    }
    return add_font(nullptr, default_font_size, DEFAULT_THICKNESS, FONT_DEFAULT);
}

// ---- Rendering and the string cache ----------------------------------------------

SDL_Surface* render_text(Font& font, const char* text, uint32_t colour, uint32_t edge_colour) {
    // Plain fonts render unblended; edged fonts render body and outline in their two colours and
    // lay the body over the outline, or return the body alone if the outline is missing. The
    // caller frees the result.
    if (!font.opened) open_font(font);
    if (font.body == nullptr) return nullptr;
    if (font.type != FONT_ANTIALIASED_EDGE)
        return TTF_RenderUTF8_Solid(font.body, text, colour_to_sdl(colour));
    SDL_Surface* body = TTF_RenderUTF8_Blended(font.body, text, colour_to_sdl(colour));
    if (body == nullptr || font.edge == nullptr) return body;
    SDL_Surface* picture = TTF_RenderUTF8_Blended(font.edge, text, colour_to_sdl(edge_colour));
    if (picture == nullptr) return body;
    SDL_Rect inside = {EDGE_PIXELS, EDGE_PIXELS, body->w, body->h};
    // Blending keeps the outline visible through the body's transparent pixels.
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body, nullptr, picture, &inside);
    SDL_FreeSurface(body);
    return picture;
}

constexpr int CACHE_SETS = 64;
constexpr int CACHE_WAYS = 4;

// Keyed by handle, both colours and text; the hash picks the set and cuts most mismatches short.
struct CachedText {
    uint64_t hash;
    int font;
    uint32_t colour;
    uint32_t edge_colour;
    std::string text;
    SDL_Texture* texture;  // nullptr: nothing to draw (empty text, no face)
    int w, h;
    uint64_t last_used;
    bool filled;
};

CachedText text_cache[CACHE_SETS][CACHE_WAYS];
uint64_t cache_clock = 0;

// Xor then multiply per byte: the three numbers low byte first, then the text up to its zero.
uint64_t text_hash(int font, uint32_t colour, uint32_t edge_colour, const char* text) {
    uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](uint64_t byte) { hash = (hash ^ byte) * 1099511628211ULL; };
    for (uint32_t word : {static_cast<uint32_t>(font), colour, edge_colour}) {
        for (int shift = 0; shift < 32; shift += 8) mix((word >> shift) & 0xFF);
    }
    for (const char* c = text; *c != 0; c++) mix(static_cast<uint8_t>(*c));
    return hash;
}

// The text string is left in place so the next fill can reuse its storage.
void forget(CachedText& entry) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.filled = false;
}

// Hits refresh last_used. On a miss it fills the last empty way, else the least recently used:
// ways last used at 5, 3, 9 and 7 lose the one at 3.
const CachedText& cached_text(int handle, Font& font, const char* text, uint32_t colour,
                              uint32_t edge_colour) {
    const uint64_t hash = text_hash(handle, colour, edge_colour, text);
    CachedText* set = text_cache[hash % CACHE_SETS];
    cache_clock++;
    CachedText* oldest = &set[0];
    for (int way = 0; way < CACHE_WAYS; way++) {
        CachedText& entry = set[way];
        if (entry.filled && entry.hash == hash && entry.font == handle && entry.colour == colour &&
            entry.edge_colour == edge_colour && entry.text == text) {
            entry.last_used = cache_clock;
            return entry;
        }
        if (!entry.filled || (oldest->filled && entry.last_used < oldest->last_used)) oldest = &entry;
    }
    forget(*oldest);
    *oldest = CachedText{hash,    handle, colour, edge_colour, std::move(oldest->text),
                         nullptr, 0,      0,      cache_clock, true};
    oldest->text.assign(text);
    // A text that fails to render keeps its entry with a null texture, so it is not retried while
    // cached.
    if (SDL_Surface* surface = render_text(font, text, colour, edge_colour)) {
        oldest->texture = SDL_CreateTextureFromSurface(kit.renderer, surface);
        oldest->w = surface->w;
        oldest->h = surface->h;
        SDL_FreeSurface(surface);
    }
    return *oldest;
}

void draw_text(int x, int y, int handle, const char* text, uint32_t colour, uint32_t edge_colour) {
    // The picture is copied unscaled with its top left at x, y.
    if (!canvas_active() || clip_is_empty() || text[0] == '\0') return;
    Font* font = find_font(handle);
    if (font == nullptr) return;
    const CachedText& entry = cached_text(handle, *font, text, colour, edge_colour);
    if (entry.texture == nullptr) return;
    apply_texture_blend(entry.texture, true);
    const SDL_Rect target = {x, y, entry.w, entry.h};
    SDL_RenderCopy(kit.renderer, entry.texture, nullptr, &target);
}

// Formats into buffer, cutting an over-long result at a character boundary.
void format_text(char (&buffer)[TEXT_LIMIT], const char* format, va_list values) {
    // A null format or a formatting error gives empty text.
    if (format == nullptr) {
        buffer[0] = '\0';
        return;
    }
    const int length = std::vsnprintf(buffer, sizeof buffer, format, values);
    if (length < 0) {
        buffer[0] = '\0';
    } else if (length >= TEXT_LIMIT) {
        int end = TEXT_LIMIT - 1;
        while (end > 0 && (static_cast<unsigned char>(buffer[end]) & 0xC0) == 0x80) end--;
        buffer[end] = '\0';
    }
}

// Both formatted draws: in font, or in the default face when there is none.
// Edged faces are edged in black, as nothing here names another colour.
void draw_formatted(int x, int y, uint32_t colour, std::optional<int> font, const char* format,
                    va_list values) {
    // Formatting happens even with no canvas so the recording gets the final text.
    if (!recording() && !canvas_active()) return;
    char text[TEXT_LIMIT];
    format_text(text, format, values);
    if (font) {
        record("draw_text_format", "x", x, "y", y, "colour", colour, "font", *font, "text", text);
        draw_text(x, y, *font, text, colour, 0);
    } else {
        record("draw_text_format_default", "x", x, "y", y, "colour", colour, "text", text);
        // Looked up only when drawing, so recording alone adds no font entry.
        if (canvas_active()) draw_text(x, y, default_font(), text, colour, 0);
    }
}

}  // namespace

int create_font(const char* face, int size, int thickness, int type) {
    return add_font(face, size, thickness, type);
}

// Cached pictures go first, since handles are reused by fonts made after the clear.
void free_fonts() {
    for (auto& set : text_cache) {
        for (CachedText& entry : set) forget(entry);
    }
    for (Font& font : fonts) {
        if (font.body != nullptr) TTF_CloseFont(font.body);
        if (font.edge != nullptr) TTF_CloseFont(font.edge);
    }
    fonts.clear();
    default_font_size = DEFAULT_FONT_SIZE;
}

void draw_text_format(int x, int y, uint32_t colour, int font, const char* format, ...) {
    va_list values;
    va_start(values, format);
    draw_formatted(x, y, colour, font, format, values);
    va_end(values);
}

void set_default_font_size(int size) {
    // The next default draw finds or adds the entry for this size.
    default_font_size = size > 0 ? std::min(size, LARGEST_FONT_SIZE) : DEFAULT_FONT_SIZE;
}

// The default face has no edge, so edge_colour changes nothing drawn.
void draw_text_default(int x, int y, const char* text, uint32_t colour, uint32_t edge_colour) {
    // Null text is recorded as empty, which draw_text then skips.
    if (text == nullptr) text = "";
    record("draw_text_default", "x", x, "y", y, "text", text, "colour", colour, "edge_colour", edge_colour);
    if (canvas_active()) draw_text(x, y, default_font(), text, colour, edge_colour);
}

void draw_text_format_default(int x, int y, uint32_t colour, const char* format, ...) {
    va_list values;
    va_start(values, format);
    draw_formatted(x, y, colour, std::nullopt, format, values);
    va_end(values);
}

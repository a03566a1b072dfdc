// The story file writer: the piece's body in code page 932 with the CR LF line
// ends Windows text mode gave it, padded with NUL bytes to its block size.
#include "play/story_files.h"

#include <cstdio>
#include <string>

#include "core/cp932.h"
#include "play/story_texts.h"
#include "core/world.h"

namespace {

// Every body converts whole (the story texts' test guards it), so value() holds.
std::string file_block(const StoryPiece& piece) {
    std::string body = to_cp932(piece.body).value();
    body.resize(piece.block_size, '\0');
    std::string block;
    for (char c : body) {
        if (c == '\n') block += '\r';
        block += c;
    }
    return block;
}

}  // namespace

void write_story_file() {
    for (const StoryPiece& piece : STORY_PIECES) {
        if (piece.stage != world.selected_stage) continue;
        FILE* file = std::fopen(piece.file_name, "wb");
        if (!file) {
            std::fputs("テキスト出力ミス\n", stdout);
            return;
        }
        const std::string block = file_block(piece);
        std::fwrite(block.data(), 1, block.size(), file);
        std::fclose(file);
        return;
    }
}

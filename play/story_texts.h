// The fifteen story pieces written beside the game as chapters are completed.
#pragma once

#include <cstdint>

struct StoryPiece {
    int32_t stage;        // the completed stage (selected_stage) that writes it
    const char* file_name;  // in the working directory
    int32_t block_size;   // the file holds the body, then NUL bytes up to this size
    int32_t body_length;  // bytes of the body once encoded in code page 932
    const char* body;     // UTF-8, lines separated by single line feeds
};

constexpr int STORY_PIECE_COUNT = 15;
extern const StoryPiece STORY_PIECES[STORY_PIECE_COUNT];

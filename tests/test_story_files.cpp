// Story files: name, CP932 body with CR LF, NUL padding to the block, and the
// stages that write nothing.
#include <algorithm>
#include <filesystem>

#include "play/story_files.h"
#include "play/story_texts.h"
#include "tests/fresh_game.h"
#include "tests/temp_dir.h"

namespace {

class StoryFiles : public FreshGame {
   protected:
    TempWorkDir dir;
};

TEST_F(StoryFiles, EveryPieceIsItsBodyWithCrLfThenNulsToTheBlockSize) {
    for (const StoryPiece& piece : STORY_PIECES) {
        SCOPED_TRACE(piece.file_name);
        world.selected_stage = piece.stage;
        write_story_file();
        const std::string file = dir.read(piece.file_name);
        const std::string body(piece.body);
        const auto line_feeds = std::count(body.begin(), body.end(), '\n');
        ASSERT_EQ(file.size(), static_cast<size_t>(piece.block_size + line_feeds));
        EXPECT_EQ(file.back(), '\0');
        // Every line feed is stored behind a carriage return, and no other CR appears.
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), line_feeds);
        EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), line_feeds);
        for (size_t i = 0; i < file.size(); i++) {
            if (file[i] == '\n') {
                EXPECT_EQ(file[i - 1], '\r');
            }
        }
        // After the body only NUL bytes remain.
        const size_t body_bytes = piece.body_length + line_feeds;
        EXPECT_EQ(file.find_first_not_of('\0', body_bytes), std::string::npos);
    }
}

TEST_F(StoryFiles, CompletingStageThreeWritesTheFebruaryPiece) {
    world.selected_stage = 3;
    write_story_file();
    EXPECT_EQ(dir.read("2ペジョン.txt").size(), 1009u);
}

TEST_F(StoryFiles, StagesWithoutAPieceWriteNothing) {
    for (int stage : {0, 4, 46}) {
        world.selected_stage = stage;
        write_story_file();
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(StoryFiles, AReadOnlyDirectoryReportsOnStandardOutputAndGoesOn) {
    dir.make_read_only();
    world.selected_stage = 3;
    testing::internal::CaptureStdout();
    write_story_file();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "テキスト出力ミス\n");
    EXPECT_FALSE(dir.exists("2ペジョン.txt"));
}

}  // namespace

// Story bodies: each converts whole to code page 932 at exactly its stated length,
// with plain line feeds and nothing the file layout would misread.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/cp932.h"
#include "play/story_texts.h"

namespace {

TEST(StoryTexts, EveryBodyIsItsLengthInCp932WithoutNulOrCr) {
    for (const StoryPiece& piece : STORY_PIECES) {
        SCOPED_TRACE(piece.file_name);
        const std::optional<std::string> bytes = to_cp932(piece.body);
        ASSERT_TRUE(bytes.has_value()) << "a character outside code page 932";
        EXPECT_EQ(bytes->size(), static_cast<size_t>(piece.body_length));
        EXPECT_EQ(bytes->find('\0'), std::string::npos);
        EXPECT_EQ(bytes->find('\r'), std::string::npos);
    }
}

TEST(StoryTexts, TheFebruaryPieceHasNineLineFeeds) {
    const StoryPiece& piece = STORY_PIECES[0];
    ASSERT_EQ(piece.stage, 3);
    const std::string body(piece.body);
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 9);
}

}  // namespace

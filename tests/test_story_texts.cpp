// Story bodies: each converts whole to code page 932 at exactly its stated length,
// with plain line feeds and nothing the file layout would misread.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <optional>
#include <string>

#include "menus/story_texts.h"

namespace {

// The body in CP932, or nothing when glibc cannot convert all of it.
std::optional<std::string> cp932_of(const char* utf8) {
    std::string in(utf8);
    std::string out(in.size() * 2 + 1, '\0');
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char* src = in.data();
    char* dst = out.data();
    size_t src_left = in.size();
    size_t dst_left = out.size();
    const size_t result = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1) || src_left != 0) return std::nullopt;
    out.resize(out.size() - dst_left);
    return out;
}

TEST(StoryTexts, EveryBodyIsItsLengthInCp932WithoutNulOrCr) {
    for (const StoryPiece& piece : STORY_PIECES) {
        SCOPED_TRACE(piece.file_name);
        const std::optional<std::string> bytes = cp932_of(piece.body);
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

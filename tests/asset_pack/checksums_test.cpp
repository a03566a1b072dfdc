// The checksum and the manifest format the installer trusts.
#include <gtest/gtest.h>

#include <string>

#include "tests/asset_pack/pack_fixture.h"
#include "tools/asset_pack/manifest.h"
#include "tools/asset_pack/sha256.h"

namespace {

// Tests the SHA-256 helper against fixed digests, that hashing a file equals hashing its bytes,
// and the manifest text format: what manifest_text writes must parse back unchanged, and each
// damaged line given to parse_manifest is dropped. sha hashes a string's raw bytes to hex text for
// these comparisons.
std::string sha(const std::string& text) {
    return sha256_hex(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(Sha256, MatchesPublishedDigestsAcrossBlockBoundaries) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits in the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The size is streamed to name a failing case, since the million-byte input is too long to
    // print usefully.
    for (const Case& c : cases) EXPECT_EQ(sha(c.input), c.digest) << c.input.size() << " bytes";
}

TEST(Sha256, OfAFileEqualsOfItsBytesAndIsEmptyWhenUnreadable) {
    const std::string dir = scratch_folder("sha");
    write_bytes(dir + "/f", "abc");
    EXPECT_EQ(sha256_of_file(dir + "/f"), sha("abc"));
    EXPECT_EQ(sha256_of_file(dir + "/missing"), "");
}

TEST(Manifest, ReadsBackWhatItWritesAndSkipsDamagedLines) {
    Manifest written;
    written.version = "7-abc";
    // Non-ASCII names and a space inside a path must both survive the round trip.
    written.checksums["Graph/スナップ/スナップ3.bmp"] = sha("x");
    written.checksums["Sound/空 中.mp3"] = sha("y");
    const Manifest read = parse_manifest(manifest_text(written));
    EXPECT_EQ(read.version, "7-abc");
    EXPECT_EQ(read.checksums, written.checksums);

    // A digest cut to 60 characters and a single-space separator are each rejected, so only the
    // last line survives.
    const Manifest damaged =
        parse_manifest("version: 2\nnot a line\n" + sha("x").substr(0, 60) + "  Graph/short.png\n" +
                       sha("z") + " Graph/one-space.png\n" + sha("w") + "  Graph/good.png\n");
    ASSERT_EQ(damaged.checksums.size(), 1u);
    EXPECT_EQ(damaged.checksums.at("Graph/good.png"), sha("w"));
}

}  // namespace

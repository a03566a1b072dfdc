// The step sequencer's reading of patterns and chords, and a loop whose tails wrap.
#include "tools/sound_pack/sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/sound_pack/mp3_encoder.h"
#include "tools/sound_pack/patches.h"

namespace sound_pack {
namespace {

Song small_song(std::vector<Section> sections) {
    Song song = {
        .file_name = "test",
        .bpm = 120,
        .beats_per_bar = 4,
        .steps_per_beat = 1,
        .swing = 0,
        .seed = 1,
        .loudness = -20.0f,
        .reverb_room = 0.5f,
        .reverb_damping = 0.5f,
        .reverb_level = 1,
        .echo_steps = 0,
        .echo_feedback = 0,
        .voices = {{"bass", patches::SOFT_BASS, 36, true, 1, 0, 0, 0},
                   {"pad", patches::WARM_PAD, 60, false, 1, 0, 0.5f, 0},
                   {"kick", patches::KICK, 0, false, 1, 0, 0, 0}},
        .sections = std::move(sections),
        .order = {},
    };
    for (const Section& s : song.sections) song.order.push_back(s.name);
    return song;
}

TEST(Sequencer, ReadsNotesChordTonesHoldsAndRests) {
    Song song = small_song({
        {"a",
         2,
         "C | Am/E",
         {
             {"bass", "0 . 1 2' | 0 - >C2+G2 ~"},
             {"pad", "* ~ | /"},
             {"kick", "x.Xo|/"},
         }},
    });
    std::vector<NoteEvent> events;
    int steps = 0;
    std::string error;
    ASSERT_TRUE(sequence_song(song, &events, &steps, &error)) << error;
    EXPECT_EQ(steps, 8);
    struct Expected {
        int voice, step, steps, midi;
    };
    // Bass tones stack up from the chord's bass at or above C2 (36): C E G, then E A C.
    // The pad's C major is voiced within the octave from C4 (60).
    const Expected expected[] = {
        {0, 0, 2, 36}, {0, 2, 1, 40}, {0, 3, 1, 55},  // C2 held, E2, G3 (G2 an octave up)
        {0, 4, 1, 40}, {0, 6, 2, 36}, {0, 6, 2, 43},  // E2 (bass of Am/E), C2+G2 held to the bar's end
        {1, 0, 4, 60}, {1, 0, 4, 64}, {1, 0, 4, 67},  // the whole chord for a bar
        {2, 0, 1, 0},  {2, 2, 1, 0},  {2, 3, 1, 0},   // three hits
    };
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].voice, expected[i].voice);
        EXPECT_EQ(events[i].step, expected[i].step);
        EXPECT_EQ(events[i].steps, expected[i].steps);
        EXPECT_EQ(events[i].midi, expected[i].midi);
    }
    EXPECT_FLOAT_EQ(events[5].velocity, 1.0f);   // ">" accents
    EXPECT_FLOAT_EQ(events[10].velocity, 1.0f);  // "X" accents
    EXPECT_FLOAT_EQ(events[11].velocity, 0.5f);  // "o" is a ghost note
}

TEST(Sequencer, HeldChordTonesFollowTheChordButHeldNotesDoNot) {
    Song song = small_song({{"a", 1, "C F", {{"pad", "* ~"}, {"bass", "C2 ~"}}}});
    std::vector<NoteEvent> events;
    int steps = 0;
    std::string error;
    ASSERT_TRUE(sequence_song(song, &events, &steps, &error)) << error;
    std::vector<std::vector<int>> heard;  // step, length, note
    for (const NoteEvent& e : events) heard.push_back({e.step, e.steps, e.midi});
    const std::vector<std::vector<int>> expected = {
        {0, 2, 60}, {0, 2, 64}, {0, 2, 67},  // C major for the first half bar
        {2, 2, 60}, {2, 2, 65}, {2, 2, 69},  // then F major, voiced from C4
        {0, 4, 36},                          // the written C2 simply holds
    };
    EXPECT_EQ(heard, expected);
}

TEST(Sequencer, RefusesPatternsThatDoNotFit) {
    const struct {
        const char* chords;
        const char* voice;
        const char* line;
        const char* complaint;
    } cases[] = {
        {"C", "bass", "0 . . | 0 . . .", "a bar of 3 steps"},
        {"C", "bass", "0 . .", "3 steps do not fill 8"},
        {"Cmaj13", "bass", "0 ~", "unknown chord"},
        {"C C C", "bass", "0 ~", "cannot be split evenly"},
        {"C | F | G", "bass", "0 ~", "does not fit the section's bars"},
        {"C", "tuba", "0 ~", "no voice named tuba"},
        {"C", "bass", "H4 ~", "cannot read \"H4\""},
        {"C", "kick", "x..y", "unknown drum step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Song song = small_song({{"verse", 2, c.chords, {{c.voice, c.line}}}});
        std::vector<NoteEvent> events;
        int steps = 0;
        std::string error;
        EXPECT_FALSE(sequence_song(song, &events, &steps, &error));
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        EXPECT_NE(error.find("section verse"), std::string::npos) << error;
    }
}

TEST(Sequencer, TailsAndReverbOfTheLastBarSoundAtTheLoopStart) {
    // One pad chord on the last step only: everything before it in the loop is its tail.
    Song song = small_song({{"a", 1, "C", {{"pad", "- - - *"}}}});
    StereoLoop loop;
    std::string error;
    ASSERT_TRUE(render_song(song, &loop, &error)) << error;
    ASSERT_EQ(loop.left.size(), 4u * 22050u);
    float head = 0, before_note = 0;
    for (int i = 0; i < 2000; ++i) head = std::fmax(head, std::fabs(loop.left[i]));
    for (int i = 3 * 22050 - 2000; i < 3 * 22050; ++i)
        before_note = std::fmax(before_note, std::fabs(loop.left[i]));
    EXPECT_GT(head, 0.01f);        // the pad's release, come round
    EXPECT_GT(before_note, 0.0f);  // its reverb rings on across the whole loop
    EXPECT_LT(before_note, head);
}

TEST(Mp3Encoder, TagChecksumIsCrc16Arc) {
    const char* check = "123456789";
    EXPECT_EQ(lame_tag_crc(reinterpret_cast<const uint8_t*>(check), 9), 0xbb3d);
}

}  // namespace
}  // namespace sound_pack

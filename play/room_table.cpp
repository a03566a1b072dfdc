// Every room of the game in order of room number, gathered from the chapters'
// files under play/rooms/ (one definition each: where vu and the cursor start,
// the orbs that open the gate, the nuika stock, the music of a stage's first
// room, and the objects and enemies placed).
#include "play/room_table.h"

#include <algorithm>
#include <array>

namespace {

using ChapterRooms = std::span<const RoomDefinition> (*)();

constexpr ChapterRooms CHAPTERS[] = {
    january_rooms, february_rooms, march_rooms,     april_rooms,   may_rooms,      june_rooms,
    july_rooms,    august_rooms,   september_rooms, october_rooms, november_rooms, december_rooms,
};

std::array<RoomDefinition, ROOM_COUNT> gather_rooms() {
    std::array<RoomDefinition, ROOM_COUNT> rooms = {};
    size_t count = 0;
    for (ChapterRooms chapter : CHAPTERS) {
        for (const RoomDefinition& room : chapter()) {
            if (count < rooms.size()) rooms[count] = room;
            count++;
        }
    }
    std::sort(rooms.begin(), rooms.end(),
              [](const RoomDefinition& a, const RoomDefinition& b) { return a.room < b.room; });
    return rooms;
}

const std::array<RoomDefinition, ROOM_COUNT>& rooms() {
    static const std::array<RoomDefinition, ROOM_COUNT> gathered = gather_rooms();
    return gathered;
}

}  // namespace

std::span<const RoomDefinition> room_table() {
    return rooms();
}

const RoomDefinition* find_room(int32_t room) {
    for (const RoomDefinition& definition : rooms()) {
        if (definition.room == room) return &definition;
    }
    return nullptr;
}

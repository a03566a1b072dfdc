// The game's files, reached only through these few operations, so that a game
// folder shared or downloaded by the player cannot be turned against them:
// nothing is ever written through a link or into a file that is not a new one
// of ours, and nothing read can hang the game (a FIFO, a device) or flood its
// memory (a huge or sparse file). Paths in, bytes out; every other kind of
// file is treated as missing.
#pragma once

#include <cstddef>
#include <cstdint>

// The size of the regular file at path, or -1 when there is none: missing,
// unreadable, or not a regular file (a FIFO, a device, a directory). A link to
// a regular file counts as that file.
int64_t regular_file_size(const char* path);

// Reads the first bytes of the regular file at path, up to size of them.
// Returns how many were read (fewer when the file is shorter), or -1 when
// there is no regular file to read.
int64_t read_file_head(const char* path, uint8_t* into, size_t size);

// Writes bytes as the whole new content of path in two steps, so that a crash
// at any moment leaves either the old or the new file whole. stage_file writes
// a fresh file beside path (path + ".new"; a stale one is removed first, and a
// link of that name is removed, never followed) and flushes it to disk;
// commit_file renames it over path (a link at path is replaced, not followed).
// Each returns false on any failure, leaving path as it was and no staged file
// behind.
bool stage_file(const char* path, const uint8_t* bytes, size_t size);
bool commit_file(const char* path);
bool replace_file(const char* path, const uint8_t* bytes, size_t size);  // both steps

enum NewFileResult { NEW_FILE_WRITTEN = 0, NEW_FILE_TAKEN = 1, NEW_FILE_FAILED = -1 };
// Creates path as a new file holding bytes. A name already taken by anything
// (a file, a folder, a link, even one that leads nowhere) is left alone and
// answered with NEW_FILE_TAKEN; a write that fails removes what it created.
NewFileResult create_new_file(const char* path, const uint8_t* bytes, size_t size);

// Whether anything at all has the name path, a link that leads nowhere included.
bool name_taken(const char* path);

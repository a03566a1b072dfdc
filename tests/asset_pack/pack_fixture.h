// One pack generated per test run into a scratch folder, shared by the tests
// that only read it; and scratch folders for the tests that write.
#pragma once

#include <string>

// The folder of a pack generated once for this test run.
const std::string& generated_pack();

// A fresh empty folder under the system's temporary folder, removed at exit.
std::string scratch_folder(const char* tag);

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);

#pragma once
// Checks a save folder with the game's own reader: every file must be one the game writes, decode
// from its encoding and read back as a record of its kind with every number in its range. A
// leftover temporary file or a file the game had to move aside counts as a fault, since either
// means a save went wrong. Used by the soak runs after every battle and autopilot run.
#include <string>
#include <vector>

struct SaveCheckResult {
    int files = 0;
    std::vector<std::string> faults;  // one line per file that is not a valid save
    bool ok() const { return faults.empty(); }
};

SaveCheckResult CheckSaveFolder(const std::string& folder);

#pragma once
// Where save files live: the folder given with --save-dir, or the user's data folder.
#include <string>

// The platform's per-user data folder for the game, created if needed; empty if the user has
// none (neither HOME nor XDG_DATA_HOME set).
std::string DefaultSaveDir();

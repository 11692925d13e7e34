#pragma once
// Save-folder states that are hard to come by: a file nobody can open, and a damaged file that
// cannot be moved aside because every name it could take is in use.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace SaveFaults {
// A unix socket cannot be opened, not even by the super-user.
inline void MakeSocket(const std::filesystem::path& at) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", at.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

// Takes every name "NAME.corrupt-<time>[-n]" from now until a few seconds after the filling is
// done (it is slow under sanitizers), so that the next move aside finds none free.
inline void TakeEveryCorruptName(const std::filesystem::path& folder, const std::string& name) {
    std::time_t covered = std::time(nullptr) - 1;
    while (covered < std::time(nullptr) + 5) {
        ++covered;
        std::tm tm{};
        localtime_r(&covered, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        const std::string base = name + ".corrupt-" + stamp;
        std::ofstream(folder / base) << "taken";
        for (int n = 1; n < 1000; ++n) std::ofstream(folder / (base + "-" + std::to_string(n))) << "taken";
    }
}
}  // namespace SaveFaults

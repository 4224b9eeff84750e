// While a test holds a database with the embedded engine, the engine's lock
// and shared-memory files are the run's own: none lies in /tmp/firebird, the
// folder of the machine's server, where files a test run by root left behind
// would lock that server out. What the engine logs goes to the run's own
// root, not the machine's /var/log/firebird.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "framework/data/sql/fb_database.h"
#include "tests/support/firebird_fixture.h"

namespace {

// The files the process has mapped from the given folder.
std::set<std::string> MappedFrom(const std::string& folder) {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t at = line.find('/');
        if (at != std::string::npos && line.compare(at, folder.size() + 1, folder + "/") == 0)
            files.insert(line.substr(at));
    }
    return files;
}

} // namespace

TEST(EngineFiles, TheEmbeddedEnginesLockFilesAreTheRunsOwn) {
    tvtest::FirebirdDatabases dbs(20);
    tv::fb::FbDatabase db;
    db.Open(dbs.CompanyPath(), {});
    const char* lock = std::getenv("FIREBIRD_LOCK");
    ASSERT_TRUE(lock && *lock) << "the tests name no lock folder of their own";
    EXPECT_FALSE(MappedFrom(lock).empty()) << "the engine maps no file from " << lock;
    const std::set<std::string> machines = MappedFrom("/tmp/firebird");
    EXPECT_TRUE(machines.empty()) << "the engine uses the machine server's folder: " << *machines.begin();
}

TEST(EngineFiles, WhatTheEngineLogsGoesToTheRunsOwnLog) {
    const char* root = std::getenv("FIREBIRD");
    const char* log = std::getenv("TALLYVO_FIREBIRD_LOG");
    ASSERT_TRUE(root && *root && log && *log) << "the tests name no engine root and log of their own";
    tvtest::FirebirdDatabases dbs(20);
    // A cut database file: the engine refuses it and logs the failed read.
    const std::string company = dbs.CompanyPath();
    std::filesystem::resize_file(company, 5000);
    tv::fb::FbDatabase db;
    EXPECT_ANY_THROW(db.Open(company, {}));
    // Only root may write the machine's log, so only root's runs log at all.
    if (geteuid() != 0) GTEST_SKIP() << "the engine logs nothing for a user who is not root";
    std::ifstream in(std::string(log) + "/firebird3.0.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(company), std::string::npos) << "the run's own log does not tell the failed read";
}

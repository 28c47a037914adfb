#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Director;

// Durable settings: one SQLite file, one row per key, values kept as text (a flag as "true"
// or "false", an integer as its decimal text). Every set is its own transaction on a
// write-ahead log synced to disk, so a value is kept once the call returns, even when the
// process dies right after. A file that is not a sound database or cannot be read (at open,
// or found damaged later) is moved aside under a new name, with a log line, and a fresh
// store is started; nothing is overwritten.
// Main thread only.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    explicit KeyValueStore(std::string path);
    // The director's service: kFileName in the writable directory of its FileUtils.
    explicit KeyValueStore(Director& director);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // False when not even a fresh database could be opened; then reads give the defaults
    // and writes fail.
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // Where the last damaged file was moved ("" when none was).
    const std::string& setAsidePath() const { return setAside_; }

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});
    // The default when the key is missing or its text is not a whole number.
    std::int64_t getIntegerForKey(const std::string& key, std::int64_t defaultValue = 0);
    // The default when the key is missing; otherwise the text equals "true".
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    bool hasKey(const std::string& key);

    // True once the value is on disk.
    bool setStringForKey(const std::string& key, const std::string& value);
    bool setIntegerForKey(const std::string& key, std::int64_t value);
    bool setBoolForKey(const std::string& key, bool value);
    bool deleteValueForKey(const std::string& key);

private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult open();
    OpenResult classify(int rc);
    void close();
    void moveAside();
    void recover();
    static bool isDamage(int rc);
    bool readText(const std::string& key, std::string& out);
    bool runWrite(sqlite3_stmt* KeyValueStore::*stmt, const std::string& key, const std::string* value);

    std::string path_;
    std::string setAside_;
    std::string openError_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
};

}  // namespace eng

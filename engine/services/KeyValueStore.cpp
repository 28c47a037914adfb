#include "engine/services/KeyValueStore.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* const kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// A free name "<path>.corrupt", "<path>.corrupt-2", ... so that no earlier copy is lost.
std::string freeAsideName(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".corrupt";
    std::string name = base;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// True when `path` is a link whose target lies outside the folder that holds the link: writing
// through it would change a file the program does not own.
bool linksOutsideItsFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return false;
    fs::path folder = fs::weakly_canonical(fs::absolute(path, ec).parent_path(), ec);
    fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return true;
    auto [f, t] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    return f != folder.end() || t == target.end();
}

bool checkIntegrity(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &stmt, nullptr) == SQLITE_OK &&
              sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    OpenResult result = OpenResult::Damaged;
    if (linksOutsideItsFolder(path_))
        openError_ = "it is a link to a file outside its folder";
    else
        result = open();
    if (result == OpenResult::Damaged) {
        moveAside();
        result = open();
    }
    if (result != OpenResult::Ok) {
        logError("settings store " + path_ + " cannot be opened (" + openError_ + "); settings are not kept");
        close();
    }
}

KeyValueStore::KeyValueStore(Director& director)
    : KeyValueStore(director.getService<FileUtils>().getWritablePath() + kFileName) {}

KeyValueStore::~KeyValueStore() {
    close();
}

KeyValueStore::OpenResult KeyValueStore::open() {
    close();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    sqlite3_busy_timeout(db_, 2000);
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    if (!checkIntegrity(db_)) {
        openError_ = "integrity check failed";
        return OpenResult::Damaged;
    }
    if (sqlite3_db_readonly(db_, "main") == 1)
        logError("settings store " + path_ + " is read-only: settings are read from it, but changes are not kept");
    bool prepared = sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1;", -1, &get_, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(db_,
                                       "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                                       -1, &set_, nullptr) == SQLITE_OK &&
                    sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1;", -1, &del_, nullptr) == SQLITE_OK;
    if (prepared) return OpenResult::Ok;
    openError_ = std::string("its settings table has another shape: ") + sqlite3_errmsg(db_);
    return OpenResult::Damaged;
}

// A file that is there but cannot be read or written as a database counts as damaged:
// it is kept aside and a fresh store takes its place. Without a file the folder is at fault.
KeyValueStore::OpenResult KeyValueStore::classify(int rc) {
    openError_ = sqlite3_errstr(rc);
    if (isDamage(rc)) return OpenResult::Damaged;
    std::error_code ec;
    int primary = rc & 0xff;
    bool unreadable =
        primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_IOERR || primary == SQLITE_READONLY;
    return unreadable && fs::exists(fs::symlink_status(path_, ec)) ? OpenResult::Damaged : OpenResult::Failed;
}

void KeyValueStore::close() {
    for (sqlite3_stmt** s : {&get_, &set_, &del_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void KeyValueStore::moveAside() {
    close();
    std::error_code ec;
    setAside_ = freeAsideName(path_);
    fs::rename(path_, setAside_, ec);
    if (ec) {
        logError("settings store " + path_ + " is damaged and cannot be moved aside: " + ec.message());
        setAside_.clear();
        return;
    }
    // The journal files belong to the damaged copy; a fresh database must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, setAside_ + suffix, ec);
    }
    logError("settings store " + path_ + " was unreadable (" + openError_ + "); moved it to " + setAside_ +
             " and started a fresh one");
}

void KeyValueStore::recover() {
    moveAside();
    if (open() != OpenResult::Ok) {
        logError("settings store " + path_ + " cannot be started again (" + openError_ + "); settings are not kept");
        close();
    }
}

bool KeyValueStore::isDamage(int rc) {
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool KeyValueStore::readText(const std::string& key, std::string& out) {
    if (get_ == nullptr) return false;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(get_);
    bool found = rc == SQLITE_ROW;
    if (found)
        out.assign(reinterpret_cast<const char*>(sqlite3_column_text(get_, 0)),
                   static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (isDamage(rc)) {
        openError_ = sqlite3_errmsg(db_);
        recover();
    }
    return found;
}

bool KeyValueStore::runWrite(sqlite3_stmt* KeyValueStore::*stmt, const std::string& key, const std::string* value) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = this->*stmt;
        if (s == nullptr) return false;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value != nullptr) sqlite3_bind_text(s, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE) return true;
        if (!isDamage(rc)) {
            logError("cannot store setting " + key + ": " + sqlite3_errmsg(db_));
            return false;
        }
        openError_ = sqlite3_errmsg(db_);
        recover();
    }
    return false;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::string value;
    return readText(key, value) ? value : defaultValue;
}

std::int64_t KeyValueStore::getIntegerForKey(const std::string& key, std::int64_t defaultValue) {
    std::string text;
    if (!readText(key, text)) return defaultValue;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    std::string text;
    return readText(key, text) ? text == "true" : defaultValue;
}

bool KeyValueStore::hasKey(const std::string& key) {
    std::string text;
    return readText(key, text);
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    return runWrite(&KeyValueStore::set_, key, &value);
}

bool KeyValueStore::setIntegerForKey(const std::string& key, std::int64_t value) {
    return setStringForKey(key, std::to_string(value));
}

bool KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    return setStringForKey(key, value ? "true" : "false");
}

bool KeyValueStore::deleteValueForKey(const std::string& key) {
    return runWrite(&KeyValueStore::del_, key, nullptr);
}

}  // namespace eng

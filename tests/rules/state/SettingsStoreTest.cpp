#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "support/Scripted.h"
#include "support/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

// Ends with a line break because the loop expects the store file's path to follow directly after
// the text.
const QString kNotSaved = u"記録を保存できませんでした。\r\n"_qs;
const QString kDamagedKept = u"記録ファイルが壊れていて、その写しを作れませんでした。\r\n"
                             u"元のファイルはそのまま残し、今回の記録は保存していません。\r\n"_qs;

// Plain joining serves two uses: ".lock" names a neighbour of the store file, while "/keep" names
// a file inside it when a folder stands at that path.
QString beside(const QString& suffix) {
    return storeFilePath() + suffix;
}

// A failed ASSERT leaves only this helper; the calling case carries on. ASSERT also requires the
// function to return void.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(contents), contents.size());
}

// A folder that is not empty, so nothing can simply replace it.
void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
    writeFile(path + u"/keep"_qs, "keep");
}

// A FIFO: opening it to read waits for a writer, for good.
void makeFifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// What kind of thing stands at the path (regular file, folder, FIFO), or 0 for nothing.
unsigned kindOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString kNotARegularFile = u"通常のファイルではありません。"_qs;

struct SaveScene {
    state::GameState& game;
    // Released when the scene dies at the end of a loop pass, so the lock is held during the save
    // and the disk checks, and is gone before the next clearStore.
    std::unique_ptr<QLockFile> heldLock; // a save of another living process

    // Made at first use, as the game makes its own, after the files a case lays out. It waits
    // for no other process's lock, so a save that would wait on a lock fails instead.
    services::QtSettingsStore& store() {
        if (!store_)
            store_ = std::make_unique<services::QtSettingsStore>(0ms);
        return *store_;
    }
    std::unique_ptr<services::QtSettingsStore> store_;
};

struct StoreCase {
    const char* name;
    std::function<void(SaveScene&)> prepare; // may save through the store first
    bool saved;
    QString told;   // the message before its path; empty when the player is told nothing
    QString reason; // what the message says after its path
    std::function<void()> alsoOnDisk;
};

// Made when the test runs: the paths depend on the test run's private configuration folder.
std::vector<StoreCase> storeCases() {
    return {
        {"a save after a failed one",
         [](SaveScene& run) {
             makeFolder(storeFilePath());
             ScriptedMessageBox first;
             EXPECT_FALSE(state::SaveGame(run.game, run.store(), first));
             EXPECT_EQ(first.shown.size(), 1u);
             QDir(storeFilePath()).removeRecursively();
         },
         true, QString(), QString(), [] {}},
        {"damage before the section",
         [](SaveScene& run) {
             writeStoreFile("x\n[morvane]\nday=5\n");
             ASSERT_EQ(state::LoadGame(run.game, run.store()), state::LoadResult::Loaded);
             EXPECT_EQ(run.game.DayCount, 5);
         },
         true, QString(), QString(),
         [] { EXPECT_EQ(readFile(beside(u".damaged"_qs)), "x\n[morvane]\nday=5\n"); }},
        {"a key that would be written back damaged",
         [](SaveScene&) { writeStoreFile("[x\\y]\n=1\n[morvane]\nday=5\n"); }, true, QString(),
         QString(),
         [] { EXPECT_EQ(readFile(beside(u".damaged"_qs)), "[x\\y]\n=1\n[morvane]\nday=5\n"); }},
        {"a sound file with a section of its own",
         [](SaveScene&) { writeStoreFile("[other]\nkey=1\n[morvane]\nday=5\n"); }, true, QString(),
         QString(),
         [] {
             EXPECT_TRUE(readStoreFile().contains("[other]\nkey=1\n"));
             EXPECT_FALSE(QFileInfo::exists(beside(u".damaged"_qs)));
         }},
        {"a damaged file that cannot be copied",
         [](SaveScene&) {
             writeStoreFile("[morvane\nday=5\n");
             makeFolder(beside(u".damaged"_qs));
         },
         false, kDamagedKept, beside(u".damaged: "_qs) + reason(EISDIR),
         [] { EXPECT_EQ(readFile(beside(u".damaged/keep"_qs)), "keep"); }},
        {"a folder in place of the file", [](SaveScene&) { makeFolder(storeFilePath()); }, false,
         kNotSaved, reason(EISDIR), [] { EXPECT_EQ(readFile(beside(u"/keep"_qs)), "keep"); }},
        {"a FIFO in place of the file", [](SaveScene&) { makeFifo(storeFilePath()); }, false,
         kNotSaved, kNotARegularFile,
         [] { EXPECT_EQ(kindOf(storeFilePath()), unsigned(S_IFIFO)); }},
        {"an empty lock file that no process holds",
         [](SaveScene&) { writeFile(beside(u".lock"_qs), QByteArray()); }, true, QString(),
         QString(), [] { EXPECT_FALSE(QFileInfo::exists(beside(u".lock"_qs))); }},
        {"a lock that a living process holds",
         [](SaveScene& run) {
             run.heldLock = std::make_unique<QLockFile>(beside(u".lock"_qs));
             ASSERT_TRUE(run.heldLock->tryLock(0));
         },
         false, kNotSaved, u"ほかのプログラムが記録ファイルを使っています。"_qs,
         [] {
             EXPECT_TRUE(QFileInfo::exists(beside(u".lock"_qs)));
             EXPECT_FALSE(QFileInfo::exists(storeFilePath()));
         }},
        {"leftovers of killed saves",
         [](SaveScene&) {
             writeFile(beside(u".saving-Ab3dEf"_qs), "[morvane]\nhp0=1");
             writeFile(beside(u".damaged.saving-KtrPoa"_qs), "[morv");
             writeFile(beside(u".backup"_qs), "the player's own");
             writeFile(beside(u".BACKUP"_qs), "the player's own");
         },
         true, QString(), QString(),
         [] {
             EXPECT_FALSE(QFileInfo::exists(beside(u".saving-Ab3dEf"_qs)));
             EXPECT_FALSE(QFileInfo::exists(beside(u".damaged.saving-KtrPoa"_qs)));
             EXPECT_EQ(readFile(beside(u".backup"_qs)), "the player's own");
             EXPECT_EQ(readFile(beside(u".BACKUP"_qs)), "the player's own");
         }},
    };
}

// Each case checks the three things that must agree: what SaveGame returns, what the player
// is told, and what the next run finds on disk.
TEST(SettingsStoreTest, WhatThePlayerIsToldMatchesTheDisk) {
    for (const StoreCase& c : storeCases()) {
        SCOPED_TRACE(c.name);
        clearStore();
        state::GameState game;
        game.NewLine = u"\r\n"_qs;
        state::SetUpNewGame(game, QString());
        game.DayCount = 9;
        SaveScene run{game, {}, {}};
        c.prepare(run);
        const QByteArray before = readStoreFile();

        ScriptedMessageBox box;
        EXPECT_EQ(state::SaveGame(game, run.store(), box), c.saved);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            EXPECT_EQ(box.shown.size(), 1u);
            if (!box.shown.empty()) {
                EXPECT_EQ(box.shown[0].text, c.told + storeFilePath() + u"\r\n"_qs + c.reason)
                    << box.shown[0].text.toStdString();
                EXPECT_EQ(box.shown[0].icon, services::MsgIcon::Exclamation);
            }
        }

        if (c.saved) {
            MemoryStore expected;
            ScriptedMessageBox quiet;
            ASSERT_TRUE(state::SaveGame(game, expected, quiet));
            const StoredFile stored = readStoredFile();
            EXPECT_TRUE(stored.sound);
            for (const auto& [key, text] : expected.values)
                EXPECT_EQ(stored.section.value(key, u"<missing>"_qs), text) << key.toStdString();
        } else {
            EXPECT_EQ(readStoreFile(), before);
        }
        c.alsoOnDisk();
    }
    clearStore();
}

// No file can grow for as long as this lives, as when the temporary folder has no room left:
// a fault that passes while the store file itself stays as it was.
class NoRoomForScratchFiles {
public:
    NoRoomForScratchFiles() : previous_(std::signal(SIGXFSZ, SIG_IGN)) { // a write fails instead
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForScratchFiles() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    void (*previous_)(int);
    rlimit saved_{};
};

// What a continue meets: each of these stands where the saved game should be, or a saved game
// stands there that cannot be read at the moment. Nothing may load, nothing may replace the
// file, nothing may wait on it, and the store says why.
TEST(SettingsStoreTest, AFileThatCannotBeReadLoadsNothingAndIsNeverReplaced) {
    const struct {
        const char* name;
        std::function<void()> layOut;
        QString reason; // how the store's reason ends
        bool passing;   // the fault goes away while the file stays as it is
    } faults[] = {
        {"a folder in place of the file", [] { makeFolder(storeFilePath()); }, reason(EISDIR),
         false},
        {"a FIFO in place of the file", [] { makeFifo(storeFilePath()); }, kNotARegularFile, false},
        {"a saved game while no scratch file can be written",
         [] {
             state::GameState saved;
             saved.DayCount = 9;
             services::QtSettingsStore store(0ms);
             ScriptedMessageBox quiet;
             ASSERT_TRUE(state::SaveGame(saved, store, quiet));
         },
         reason(EFBIG), true},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        clearStore();
        f.layOut();
        const unsigned kind = kindOf(storeFilePath());
        const QByteArray before = readStoreFile();
        state::GameState game;
        game.NewLine = u"\r\n"_qs;
        const state::GameState untouched = game;
        services::QtSettingsStore store(0ms);
        ScriptedMessageBox box;
        state::LoadResult loaded{};
        QString why;
        bool saved = true;
        {
            std::optional<NoRoomForScratchFiles> noRoom;
            if (f.passing)
                noRoom.emplace();
            loaded = state::LoadGame(game, store);
            why = store.lastError();
            saved = state::SaveGame(game, store, box);
        }
        EXPECT_EQ(loaded, state::LoadResult::Unreadable);
        EXPECT_EQ(game, untouched);
        EXPECT_TRUE(why.endsWith(f.reason)) << why.toStdString();
        EXPECT_FALSE(saved);
        EXPECT_EQ(kindOf(storeFilePath()), kind);
        EXPECT_EQ(readStoreFile(), before);
        if (f.passing) { // not held against the file, which has not changed
            EXPECT_EQ(state::LoadGame(game, store), state::LoadResult::Loaded);
            EXPECT_EQ(game.DayCount, 9);
            EXPECT_TRUE(store.lastError().isEmpty());
        }
    }
    clearStore();
}

// The store works its path out without QSettings, which would open whatever stands there.
TEST(SettingsStoreTest, TheFileIsTheOneQSettingsUses) {
    clearStore();
    EXPECT_EQ(services::settingsFilePath(),
              QSettings(QSettings::NativeFormat, QSettings::UserScope, u"verdal"_qs).fileName());
}

} // namespace

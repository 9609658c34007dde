/*
 * Runs a table of save situations through the real settings store and checks that the result, the
 * message and the disk agree. A case lays out files beside the store file, the loop saves a game
 * through SaveGame, and the file is then read again as a later run would read it. The cases share
 * one store path, so clearStore comes first in each pass. The prepared bytes must be read after
 * the layout and before the save, because a refused save has to leave them unchanged.
 */
#include "ui/services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "support/Scripted.h"
#include "support/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

struct SaveScene {
    state::GameState& game;
    // Released when the scene dies at the end of a loop pass, so the lock is held during the save
    // and the disk checks, and is gone before the next clearStore.
    std::unique_ptr<QLockFile> heldLock; // a save of another living process

    // Made at first use, as the game makes its own, after the files a case lays out. It waits
    // for no other process's lock, so a save that would wait on a lock fails instead.
    ui::QtSettingsStore& store() {
        // A case that saves or loads in prepare gets the same store object again for the main
        // save, so what the first use left in memory is tested too.
        if (!store_)
            store_ = std::make_unique<ui::QtSettingsStore>(0ms);
        return *store_;
    }
    std::unique_ptr<ui::QtSettingsStore> store_;
};

struct StoreCase {
    const char* name;
    // Whatever this leaves on disk is the baseline that a refused save must preserve.
    std::function<void(SaveScene&)> prepare; // may save through the store first
    bool saved;
    QString told; // the message without its path; empty when the player is told nothing
    std::function<void()> alsoOnDisk;
};

const StoreCase kCases[] = {
    {"a save after a failed one",
     [](SaveScene& run) {
         // The folder makes the first save fail. Once it is removed, the same store object must
         // succeed, so a failure may not stick to it.
         makeFolder(storeFilePath());
         ScriptedMessageBox first;
         EXPECT_FALSE(state::SaveGame(run.game, run.store(), first));
         EXPECT_EQ(first.shown.size(), 1u);
         QDir(storeFilePath()).removeRecursively();
     },
     true, QString(), [] {}},
    {"damage before the section",
     [](SaveScene& run) {
         // The stray "x" stands before any section, yet day 5 still loads. The later save must
         // first keep the original bytes in the .damaged copy.
         writeStoreFile("x\n[morvane]\nday=5\n");
         ASSERT_EQ(state::LoadGame(run.game, run.store()), state::LoadResult::Loaded);
         EXPECT_EQ(run.game.DayCount, 5);
     },
     true, QString(), [] { EXPECT_EQ(readFile(beside(u".damaged"_qs)), "x\n[morvane]\nday=5\n"); }},
    {"a key that would be written back damaged",
     [](SaveScene&) { writeStoreFile("[x\\y]\n=1\n[morvane]\nday=5\n"); }, true, QString(),
     [] { EXPECT_EQ(readFile(beside(u".damaged"_qs)), "[x\\y]\n=1\n[morvane]\nday=5\n"); }},
    {"a sound file with a section of its own",
     [](SaveScene&) { writeStoreFile("[other]\nkey=1\n[morvane]\nday=5\n"); }, true, QString(),
     [] {
         // A foreign section is no damage: it survives the save, and no copy is made.
         EXPECT_TRUE(readStoreFile().contains("[other]\nkey=1\n"));
         EXPECT_FALSE(QFileInfo::exists(beside(u".damaged"_qs)));
     }},
    {"a damaged file that cannot be copied",
     [](SaveScene&) {
         // The section header is never closed, and a filled folder occupies the copy's name. With
         // no copy possible, the save has to be refused rather than overwrite the only original.
         writeStoreFile("[morvane\nday=5\n");
         makeFolder(beside(u".damaged"_qs));
     },
     false, kDamagedKept, [] { EXPECT_EQ(readFile(beside(u".damaged/keep"_qs)), "keep"); }},
    {"a folder in place of the file", [](SaveScene&) { makeFolder(storeFilePath()); }, false,
     kNotSaved, [] { EXPECT_EQ(readFile(beside(u"/keep"_qs)), "keep"); }},
    {"an empty lock file that no process holds",
     [](SaveScene&) { writeFile(beside(u".lock"_qs), QByteArray()); }, true, QString(),
     [] { EXPECT_FALSE(QFileInfo::exists(beside(u".lock"_qs))); }},
    {"a lock that a living process holds",
     [](SaveScene& run) {
         run.heldLock = std::make_unique<QLockFile>(beside(u".lock"_qs));
         // The holder is this test process itself, which is alive, so the lock cannot be taken for
         // a leftover.
         ASSERT_TRUE(run.heldLock->tryLock(0));
     },
     false, kNotSaved,
     [] {
         EXPECT_TRUE(QFileInfo::exists(beside(u".lock"_qs)));
         // Needed besides the byte comparison, since readFile gives empty bytes for a missing file
         // and for an empty one alike.
         EXPECT_FALSE(QFileInfo::exists(storeFilePath()));
     }},
    {"leftovers of killed saves",
     [](SaveScene&) {
         // The cleanup must tell .qWzXvB from .backup and .BACKUP, though all three have six
         // letters after the dot.
         writeFile(beside(u".saving-Ab3dEf"_qs), "[morvane]\nhp0=1");
         writeFile(beside(u".damaged.saving-KtrPoa"_qs), "[morv");
         writeFile(beside(u".qWzXvB"_qs), "[morvane]\nhp0=1"); // an earlier version's
         writeFile(beside(u".backup"_qs), "the player's own");
         writeFile(beside(u".BACKUP"_qs), "the player's own");
     },
     true, QString(),
     [] {
         EXPECT_FALSE(QFileInfo::exists(beside(u".saving-Ab3dEf"_qs)));
         EXPECT_FALSE(QFileInfo::exists(beside(u".damaged.saving-KtrPoa"_qs)));
         EXPECT_FALSE(QFileInfo::exists(beside(u".qWzXvB"_qs)));
         EXPECT_EQ(readFile(beside(u".backup"_qs)), "the player's own");
         EXPECT_EQ(readFile(beside(u".BACKUP"_qs)), "the player's own");
     }},
};

// Each case checks the three things that must agree: what SaveGame returns, what the player
// is told, and what the next run finds on disk.
TEST(SettingsStoreTest, WhatThePlayerIsToldMatchesTheDisk) {
    for (const StoreCase& c : kCases) {
        SCOPED_TRACE(c.name);
        clearStore();
        state::GameState game;
        game.NewLine = u"\r\n"_qs;
        state::SetUpNewGame(game, QString());
        game.DayCount = 9;
        SaveScene run{game, {}, {}};
        c.prepare(run);
        // For a folder at the store path this is empty both times, so that case proves its point
        // through the "keep" file instead.
        const QByteArray before = readStoreFile();

        ScriptedMessageBox box;
        EXPECT_EQ(state::SaveGame(game, run.store(), box), c.saved);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(box.shown.empty());
        } else {
            EXPECT_EQ(box.shown.size(), 1u);
            // The count is only an EXPECT, so this guard prevents reading past an empty list while
            // the disk checks still run.
            if (!box.shown.empty()) {
                EXPECT_EQ(box.shown[0].text, c.told + storeFilePath());
                EXPECT_EQ(box.shown[0].icon, ui::MsgIcon::Exclamation);
            }
        }

        if (c.saved) {
            // The same game saved into memory supplies the expected keys and texts. The comparison
            // goes one way: extra keys in the file are not reported, and "<missing>" sets an
            // absent key apart from an empty value.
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

} // namespace

/*
 * Checks that a game written by SaveGame comes back through LoadGame, and what happens when the
 * store is partial, junk, damaged or unwritable. Values travel as text under fixed keys, one key
 * per value, and numbers are parsed and brought into range on loading. MemoryStore isolates the
 * rules from the disk and can script a failing sync, while QtSettingsStore works on a real file
 * that the helpers read back or overwrite. LoadGame reports whether it found a usable value;
 * SaveGame returns false and tells the player when the sync fails.
 */
#include "state/SavedGame.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"
#include "support/StoreFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The store file outlives a test, so it is cleared both before and after: values left by one case
// would otherwise be loaded by the next. NewLine is needed for the failure messages, which are
// built from it.
struct SavedGameTest : ::testing::Test {
    void SetUp() override {
        clearStore();
        game.resetToStartOfRun();
        game.NewLine = u"\r\n"_qs;
    }
    void TearDown() override { clearStore(); }

    // What a later run would find in the store.
    static QString stored(const QString& key) {
        // The fallback text tells an absent key from one stored with an empty value.
        return readStoredFile().section.value(key, u"<missing>"_qs);
    }

    state::GameState game;
    ScriptedMessageBox box;
};

// The 16 countries have nine keys each, filling indexes 0 to 143; 31 inventory slots with two keys
// each fill 144 to 205; speed and day follow. For example, name15 is at 15 * 9 + 8 = 143 and
// kosuu30 at 144 + 30 * 2 + 1 = 205.
TEST_F(SavedGameTest, KeysComeInTheirOneOrder) {
    const QStringList keys = state::SavedKeys();
    ASSERT_EQ(keys.size(), state::kSavedValueCount);
    EXPECT_EQ(keys.mid(0, 10),
              (QStringList{u"hp0"_qs, u"wp0"_qs, u"OFE0"_qs, u"DEF0"_qs, u"qui0"_qs, u"gold0"_qs,
                           u"win0"_qs, u"heisi0"_qs, u"name0"_qs, u"hp1"_qs}));
    EXPECT_EQ(keys[143], u"name15"_qs);
    EXPECT_EQ(keys[144], u"item0"_qs);
    EXPECT_EQ(keys[145], u"kosuu0"_qs);
    EXPECT_EQ(keys[205], u"kosuu30"_qs);
    EXPECT_EQ(keys[206], u"speed"_qs);
    EXPECT_EQ(keys[207], u"day"_qs);
    EXPECT_FALSE(keys.contains(u"item31"_qs));
    // A set drops duplicates, so an equal size proves that no two values share a key.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), state::kSavedValueCount);

    // SaveGame must write in the same order as SavedKeys and sync once, after which the result of
    // the whole save is known.
    MemoryStore memory;
    ASSERT_TRUE(state::SaveGame(game, memory, box));
    EXPECT_EQ(QStringList(memory.writes.begin(), memory.writes.end()), keys);
    EXPECT_EQ(memory.syncs, 1);
}

TEST_F(SavedGameTest, FirstSaveAfterANewGameWritesItsTexts) {
    state::SetUpNewGame(game, QString());
    game.DayCount = 3;
    services::QtSettingsStore store;
    ASSERT_TRUE(state::SaveGame(game, store, box));
    EXPECT_TRUE(box.shown.empty());

    for (int slot = 0; slot < state::kCountrySlots; ++slot)
        EXPECT_EQ(stored(u"win"_qs + QString::number(slot)), u"0"_qs) << slot;
    EXPECT_EQ(stored(u"hp14"_qs), u"0"_qs);
    EXPECT_EQ(stored(u"hp15"_qs), u"0"_qs);
    // An empty name is still written as a key; had it been left out, the result would be the
    // fallback text.
    EXPECT_EQ(stored(u"name14"_qs), QString());
    EXPECT_EQ(stored(u"name15"_qs), QString());
    EXPECT_EQ(stored(u"item0"_qs), QString());
    EXPECT_EQ(stored(u"item1"_qs), u"ライフガード 1"_qs);
    EXPECT_EQ(stored(u"kosuu1"_qs), u"5"_qs);
    EXPECT_EQ(stored(u"item2"_qs), u"爆弾 1"_qs);
    EXPECT_EQ(stored(u"kosuu2"_qs), u"5"_qs);
    EXPECT_EQ(stored(u"gold13"_qs), u"100000000"_qs);
    EXPECT_EQ(stored(u"OFE0"_qs), u"42"_qs);
    EXPECT_EQ(stored(u"DEF0"_qs), u"25"_qs);
    EXPECT_EQ(stored(u"ofe0"_qs), u"<missing>"_qs); // keys keep their capitals
    EXPECT_EQ(stored(u"speed"_qs), u"100"_qs);
    EXPECT_EQ(stored(u"day"_qs), u"3"_qs);
    EXPECT_EQ(stored(u"item31"_qs), u"<missing>"_qs);
    EXPECT_TRUE(readStoreFile().contains("[morvane]"));
}

TEST_F(SavedGameTest, RoundTripRestoresEveryValueExactly) {
    state::SetUpNewGame(game, QString());
    // Outer blanks, commas, quotes, semicolons, @, = and backslashes can all have a meaning in an
    // INI file, so this name comes back intact only if the store escapes it properly.
    game.CountryTable[0].name = u"  我が\u3000国, \"本\"; @x=1 \\ "_qs;
    game.CountryTable[0].gold = -5;
    // Written as a subtraction because 2147483648 does not fit an int; the result is the lowest
    // int32_t.
    game.CountryTable[3].wp = -2147483647 - 1;
    game.CountryTable[7].win = 4;
    game.CountryTable[14].qui = 2147483647;
    game.CountryTable[15].name = u" "_qs;
    // A named item with quantity 0 and a nameless one with -1 must both survive, so quantities are
    // not tidied on the way.
    game.Inventory[5] = {u"呪い 3"_qs, 0};
    game.Inventory[30] = {QString(), -1};
    game.MessageSpeed = 300;
    game.DayCount = 1234;
    {
        // The inner scope destroys this store before the second one is made, so the loaded values
        // can come only from the file.
        services::QtSettingsStore store;
        ASSERT_TRUE(state::SaveGame(game, store, box));
    }

    // A later run: only what the store holds comes back.
    state::GameState later;
    later.NewLine = u"\r\n"_qs;
    services::QtSettingsStore store;
    ASSERT_EQ(state::LoadGame(later, store), state::LoadResult::Loaded);
    for (int slot = 0; slot < state::kCountrySlots; ++slot)
        EXPECT_EQ(later.CountryTable[slot], game.CountryTable[slot]) << slot;
    for (int slot = 0; slot < state::kSavedInventorySlots; ++slot)
        EXPECT_EQ(later.Inventory[slot], game.Inventory[slot]) << slot;
    EXPECT_EQ(later.MessageSpeed, 300);
    EXPECT_EQ(later.DayCount, 1234);
    // Opponent and training have no saved keys, so a loaded game has them at zero.
    EXPECT_EQ(later.OpponentIndex, 0);
    EXPECT_EQ(later.TrainingDaysLeft, 0);
}

// One usable value is enough for Loaded. Missing numbers become 0 and missing texts empty, so
// item3 without kosuu3 is a named item with quantity 0.
TEST_F(SavedGameTest, APartialStoreLoadsWhatItHas) {
    MemoryStore memory;
    memory.values = {{u"name0"_qs, u"途中"_qs},
                     {u"gold0"_qs, u"-42"_qs},
                     {u"speed"_qs, u"50"_qs},
                     {u"item3"_qs, u"爆弾 2"_qs}};
    ASSERT_EQ(state::LoadGame(game, memory), state::LoadResult::Loaded);
    EXPECT_EQ(game.CountryTable[0].name, u"途中"_qs);
    EXPECT_EQ(game.CountryTable[0].gold, -42);
    EXPECT_EQ(game.CountryTable[0].hp, 0);
    EXPECT_EQ(game.CountryTable[1], state::Country{});
    EXPECT_EQ(game.Inventory[3], (state::InventorySlot{u"爆弾 2"_qs, 0}));
    EXPECT_EQ(game.MessageSpeed, 50);
    EXPECT_EQ(game.DayCount, 0);
}

TEST_F(SavedGameTest, JunkNumbersCountAsMissingAndRangesAreRestored) {
    MemoryStore memory;
    // The numbers must be exact decimal integers in range: "12x", an overflowing "99999999999" and
    // " 5" with its blank are treated as if absent. Only qui0, the heisi values and speed parse
    // here.
    memory.values = {{u"hp0"_qs, u"abc"_qs},          {u"wp0"_qs, u"12x"_qs},
                     {u"OFE0"_qs, u"99999999999"_qs}, {u"DEF0"_qs, QString()},
                     {u"qui0"_qs, u"7"_qs},           {u"heisi0"_qs, u"9999"_qs},
                     {u"heisi1"_qs, u"-3"_qs},        {u"heisi2"_qs, u"255"_qs},
                     {u"speed"_qs, u"0"_qs},          {u"day"_qs, u" 5"_qs}};
    ASSERT_EQ(state::LoadGame(game, memory), state::LoadResult::Loaded);
    const state::Country& c = game.CountryTable[0];
    EXPECT_EQ(c.hp, 0);
    EXPECT_EQ(c.wp, 0);
    EXPECT_EQ(c.ofe, 0);
    EXPECT_EQ(c.def, 0);
    EXPECT_EQ(c.qui, 7);
    // heisi is held to 0 through 255, so 9999 becomes 255 and -3 becomes 0, while 255 itself
    // passes unchanged.
    EXPECT_EQ(c.heisi, 255);
    EXPECT_EQ(game.CountryTable[1].heisi, 0);
    EXPECT_EQ(game.CountryTable[2].heisi, 255);
    // Speed is held to 1 through 300: the stored 0 is raised to 1, and 301 below is lowered to
    // 300.
    EXPECT_EQ(game.MessageSpeed, 1);
    EXPECT_EQ(game.DayCount, 0);

    memory.values = {{u"speed"_qs, u"301"_qs}};
    ASSERT_EQ(state::LoadGame(game, memory), state::LoadResult::Loaded);
    EXPECT_EQ(game.MessageSpeed, 300);
}

TEST_F(SavedGameTest, NoSavedGameChangesNothing) {
    MemoryStore memory;
    // A known key with an unparsable number does not make a saved game, and neither does a key
    // outside the saved set.
    memory.values = {{u"hp0"_qs, u"junk"_qs}, {u"unrelated"_qs, u"1"_qs}};
    // Comparing the whole state also catches a load that resets fields before finding out that
    // there is nothing to load.
    const state::GameState before = game;
    EXPECT_EQ(state::LoadGame(game, memory), state::LoadResult::NoSavedGame);
    EXPECT_EQ(game, before);

    // The fixture has cleared the file, so this runs the same check against a real store with
    // nothing in it.
    services::QtSettingsStore empty;
    EXPECT_EQ(state::LoadGame(game, empty), state::LoadResult::NoSavedGame);
    EXPECT_EQ(game, before);
}

TEST_F(SavedGameTest, AHandDamagedFileLoadsWithoutHarm) {
    // Broken lines stand before, between and after good ones, so the reader has to pick up again
    // after each: hp0, name0 and day must still arrive.
    writeStoreFile("garbage line without equals\n"
                   "[morvane\n"
                   "[morvane]\n"
                   "hp0=812\n"
                   "name0=a, b\n"
                   "gold0=1.5\n"
                   "heisi0=@Variant(\\0\\0\\0\\x7f)\n"
                   "item1=\\x00\\xff\n"
                   "speed=1e3\n"
                   "\x01\x02\x03=\xff\xfe\n"
                   "day=7\n"
                   "win5=\"unterminated\n"
                   "win6=2\n");
    services::QtSettingsStore store;
    ASSERT_EQ(state::LoadGame(game, store), state::LoadResult::Loaded);
    EXPECT_EQ(game.CountryTable[0].hp, 812);
    EXPECT_EQ(game.CountryTable[0].name, u"a, b"_qs);
    EXPECT_EQ(game.CountryTable[0].gold, 0);
    // Only the range is asserted, because the test leaves open what number, if any, the @Variant
    // text yields.
    EXPECT_GE(game.CountryTable[0].heisi, 0);
    EXPECT_LE(game.CountryTable[0].heisi, 255);
    // "1e3" is not a plain decimal integer, so speed counts as missing, reads as 0 and is raised
    // to the lower limit 1.
    EXPECT_EQ(game.MessageSpeed, 1);
    EXPECT_EQ(game.DayCount, 7);
    EXPECT_EQ(game.CountryTable[6].win, 0); // swallowed by the open quote above it

    // The save lands all the same, in a file the next run reads whole, and the damaged file
    // is kept beside it.
    const QByteArray damaged = readStoreFile();
    ASSERT_TRUE(state::SaveGame(game, store, box));
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(readStoredFile().sound);
    EXPECT_EQ(stored(u"hp0"_qs), u"812"_qs);
    EXPECT_EQ(stored(u"day"_qs), u"7"_qs);
    // kosuu30 was not in the damaged file; finding it shows that the save wrote the full set of
    // keys and not just the loaded ones.
    EXPECT_EQ(stored(u"kosuu30"_qs), u"0"_qs);
    QFile aside(storeFilePath() + u".damaged"_qs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    aside.remove();
}

TEST_F(SavedGameTest, ASaveThatCannotBeWrittenIsTold) {
    MemoryStore memory;
    // The memory store gives its place as "memory", which stands in the message where a real
    // store's file path would be.
    memory.syncResult = services::SyncResult::NotWritten;
    EXPECT_FALSE(state::SaveGame(game, memory, box));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"記録を保存できませんでした。\r\nmemory"_qs);
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::Exclamation);

    // The system's reason follows the place, on a line of its own.
    memory.error = u"No space left on device"_qs;
    // The box keeps its earlier messages, so the count grows with each failed save and the newest
    // one is read by index.
    EXPECT_FALSE(state::SaveGame(game, memory, box));
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text,
              u"記録を保存できませんでした。\r\nmemory\r\nNo space left on device"_qs);

    // With the reason empty again, the next message must end at the place, without a trailing line
    // break.
    memory.error.clear();
    // This result is a failed save as well, but its text must tell the player that the old file
    // was kept and the current game was not saved.
    memory.syncResult = services::SyncResult::DamagedFileKept;
    EXPECT_FALSE(state::SaveGame(game, memory, box));
    ASSERT_EQ(box.shown.size(), 3u);
    EXPECT_EQ(box.shown[2].text, u"記録ファイルが壊れていて、その写しを作れませんでした。\r\n"
                                 u"元のファイルはそのまま残し、今回の記録は保存していません。\r\n"
                                 u"memory"_qs);
    EXPECT_EQ(box.shown[2].icon, services::MsgIcon::Exclamation);
}

} // namespace

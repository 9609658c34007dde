/*
 * Drives the title window by its menu actions, shortcut keys and close box, then checks which
 * windows are loaded, what the shared state::Module1() holds and what the settings store contains.
 * Each test starts with an empty store, a fresh run and an active title window. Triggers,
 * shortcuts and closes are followed by settleEvents() before the results are read, so that queued
 * work has been done. Questions and messages end up in a scripted box, which records them and
 * gives the answers queued beforehand.
 */
#include "home/windows/Form2.h"
#include "services/SettingsStore.h"
#include "state/windows/Form1.h"
#include "state/GameState.h"
#include "state/SavedGame.h"
#include "support/Scripted.h"
#include "support/StoreFile.h"
#include "support/Windows.h"
#include "ui/windows/Fonts.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct TitleScreenTest : ::testing::Test {
    void SetUp() override {
        // A record left in the store would turn the tests that need an empty one into loads, so it
        // goes before the window is shown.
        clearStore();
        freshRun();
        title = ui::windows().show<state::Form1>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
        // Qt delivers shortcuts and keyboard focus only in the active window; without this the F2
        // keys would do nothing.
        title->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(title));
    }
    // The store is cleared last, so nothing written during the reset is left for the next test.
    void TearDown() override {
        freshRun();
        clearStore();
    }

    // Writes a record from a local GameState, never from Module1(), so values seen there later can
    // only have come from loading. The 777 and 42 are there to be recognised: a fresh run has
    // MessageSpeed 0. A failed ASSERT returns from this helper only, and the calling test goes on.
    static void saveGameNamed(const QString& name) {
        state::GameState saved;
        saved.CountryTable[0].name = name;
        saved.CountryTable[0].hp = 777;
        saved.MessageSpeed = 42;
        // A box of its own for the save, so that box.shown counts only what the title screen says.
        ScriptedMessageBox quiet;
        services::QtSettingsStore store;
        ASSERT_TRUE(state::SaveGame(saved, store, quiet));
    }

    // Owned by the window registry, not by the fixture: it must not be used once Form1 is
    // unloaded, and has to be fetched again after another freshRun().
    state::Form1* title = nullptr;
    ScriptedMessageBox box;
};

// MessageSpeed 0 is the baseline that the failed continues below compare with to show that no
// record was loaded.
TEST_F(TitleScreenTest, LoadBuildsTheLineBreakOnly) {
    EXPECT_EQ(state::Module1().NewLine, u"\r\n"_qs);
    EXPECT_EQ(state::Module1().MessageSpeed, 0);
    EXPECT_TRUE(title->NAM->text().isEmpty());
}

// The typed and the saved name differ, so the name found afterwards shows which of them won. Plain
// F2 is the shortcut of N2.
TEST_F(TitleScreenTest, ContinueIgnoresTheTypedName) {
    saveGameNamed(u"保存された国"_qs);
    typeText(title->NAM, u"別の名前"_qs);
    QTest::keyClick(title, Qt::Key_F2);
    settleEvents();

    EXPECT_TRUE(box.shown.empty());
    EXPECT_FALSE(ui::windows().isLoaded<state::Form1>());
    // Fatal, because the next line dereferences what find() returns.
    ASSERT_TRUE(ui::windows().isLoaded<home::Form2>());
    EXPECT_TRUE(ui::windows().find<home::Form2>()->isVisible());
    EXPECT_EQ(state::Module1().CountryTable[0].name, u"保存された国"_qs);
    EXPECT_EQ(state::Module1().CountryTable[0].hp, 777);
    EXPECT_EQ(state::Module1().MessageSpeed, 42);
    EXPECT_FALSE(ui::programEnded());
}

// SetUp emptied the store, so there is nothing to continue. The refusal must leave the typed name
// and the state as they were.
TEST_F(TitleScreenTest, ContinueWithNoSavedGameStaysOnTheTitleScreen) {
    typeText(title->NAM, u"名前"_qs);
    title->N2->trigger();
    settleEvents();

    // Fatal, because shown[0] is read next.
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"続きの記録がありません。\r\n「はじめから」を選んで下さい。"_qs);
    EXPECT_TRUE(ui::windows().isLoaded<state::Form1>());
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_EQ(title->NAM->text(), u"名前"_qs);
    EXPECT_EQ(state::Module1().MessageSpeed, 0);
}

// A record that is there but cannot be read is named, and nothing starts; once it is out of
// the way a new game saves as usual.
TEST_F(TitleScreenTest, ContinueOnARecordThatCannotBeReadSaysSoAndStays) {
    // A directory in the file's place exists but cannot be read as a file. That gives EISDIR,
    // whose system text the message has to quote.
    ASSERT_TRUE(QDir().mkpath(storeFilePath()));
    typeText(title->NAM, u"名前"_qs);
    title->N2->trigger();
    settleEvents();

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"記録ファイルを読めませんでした。\r\n"_qs + storeFilePath() +
                                     u"\r\n"_qs + QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_EQ(box.shown[0].icon, services::MsgIcon::Exclamation);
    EXPECT_TRUE(ui::windows().isLoaded<state::Form1>());
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_EQ(title->NAM->text(), u"名前"_qs);
    EXPECT_EQ(state::Module1().MessageSpeed, 0);

    // The path must be free again, or the save further down could not write its file there.
    ASSERT_TRUE(QDir(storeFilePath()).removeRecursively());
    // Queued before the trigger, because the question is asked while the action runs.
    box.answer(services::MsgAnswer::Yes);
    title->N1->trigger();
    settleEvents();
    auto* home = ui::windows().find<home::Form2>();
    ASSERT_NE(home, nullptr);
    // Closing the home screen is what writes the record.
    home->close();
    settleEvents();
    EXPECT_EQ(box.shown.size(), 2u); // the new game's question, and no failure
    // The name typed before the failed continue is still the one the new game takes.
    EXPECT_EQ(readStoredFile().section.value(u"name0"_qs), u"名前"_qs);
}

// Both answers are given to the same window: No has to leave it loaded, with its text, so that the
// question can be asked again. Ctrl+F2 is the shortcut of N1.
TEST_F(TitleScreenTest, NewGameAnsweredNoThenYes) {
    typeText(title->NAM, u"我が国"_qs);
    box.answer(services::MsgAnswer::No);
    QTest::keyClick(title, Qt::Key_F2, Qt::ControlModifier);
    settleEvents();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(ui::windows().isLoaded<state::Form1>());
    EXPECT_EQ(title->NAM->text(), u"我が国"_qs);
    // The typed name reaches the state only after a Yes.
    EXPECT_TRUE(state::Module1().CountryTable[0].name.isEmpty());

    box.answer(services::MsgAnswer::Yes);
    QTest::keyClick(title, Qt::Key_F2, Qt::ControlModifier);
    settleEvents();
    // The list keeps growing: one question from the No, one from the Yes.
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_FALSE(ui::windows().isLoaded<state::Form1>());
    auto* home = ui::windows().find<home::Form2>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(state::Module1().CountryTable[0].name, u"我が国"_qs);
    // Nothing is saved until the home screen is left.
    EXPECT_TRUE(readStoreFile().isEmpty());

    home->close();
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    services::QtSettingsStore store;
    // Only has_value() is asked, so a key stored with an empty value counts as written, while a
    // missing one fails.
    for (const QString& key : state::SavedKeys())
        EXPECT_TRUE(store.read(key).has_value()) << key.toStdString();
    EXPECT_EQ(store.read(u"name0"_qs).value_or(QString()), u"我が国"_qs);
    EXPECT_TRUE(ui::programEnded()); // the last window went
}

TEST_F(TitleScreenTest, QuitAndTheCloseBoxLeaveTheStoreUntouched) {
    saveGameNamed(u"残す国"_qs);
    const QByteArray before = readStoreFile();
    // Two empty files would also compare equal, so the later comparisons mean something only if a
    // record is there.
    ASSERT_FALSE(before.isEmpty());

    title->YA0->trigger();
    settleEvents();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::windows().isLoaded<home::Form2>());
    EXPECT_EQ(readStoreFile(), before);

    // The first half ended the program, after which no window is shown any more; a new run is
    // needed to try the close box.
    freshRun();
    title = ui::windows().show<state::Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    title->close();
    settleEvents();
    EXPECT_FALSE(ui::windows().isLoaded<state::Form1>());
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(readStoreFile(), before);
    EXPECT_TRUE(box.shown.empty());
}

// A full-width character takes two units, an ASCII letter or half-width kana one. Nine kanji make
// 18, so of "abc" only "ab" fits. With nine kanji and an "a" the count is 19, and a tenth kanji
// would make 21, so it is dropped whole and one unit stays unused.
TEST_F(TitleScreenTest, NameBoxHoldsTwentyUnits) {
    const struct {
        const char16_t* typed;
        const char16_t* kept;
    } cases[] = {
        {u"一二三四五六七八九十", u"一二三四五六七八九十"},
        {u"一二三四五六七八九十壱", u"一二三四五六七八九十"},
        {u"abcdefghijklmnopqrstu", u"abcdefghijklmnopqrst"},
        {u"一二三四五六七八九ab", u"一二三四五六七八九ab"},
        {u"一二三四五六七八九abc", u"一二三四五六七八九ab"},
        {u"一二三四五六七八九a十", u"一二三四五六七八九a"},
        {u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅ", u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"},
    };
    for (const auto& c : cases) {
        title->NAM->clear();
        typeText(title->NAM, QString::fromUtf16(c.typed));
        EXPECT_EQ(title->NAM->text(), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.typed).toStdString();
    }

    // A paste in the middle keeps what stood after the cursor and cuts the pasted text.
    title->NAM->setText(u"あいう"_qs);
    // The three characters present take 6 units and leave 14, which is room for seven of the ten
    // pasted; they go in after the first character.
    title->NAM->setCursorPosition(1);
    title->NAM->insert(u"かきくけこさしすせそ"_qs);
    EXPECT_EQ(title->NAM->text(), u"あかきくけこさしいう"_qs);
}

TEST_F(TitleScreenTest, LayoutFontsAndMenu) {
    EXPECT_EQ(title->client()->size(), QSize(450, 338));
    EXPECT_EQ(title->client()->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(title->windowTitle(), u"ヴェルダ"_qs);
    EXPECT_EQ(title->Image1->geometry(), QRect(8, 88, 425, 241));
    EXPECT_EQ(title->NAM->geometry(), QRect(264, 64, 161, 25));
    // Each label is centred in its box (see the labels' own test); their tops stay.
    EXPECT_EQ(title->Label1[0]->y(), 0);
    // The indexes do not follow the order on screen: Label1[2] stands above Label1[1]. The tops
    // are twips at 15 to the pixel, so 600 gives 40 and 4200 gives 280.
    EXPECT_EQ(title->Label1[2]->y(), 40);
    EXPECT_EQ(title->Label2->y(), 64);
    EXPECT_EQ(title->Label1[1]->y(), 280);
    EXPECT_FALSE(title->Image1->pixmap().isNull());

    EXPECT_EQ(title->Label1[0]->text(), u"ヴ\u3000ェ\u3000ル\u3000ダ"_qs);
    EXPECT_EQ(title->Label1[2]->text(), u"---目標－世界征服ヲ\u3000スベシ\u3000の巻---"_qs);
    EXPECT_EQ(title->Label2->text(), u"名前決定（全角１０字迄）右"_qs);
    EXPECT_EQ(title->Label1[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // The proportional faces, not the fixed-width IPAGothic Qt would fall back to.
    EXPECT_EQ(QFontInfo(title->Label1[0]->font()).family(), u"IPAPGothic"_qs);
    // QFontInfo gives the face really in use; font().family() would repeat the requested name even
    // if that font were not installed.
    EXPECT_EQ(QFontInfo(title->NAM->font()).family(), u"IPAPMincho"_qs);
    EXPECT_EQ(title->Label1[0]->font().pixelSize(), 37);
    EXPECT_TRUE(title->Label1[0]->font().underline());
    EXPECT_TRUE(title->Label1[1]->font().italic());
    EXPECT_EQ(title->NAM->font().pixelSize(), 15);

    EXPECT_EQ(title->N0->title(), u"メニュー"_qs);
    EXPECT_EQ(title->N1->text(), u"はじめから"_qs);
    EXPECT_EQ(title->N1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    EXPECT_EQ(title->N2->text(), u"続きから"_qs);
    EXPECT_EQ(title->N2->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(title->YA0->text(), u"もうやめる"_qs);
    // YA0 sits on the menu bar itself, so it can be chosen without opening a menu.
    EXPECT_TRUE(title->menuBar()->actions().contains(title->YA0));
    // The name can be typed at once. focusWidget() is null while no window of the application is
    // active, so this also relies on SetUp.
    EXPECT_EQ(QApplication::focusWidget(), title->NAM);
}

} // namespace

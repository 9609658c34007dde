#pragma once

// Puts the window registry, the program-end flag and the game state back to a fresh run.

#include "home/windows/HelpContainer.h"
#include "services/SettingsStore.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/Scripted.h"
#include "ui/windows/Program.h"
#include "ui/windows/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

inline void settleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void freshRun() {
    ui::windows().destroyAll();
    settleEvents();
    ui::resetProgramEnded();
    // A program end asks Qt to leave its event loop. With no loop running, Qt keeps that
    // request, and every loop started after it (a real message box's, a test's wait) would
    // return at once, in every later test of the process. Running the application's own loop
    // for a moment takes the request back.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    state::Module1().resetToStartOfRun();
}

} // namespace testing_support

#include <QKeyEvent>
#include <QWidget>

namespace testing_support {

// Types a text into a widget one character at a time, as a keyboard or an input method
// would deliver it (QTest's own key clicks know only ASCII).
inline void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace testing_support

namespace testing_support {

// A window test that starts from a new game, with the settings store in memory and the
// message boxes scripted.
struct NewGameWindowTest : ::testing::Test {
    void SetUp() override {
        freshRun();
        previousStore = services::installSettingsStore(&store);
        state::GameState& game = state::Module1();
        game.NewLine = QStringLiteral("\r\n");
        state::SetUpNewGame(game, QString());
    }
    void TearDown() override {
        freshRun();
        services::installSettingsStore(previousStore);
    }

    MemoryStore store;
    services::SettingsStore* previousStore = nullptr;
    ScriptedMessageBox box;
};

} // namespace testing_support

namespace testing_support {

// A help viewer that opens nothing: it records each file it is given and answers as told.
class RecordingHelpViewer final : public home::HelpViewer {
public:
    RecordingHelpViewer() : previous_(home::installHelpViewer(this)) {}
    ~RecordingHelpViewer() override { home::installHelpViewer(previous_); }
    bool open(const QString& path) override {
        opened.push_back(path);
        return opens;
    }

    std::vector<QString> opened;
    bool opens = true;

private:
    home::HelpViewer* previous_;
};

} // namespace testing_support

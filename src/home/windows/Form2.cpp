#include "home/windows/Form2.h"

#include "home/CountrySelector.h"
#include "home/DayClock.h"
#include "home/StatusPanel.h"
#include "home/windows/Form4.h"
#include "home/windows/HomeControls.h"
#include "services/MessageBox.h"
#include "services/Random.h"
#include "services/SettingsStore.h"
#include "services/TickClock.h"
#include "state/GameState.h"
#include "state/SavedGame.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/KeyCodes.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Program.h"
#include "ui/windows/Screens.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

namespace home {

namespace {

constexpr double kCaptionPoints = 14.25;

QLabel* makeCaption(QWidget* parent, int index, const QString& text, int left, int top) {
    return ui::makeLabel(parent, QStringLiteral("BUN_%1").arg(index), text, {left, top},
                         ui::gameFont(ui::kGothic, kCaptionPoints), ui::LabelFit::ToText);
}

KeyTakingScrollBar* makeSelector(QWidget* parent, int minimum, int maximum) {
    auto* bar = new KeyTakingScrollBar(parent);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus); // the keyboard pages through it too
    return bar;
}

} // namespace

Form2::Form2() {
    setMinimizeButton(true);
    setClientSizeTwips(6225, 3495);
    setClientColor(QColor(128, 128, 255));
    QWidget* area = client();

    // The faces render while the rest of the window is built.
    const QSize faceSize = ui::twipsSize(1695, 1935) - QSize(2, 2); // inside a one-pixel border
    for (int k = 0; k < static_cast<int>(KAO.size()); ++k)
        ui::prefetchPicture(ui::faceName(k), faceSize);

    // The timers come first: the controls' handlers start them. Their own handlers read the
    // controls, so they are connected here but the day clock starts only once all is built.
    Timer1 = ui::makeTimer(this, QStringLiteral("Timer1"), 1);
    Timer2 = ui::makeTimer(this, QStringLiteral("Timer2"), 1);

    MY = new QFrame(area);
    MY->setObjectName(QStringLiteral("MY"));
    MY->setGeometry(ui::twipsRect(0, 0, 6255, 2175));
    MY->setFrameStyle(QFrame::Box | QFrame::Sunken);

    HYO = ui::makePictureBox(MY, QStringLiteral("HYO"), ui::twipsRect(0, 0, 1695, 1935));

    auto* st = new StatusTextBox(MY);
    ST = st;
    ST->setObjectName(QStringLiteral("ST"));
    ST->setGeometry(ui::twipsRect(1680, 0, 4575, 1935));
    ST->setReadOnly(true);
    // Locked, but the arrows still move in the text and Tab leaves it.
    ST->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ST->setTabChangesFocus(true);
    ST->setUndoRedoEnabled(false);
    ST->setLineWrapMode(QPlainTextEdit::NoWrap);
    ST->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ST->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ST->setFont(ui::gameFont(ui::kGothic, 11.25, {.bold = true}));
    QPalette stColors = ST->palette();
    stColors.setColor(QPalette::Base, QColor(192, 192, 255));
    ST->setPalette(stColors);
    st->keyDown = [this](int key) { ST_KeyDown(key); };

    auto* kkaze = makeSelector(MY, 0, kSelectorMaximum);
    KKAze = kkaze;
    KKAze->setObjectName(QStringLiteral("KKAze"));
    KKAze->setGeometry(ui::twipsRect(0, 1920, 6255, 255));
    kkaze->keyDown = [this](int key) { KKAze_KeyDown(key); };
    connect(KKAze, &QScrollBar::valueChanged, this, &Form2::KKAze_Change);

    BUN[0] = makeCaption(area, 0, QStringLiteral("メニューを選んで下さい       メッセージスピード"),
                         0, 2280);
    BUN[1] = makeCaption(area, 1, QStringLiteral("        "), 0, 2640);
    BUN[2] = makeCaption(area, 2, QStringLiteral("　　　"), 3840, 3000);
    BUN[3] = makeCaption(area, 3, QStringLiteral("        "), 0, 3000);

    // The speed bar hears keys too, but none of them offers to stop time.
    MSP = makeSelector(area, state::kMinMessageSpeed, state::kMaxMessageSpeed);
    MSP->setObjectName(QStringLiteral("MSP"));
    MSP->setGeometry(ui::twipsRect(3360, 2640, 2775, 255));
    MSP->setValue(state::kMinMessageSpeed);

    setTabOrder(ST, KKAze);
    setTabOrder(KKAze, MSP);
    ST->setFocus();

    OLE1.onUpdated = [this](int argument) { OLE1_Updated(argument); };

    N0 = menuBar()->addMenu(QStringLiteral("メニュー"));
    N1 = N0->addAction(QStringLiteral("命令"));
    N1->setShortcut(QKeySequence(Qt::Key_F1));
    N2 = N0->addAction(QStringLiteral("仕入"));
    N2->setShortcut(QKeySequence(Qt::Key_F2));
    N3 = N0->addAction(QStringLiteral("決戦"));
    N3->setShortcut(QKeySequence(Qt::Key_F3));
    N4 = N0->addSeparator();
    N6 = N0->addAction(QStringLiteral("育成中断"));
    N6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    Z0 = menuBar()->addMenu(QStringLiteral("育成情報"));
    Z1 = Z0->addAction(QStringLiteral("お助けヘルプ"));
    Z1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    Z2 = Z0->addMenu(QStringLiteral("バージョン情報"));
    // The version and the credit only carry their captions.
    Z3 = Z2->addAction(QStringLiteral("ヴェルダ　Ｖｅｒ．１．００"));
    Z4 = Z2->addAction(QStringLiteral("制作：ヴェルダ開発室"));
    connect(N1, &QAction::triggered, this, &Form2::N1_Click);
    connect(N2, &QAction::triggered, this, &Form2::N2_Click);
    connect(N3, &QAction::triggered, this, &Form2::N3_Click);
    connect(N6, &QAction::triggered, this, &Form2::N6_Click);
    connect(Z1, &QAction::triggered, this, &Form2::Z1_Click);

    // Never shown in place: below the drawing area, hidden.
    for (int k = 0; k < static_cast<int>(KAO.size()); ++k) {
        QLabel* face = ui::makePictureBox(area, QStringLiteral("KAO_%1").arg(k),
                                          ui::twipsRect(0, 3495 + 15, 1695, 1935));
        face->setPixmap(ui::picture(ui::faceName(k), faceSize));
        face->hide();
        KAO[static_cast<size_t>(k)] = face;
    }

    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form2::Timer2_Timer);
    Timer2->start();
}

void Form2::Form_Load() {
    const state::GameState& game = state::Module1();
    ShownCountry = 0;
    Timer1->start();
    // A set-up or a load always leaves the speed within the bar's range.
    MSP->setValue(game.MessageSpeed);
    ShownCountry = game.OpponentIndex;
    KKAze->setMaximum(SelectorMaximum(game));
}

void Form2::Form_Unload() {
    if (savedForClosing_)
        return; // the close box saved before it let the window go
    state::SaveGame(state::Module1(), services::settingsStore(), services::messageBox());
}

void Form2::Form_KeyDown(int) {
    state::GameState& game = state::Module1();
    if (game.TrainingDaysLeft > 0)
        ConfirmStopTime(game, services::messageBox());
}

void Form2::KKAze_Change() {
    ShownCountry = KKAze->value();
    Timer1->start();
}

void Form2::KKAze_KeyDown(int) {
    state::GameState& game = state::Module1();
    if (game.TrainingDaysLeft > 0)
        ConfirmStopTime(game, services::messageBox());
}

void Form2::ST_KeyDown(int keyCode) {
    const StatusStep step = StepShownCountry(ShownCountry, keyCode, KKAze->maximum());
    ShownCountry = step.shown;
    if (step.refresh)
        Timer1->start();
    state::GameState& game = state::Module1();
    if (game.TrainingDaysLeft > 0)
        ConfirmStopTime(game, services::messageBox());
}

void Form2::Timer1_Timer() {
    const int32_t f = ShownCountry;
    if (f >= 0 && f < static_cast<int32_t>(KAO.size())) {
        const QPixmap face = KAO[static_cast<size_t>(f)]->pixmap();
        if (HYO->pixmap().cacheKey() != face.cacheKey())
            HYO->setPixmap(face);
    }
    showStatusText(StatusPanel(state::Module1(), f));
    Timer1->stop();
    KKAze->setValue(f); // a change of the bar refreshes once more, identically
}

void Form2::Timer2_Timer() {
    state::GameState& game = state::Module1();
    // Runs every millisecond: each label is written only when its text changes.
    // Reading the time of day costs the system a look at its time zone, so it is read only
    // when the millisecond count says the shown second may be over.
    services::TickClock& clock = services::tickClock();
    const uint32_t tick = clock.ticks();
    if (!timeRead_ || services::ticksBetween(timeReadTick_, tick) >= msUntilNextSecond_) {
        const QTime now = clock.timeOfDay();
        const int msOfDay = now.msecsSinceStartOfDay();
        timeRead_ = true;
        timeReadTick_ = tick;
        msUntilNextSecond_ = static_cast<uint32_t>(1000 - msOfDay % 1000);
        if (msOfDay / 1000 != shownSecond_) {
            shownSecond_ = msOfDay / 1000;
            setCaption(BUN[3], TimeOfDayLabel(now));
        }
    }
    game.MessageSpeed = MSP->value();
    if (!labelsWritten_ || game.MessageSpeed != shownSpeed_) {
        shownSpeed_ = game.MessageSpeed;
        setCaption(BUN[2], SpeedLabel(shownSpeed_));
    }
    if (!labelsWritten_ || game.DayCount != shownDay_) {
        shownDay_ = game.DayCount;
        setCaption(BUN[1], DayLabel(shownDay_));
    }
    labelsWritten_ = true;
    if (DayClockStep(game, services::random()))
        Timer1->start();
}

void Form2::N1_Click() {
    ui::windows().show<Form4>();
    ui::windows().setEnabled<Form2>(false);
}

void Form2::N2_Click() {
    ui::screens().unload(this);
    ui::screens().showShop();
}

void Form2::N3_Click() {
    if (!ChooseOpponent(state::Module1(), ShownCountry, services::messageBox()))
        return;
    ui::screens().unload(this);
    ui::screens().showBattle();
}

void Form2::N6_Click() {
    // A save that failed leaves the choice to the player: quitting then loses every day and
    // every purchase since the last good one.
    if (!state::SaveBeforeQuitting(state::Module1(), services::settingsStore(),
                                   services::messageBox()))
        return;
    ui::endProgramNow();
}

void Form2::Z1_Click() {
    services::messageBox().tell(QStringLiteral("ヘルプ.htmをご覧下さい。(^_^;)"));
    OLE1.setHelpState(true, services::messageBox());
}

void Form2::OLE1_Updated(int) {
    // The document has been opened: the next help command offers it again.
    OLE1.setHelpState(false, services::messageBox());
}

void Form2::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(ui::keyCode(*event));
    event->accept();
}

void Form2::closeEvent(QCloseEvent* event) {
    // Behind the training-order dialog the window takes no input, its close box included.
    if (!isFormEnabled() || ui::programEnded()) {
        event->ignore();
        return;
    }
    // Closing the home screen ends the game, so it saves first, while the window is still
    // loaded: when the save fails and the player would rather stay, nothing has gone. The
    // unload then saves no second time. Leaving for the shop, a battle or the ending saves
    // in the unload, as before.
    if (!state::SaveBeforeQuitting(state::Module1(), services::settingsStore(),
                                   services::messageBox()) ||
        ui::windows().find<Form2>() != this) {
        event->ignore();
        return;
    }
    savedForClosing_ = true;
    GameWindow::closeEvent(event);
}

// The clock's labels change many times a second while days pass. A label is fitted to its
// text by the advances of its characters, remembered once each, which spares the text layout
// that a size hint costs every time (the game's labels hold no pairs that kern).
void Form2::setCaption(QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    int width = 0;
    for (QChar c : text) {
        auto it = captionAdvances_.constFind(c);
        if (it == captionAdvances_.constEnd())
            it = captionAdvances_.insert(c, metrics.horizontalAdvance(c));
        width += it.value();
    }
    label->setText(text);
    // Every clock label is one of the game's labels (made by makeCaption).
    static_cast<ui::Label*>(label)->fitToWidth(width + 1);
}

void Form2::showStatusText(const QString& text) {
    if (text == statusText_)
        return;
    statusText_ = text;
    // The text box keeps plain line feeds; the status text ends its lines with CR LF.
    QString plain = text;
    plain.remove(u'\r');
    static_cast<StatusTextBox*>(ST)->showLines(plain.split(u'\n'));
}

} // namespace home

/*
 * Builds the battle window and ties it to the battle logic, which keeps its values in the shared
 * battleState(). Two timers drive it in turn. Timer1 runs the intro through BattleIntroTick, which
 * works on this window through the small methods at the end. snk then runs the fight through
 * BattleTick and stays idle until startBattleTimer is called. Form_Load prepares the state and the
 * first picture of a new battle.
 */
#include "battle/Form3.h"

#include "battle/BattleField.h"
#include "battle/BattleSetUp.h"
#include "battle/BattleStep.h"
#include "battle/EffectLayer.h"
#include "ending/Form8.h"
#include "home/Form2.h"
#include "state/GameState.h"
#include "ui/services/MessageBox.h"
#include "ui/services/Random.h"
#include "ui/services/TickClock.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace battle {

namespace {

constexpr int32_t kClientWidth = 7560;
constexpr int32_t kClientHeight = 5280;
// Where the window system reports no frame (a bare X server, the offscreen platform), the
// frame and title bar the game was laid out for.
constexpr int32_t kFrameWidth = 90;
// Together with the client size these give an outer size of 7650 x 5655 twips.
constexpr int32_t kFrameHeight = 375;
// The panel only slides up and down, so its left edge is fixed.
constexpr int32_t kKabLeft = 240;

// The fill flag is needed because a plain child widget does not paint its palette's Window colour
// by itself.
void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// WindowText is the palette role a QLabel draws its text in.
void setTextColour(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

// The windows a settled battle hands over to.
class WindowExits final : public BattleExits {
public:
    void closeBattleWindow() override { ui::windows().unload<Form3>(); }
    void showHomeScreen() override { ui::windows().show<home::Form2>(); }
    void closeHomeScreen() override { ui::windows().unload<home::Form2>(); }
    void showEndingScreen() override { ui::windows().show<ending::Form8>(); }
};

} // namespace

QPixmap homePortrait(int32_t slot, QSize size) {
    ui::windows().get<home::Form2>();
    // A slot outside the range shows the nearest valid face instead of asking for a picture that
    // has no slot.
    return ui::picture(ui::faceName(std::clamp(slot, 0, state::kOpponentCount)), size);
}

Form3::Form3() {
    setWindowTitle(QStringLiteral("バトル テンキーの０かenterでメニュー"));
    setControlBox(false);
    setClientSizeTwips(kClientWidth, kClientHeight);
    setClientColor(QColor(0, 255, 0));
    QWidget* c = client();

    // The field first, so that everything else lies above the soldiers.
    field = new BattleField(battleState(), c);
    field->setGeometry(0, 0, ui::twips(kClientWidth), ui::twips(kClientHeight));

    FIGHT = new QLabel(QStringLiteral("ＢＡＴＴＬＥ\u3000ＦＩＧＨＴ"), c);
    FIGHT->setFont(ui::gameFont(ui::kGothic, 20.25, {.bold = true}));
    FIGHT->setAlignment(Qt::AlignCenter);
    setTextColour(FIGHT, QColor(255, 0, 0));
    FIGHT->move(0, ui::twips(3120));
    // Has to follow the font, as the size is worked out from it.
    FIGHT->adjustSize(); // sized to its text
    FIGHT->hide();

    kab = new QFrame(c);
    setBackground(kab, QColor(255, 128, 128));
    kab->setGeometry(ui::twipsRect(kKabLeft, kPanelDesignTop, 7335, kPanelHeight));

    // A child of the panel, so it is destroyed along with it. The 200 ms hold until Form_Load sets
    // the message speed.
    Timer1 = new QTimer(kab);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);

    // Created before the message and the portrait, so both lie above it where they overlap.
    HANDAN = new QFrame(kab);
    setBackground(HANDAN, QColor(0, 0, 255));
    setTextColour(HANDAN, QColor(0, 0, 0));
    HANDAN->setGeometry(ui::twipsRect(1440, 0, 5775, 1575));
    HANDAN->hide();

    mes = new QLabel(QStringLiteral("メッセージ"), kab);
    mes->setFont(ui::gameFont(ui::kGothic, 12, {.bold = true}));
    mes->setWordWrap(true);
    mes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mes->setGeometry(ui::twipsRect(1560, 120, 5295, 1215));

    HYO = new QLabel(kab);
    HYO->setFrameShape(QFrame::Box);
    // Stretches the portrait to the label if the two sizes differ.
    HYO->setScaledContents(true);
    HYO->setGeometry(ui::twipsRect(0, 0, 1455, 1455));

    snk = new QTimer(this);
    snk->setTimerType(Qt::PreciseTimer);
    // Ticks far more often than the battle steps; the frame gate in BattleTick decides which ticks
    // count.
    snk->setInterval(1);
    connect(snk, &QTimer::timeout, this, &Form3::snk_Timer);

    effects = new EffectLayer(c);
    effects->setGeometry(0, 0, ui::twips(kClientWidth), ui::twips(kClientHeight));
    // As the newest child the layer would cover everything. Moved just below the panel, it still
    // lies above the soldiers and the title but leaves the messages readable.
    effects->stackUnder(kab);

    field->loadPictures();
    Timer1->start();
}

void Form3::IDO() {
    // Waiting for the battle menu, which brings the real one.
}

// This size bounds the soldiers' movement in HITORI, is handed to both panel slides and goes into
// the battle's set-up, so all of them work with the same edges.
OuterSize Form3::outerSize() const {
    const QRect frame = frameGeometry();
    // The offscreen platform reports a thin border but no title bar: no real frame either.
    if (frame.size() == geometry().size() ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {kClientWidth + kFrameWidth, kClientHeight + kFrameHeight};
    return {static_cast<int32_t>(ui::toTwips(frame.width())),
            static_cast<int32_t>(ui::toTwips(frame.height()))};
}

void Form3::Form_Load() {
    state::GameState& game = state::Module1();
    // Set up first, because the repaint at the end reads the banner from the state this writes.
    SetUpBattle(battleState(), game, ui::random(), outerSize().height);
    mes->clear();
    Timer1->setInterval(
        std::clamp(game.MessageSpeed, state::kMinMessageSpeed, state::kMaxMessageSpeed));
    HYO->setPixmap(homePortrait(0, HYO->size()));
    repaintField();
}

void Form3::Timer1_Timer() {
    BattleIntroTick(battleState(), state::Module1(), ui::random(), *this);
    repaintField();
}

void Form3::snk_Timer() {
    // The outcome unloads this window, and a message box's loop may delete it before the
    // step returns here.
    const QPointer<Form3> self(this);
    WindowExits exits;
    const bool stepped = BattleTick(battleState(), state::Module1(), ui::tickClock(), ui::random(),
                                    outerSize(), ui::messageBox(), exits);
    // Most ticks may pass without a step and then need no redraw. After a step the whole field is
    // redrawn, since any soldier may have moved.
    if (stepped && self)
        field->update();
}

void Form3::repaintField() {
    // Intro ticks redraw only when the banner's picture has changed, and then only the area of its
    // two images.
    if (shownBanner_ != battleState().BannerFrame) {
        shownBanner_ = battleState().BannerFrame;
        field->update(field->Image1[0].united(field->Image1[1]));
    }
}

void Form3::placeKab(int32_t top) {
    // Remembered in twips, so the next slide starts from the exact place and not from one rounded
    // to pixels.
    kabTop_ = top;
    kab->move(ui::twips(kKabLeft), ui::twips(top));
    // The slide keeps the thread; each place is drawn before the next.
    client()->repaint();
}

void Form3::sub1() {
    // The slide works out the places and calls back for each one; placeKab does the moving and
    // drawing.
    sub1Slide(kabTop_, outerSize().height, [this](int32_t t) { placeKab(t); });
}

void Form3::sub2() {
    sub2Slide(kabTop_, outerSize().height, [this](int32_t t) { placeKab(t); });
}

void Form3::appendToMessage(const QString& ch) {
    // An empty string would only set the same text again.
    if (!ch.isEmpty())
        mes->setText(mes->text() + ch);
}

void Form3::clearMessage() {
    mes->clear();
}

void Form3::showFace(int32_t slot) {
    HYO->setPixmap(homePortrait(slot, HYO->size()));
}

void Form3::setIntroInterval(int32_t ms) {
    // Setting the interval of a running QTimer starts its wait over, so an unchanged value is left
    // alone.
    if (Timer1->interval() != ms)
        Timer1->setInterval(ms);
}

void Form3::setFightVisible(bool visible) {
    FIGHT->setVisible(visible);
}

void Form3::setFightColour(int32_t red, int32_t green, int32_t blue) {
    setTextColour(FIGHT, QColor(red, green, blue));
}

void Form3::stopIntroTimer() {
    Timer1->stop();
}

// From here on the ticks go to snk_Timer, and each one passes through BattleTick.
void Form3::startBattleTimer() {
    snk->start();
}

} // namespace battle

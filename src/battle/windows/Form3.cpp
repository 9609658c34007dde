#include "battle/windows/Form3.h"

#include "battle/BattleSetUp.h"
#include "battle/BattleStep.h"
#include "battle/StatusReport.h"
#include "battle/Strategies.h"
#include "battle/windows/BattleField.h"
#include "battle/windows/EffectLayer.h"
#include "battle/windows/Form7.h"
#include "services/MessageBox.h"
#include "services/Random.h"
#include "services/TickClock.h"
#include "state/GameState.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/KeyCodes.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Screens.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace battle {

namespace {

constexpr int32_t kClientWidth = 7560;
constexpr int32_t kClientHeight = 5280;
// Where the window system reports no frame (a bare X server, the offscreen platform), the
// frame and title bar the game was laid out for.
constexpr int32_t kFrameWidth = 90;
constexpr int32_t kFrameHeight = 375;
constexpr int32_t kKabLeft = 240;

// MOMIR's caption names the side its next click shows.
const QString kShowOpponent = QStringLiteral("対決国の様子");
const QString kShowOwn = QStringLiteral("自分の国");

// A list or text box with a coloured face.
void setFaceColour(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
}

QPushButton* makeButton(const QString& caption, const QRect& place, QWidget* parent) {
    return ui::makeButton(parent, QString(), caption, place, ui::gameFont(ui::kGothic, 9));
}

} // namespace

Form3::Form3() {
    setWindowTitle(QStringLiteral("バトル テンキーの０かenterでメニュー"));
    setControlBox(false);
    setClientSizeTwips(kClientWidth, kClientHeight);
    setClientColor(QColor(0, 255, 0));
    QWidget* c = client();

    // The field first, so that everything else lies above the soldiers.
    field = new BattleField(battleState(), c);
    field->setGeometry(0, 0, ui::twips(kClientWidth), ui::twips(kClientHeight));

    FIGHT =
        ui::makeLabel(c, QStringLiteral("FIGHT"), QStringLiteral("ＢＡＴＴＬＥ\u3000ＦＩＧＨＴ"),
                      {0, 3120, 7575, 435}, ui::gameFont(ui::kGothic, 20.25, {.bold = true}),
                      ui::LabelFit::ToTextCentred, QColor(255, 0, 0));
    FIGHT->hide();

    kab = new QFrame(c);
    ui::setBackgroundColour(kab, QColor(255, 128, 128));
    kab->setGeometry(ui::twipsRect(kKabLeft, kPanelDesignTop, 7335, kPanelHeight));

    Timer1 = ui::makeTimer(kab, QStringLiteral("Timer1"), 200);
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);

    HANDAN = new QFrame(kab);
    ui::setBackgroundColour(HANDAN, QColor(0, 0, 255));
    ui::setTextColour(HANDAN, QColor(0, 0, 0));
    HANDAN->setGeometry(ui::twipsRect(1440, 0, 5775, 1575));
    HANDAN->hide();

    SENPO = new QComboBox(HANDAN);
    SENPO->setEditable(false);
    SENPO->setFont(ui::gameFont(ui::kGothic, 9));
    setFaceColour(SENPO, QColor(0, 255, 255));
    SENPO->setGeometry(ui::twipsRect(4080, 0, 1695, 300));
    SENPO->addItems({QStringLiteral("あとは任せるよ"), QStringLiteral("的を一人に絞れ！"),
                     QStringLiteral("アイテム使わせろ！"), QStringLiteral("退却ー！！")});
    SENPO->setCurrentIndex(-1); // every battle starts with no strategy chosen

    II = makeButton(QStringLiteral("作戦決行"), ui::twipsRect(4080, 360, 1575, 375), HANDAN);
    MOMIR = makeButton(kShowOpponent, ui::twipsRect(4080, 720, 1575, 375), HANDAN);
    MG = makeButton(QStringLiteral("やっぱやめとくわ"), ui::twipsRect(4080, 1080, 1575, 375),
                    HANDAN);
    connect(II, &QPushButton::clicked, this, &Form3::II_Click);
    connect(MOMIR, &QPushButton::clicked, this, &Form3::MOMIR_Click);
    connect(MG, &QPushButton::clicked, this, &Form3::MG_Click);

    sinti = new QPlainTextEdit(HANDAN);
    sinti->setReadOnly(true);
    sinti->setFont(ui::gameFont(ui::kGothic, 9));
    setFaceColour(sinti, QColor(0, 255, 255));
    sinti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sinti->setGeometry(ui::twipsRect(120, 0, 3855, 1455));
    // Tab order as the menu reads: the report, the list, then the buttons top to bottom.
    setTabOrder(sinti, SENPO);
    setTabOrder(SENPO, II);
    setTabOrder(II, MOMIR);
    setTabOrder(MOMIR, MG);

    mes = new QLabel(QStringLiteral("メッセージ"), kab);
    mes->setFont(ui::gameFont(ui::kGothic, 12, {.bold = true}));
    mes->setWordWrap(true);
    mes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mes->setGeometry(ui::twipsRect(1560, 120, 5295, 1215));

    HYO = ui::makePictureBox(kab, QStringLiteral("HYO"), ui::twipsRect(0, 0, 1455, 1455));
    // The menu frame lies over the talk's label and the face, as a frame lies over pictures
    // and labels, so that nothing of the talk takes the menu's clicks.
    HANDAN->raise();

    snk = ui::makeTimer(this, QStringLiteral("snk"), 1);
    connect(snk, &QTimer::timeout, this, &Form3::snk_Timer);

    effects = new EffectLayer(c);
    effects->setGeometry(0, 0, ui::twips(kClientWidth), ui::twips(kClientHeight));
    effects->stackUnder(kab);

    field->loadPictures();
    // The pause keys must reach the window whichever of its controls has the focus.
    qApp->installEventFilter(this);
    Timer1->start();
}

Form3::~Form3() {
    qApp->removeEventFilter(this);
}

OuterSize Form3::outerSize() const {
    const QRect frame = frameGeometry();
    // The offscreen platform reports a thin border but no title bar: no real frame either.
    if (frame.size() == geometry().size() ||
        QApplication::platformName() == QLatin1String("offscreen"))
        return {kClientWidth + kFrameWidth, kClientHeight + kFrameHeight};
    return {static_cast<int32_t>(ui::toTwips(frame.width())),
            static_cast<int32_t>(ui::toTwips(frame.height()))};
}

void Form3::Form_Load() {
    state::GameState& game = state::Module1();
    SetUpBattle(battleState(), game, services::random(), outerSize().height);
    mes->clear();
    Timer1->setInterval(
        std::clamp(game.MessageSpeed, state::kMinMessageSpeed, state::kMaxMessageSpeed));
    HYO->setPixmap(ui::screens().homePortrait(0, HYO->size()));
    repaintField();
}

void Form3::Timer1_Timer() {
    BattleIntroTick(battleState(), state::Module1(), services::random(), *this);
    repaintField();
}

void Form3::snk_Timer() {
    // The outcome unloads this window, and a message box's loop may delete it before the
    // step returns here.
    const QPointer<Form3> self(this);
    const bool stepped =
        BattleTick(battleState(), state::Module1(), services::tickClock(), services::random(),
                   outerSize(), services::messageBox(), ui::screens().battleExits());
    if (stepped && self) {
        field->updateSoldiers();
        repaintField();
    }
}

bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A disabled battle screen (under the item dialog) takes no keys; other windows, the
    // list's open drop-down among them, keep theirs.
    if (widget->window() != this || !isFormEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = ui::keyCode(*key);
    if (code != services::kKeyNumpad0 && code != services::kKeyReturn)
        return false;
    if (code == services::kKeyReturn) {
        for (QPushButton* button : {II, MOMIR, MG}) {
            if (widget == button) {
                button->click();
                return true;
            }
        }
    }
    Form_KeyDown(code, static_cast<int>(key->modifiers() & Qt::KeyboardModifierMask));
    return true;
}

void Form3::Form_KeyDown(int keyCode, int /*shift: not looked at*/) {
    if (Timer1->isActive())
        return; // the opening exchange is still running
    if (keyCode != services::kKeyNumpad0 && keyCode != services::kKeyReturn)
        return;
    const bool opening = HANDAN->isHidden();
    showMenuOf(0);
    sub1();
    if (opening)
        SENPO->setFocus(); // the strategy comes first
}

void Form3::IDO() {
    sub2();
    showMenuOf(MOMIR->text() == kShowOpponent ? 1 : 0);
    sub1();
}

// The paused battle's menu with one side's face and report; the button then offers the other.
void Form3::showMenuOf(int32_t side) {
    showFace(side == 0 ? 0 : state::Module1().OpponentIndex);
    snk->stop();
    HANDAN->show();
    showReport(side);
    MOMIR->setText(side == 0 ? kShowOpponent : kShowOwn);
}

void Form3::MOMIR_Click() {
    IDO();
}

void Form3::II_Click() {
    const QString chosen = SENPO->currentText();
    if (chosen.isEmpty()) {
        services::messageBox().tell(QStringLiteral("戦法を決めてください！"));
        return;
    }
    BattleState& battle = battleState();
    battle.Strategy = chosen.left(1);
    const QChar strategy = battle.Strategy.at(0);
    if (strategy == kLeaveItToThem) {
        StrategyLeaveItToThem(battle, services::random());
    } else if (strategy == kFocusOne) {
        StrategyFocusOne(battle, state::Module1(), services::random());
    } else if (strategy == kUseItem) {
        ui::windows().show<Form7>();
    } else if (strategy == kRetreat) {
        StrategyRetreat(services::messageBox(), ui::screens().battleExits());
        return; // this screen has been unloaded
    }
    if (strategy != kRetreat && strategy != kUseItem)
        MG_Click();
    if (strategy == kUseItem)
        ui::windows().setEnabled<Form3>(false);
}

void Form3::MG_Click() {
    sub2();
    Timer1->stop();
    snk->start();
    HANDAN->hide();
    setFocus(); // the pause keys come to the window again
}

void Form3::showReport(int32_t side) {
    sinti->setPlainText(StatusReport(battleState(), state::Module1(), side));
}

void Form3::repaintField() {
    if (shownBanner_ != battleState().BannerFrame) {
        shownBanner_ = battleState().BannerFrame;
        field->update(field->Image1[0].united(field->Image1[1]));
    }
}

void Form3::placeKab(int32_t top) {
    kabTop_ = top;
    kab->move(ui::twips(kKabLeft), ui::twips(top));
    // The slide keeps the thread; each place is drawn before the next.
    client()->repaint();
}

void Form3::sub1() {
    sub1Slide(kabTop_, outerSize().height, [this](int32_t t) { placeKab(t); });
}

void Form3::sub2() {
    sub2Slide(kabTop_, outerSize().height, [this](int32_t t) { placeKab(t); });
}

void Form3::appendToMessage(const QString& ch) {
    if (!ch.isEmpty())
        mes->setText(mes->text() + ch);
}

void Form3::clearMessage() {
    mes->clear();
}

void Form3::showFace(int32_t slot) {
    HYO->setPixmap(ui::screens().homePortrait(slot, HYO->size()));
}

void Form3::setIntroInterval(int32_t ms) {
    if (Timer1->interval() != ms)
        Timer1->setInterval(ms);
}

void Form3::setFightVisible(bool visible) {
    FIGHT->setVisible(visible);
}

void Form3::setFightColour(state::Colour colour) {
    ui::setTextColour(FIGHT, QColor(colour.red, colour.green, colour.blue));
}

void Form3::stopIntroTimer() {
    Timer1->stop();
}

void Form3::startBattleTimer() {
    snk->start();
}

} // namespace battle

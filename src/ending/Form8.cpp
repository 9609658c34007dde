#include "ending/Form8.h"

#include "ending/Rank.h"
#include "state/Colour.h"
#include "state/FrameGate.h"
#include "state/GameState.h"
#include "ui/services/Random.h"
#include "ui/services/TickClock.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Program.h"
#include "ui/windows/Twips.h"

#include <QLabel>
#include <QTimer>

namespace ending {

namespace {

// A label that takes the size of its text, as the title and the rank do.
QLabel* makeAutoSizeLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText); // the rank's runs of spaces stay as they are
    label->setFont(ui::gameFont(ui::kGothic, 24, {.bold = true, .underline = true}));
    ui::setTextColour(label, QColor(255, 0, 0));
    label->move(ui::twips(left), ui::twips(top));
    label->adjustSize();
    return label;
}

} // namespace

Form8::Form8() {
    setWindowTitle(QStringLiteral("Ｅｎｄｉｎｇ"));
    setControlBox(false);
    setClientSizeTwips(6555, 5940);
    setClientColor(QColor(0, 0, 255));
    QWidget* area = client();

    Image1 = new QLabel(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ui::twipsRect(2160, 480, 2175, 2655));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    const QString endingPicture = QStringLiteral("ending");
    ui::prefetchPicture(endingPicture, Image1->contentsRect().size());

    // The title is drawn over the top of the picture, where they overlap.
    Label1 = makeAutoSizeLabel(area, QStringLiteral("ＹＯＵＲ　ＷＩＮＮＥＲ！！"), 810, 480);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    // The text panel. Its design caption is replaced at load, before the window shows.
    Label2 = new QLabel(QStringLiteral("Label2"), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText); // every space of a line is typed and shown
    Label2->setGeometry(ui::twipsRect(720, 3360, 4935, 2055));
    Label2->setFont(ui::gameFont(ui::kGothic, 20.25, {.bold = true}));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setLineWidth(1);
    QPalette panel = Label2->palette();
    panel.setColor(QPalette::Window, QColor(128, 128, 255));
    Label2->setPalette(panel);
    Label2->setAutoFillBackground(true);

    Label3 = makeAutoSizeLabel(area, QStringLiteral("RANK"), 720, 5400);
    Label3->setObjectName(QStringLiteral("Label3"));

    Image1->setPixmap(ui::picture(endingPicture, Image1->contentsRect().size()));
    Label1->raise();

    Timer1 = ui::makeTimer(this, QStringLiteral("Timer1"), 20);
    connect(Timer1, &QTimer::timeout, this, &Form8::Timer1_Timer);
    Timer1->start();
}

void Form8::Form_Load() {
    typing.LineIndex = 0;
    YMI();
    RNK();
}

void Form8::YMI() {
    ending::YMI(typing);
    Label2->setText(QString());
}

void Form8::RNK() {
    Label3->setText(Label3->text() + RankText(state::Module1().DayCount));
    Label3->adjustSize();
}

void Form8::Timer1_Timer() {
    if (!state::FrameGate(state::Module1(), ui::tickClock()))
        return;
    const state::Colour flash = state::NextFlashColour(ui::random());
    ui::setTextColour(Label1, QColor(flash.red, flash.green, flash.blue));
    Label2->setText(TypeFrame(typing));
    if (EndingOver(typing))
        ui::endProgramNow();
}

} // namespace ending

#include "ending/windows/Form8.h"

#include "ending/Rank.h"
#include "services/Random.h"
#include "services/TickClock.h"
#include "state/Colour.h"
#include "state/FrameGate.h"
#include "state/GameState.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Program.h"
#include "ui/windows/Twips.h"

#include <QLabel>
#include <QTimer>

namespace ending {

namespace {

// The title and the rank: red, underlined, sized to their text.
QFont titleFont() {
    return ui::gameFont(ui::kGothic, 24, {.bold = true, .underline = true});
}

} // namespace

Form8::Form8() {
    setWindowTitle(QStringLiteral("Ｅｎｄｉｎｇ"));
    setControlBox(false);
    setClientSizeTwips(6555, 5940);
    setClientColor(QColor(0, 0, 255));
    QWidget* area = client();

    Image1 =
        ui::makePictureBox(area, QStringLiteral("Image1"), ui::twipsRect(2160, 480, 2175, 2655));
    const QString endingPicture = QStringLiteral("ending");
    ui::prefetchPicture(endingPicture, Image1->contentsRect().size());

    // The title is drawn over the top of the picture, where they overlap.
    Label1 = ui::makeLabel(area, QStringLiteral("Label1"),
                           QStringLiteral("ＹＯＵＲ　ＷＩＮＮＥＲ！！"), {810, 480, 4995, 495},
                           titleFont(), ui::LabelFit::ToTextCentred, QColor(255, 0, 0));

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
    ui::setBackgroundColour(Label2, QColor(128, 128, 255));

    // The rank grows rightwards with its text.
    Label3 =
        ui::makeLabel(area, QStringLiteral("Label3"), QStringLiteral("RANK"),
                      {720, 5400, 1305, 495}, titleFont(), ui::LabelFit::ToText, QColor(255, 0, 0));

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
    Label3->setCaption(Label3->text() + RankText(state::Module1().DayCount));
}

void Form8::Timer1_Timer() {
    if (!state::FrameGate(state::Module1(), services::tickClock()))
        return;
    const state::Colour flash = state::NextFlashColour(services::random());
    ui::setTextColour(Label1, QColor(flash.red, flash.green, flash.blue));
    Label2->setText(TypeFrame(typing));
    if (EndingOver(typing))
        ui::endProgramNow();
}

} // namespace ending

#include "home/windows/Form6.h"

#include "home/Shop.h"
#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "state/GameState.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Screens.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace home {

namespace {

const QString kYen = QStringLiteral("￥");

// Every label of the shop is white and sized to its text.
QLabel* shopLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                  double points, bool bold) {
    return ui::makeLabel(parent, name, caption, {left, top},
                         ui::gameFont(ui::kGothic, points, {.bold = bold}), ui::LabelFit::ToText,
                         Qt::white);
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                   Qt::Alignment alignment) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(ui::gameFont(ui::kGothic, 9.75));
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

// A box the ticker writes on every tick: rewriting the same text would reset its cursor
// and repaint it a thousand times a second for nothing.
void setTextIfChanged(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

} // namespace

Form6::Form6() {
    setWindowTitle(QStringLiteral("お買物"));
    setControlBox(false);
    setClientSizeTwips(3405, 3540);
    setClientColor(QColor(0, 0, 128));
    QWidget* area = client();

    Label1[2] =
        shopLabel(area, QStringLiteral("Label1_2"),
                  QStringLiteral("へい　らっしゃい　何に致しやすかい？"), 0, 0, 9.75, false);

    NAIYO = new QComboBox(area);
    NAIYO->setObjectName(QStringLiteral("NAIYO"));
    NAIYO->setGeometry(ui::twipsRect(0, 240, 3135, 300));
    NAIYO->setFont(ui::gameFont(ui::kGothic, 9.75));
    NAIYO->setEditable(false);
    NAIYO->addItems(ShopEntries()); // in the shop's order, not sorted
    NAIYO->setCurrentIndex(-1);     // nothing chosen

    Label1[4] = shopLabel(area, QStringLiteral("Label1_4"), QStringLiteral("どれぐらい効くので？"),
                          120, 720, 9.75, false);
    Text2 = makeBox(area, QStringLiteral("Text2"), QStringLiteral("1"),
                    ui::twipsRect(2160, 720, 255, 285), Qt::AlignHCenter);
    ui::limitTyping(Text2, 1);
    Label1[3] =
        shopLabel(area, QStringLiteral("Label1_3"), QStringLiteral("倍"), 2520, 720, 11.25, true);

    Label1[0] = shopLabel(area, QStringLiteral("Label1_0"), QStringLiteral("何個買いやす？"), 120,
                          1080, 9.75, false);
    Text1 = makeBox(area, QStringLiteral("Text1"), QStringLiteral("0"),
                    ui::twipsRect(1560, 1080, 495, 285), Qt::AlignHCenter);
    ui::limitTyping(Text1, 3);
    Label1[1] =
        shopLabel(area, QStringLiteral("Label1_1"), QStringLiteral("個"), 2160, 1080, 11.25, true);

    Label1[5] = shopLabel(area, QStringLiteral("Label1_5"), QStringLiteral("全部しめて"), 0, 2160,
                          9.75, false);
    Text3 = makeBox(area, QStringLiteral("Text3"), QStringLiteral("0"),
                    ui::twipsRect(1080, 2160, 2175, 285), Qt::AlignHCenter);
    Text3->setReadOnly(true);
    Text3->setEnabled(false);
    ui::setDisabledLook(Text3);

    Label1[6] = shopLabel(area, QStringLiteral("Label1_6"), QStringLiteral("国家予算"), 0, 2520,
                          9.75, false);
    Text4 = makeBox(area, QStringLiteral("Text4"), QStringLiteral("0"),
                    ui::twipsRect(1080, 2520, 2175, 285), Qt::AlignLeft);
    Text4->setReadOnly(true);
    Text4->setEnabled(false);
    ui::setDisabledLook(Text4);

    OK = ui::makeButton(area, QStringLiteral("OK"), QStringLiteral("買う"),
                        ui::twipsRect(120, 3000, 1335, 375), ui::gameFont(ui::kGothic, 9.75));
    OK->setVisible(false);
    NO = ui::makeButton(area, QStringLiteral("NO"), QStringLiteral("帰る"),
                        ui::twipsRect(1800, 3000, 1335, 375), ui::gameFont(ui::kGothic, 9.75));

    Timer1 = ui::makeTimer(this, QStringLiteral("Timer1"), 1);

    connect(Timer1, &QTimer::timeout, this, &Form6::Timer1_Timer);
    connect(NAIYO, &QComboBox::currentIndexChanged, this, &Form6::NAIYO_Change);
    connect(OK, &QPushButton::clicked, this, &Form6::OK_Click);
    connect(NO, &QPushButton::clicked, this, &Form6::NO_Click);

    NAIYO->setFocus(); // the goods come first
    Timer1->start();
}

void Form6::Timer1_Timer() {
    if (boxOpen_)
        return;
    const int32_t gold = state::Module1().CountryTable[0].gold;
    setTextIfChanged(Text4, services::decimalText(gold) + kYen);

    // The button shows for an entry with a price at a strength that does not read 0, and
    // never for a count below 0.
    const ShopOrder order = ReadOrder(NAIYO->currentText(), Text1->text(), Text2->text());
    TotalPrice = UnitPrice(order.entry);
    OK->setVisible(MayBuy(order));

    const ShopTotal total = TotalFor(TotalPrice, order.count, order.strength);
    TotalPrice = total.price;
    setTextIfChanged(Text3, total.text() + kYen);

    // A total beyond 32 bits is over any budget and gets the same answer.
    if (OverBudget(total, gold)) {
        QPointer<Form6> self(this);
        boxOpen_ = true;
        services::messageBox().tell(QStringLiteral("おい、金足りねえぞ！！"));
        if (!self)
            return;
        boxOpen_ = false;
        resetBoxes(); // so the next tick shows a total of 0
    }
}

void Form6::NAIYO_Change() {
    resetBoxes();
}

void Form6::OK_Click() {
    // Priced from the boxes as they stand at the click: a key and a click can both arrive
    // before the next tick.
    const ShopOrder order = ReadOrder(NAIYO->currentText(), Text1->text(), Text2->text());
    const ShopTotal total = TotalFor(UnitPrice(order.entry), order.count, order.strength);
    TotalPrice = total.price;

    QPointer<Form6> self(this);
    boxOpen_ = true;
    const PurchaseResult result = Purchase(state::Module1(), order, total, services::messageBox());
    if (!self)
        return;
    boxOpen_ = false;
    // A refused order is left as typed: the next tick hides the button or raises the warning.
    if (result != PurchaseResult::Refused)
        resetBoxes();
}

void Form6::NO_Click() {
    ui::screens().unload(this);
    ui::screens().showHome();
}

void Form6::resetBoxes() {
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("1"));
}

} // namespace home

/*
 * Lays out the training-order dialog in its constructor, places it over Form2 on load, and passes
 * the two typed values to TakeTrainingOrder when OK is clicked. The values travel as plain text,
 * so nothing here parses the day count or looks up the entry. Both button handlers that close the
 * dialog enable Form2 first and unload this window last; a new way out must do both as well.
 */
#include "home/windows/Form4.h"

#include "home/TrainingOrder.h"
#include "home/windows/Form2.h"
#include "services/MessageBox.h"
#include "state/GameState.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace home {

Form4::Form4() {
    setWindowTitle(QStringLiteral("育成内容"));
    setControlBox(false); // only its two buttons close it
    setClientSizeTwips(3435, 1680);
    setClientColor(QColor(64, 64, 0));
    QWidget* area = client();
    const QFont font = ui::gameFont(ui::kGothic, 9.75);

    Label1[2] = ui::makeLabel(area, QStringLiteral("Label1_2"), QStringLiteral("何を成長させるか"),
                              {120, 120, 1575, 255}, font, ui::LabelFit::Box, Qt::white);
    NAIYO = new QComboBox(area);
    NAIYO->setObjectName(QStringLiteral("NAIYO"));
    NAIYO->setGeometry(ui::twipsRect(120, 360, 2415, 300));
    NAIYO->setFont(font);
    for (const QString& entry : kTrainingEntries)
        NAIYO->addItem(entry);
    // Sorting makes a row's index differ from its place in kTrainingEntries, which is why OK_Click
    // passes the entry's text and not its index.
    NAIYO->model()->sort(0);
    // Filling an empty combo box selects an entry by itself, so this must come after the filling.
    // Until the player picks one, currentText() is empty.
    NAIYO->setCurrentIndex(-1); // nothing chosen

    Label1[0] = ui::makeLabel(area, QStringLiteral("Label1_0"), QStringLiteral("何日育成するか？"),
                              {120, 720, 1575, 255}, font, ui::LabelFit::Box, Qt::white);
    Text1 = new QLineEdit(QStringLiteral("1"), area);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ui::twipsRect(120, 1080, 1455, 285));
    Text1->setFont(font);
    ui::limitTyping(Text1, 6);
    Label1[1] = ui::makeLabel(
        area, QStringLiteral("Label1_1"), QStringLiteral("日"), {1680, 1080, 375, 255},
        ui::gameFont(ui::kGothic, 11.25, {.bold = true}), ui::LabelFit::Box, Qt::white);

    OK = ui::makeButton(area, QStringLiteral("OK"), QStringLiteral("実施"),
                        ui::twipsRect(2040, 720, 1335, 375), font);
    NO = ui::makeButton(area, QStringLiteral("NO"), QStringLiteral("取り消し"),
                        ui::twipsRect(2040, 1200, 1335, 375), font);
    connect(OK, &QPushButton::clicked, this, &Form4::OK_Click);
    connect(NO, &QPushButton::clicked, this, &Form4::NO_Click);

    setTabOrder(NAIYO, Text1);
    setTabOrder(Text1, OK);
    setTabOrder(OK, NO);
    NAIYO->setFocus();
}

// With no Form2 loaded, find gives null and the dialog is left where it is.
void Form4::Form_Load() {
    // Over the middle of the home screen, kept above it and holding it.
    if (auto* home = ui::windows().find<Form2>())
        openOver(home);
}

void Form4::OK_Click() {
    // On false the dialog stays open with its boxes as typed, and Form2 is not enabled, so the
    // player can correct the order or cancel.
    if (!TakeTrainingOrder(state::Module1(), NAIYO->currentText(), Text1->text(),
                           services::messageBox()))
        return;
    ui::windows().setEnabled<Form2>(true);
    ui::windows().unload(this);
}

void Form4::NO_Click() {
    ui::windows().setEnabled<Form2>(true);
    ui::windows().unload(this);
}

} // namespace home

#include "state/windows/Form1.h"

#include "services/MessageBox.h"
#include "services/SettingsStore.h"
#include "services/TextUnits.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Fonts.h"
#include "ui/windows/Pictures.h"
#include "ui/windows/Program.h"
#include "ui/windows/Screens.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QValidator>

namespace state {

namespace {

// Keeps the name box within its units the way a typed or pasted surplus is refused:
// whatever was just put in at the cursor is cut back until the text fits.
class NameUnitsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        if (services::textUnits(input) <= kNameUnits)
            return Acceptable;
        const QString after = input.mid(pos);
        if (services::textUnits(after) > kNameUnits) { // cannot happen by typing; be safe anyway
            input = services::clipToUnits(input, kNameUnits);
            pos = static_cast<int>(input.size());
            return Acceptable;
        }
        const QString kept =
            services::clipToUnits(input.left(pos), kNameUnits - services::textUnits(after));
        input = kept + after;
        pos = static_cast<int>(kept.size());
        return Acceptable;
    }
};

} // namespace

Form1::Form1() {
    setClientSizeTwips(6750, 5070);
    setClientColor(QColor(0, 255, 0));
    QWidget* area = client();

    Image1 =
        ui::makePictureBox(area, QStringLiteral("Image1"), ui::twipsRect(120, 1320, 6375, 3615));
    // The picture renders while the labels below load their fonts.
    const QString titlePicture = QStringLiteral("title");
    ui::prefetchPicture(titlePicture, Image1->contentsRect().size());

    // Every label is centred in its box and sized to its text.
    const auto centred = ui::LabelFit::ToTextCentred;
    Label1[0] = ui::makeLabel(
        area, QStringLiteral("Label1_0"), QStringLiteral("ヴ　ェ　ル　ダ"), {1410, 0, 3915, 600},
        ui::gameFont(ui::kGothic, 27.75, {.underline = true}), centred, QColor(255, 0, 0));
    Label1[2] = ui::makeLabel(
        area, QStringLiteral("Label1_2"), QStringLiteral("---目標－世界征服ヲ　スベシ　の巻---"),
        {630, 600, 5475, 345}, ui::gameFont(ui::kGothic, 15.75, {.bold = true, .underline = true}),
        centred, QColor(0, 128, 0));
    Label2 = ui::makeLabel(area, QStringLiteral("Label2"),
                           QStringLiteral("名前決定（全角１０字迄）右"), {240, 960, 3465, 285},
                           ui::gameFont(ui::kGothic, 14.25, {.bold = true}), centred);
    Label1[1] = ui::makeLabel(
        area, QStringLiteral("Label1_1"), QStringLiteral("制作：ヴェルダ開発室"),
        {120, 4200, 2985, 345},
        ui::gameFont(ui::kGothic, 15.75, {.bold = true, .italic = true, .underline = true}),
        centred, QColor(255, 192, 192));

    NAM = new QLineEdit(area);
    NAM->setObjectName(QStringLiteral("NAM"));
    NAM->setGeometry(ui::twipsRect(3960, 960, 2415, 375));
    NAM->setFont(ui::gameFont(ui::kMincho, 11.25, {.bold = true}));
    NAM->setValidator(new NameUnitsValidator(NAM));
    NAM->raise();
    // The name box is the only control that takes the focus.
    Image1->setFocusPolicy(Qt::NoFocus);
    NAM->setFocus();
    Image1->setPixmap(ui::picture(titlePicture, Image1->contentsRect().size()));

    N0 = menuBar()->addMenu(QStringLiteral("メニュー"));
    N1 = N0->addAction(QStringLiteral("はじめから"));
    N1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    N2 = N0->addAction(QStringLiteral("続きから"));
    N2->setShortcut(QKeySequence(Qt::Key_F2));
    YA0 = menuBar()->addAction(QStringLiteral("もうやめる"));
    connect(N1, &QAction::triggered, this, &Form1::N1_Click);
    connect(N2, &QAction::triggered, this, &Form1::N2_Click);
    connect(YA0, &QAction::triggered, this, &Form1::YA0_Click);
}

void Form1::Form_Load() {
    Module1().NewLine = QStringLiteral("\r\n");
}

void Form1::N1_Click() {
    if (!StartNewGame(Module1(), NAM->text(), services::messageBox()))
        return;
    // Nothing is saved yet: the home screen saves when it is first left.
    ui::screens().unload(this);
    ui::screens().showHome();
}

void Form1::N2_Click() {
    // The typed name plays no part: the country is named as it was saved.
    services::SettingsStore& store = services::settingsStore();
    switch (LoadGame(Module1(), store)) {
    case LoadResult::Loaded:
        break;
    case LoadResult::NoSavedGame:
        services::messageBox().tell(QStringLiteral("続きの記録がありません。") + Module1().NewLine +
                                        QStringLiteral("「はじめから」を選んで下さい。"),
                                    services::MsgIcon::Exclamation);
        return;
    case LoadResult::Unreadable:
        // The record is there, so it is not the player's to start over on: say what stands
        // in the way, and start nothing.
        services::messageBox().tell(QStringLiteral("記録ファイルを読めませんでした。") +
                                        Module1().NewLine + StoreFailureDetail(Module1(), store),
                                    services::MsgIcon::Exclamation);
        return;
    }
    ui::screens().unload(this);
    ui::screens().showHome();
}

void Form1::YA0_Click() {
    ui::endProgramNow();
}

} // namespace state

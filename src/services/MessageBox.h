#pragma once

#include <QString>

namespace services {

// The application's title; every message box of the game carries it.
inline const QString kAppTitle = QStringLiteral("ヴェルダ");

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Information, Exclamation, Critical };
enum class MsgDefault { First, Second }; // Yes or No on a Yes/No box
enum class MsgAnswer { Ok, Yes, No };

// A modal message box. The real one is a QMessageBox; tests install a scripted one.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MsgAnswer show(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                           MsgIcon icon = MsgIcon::None,
                           MsgDefault defaultButton = MsgDefault::First) = 0;

    // Only Yes counts as consent.
    bool ask(const QString& text, MsgIcon icon = MsgIcon::Question,
             MsgDefault defaultButton = MsgDefault::First) {
        return show(text, MsgButtons::YesNo, icon, defaultButton) == MsgAnswer::Yes;
    }
    void tell(const QString& text, MsgIcon icon = MsgIcon::None) {
        show(text, MsgButtons::Ok, icon);
    }
};

// The one message box the game's windows and rules talk to.
MessageBox& messageBox();
// Installs another one (the Qt box at start-up, a scripted one in tests); returns the previous.
MessageBox* installMessageBox(MessageBox* box);

} // namespace services

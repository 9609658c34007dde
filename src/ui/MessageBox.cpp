#include "ui/MessageBox.h"

namespace ui {

namespace {

// Until the windows install the Qt box, a question is never consented to.
class SilentMessageBox final : public MessageBox {
public:
    MsgAnswer show(const QString&, MsgButtons buttons, MsgIcon, MsgDefault) override {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
};

SilentMessageBox silentBox;
MessageBox* current = &silentBox;

} // namespace

MessageBox& messageBox() { return *current; }

MessageBox* installMessageBox(MessageBox* box) {
    MessageBox* previous = current;
    current = box ? box : &silentBox;
    return previous;
}

} // namespace ui

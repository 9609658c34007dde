#include "services/MessageBox.h"

#include "services/Installable.h"

namespace services {

namespace {

// Until the windows install the Qt box, a question is never consented to.
class SilentMessageBox final : public MessageBox {
public:
    MsgAnswer show(const QString&, MsgButtons buttons, MsgIcon, MsgDefault) override {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
};

MessageBox& silentBox() {
    static SilentMessageBox box;
    return box;
}
Installable<MessageBox> current(silentBox);

} // namespace

MessageBox& messageBox() {
    return current.get();
}

MessageBox* installMessageBox(MessageBox* box) {
    return current.install(box);
}

} // namespace services

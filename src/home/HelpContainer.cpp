#include "home/HelpContainer.h"

#include "ui/services/MessageBox.h"

#include <utility>

namespace home {

namespace {
HelpOpener& opener() {
    static HelpOpener current;
    return current;
}
} // namespace

void HelpContainer::setHelpState(bool on, ui::MessageBox& box) {
    (void)box;
    helpState_ = on;
    // Writing the document out and opening it comes with the help document itself.
}

HelpOpener installHelpOpener(HelpOpener next) {
    return std::exchange(opener(), std::move(next));
}

} // namespace home

#pragma once

#include <QString>
#include <functional>

namespace services {
class MessageBox;
}

namespace home {

// The home screen's help container (`OLE1`): it carries the packaged help document
// "ヘルプ.htm". While its help state is true the player can read the document in the
// system's HTML viewer; opening it there is the container's one change of its object,
// after which its notification (one argument, ignored) comes.
class HelpContainer {
public:
    bool helpState() const { return helpState_; }

    // Setting the state to true writes the document out and opens it in the viewer; if no
    // viewer takes it, the player is told where the file was written. Then the
    // notification follows.
    void setHelpState(bool on, services::MessageBox& box);

    // The one-argument notification of the container (the home screen's `OLE1_Updated`).
    std::function<void(int)> onUpdated;

private:
    bool helpState_ = false;
};

// Opens a written file in the system's viewer; returns whether a viewer took it. The game's
// own asks the desktop; tests install theirs, as every service is installed.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool open(const QString& path) = 0;
};
HelpViewer* installHelpViewer(HelpViewer* viewer);

// The folder of this user's alone where the document is written: "verdal/help" in the
// per-user data folder ($XDG_DATA_HOME, by default ~/.local/share).
QString helpFolder();

} // namespace home

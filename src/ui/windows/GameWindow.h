#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

class QMenuBar;
class QVBoxLayout;

namespace ui {

// A top-level window of the game: fixed single border, no minimise or maximise box, an
// optional menu bar above a drawing area of fixed size, laid out in twips.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent = nullptr);
    ~GameWindow() override;

    // The window's own Load and Unload events; the registry runs them.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    // The drawing area, where every control sits at its place in twips.
    QWidget* client() const { return client_; }
    QMenuBar* menuBar();

    // The window's Enabled, as the game sets it behind a dialog. A disabled window takes no
    // keys, no clicks, no menu shortcuts and no close, and looks exactly as it did: the
    // desktop the game was made for drew a disabled window unchanged. Its timers go on.
    // (Qt's own disabling would grey every control of it.)
    void setFormEnabled(bool enabled);
    bool isFormEnabled() const { return formEnabled_; }

    // Makes this window a dialog of `owner`, before it is first shown: transient for it, so
    // that the window manager keeps it above its owner, minimises the two together and gives
    // it no taskbar entry of its own, and modal to it. It opens at `offsetTwips` from the
    // owner's outer corner or, without one, centred over the owner; in either case on the
    // owner's screen.
    void openOver(GameWindow* owner, std::optional<QPoint> offsetTwips = std::nullopt);

protected:
    void setClientSizeTwips(int width, int height);
    void setClientColor(const QColor& color);
    // A window without a control box has no close button and ignores close requests.
    void setControlBox(bool present);
    void setMinimizeButton(bool present);
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    class InputBlock;
    QVBoxLayout* layout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    void applyWindowFlags();
    void bringDialogForward();
    QWidget* openDialog() const;
    bool controlBox_ = true;
    bool minimizeButton_ = false;
    bool dialog_ = false;
    bool formEnabled_ = true;
    InputBlock* inputBlock_ = nullptr;
};

// Where a dialog whose outer size is `size` opens: at `offset` from its owner's outer
// top-left corner or, without one, centred over the owner; then moved, if need be, so that
// it lies wholly on `screen` (its title bar first, where the screen is too small).
QPoint dialogPlace(const QRect& ownerFrame, const QSize& size, std::optional<QPoint> offset,
                   const QRect& screen);

} // namespace ui

#pragma once

#include <QWidget>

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

protected:
    void setClientSizeTwips(int width, int height);
    void setClientColor(const QColor& color);
    // A window without a control box has no close button and ignores close requests.
    void setControlBox(bool present);
    void setMinimizeButton(bool present);
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* layout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    void applyWindowFlags();
    bool controlBox_ = true;
    bool minimizeButton_ = false;
};

} // namespace ui

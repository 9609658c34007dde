#pragma once

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <functional>

// The home screen's own kinds of control: its status text box and its key-taking bars.

namespace home {

// A plain-text layout that can keep quiet about an edit, so that its text box repaints only
// the lines that changed rather than all of its view.
class QuietLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
    bool quiet = false;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

// The status text box. Its KeyDown sees every key it is given, before the box's own handling,
// and it keeps every key to itself afterwards, so that the window's own KeyDown only ever
// hears keys that no control took.
class StatusTextBox final : public QPlainTextEdit {
public:
    explicit StatusTextBox(QWidget* parent);
    std::function<void(int)> keyDown;

    // Shows the lines. With as many lines as before (the same country, a day later) only the
    // lines that changed are rewritten and repainted, and the player's place in the text stays.
    void showLines(const QStringList& lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QuietLayout* layout_ = nullptr;
};

// A horizontal bar moves the way the player's keyboard expects of one: left and up go down a
// step, right and down go up a step (Qt's bar turns the arrows round).
class KeyTakingScrollBar final : public QScrollBar {
public:
    explicit KeyTakingScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}
    std::function<void(int)> keyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace home

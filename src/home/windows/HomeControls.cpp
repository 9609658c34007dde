/*
 * Updates the status text line by line and routes keys to the home screen's handlers. showLines
 * edits the changed blocks while QuietLayout holds back its repaint signals, then asks for a
 * repaint of just those lines. Both key handlers call keyDown first, then act on the key, then
 * accept it.
 */
#include "home/windows/HomeControls.h"

#include "ui/windows/KeyCodes.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <vector>

namespace home {

void QuietLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    if (!quiet) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    // The blocker also swallows documentSizeChanged, which the text box needs to adjust its scroll
    // bars. A line that now wraps onto two rows changes the size, so the signal is sent by hand.
    const QSizeF before = documentSize();
    {
        const QSignalBlocker hush(this);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
    if (documentSize() != before)
        emit documentSizeChanged(documentSize());
}

StatusTextBox::StatusTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    auto* text = new QTextDocument(this);
    layout_ = new QuietLayout(text);
    // The layout must be in place before setDocument, since QPlainTextEdit accepts only a document
    // with a plain-text layout.
    text->setDocumentLayout(layout_);
    setDocument(text);
}

void StatusTextBox::showLines(const QStringList& lines) {
    QTextDocument* text = document();
    // An entry must not contain a line break: three entries with one break make four blocks, so
    // every call would rewrite the whole text.
    if (text->blockCount() != lines.size()) {
        setPlainText(lines.join(u'\n'));
        // Lines keep their shaped glyphs, so a repaint only shapes what changed.
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        return;
    }
    std::vector<int> changed;
    layout_->quiet = true;
    QTextCursor edit(text);
    edit.beginEditBlock();
    for (int i = 0; i < lines.size(); ++i) {
        const QTextBlock block = text->findBlockByNumber(i);
        if (block.text() == lines[i])
            continue;
        edit.setPosition(block.position());
        // length() counts the block's separator. Five characters at position 10 give length 6, so
        // 10 to 15 is selected and the separator survives.
        edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        edit.insertText(lines[i]);
        changed.push_back(i);
    }
    // The layout hears of the edits when the block ends, so quiet must stay true until after this
    // call.
    edit.endEditBlock();
    layout_->quiet = false;
    const QPointF offset = contentOffset();
    for (int i : changed) {
        const QRectF line = blockBoundingGeometry(text->findBlockByNumber(i)).translated(offset);
        // The extra row covers fractions: top 14.5 and height 14 end at 28.5, and the rectangle
        // runs from 14 to 29.
        viewport()->update(QRect(0, static_cast<int>(std::floor(line.top())), viewport()->width(),
                                 static_cast<int>(std::ceil(line.height())) + 1));
    }
}

void StatusTextBox::keyPressEvent(QKeyEvent* event) {
    if (keyDown)
        keyDown(ui::keyCode(*event));
    QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void KeyTakingScrollBar::keyPressEvent(QKeyEvent* event) {
    if (keyDown)
        keyDown(ui::keyCode(*event));
    // triggerAction keeps the value within the bar's range, so a step at either end changes
    // nothing.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        break;
    }
    event->accept();
}

} // namespace home

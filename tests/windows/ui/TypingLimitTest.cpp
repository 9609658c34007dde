#include "ui/windows/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The limit holds what the player types or pastes, and nothing the program writes.
TEST(TypingLimitTest, CutsWhatIsTypedOrPastedAndShowsWhatTheProgramWrites) {
    QLineEdit box;
    ui::limitTyping(&box, 3);
    EXPECT_EQ(ui::typingLimit(&box), 3);

    QTest::keyClicks(&box, "12345");
    EXPECT_EQ(box.text(), u"123"_qs);

    box.clear();
    QTest::keyClicks(&box, "9");
    box.insert(u"abcd"_qs); // a paste after the 9: only what fits is kept
    EXPECT_EQ(box.text(), u"9ab"_qs);

    box.setText(u"2147483647個"_qs);
    EXPECT_EQ(box.text(), u"2147483647個"_qs);
    QTest::keyClicks(&box, "7"); // a box already past its length takes no more
    EXPECT_EQ(box.text(), u"2147483647個"_qs);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), u"2147483647"_qs);

    QLineEdit plain;
    EXPECT_EQ(ui::typingLimit(&plain), -1);
}

} // namespace

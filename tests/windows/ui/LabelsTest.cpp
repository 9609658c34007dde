/*
 * Compares labels of four real windows with the boxes, in twips, that they were laid out from. A
 * table gives each label, its box and whether it is centred, and one check turns a row into the
 * expected geometry. The check runs on the labels as built and again after each caption has been
 * changed to one of another width.
 */
#include "battle/windows/Form3.h"
#include "battle/windows/Form7.h"
#include "ending/windows/Form8.h"
#include "state/windows/Form1.h"
#include "support/Windows.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Twips.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct LabelsTest : ::testing::Test {
    void SetUp() override { freshRun(); }
    void TearDown() override { freshRun(); }
};

// A label sized to its text fits its caption; a centred one keeps the centre of its tabled
// box (our faces are narrower than the ones the tables were drawn with), any other its Left.
// Both hold again whenever the caption changes.
TEST_F(LabelsTest, ACentredLabelKeepsTheCentreOfItsBoxAndAnyOtherItsLeft) {
    // The rows below hold bare pointers into these windows, so the windows must outlive them.
    state::Form1 title;
    battle::Form3 battle;
    battle::Form7 items;
    ending::Form8 ending;
    struct Row {
        const char* name;
        QLabel* label;
        ui::TwipsBox box;
        bool centred;
    };
    // The rows that are not centred give left and top only, since the check reads no width for
    // them.
    const Row rows[] = {
        {"title", title.Label1[0], {1410, 0, 3915, 600}, true},
        {"motto", title.Label1[2], {630, 600, 5475, 345}, true},
        {"name prompt", title.Label2, {240, 960, 3465, 285}, true},
        {"credit", title.Label1[1], {120, 4200, 2985, 345}, true},
        {"battle title", battle.FIGHT, {0, 3120, 7575, 435}, true},
        {"ending title", ending.Label1, {810, 480, 4995, 495}, true},
        {"rank", ending.Label3, {720, 5400}, false},
        {"item prompt", items.Label1, {120, 120}, false},
    };
    auto check = [](const Row& r, const char* when) {
        const QRect g = r.label->geometry();
        EXPECT_EQ(g.width(), r.label->sizeHint().width()) << r.name << when;
        EXPECT_EQ(g.top(), ui::twips(r.box.top)) << r.name << when;
        if (r.centred) {
            // Whole pixels can miss the centre by half a pixel. The title's box has its centre at
            // 1410 + 3915 / 2 = 3367.5 twips, or 224.5 pixels; a label 100 wide fits at left 174
            // or 175.
            const double centre = (r.box.left + r.box.width / 2.0) / ui::kTwipsPerPixel;
            EXPECT_LE(std::abs(g.left() + g.width() / 2.0 - centre), 0.5) << r.name << when;
        } else {
            EXPECT_EQ(g.left(), ui::twips(r.box.left)) << r.name << when;
        }
    };
    for (const Row& r : rows) {
        ASSERT_FALSE(r.label->text().isEmpty()) << r.name;
        check(r, " as made");
    }
    for (const Row& r : rows) {
        auto* label = dynamic_cast<ui::Label*>(r.label);
        ASSERT_NE(label, nullptr) << r.name;
        const int before = label->width();
        // Centred captions are cut to two characters, the others doubled.
        label->setCaption(r.centred ? label->text().left(2) : label->text() + label->text());
        // With an unchanged width the second check would only repeat the first.
        ASSERT_NE(label->width(), before) << r.name;
        check(r, " with a new caption");
    }
}

} // namespace

#include "ending/Typewriter.h"
#include "ending/EndingLines.h"
#include "state/Colour.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using ending::EndingLines;
using ending::Typewriter;

// The screen as its Load leaves it: line 0 ready, nothing shown.
Typewriter loaded() {
    Typewriter t;
    t.LineIndex = 0;
    ending::YMI(t);
    return t;
}

TEST(Typewriter, LoadReadiesTheFirstLine) {
    const Typewriter t = loaded();
    EXPECT_EQ(t.LineText, EndingLines()[0]);
    EXPECT_EQ(t.LineIndex, 1);
    EXPECT_EQ(t.LineEnd, 37 + 40);
    EXPECT_EQ(t.CharPos, 1);
}

// Every frame from the load to the end of the program: what the panel showed, and which
// line was loaded when the frame began.
struct Frame {
    QString panel;
    int line;
};

std::vector<Frame> runToTheEnd(Typewriter& t) {
    std::vector<Frame> frames;
    while (!ending::EndingOver(t) && frames.size() < 100000) {
        const int line = t.LineIndex - 1;
        frames.push_back({ending::TypeFrame(t), line});
    }
    return frames;
}

TEST(Typewriter, TypesEachLineThenHoldsItThirtyNineFrames) {
    Typewriter t = loaded();
    const std::vector<Frame> frames = runToTheEnd(t);

    size_t f = 0;
    for (int k = 0; k < ending::kEndingLineCount; ++k) {
        const QString& line = EndingLines()[k];
        const auto length = line.size();
        for (qsizetype n = 1; n <= length + 39; ++n, ++f) {
            ASSERT_LT(f, frames.size());
            ASSERT_EQ(frames[f].line, k);
            ASSERT_EQ(frames[f].panel, line.left(std::min(n, length))) << "line " << k << " " << n;
        }
        // The next frame empties the panel and loads the next line, or ends it all.
        ASSERT_LT(f, frames.size());
        EXPECT_EQ(frames[f].line, k);
        EXPECT_TRUE(frames[f].panel.isEmpty()) << "line " << k;
        ++f;
    }
    EXPECT_EQ(f, frames.size());
}

TEST(Typewriter, LineFiveLastsSixtyOneFramesAndLineNineteenFiftyFour) {
    Typewriter t = loaded();
    const std::vector<Frame> frames = runToTheEnd(t);
    std::vector<int> framesOfLine(ending::kEndingLineCount, 0);
    for (const Frame& fr : frames)
        ++framesOfLine[static_cast<size_t>(fr.line)];
    EXPECT_EQ(framesOfLine[5], 61);
    EXPECT_EQ(framesOfLine[19] - 1, 54); // the last of its frames ends the program

    // The five leading spaces of the last line show on their own frames.
    const auto firstOf19 = frames.end() - 55;
    EXPECT_EQ(firstOf19->panel, u" "_qs);
    EXPECT_EQ((firstOf19 + 4)->panel, u"     "_qs);
    EXPECT_EQ((firstOf19 + 5)->panel, u"     T"_qs);
}

TEST(Typewriter, TheEndingFrameKeepsTheLastLine) {
    Typewriter t = loaded();
    runToTheEnd(t);
    EXPECT_TRUE(ending::EndingOver(t));
    EXPECT_EQ(t.LineIndex, 21);
    EXPECT_EQ(t.LineText, EndingLines()[19]);
    EXPECT_EQ(t.LineEnd, 15 + 40);
    EXPECT_EQ(t.CharPos, 1);
}

TEST(TitleFlash, ComponentsAreTheIntegerPartsOf255TimesThreeDrawsInOrder) {
    testing_support::ScriptedRandom draws({0.0f, 0.5f, 1.0f - 1.0f / 16777216.0f});
    const state::Colour c = state::NextFlashColour(services::random());
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(c.green, 127);
    EXPECT_EQ(c.blue, 254); // never 255
    EXPECT_EQ(draws.drawn, 3);
}

} // namespace

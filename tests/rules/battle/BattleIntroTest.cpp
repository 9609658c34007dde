/*
 * Drives the battle's intro one tick at a time and checks exact tick counts, the order of calls on
 * the controls, the colours drawn and the places a sliding panel passes through. The fixture hands
 * each tick the battle and game state, a scripted source of draws and a set of controls that only
 * record. A test sets up an opponent first, then ticks until a condition on the state or the
 * recorded controls changes. The slide tests need no fixture, since they call the arithmetic
 * directly.
 */
#include "battle/BattleIntro.h"
#include "BattleFixture.h"

namespace {

using battle_tests::BattleTest;
using battle_tests::kOuterHeight;

// The controls the intro works on, as a log of what it did to them.
class LoggedControls final : public battle::IntroControls {
public:
    void sub1() override { log << QStringLiteral("sub1"); }
    void sub2() override { log << QStringLiteral("sub2"); }
    // Typed text is kept out of the log, as are intervals and colours, so a log comparison shows
    // only the other calls and their order.
    void appendToMessage(const QString& ch) override { message += ch; }
    void clearMessage() override {
        message.clear();
        log << QStringLiteral("clear");
    }
    void showFace(int32_t slot) override { log << QStringLiteral("face %1").arg(slot); }
    void setIntroInterval(int32_t ms) override { interval = ms; }
    void setFightVisible(bool visible) override {
        fightVisible = visible;
        // Counts calls that show it, not changes from hidden to shown, so a second call in a row
        // counts again.
        fightShown += visible ? 1 : 0;
        log << (visible ? QStringLiteral("fight on") : QStringLiteral("fight off"));
    }
    void setFightColour(state::Colour colour) override { colours.push_back(colour); }
    void stopIntroTimer() override {
        introRunning = false;
        log << QStringLiteral("Timer1 off");
    }
    void startBattleTimer() override { log << QStringLiteral("snk on"); }

    QStringList log;
    QString message;
    int32_t interval = 0;
    bool fightVisible = false;
    int fightShown = 0;
    bool introRunning = true;
    std::vector<state::Colour> colours;
};

struct IntroTest : BattleTest {
    // The condition is tested before each tick, so one that is already false gives 0. The cap of
    // 10000 turns an intro that never gets there into a wrong count instead of a hang.
    int ticksWhile(const std::function<bool()>& going) {
        int ticks = 0;
        while (going() && ticks < 10000) {
            controls.log.clear(); // the log holds the last tick's doings
            battle::BattleIntroTick(battle, game, draws, controls);
            ++ticks;
        }
        return ticks;
    }
    testing_support::ScriptedRandom draws;
    LoggedControls controls;
};

// Follows one intro from start to end: TalkIndex 0, then 1, then the flashing, with the tick count
// checked for each.
TEST_F(IntroTest, SlotElevenTypesIn31And59TicksThenFlashes51) {
    setUpBattle(11);
    const QString line0 = game.BattleTalk[0];

    // The first tick slides the panel in and types the first character.
    battle::BattleIntroTick(battle, game, draws, controls);
    // sub1 again after typing: the panel is already in and stays.
    EXPECT_EQ(controls.log, (QStringList{u"sub1"_qs, u"sub1"_qs}));
    EXPECT_EQ(controls.message, line0.left(1));
    EXPECT_EQ(battle.BannerFrame, 0);

    // The 1 is the tick made by hand above; the loop adds 11. Another 19 ticks then pass with the
    // line complete before TalkIndex moves on, which makes 31.
    int ticks = 1 + ticksWhile([&] { return controls.message.size() < line0.size(); });
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(controls.message, line0);
    EXPECT_EQ(controls.log, QStringList{u"sub1"_qs}); // the panel is in and stays
    ticks += ticksWhile([&] { return battle.TalkIndex == 0; });
    EXPECT_EQ(ticks, 31);
    // Out, the face of the opponent, back in.
    EXPECT_EQ(controls.log, (QStringList{u"sub2"_qs, u"clear"_qs, u"face 11"_qs, u"sub1"_qs}));
    EXPECT_TRUE(controls.message.isEmpty());

    // Assigned, not added: the second line is counted from zero.
    ticks = ticksWhile([&] { return battle.TalkIndex == 1; });
    EXPECT_EQ(ticks, 59);
    EXPECT_EQ(controls.log, (QStringList{u"sub2"_qs, u"clear"_qs, u"face 11"_qs})); // stays out
    EXPECT_EQ(controls.interval, 0); // the typing interval is the window's, untouched
    EXPECT_TRUE(controls.colours.empty());

    // Each flash takes three draws, one per colour part, so 51 flashes need 153 of them queued
    // beforehand.
    for (int i = 0; i < 51 * 3; ++i)
        draws.add(0.99999994f); // the largest draw
    ticks = ticksWhile([&] { return controls.introRunning; });
    EXPECT_EQ(ticks, 51);
    EXPECT_EQ(battle.FightFlashTicks, 51);
    EXPECT_EQ(controls.interval, 100);
    ASSERT_EQ(controls.colours.size(), 51u);
    EXPECT_EQ(controls.colours.back(), (state::Colour{254, 254, 254}));
    // Only the last tick is in the log: it shows the flash once more before stopping the intro,
    // hiding it and starting the battle timer.
    EXPECT_EQ(controls.log,
              (QStringList{u"fight on"_qs, u"Timer1 off"_qs, u"fight off"_qs, u"snk on"_qs}));
    EXPECT_EQ(controls.fightShown, 51);
    EXPECT_FALSE(controls.fightVisible);
}

TEST_F(IntroTest, FlashColoursTakeThreeDrawsInOrder) {
    setUpBattle(1);
    // Skips both lines of talk, so that the very next tick is a flash.
    battle.TalkIndex = 2;
    draws.add(0.5f);
    draws.add(0.0f);
    draws.add(0.25f);
    battle::BattleIntroTick(battle, game, draws, controls);
    ASSERT_EQ(controls.colours.size(), 1u);
    // Each draw is scaled by 255 and cut down, not rounded: 0.5 gives 127.5 and so 127, 0.25 gives
    // 63.75 and so 63.
    EXPECT_EQ(controls.colours[0], (state::Colour{127, 0, 63}));
    EXPECT_EQ(draws.drawn, 3);
}

TEST_F(IntroTest, SlotSevenTypesItsSpacesOneATick) {
    setUpBattle(7);
    const QString line0 = game.BattleTalk[0];
    // The index where the run of 16 spaces before 変なの begins, not a number of spaces.
    const qsizetype spaces = line0.indexOf(u"変なの"_qs) - 16;
    ticksWhile([&] { return controls.message.size() < spaces + 16; });
    EXPECT_EQ(controls.message, line0.left(spaces + 16));
    EXPECT_TRUE(controls.message.endsWith(QString(16, u' ')));
}

TEST_F(IntroTest, BannerChangesEveryTenTicks) {
    setUpBattle(1);
    std::vector<int32_t> frames;
    // Frames are read after each tick: ticks 1 to 10 leave 0, ticks 11 to 20 leave 1, and tick 21
    // goes back to 0 with the tick counter cleared.
    for (int i = 0; i < 21; ++i) {
        battle::BattleIntroTick(battle, game, draws, controls);
        frames.push_back(battle.BannerFrame);
    }
    std::vector<int32_t> expected(10, 0);
    expected.insert(expected.end(), 10, 1);
    expected.push_back(0);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(battle.BannerTick, 0);
}

// Collects every place the slide reports and checks that the value it returns is the last of them.
// The slide must report at least one place, even for a panel already at rest, or back() would have
// nothing to read.
std::vector<int32_t> slide(bool in, double top, double height) {
    std::vector<int32_t> places;
    const auto place = [&](int32_t t) { places.push_back(t); };
    const int32_t rest =
        in ? battle::sub1Slide(top, height, place) : battle::sub2Slide(top, height, place);
    EXPECT_EQ(rest, places.back());
    return places;
}

TEST(PanelSlide, StopsAtTheFirstStepPastTheLimitForAnOuterHeightOf5655) {
    std::vector<int32_t> in;
    for (int32_t t = 6000; t >= 3450; t -= 50)
        in.push_back(t);
    EXPECT_EQ(slide(true, 6000, kOuterHeight), in);

    // Going out takes steps of 100 against 50 coming in, so from 3450 the panel comes to rest at
    // 5950, not at the 6000 it first slid in from.
    std::vector<int32_t> out;
    for (int32_t t = 3450; t <= 5950; t += 100)
        out.push_back(t);
    EXPECT_EQ(slide(false, 3450, kOuterHeight), out);

    EXPECT_EQ(battle::sub1Stop(5950, kOuterHeight), 3450);
    EXPECT_EQ(slide(true, 3450, kOuterHeight), std::vector<int32_t>{3450}); // already resting
    EXPECT_EQ(battle::sub2Stop(5950, kOuterHeight), 5950);
    // The current place is rounded half to even before the steps are counted.
    EXPECT_EQ(battle::sub1Stop(6000.5, kOuterHeight), 3450);
    // 6001.5 goes to 6002, and 51 steps of 50 lead to 3452. With 6000.5 going down to 6000 above,
    // the pair rules out both plain rounding up and cutting off.
    EXPECT_EQ(battle::sub1Stop(6001.5, kOuterHeight), 3452);
}

} // namespace

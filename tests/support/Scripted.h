#pragma once

// Stand-ins for the platform that tests control: message boxes that answer as scripted and
// remember what they were shown, and a settings store in memory that records its writes.

#include "services/Beep.h"
#include "services/MessageBox.h"
#include "services/Random.h"
#include "services/SettingsStore.h"
#include "services/TickClock.h"

#include <QString>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace testing_support {

struct ShownBox {
    QString text;
    services::MsgButtons buttons;
    services::MsgIcon icon;
    services::MsgDefault defaultButton;
};

class ScriptedMessageBox final : public services::MessageBox {
public:
    ScriptedMessageBox() : previous_(services::installMessageBox(this)) {}
    ~ScriptedMessageBox() override { services::installMessageBox(previous_); }

    void answer(services::MsgAnswer a) { answers_.push_back(a); }

    services::MsgAnswer show(const QString& text, services::MsgButtons buttons,
                             services::MsgIcon icon, services::MsgDefault defaultButton) override {
        shown.push_back({text, buttons, icon, defaultButton});
        if (buttons == services::MsgButtons::Ok)
            return services::MsgAnswer::Ok;
        if (answers_.empty()) // an unscripted question is refused
            return services::MsgAnswer::No;
        const services::MsgAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }

    std::vector<ShownBox> shown;

private:
    services::MessageBox* previous_;
    std::deque<services::MsgAnswer> answers_;
};

class MemoryStore final : public services::SettingsStore {
public:
    std::optional<QString> read(const QString& key) override {
        auto it = values.find(key);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
    void write(const QString& key, const QString& value) override {
        values[key] = value;
        writes.push_back(key);
    }
    services::SyncResult sync() override {
        ++syncs;
        return syncResult;
    }
    QString location() const override { return QStringLiteral("memory"); }
    QString lastError() const override { return error; }

    std::map<QString, QString> values;
    std::vector<QString> writes;
    int syncs = 0;
    services::SyncResult syncResult = services::SyncResult::Written;
    QString error; // the reason it gives for its last failure
};

// Draws exactly the numbers a test lists, in order, and counts them; past the list it
// draws 0. Installed for as long as it lives.
class ScriptedRandom final : public services::Random {
public:
    explicit ScriptedRandom(std::vector<float> draws = {})
        : draws_(draws.begin(), draws.end()), previous_(services::installRandom(this)) {}
    ~ScriptedRandom() override { services::installRandom(previous_); }

    void add(float draw) { draws_.push_back(draw); }
    float next() override {
        ++drawn;
        if (draws_.empty())
            return 0.0f;
        const float d = draws_.front();
        draws_.pop_front();
        return d;
    }
    void reseedFromClock() override { ++reseeds; }

    int drawn = 0;
    int reseeds = 0;

private:
    std::deque<float> draws_;
    services::Random* previous_;
};

// A tick count and time of day that move only when the test says so.
class FakeClock final : public services::TickClock {
public:
    FakeClock() : previous_(services::installTickClock(this)) {}
    ~FakeClock() override { services::installTickClock(previous_); }

    uint32_t ticks() override {
        const uint32_t reading = now;
        now += advancePerRead;
        ++reads;
        return reading;
    }
    QTime timeOfDay() override { return time; }

    uint32_t now = 0;
    uint32_t advancePerRead = 0; // the clock moves on by this much after every reading
    int reads = 0;
    QTime time{12, 0, 0};

private:
    services::TickClock* previous_;
};

// A bell that counts its rings and passes each on to `next`, if there is one.
class TallyBell final : public services::Bell {
public:
    explicit TallyBell(services::Bell* next = nullptr) : next_(next) {}
    void ring() override {
        ++count;
        if (next_)
            next_->ring();
    }
    int count = 0;

private:
    services::Bell* next_;
};

// The beeps asked for while it is installed, each passed on to `next` if given.
class CountingBell final : public services::Bell {
public:
    explicit CountingBell(services::Bell* next = nullptr)
        : tally_(next), previous_(services::installBell(this)) {}
    ~CountingBell() override { services::installBell(previous_); }
    void ring() override { tally_.ring(); }
    int count() const { return tally_.count; }

private:
    TallyBell tally_;
    services::Bell* previous_;
};

} // namespace testing_support

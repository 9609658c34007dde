#pragma once

// A stand-in for the battle window around an item use: it records every drawn element, every
// call on the windows and every message box, in one list in the order they came.

#include "battle/Items.h"
#include "battle/ScreenEffects.h"
#include "services/MessageBox.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace battle_tests {

enum class Ev {
    Fill,
    Clear,
    Circle,
    Line,
    Box,
    HideDialog,
    ShowDialog,
    HidePanel,
    ShowPanel,
    Hold,
    Pictures,
    IDO,
    Message
};

struct Event {
    Ev kind;
    float a = 0, b = 0, c = 0, d = 0; // circle: x, y, radius; line and box: two corners
    battle::Colour colour{};
    QString text{};
};

class EffectRecorder final : public battle::Drawing,
                             public battle::ItemHost,
                             public services::MessageBox {
public:
    // Drawing
    void fillColour(battle::Colour colour) override {
        log.push_back({Ev::Fill, 0, 0, 0, 0, colour});
    }
    void clear() override { log.push_back({Ev::Clear}); }
    void circle(float x, float y, float r, battle::Colour colour) override {
        log.push_back({Ev::Circle, x, y, r, 0, colour});
    }
    void line(float x0, float y0, float x1, float y1, battle::Colour colour) override {
        log.push_back({Ev::Line, x0, y0, x1, y1, colour});
    }
    void box(float x0, float y0, float x1, float y1, battle::Colour colour) override {
        log.push_back({Ev::Box, x0, y0, x1, y1, colour});
    }
    // The windows
    void hideItemDialog() override { log.push_back({Ev::HideDialog}); }
    void showItemDialog() override { log.push_back({Ev::ShowDialog}); }
    void hidePanel() override { log.push_back({Ev::HidePanel}); }
    void showPanel() override { log.push_back({Ev::ShowPanel}); }
    void hold() override { log.push_back({Ev::Hold}); }
    battle::OuterSize outerSize() const override { return outer; }
    void picturesChanged() override { log.push_back({Ev::Pictures}); }
    void IDO() override { log.push_back({Ev::IDO}); }
    // Message boxes: OK only; `onShow` runs inside the box, as a nested loop would.
    services::MsgAnswer show(const QString& text, services::MsgButtons, services::MsgIcon,
                             services::MsgDefault) override {
        log.push_back({Ev::Message, 0, 0, 0, 0, {}, text});
        if (onShow)
            onShow();
        return services::MsgAnswer::Ok;
    }

    // The elements of the log, of one kind.
    std::vector<Event> elements(Ev kind) const {
        std::vector<Event> out;
        for (const Event& e : log)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }

    // What the player saw, in order: each picture by the routine that draws it, each box by
    // its text, and the report's refreshes.
    QStringList seen() const {
        QStringList out;
        std::vector<Event> frame;
        bool inFrame = false;
        for (const Event& e : log) {
            if (e.kind == Ev::HideDialog) {
                inFrame = true;
                frame.clear();
            } else if (e.kind == Ev::ShowDialog) {
                inFrame = false;
                out << pictureName(frame);
            } else if (inFrame) {
                frame.push_back(e);
            } else if (e.kind == Ev::Message) {
                out << e.text;
            } else if (e.kind == Ev::IDO) {
                out << QStringLiteral("IDO");
            }
        }
        return out;
    }

    std::vector<Event> log;
    battle::OuterSize outer{7680, 5655};
    std::function<void()> onShow;

private:
    static QString pictureName(const std::vector<Event>& frame) {
        std::vector<Event> drawn;
        for (const Event& e : frame)
            if (e.kind == Ev::Circle || e.kind == Ev::Line || e.kind == Ev::Box)
                drawn.push_back(e);
        if (drawn.empty())
            return QStringLiteral("nothing");
        const Event& first = drawn.front();
        const Event& last = drawn.back();
        if (first.kind == Ev::Line && drawn.size() == 43911)
            return QStringLiteral("ACT8");
        if (first.kind == Ev::Circle && drawn.size() == 5001)
            return QStringLiteral("act1");
        if (first.kind == Ev::Circle && drawn.size() == 2001) {
            if (last.colour == battle::Colour{0, 0, 255})
                return QStringLiteral("act2");
            if (last.colour == battle::Colour{0, 255, 0})
                return QStringLiteral("ACT3");
            if (last.colour == battle::Colour{255, 0, 0})
                return QStringLiteral("ACT4");
        }
        if (first.kind == Ev::Box && drawn.size() == 5002) {
            if (first.colour == battle::Colour{255, 255, 255})
                return QStringLiteral("ACT5");
            if (first.colour == battle::Colour{255, 0, 0})
                return QStringLiteral("act6");
            if (first.colour == battle::Colour{0, 255, 255})
                return QStringLiteral("ACT7");
        }
        return QStringLiteral("unknown");
    }
};

} // namespace battle_tests

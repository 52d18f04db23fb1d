// The real clock source misbehaving under the running window. Each case is
// run by its own test with the clock faked from outside (libfaketime, the
// monotonic clock left alone so that timers keep running) or the zone
// changed in a private mount namespace; COUNTER_CLOCK_CASE names the case.
#include "qt_fixture.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <chrono>
#include <ctime>
#include <thread>
#include <fstream>

namespace {

std::string clockCase()
{
    const char* name = std::getenv("COUNTER_CLOCK_CASE");
    return name ? name : "";
}

class ClockFault : public WindowTest {
protected:
    // Starts 秒 and returns the clock reading of each of the first `ticks`
    // ticks; `between(n)` runs after tick n has been seen.
    std::vector<std::string> Run(int ticks, const std::function<void(int)>& between = {})
    {
        QTest::mouseClick(ButtonOf(form->Button2), Qt::LeftButton);
        std::vector<std::string> readings;
        for (int n = 1; n <= ticks; ++n) {
            char expected[24];
            std::snprintf(expected, sizeof expected, "00:00:%02d", n);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Text(form->Label1) == expected; }, 5000)) << "tick " << n;
            readings.push_back(Text(form->Label2));
            // The mixed reading looks at the clock again a moment later: a
            // tick that lands on a whole second may see the two straddle it.
            EXPECT_LE(std::abs(SecondsOf(Text(form->Label4)) - SecondsOf(readings.back())), 1)
                << "tick " << n << ": " << Text(form->Label4) << " against " << readings.back();
            if (between)
                between(n);
        }
        return readings;
    }

    static int SecondsOf(const std::string& reading)
    {
        int hours = 0, minutes = 0, seconds = 0;
        EXPECT_EQ(std::sscanf(reading.c_str(), "%d:%d:%d", &hours, &minutes, &seconds), 3) << reading;
        return hours * 3600 + minutes * 60 + seconds;
    }

    static void WriteOffset(const std::string& offset)
    {
        std::ofstream(std::getenv("FAKETIME_TIMESTAMP_FILE"), std::ios::trunc) << offset << "\n";
    }

    // Sets the faked clock to one and a half seconds before `epoch`, right
    // before the measurement starts, however long the start-up took.
    static void MoveClockToJustBefore(const char* epoch)
    {
        ASSERT_NE(epoch, nullptr);
        WriteOffset("+0");
        long long offset = std::atoll(epoch) - static_cast<long long>(std::time(nullptr)) - 2;
        WriteOffset((offset >= 0 ? "+" : "") + std::to_string(offset));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
};

// The clock reading of a tick by the |t| rule, for an elapsed time of
// `seconds` and the clock moved by `offset` seconds; a tick may come a
// little early by the millisecond or late by a loaded machine.
std::set<std::string> Expected(int tick, double offset)
{
    std::set<std::string> texts;
    for (double lag : {-0.05, 0.3}) {
        long long r = static_cast<long long>(std::abs(tick + lag + offset)) % 86400;
        char text[16];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", r / 3600, r / 60 % 60, r % 60);
        texts.insert(text);
    }
    return texts;
}

// Every reading follows the rule with or without the clock's move; once
// moved it stays moved, and the last tick sees it. With `before` the
// first tick comes before the move.
void ExpectMove(const std::vector<std::string>& readings, double offset, bool before)
{
    bool moved = false;
    for (int n = 1; n <= static_cast<int>(readings.size()); ++n) {
        const std::string& reading = readings[static_cast<std::size_t>(n - 1)];
        bool plain = Expected(n, 0).contains(reading);
        bool shifted = Expected(n, offset).contains(reading);
        EXPECT_TRUE(plain || shifted) << "tick " << n << ": " << reading;
        if (moved) {
            EXPECT_TRUE(shifted) << "tick " << n << " went back: " << reading;
        }
        moved = moved || (shifted && !plain);
        if (n == 1 && before) {
            EXPECT_TRUE(plain) << "tick 1 already moved: " << reading;
        }
    }
    EXPECT_TRUE(moved) << "the clock's move was not seen";
}

TEST_F(ClockFault, Case)
{
    const std::string name = clockCase();
    if (name == "midnight") {
        // Just before midnight: the reading goes on through it.
        MoveClockToJustBefore(std::getenv("COUNTER_TRANSITION"));
        TDateTime before = CurrentTime();
        std::vector<std::string> readings = Run(5);
        for (int n = 1; n <= 5; ++n) {
            const std::string& reading = readings[static_cast<std::size_t>(n - 1)];
            EXPECT_TRUE(Expected(n, 0).contains(reading)) << "tick " << n << ": " << reading;
        }
        EXPECT_EQ(static_cast<int>(CurrentTime().Val), static_cast<int>(before.Val) + 1) << "midnight not crossed";
        return;
    }

    if (name == "leap") {
        // A zone that counts leap seconds names second 60 once: the reading
        // goes through it as through any other second, a second behind
        // from then on, and no box comes up.
        const char* leap = std::getenv("COUNTER_TRANSITION");
        ASSERT_NE(leap, nullptr);
        std::time_t at = std::atoll(leap);
        std::tm named{};
        ASSERT_TRUE(localtime_r(&at, &named));
        ASSERT_EQ(named.tm_sec, 60) << "the zone has no leap second there";
        MoveClockToJustBefore(leap);
        // A box is closed as soon as it is seen, so that the ticks go on.
        int boxes = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&boxes] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        watch.start(20);
        std::vector<std::string> readings = Run(4);
        for (int n = 1; n <= 4; ++n) {
            const std::string& reading = readings[static_cast<std::size_t>(n - 1)];
            EXPECT_TRUE(Expected(n, 0).contains(reading) || Expected(n, -1).contains(reading))
                << "tick " << n << ": " << reading;
        }
        EXPECT_EQ(boxes, 0);
        return;
    }

    // Each move: what sets the clock up, what moves it after the first
    // tick (nothing where a transition of the zone moves it), by how much.
    struct MoveCase {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> afterFirstTick;
        int ticks;
        double offset;
    };
    auto justBeforeTransition = [] { MoveClockToJustBefore(std::getenv("COUNTER_TRANSITION")); };
    const MoveCase moves[] = {
        // Just before 02:00 CET, when the wall clock moves on to 03:00 CEST.
        {"spring", justBeforeTransition, {}, 4, 3600},
        // Just before 03:00 CEST, when the wall clock goes back to 02:00 CET:
        // 2 s after the start by the ticks is 59:58 before it by the clock.
        {"autumn", justBeforeTransition, {}, 4, -3600},
        {"back", [] { WriteOffset("+0"); }, [] { WriteOffset("-90m"); }, 3, -5400},
        {"forward", [] { WriteOffset("+0"); }, [] { WriteOffset("+25h"); }, 3, 25 * 3600},
        // UTC until the first tick, then Tokyo: nine hours on.
        {"zone", [] {}, [] { ASSERT_EQ(std::system("mount --bind /usr/share/zoneinfo/Asia/Tokyo /etc/localtime"), 0); },
         3, 9 * 3600},
    };
    const MoveCase* move =
        std::find_if(std::begin(moves), std::end(moves), [&](const MoveCase& c) { return c.name == name; });
    ASSERT_NE(move, std::end(moves)) << "COUNTER_CLOCK_CASE is not set to a known case: " << name;
    move->setUp();
    std::vector<std::string> readings = Run(move->ticks, [move](int n) {
        if (n == 1 && move->afterFirstTick)
            move->afterFirstTick();
    });
    ExpectMove(readings, move->offset, static_cast<bool>(move->afterFirstTick));
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}

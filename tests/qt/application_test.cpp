// Start-up and error reporting on Qt's offscreen platform, in process.
#include "app/start.h"
#include "framework/resources.h"
#include "qt_fixture.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

struct BoxSeen {
    std::string text;
    std::string caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Watches for modal error boxes, notes what each shows and lets `react`
// decide when to press OK on the topmost (true to press).
class BoxWatcher {
public:
    explicit BoxWatcher(std::function<bool(const std::vector<BoxSeen>&)> react) : react_(std::move(react))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    const std::vector<BoxSeen>& Seen() const { return seen_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!known_.contains(box)) {
            known_.insert(box);
            seen_.push_back(
                {box->text().toStdString(), box->windowTitle().toStdString(), box->icon(), box->standardButtons()});
        }
        if (react_(seen_))
            box->button(QMessageBox::Ok)->click();
    }

    std::function<bool(const std::vector<BoxSeen>&)> react_;
    std::vector<BoxSeen> seen_;
    QSet<QMessageBox*> known_;
    QTimer timer_;
};

int OpenBoxes()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
    return open;
}

TEST_F(WindowTest, TicksGoOnBehindABoxAndAFurtherBoxStacksOnTop)
{
    QTest::mouseClick(ButtonOf(form->Button4), Qt::LeftButton);
    int ticks = 0;
    form->Timer1->SetOnTimer([&](TObject* sender) {
        form->Timer1Timer(sender);
        ++ticks;
        if (ticks == 1)
            throw Exception("first");
        if (ticks == 6)
            throw Exception("second");
    });
    std::string readingWhenFirstSeen, readingWhenSecondSeen;
    int openWhenSecondSeen = 0;
    BoxWatcher watcher([&](const std::vector<BoxSeen>& seen) {
        if (seen.size() == 1 && readingWhenFirstSeen.empty())
            readingWhenFirstSeen = Text(form->Label1);
        if (seen.size() == 2 && readingWhenSecondSeen.empty()) {
            readingWhenSecondSeen = Text(form->Label1);
            openWhenSecondSeen = OpenBoxes();
        }
        return seen.size() == 2;  // dismiss only once both are open
    });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return watcher.Seen().size() == 2 && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_EQ(watcher.Seen()[0].text, "first.");
    EXPECT_EQ(watcher.Seen()[1].text, "second.");
    // The readings went on behind the first box, which stayed open.
    EXPECT_NE(readingWhenSecondSeen, readingWhenFirstSeen);
    EXPECT_EQ(openWhenSecondSeen, 2);
    int before = ticks;
    QTest::qWait(100);
    EXPECT_GT(ticks, before);
}

class StartUp : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The environment's runtime is restored for the tests that follow.
        fw::InitRuntime(*QtEnvironment::platform, *QtEnvironment::toolkit);
        Application->SetTitleFromExecutable("counter");
    }
};

TEST_F(StartUp, MissingDescriptionShowsTheErrorAndExitsWithStatus1)
{
    fw::ResourceOverride hidden("TFORM1", std::nullopt);
    bool windowShown = false;
    BoxWatcher watcher([&](const auto&) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            windowShown |= widget->isVisible() && widget->windowTitle() == "Form1";
        return true;
    });
    std::optional<int> status = RunBlocking(*QtEnvironment::platform, *QtEnvironment::toolkit, "COUNTER.BIN");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].text, "Resource TForm1 not found.");
    EXPECT_EQ(watcher.Seen()[0].caption, "Counter");
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(Form1, nullptr);
}

// An ending signal (a log-out, a service manager's stop) while a box is
// open ends the program with the status it would have had: 1 when the box
// reports a failed start-up, 0 while the program runs.
class EndingSignalWithABoxOpen : public StartUp {
protected:
    // Sends SIGTERM once the first box is open; presses OK itself only
    // after `patience`, so that a box the signal left open shows up as
    // `pressedByHand`.
    std::optional<int> RunAndSignal(std::chrono::milliseconds patience = std::chrono::milliseconds(5000))
    {
        bool signalled = false;
        QElapsedTimer sinceSignal;
        BoxWatcher watcher([&](const auto&) {
            if (!signalled) {
                signalled = true;
                sinceSignal.start();
                kill(getpid(), SIGTERM);
            }
            pressedByHand = sinceSignal.elapsed() > patience.count();
            return pressedByHand;
        });
        std::optional<int> status = RunBlocking(*QtEnvironment::platform, *QtEnvironment::toolkit, "counter");
        boxes = watcher.Seen().size();
        return status;
    }
    bool pressedByHand = false;
    std::size_t boxes = 0;
};

TEST_F(EndingSignalWithABoxOpen, ClosesTheStartUpBoxAndExitsWith1)
{
    fw::ResourceOverride hidden("TFORM1", std::nullopt);
    EXPECT_EQ(RunAndSignal(), 1);
    EXPECT_EQ(boxes, 1u);
    EXPECT_FALSE(pressedByHand);
    EXPECT_EQ(Form1, nullptr);
}

TEST_F(EndingSignalWithABoxOpen, WhileRunningExitsWith0)
{
    QTimer::singleShot(100, [] {
        ASSERT_NE(Form1, nullptr);
        Form1->Button1->OnClick = [](TObject*) { throw Exception("Clock broken"); };
        static_cast<QAbstractButton*>(fw::qt::QWidgetOf(Form1->Button1->Widget()))->click();
    });
    EXPECT_EQ(RunAndSignal(), 0);
    EXPECT_EQ(boxes, 1u);
    EXPECT_FALSE(pressedByHand);
    EXPECT_EQ(Form1, nullptr);
}

// However the toolkit noticed that the display went away, the user reads
// one line and the program ends with status 1 before anything else speaks.
TEST(DisplayLost, SaysSoInOneLineAndExitsWith1)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* noticed :
         {"The X11 connection broke: I/O error (code 1)", "The X11 connection broke (error 1). Did the X11 server die?",
          "The Wayland connection broke. Did the Wayland compositor die?"}) {
        EXPECT_EXIT(
            {
                // What the environment printed on its way here is not this test's.
                std::fputs("--\n", stderr);
                qWarning("%s", noticed);
                std::fputs("XIO:  fatal IO error 2 (No such file or directory) on X server \":0\"\n", stderr);
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), "(^|\n)--\ncounter: the connection to the display was lost\n$")
            << noticed;
    }
}

TEST_F(StartUp, ClosingTheMainWindowEndsTheLoopWithStatus0)
{
    QTimer::singleShot(100, [] {
        ASSERT_NE(Form1, nullptr);
        fw::qt::QWidgetOf(Form1->Widget())->close();
    });
    EXPECT_EQ(RunBlocking(*QtEnvironment::platform, *QtEnvironment::toolkit, "counter"), 0);
    EXPECT_EQ(Form1, nullptr);
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}

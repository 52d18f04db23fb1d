// The naive baseline: a plain Qt window with two labels in a layout,
// both rewritten every 10 ms, with nothing done to make that cheap.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Naive");
    auto* layout = new QVBoxLayout(&window);
    auto* ticks = new QLabel("use Function");
    auto* clock = new QLabel("use TDateTime");
    layout->addWidget(ticks);
    layout->addWidget(clock);
    int count = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++count;
        ticks->setText(
            QString::asprintf("%02d:%02d:%02d:%2d", count / 360000, count / 6000 % 60, count / 100 % 60, count % 100));
        qint64 ms = elapsed.elapsed();
        clock->setText(
            QString::asprintf("%02lld:%02lld:%02lld:%d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, count % 100));
    });
    timer.start(10);
    window.resize(259, 211);
    window.show();
    return app.exec();
}

// A baseline: the counter's window written plainly in Qt Widgets, all
// twelve components with the same captions and places, a timer that
// starts on a button, and nothing tuned.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QLabel* label(QWidget* parent, const char* text, int x, int y, int pixels, bool bold = false)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->move(x, y);
    return label;
}

void frame(QWidget* parent, int x, int y, int width, int height)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(x, y, width, height);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Form1");
    window.resize(259, 211);
    frame(&window, 8, 40, 161, 41);
    QLabel* ticks = label(&window, "use Function", 24, 104, 19);
    frame(&window, 8, 96, 161, 41);
    QLabel* clock = label(&window, "use TDateTime", 24, 48, 19);
    QLabel* title = label(&window, "Counter", 16, 16, 16, true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    title->setPalette(palette);
    frame(&window, 8, 152, 241, 41);
    QLabel* mixed = label(&window, "綜合上兩優點方法             ", 24, 160, 19);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++count;
        ticks->setText(QString::asprintf("00:00:%02d:%2d", count / 100 % 60, count % 100));
        clock->setText(QString::fromUtf8("無法顯示"));
        mixed->setText(QString::asprintf("00:00:%02d:%d", count / 100 % 60, count % 100));
    });
    const char* captions[] = {"分", "秒", "1/10秒", "1/100秒"};
    const int periods[] = {60000, 1000, 100, 10};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(176, 40 + 24 * i, 73, 25);
        QObject::connect(button, &QPushButton::clicked, [&, i] {
            count = 0;
            timer.start(periods[i]);
        });
    }
    window.show();
    return app.exec();
}

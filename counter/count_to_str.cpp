#include "counter/counter.h"

AnsiString TForm1::CountToStr(std::int32_t count, std::uint8_t mode)
{
    AnsiString text;
    switch (mode) {
    case Minutes: text.sprintf("%02d:%02d", count / 60, count % 60); break;
    case Seconds: {
        std::int32_t m = count / 60;
        text.sprintf("%02d:%02d:%02d", m / 60, m % 60, count % 60);
        break;
    }
    case Tenths: {
        std::int32_t t = count / 10;
        std::int32_t m = t / 60;
        text.sprintf("%02d:%02d:%02d:%d", m / 60, m % 60, t % 60, count % 10);
        break;
    }
    case Hundredths: {
        std::int32_t t = count / 100;
        std::int32_t m = t / 60;
        text.sprintf("%02d:%02d:%02d:%2d", m / 60, m % 60, t % 60, count % 100);
        break;
    }
    }
    return text;
}

#include "counter/counter.h"

TForm1* Form1 = nullptr;

namespace {

// "無法顯示" and four blanks, in code page 950.
constexpr const char* NotShown = "\xB5\x4C\xAA\x6B\xC5\xE3\xA5\xDC    ";

struct ModeSettings {
    unsigned interval;
    const char* resetText;
    const char* startText;
};

constexpr ModeSettings Modes[] = {
    {60000, "00:00", "00:00"},
    {1000, "00:00:00", "00:00:00"},
    {100, "00:00:00:0", NotShown},
    {10, "00:00:00:0", NotShown},
};

// A counter that runs past the 32-bit range wraps instead of overflowing.
std::int32_t nextCount(std::int32_t count)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}

}

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    ReadDescription({"TForm1",
                     {
                         fw::Field("Button1", Button1),
                         fw::Field("Button2", Button2),
                         fw::Field("Button3", Button3),
                         fw::Field("Label1", Label1),
                         fw::Field("Timer1", Timer1),
                         fw::Field("Bevel1", Bevel1),
                         fw::Field("Bevel2", Bevel2),
                         fw::Field("Label2", Label2),
                         fw::Field("Label3", Label3),
                         fw::Field("Button4", Button4),
                         fw::Field("Bevel3", Bevel3),
                         fw::Field("Label4", Label4),
                     },
                     {
                         Handler("Button1Click", &TForm1::Button1Click),
                         Handler("Timer1Timer", &TForm1::Timer1Timer),
                         Handler("Button2Click", &TForm1::Button2Click),
                         Handler("Button3Click", &TForm1::Button3Click),
                         Handler("Button4Click", &TForm1::Button4Click),
                     }});
    StartTime = CurrentTime();
}

void TForm1::StartMode(std::uint8_t mode)
{
    const ModeSettings& settings = Modes[mode];
    Timer1->SetEnabled(false);
    Label4->SetCaption(settings.resetText);
    MixCount = 0;
    Label1->SetCaption(settings.resetText);
    FuncCount = 0;
    Label2->SetCaption(settings.startText);
    StartTime = CurrentTime();
    Timer1->SetEnabled(true);
    Timer1->SetInterval(settings.interval);
    Mode = mode;
}

void TForm1::Button1Click(TObject*)
{
    StartMode(Minutes);
}

void TForm1::Button2Click(TObject*)
{
    StartMode(Seconds);
}

void TForm1::Button3Click(TObject*)
{
    StartMode(Tenths);
}

void TForm1::Button4Click(TObject*)
{
    StartMode(Hundredths);
}

void TForm1::Timer1Timer(TObject*)
{
    if (Mode == Minutes)
        Label2->SetCaption(ElapsedToStr(StartTime, "hh:nn"));
    else if (Mode == Seconds)
        Label2->SetCaption(ElapsedToStr(StartTime, "hh:nn:ss"));

    FuncCount = nextCount(FuncCount);
    Label1->SetCaption(CountToStr(FuncCount, Mode));

    MixCount = nextCount(MixCount);
    switch (Mode) {
    case Minutes: Label4->SetCaption(ElapsedToStr(StartTime, "hh:nn")); break;
    case Seconds: Label4->SetCaption(ElapsedToStr(StartTime, "hh:nn:ss")); break;
    case Tenths: Label4->SetCaption(ElapsedToStr(StartTime, "hh:nn:ss") + ":" + IntToStr(MixCount % 10)); break;
    case Hundredths: Label4->SetCaption(ElapsedToStr(StartTime, "hh:nn:ss") + ":" + IntToStr(MixCount % 100)); break;
    }
}

#pragma once

#include "framework/controls.h"
#include "framework/date_time.h"
#include "framework/forms.h"
#include "framework/sysutils.h"
#include "framework/timer.h"

#include <cstdint>

class TForm1 : public TForm {
public:
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TButton* Button4 = nullptr;
    TBevel* Bevel3 = nullptr;
    TLabel* Label4 = nullptr;
    void Button1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    enum : std::uint8_t { Minutes, Seconds, Tenths, Hundredths };

    explicit TForm1(TComponent* Owner);

    AnsiString CountToStr(std::int32_t count, std::uint8_t mode);
    AnsiString ElapsedToStr(TDateTime startTime, const AnsiString& pattern);

private:
    friend struct TForm1Access;

    void StartMode(std::uint8_t mode);

    std::int32_t FuncCount = 0;
    std::int32_t MixCount = 0;
    std::uint8_t Mode = 0;
    TDateTime StartTime;
};

extern TForm1* Form1;

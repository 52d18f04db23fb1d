#include "counter/counter.h"

AnsiString TForm1::ElapsedToStr(TDateTime startTime, const AnsiString& pattern)
{
    return FormatDuration(pattern, CurrentTime() - startTime);
}

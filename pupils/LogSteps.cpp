#include "app/KXB36u1.h"
#include "pupils/ResultsLog.h"

void TKXB36f1::ShowClockWarning()
{
}

void TKXB36f1::OpenLog()
{
}

void TKXB36f1::WriteLogRecord(int)
{
}

void TKXB36f1::CloseLog()
{
}

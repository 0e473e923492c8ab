#include "app/KXB36u1.h"

void TKXB36f1::RecordScore(int, const QString&, int)
{
}

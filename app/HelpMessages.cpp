#include "app/KXB36u1.h"

void TKXB36f1::buHelpClick()
{
}

void TKXB36f1::buCopyrightClick()
{
}

void TKXB36f1::buNinesHelpClick()
{
}

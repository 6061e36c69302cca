#include "CommUi.h"

namespace {
CCommUi* g_ui = nullptr;
}

void CCommUi::Set(CCommUi* ui)
{
    g_ui = ui;
}

CCommUi* CCommUi::Get()
{
    return g_ui;
}

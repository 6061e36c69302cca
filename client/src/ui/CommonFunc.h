// CommonFunc - the common functions every page calls, in one include: the
// prompt box (ShowPrompt), the answer check and the connection failure
// (CheckRspCode, ShowCommError), money texts, text and date helpers, the
// date pickers, code tables, validators, the session texts, the settings
// files and the program's folders.  Each header documents its own part.
#pragma once

#include "AppPaths.h"
#include "ClockDates.h"
#include "CodeTables.h"
#include "CPromptDlg.h"
#include "DatePicker.h"
#include "MoneyFormat.h"
#include "ProxySettingsFile.h"
#include "RspCheck.h"
#include "SessionText.h"
#include "SettingsFiles.h"
#include "TextFormat.h"
#include "Validators.h"

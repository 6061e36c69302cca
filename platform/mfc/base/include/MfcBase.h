// MfcBase.h - everything of the Qt-free base of the windowing layer.
#pragma once

#include "AppFolder.h"
#include "AppProfile.h"
#include "BasicServices.h"
#include "CString.h"
#include "CStringArray.h"
#include "CTime.h"
#include "CTimeSpan.h"
#include "GbkText.h"
#include "LocalPath.h"
#include "MfcTypes.h"
#include "ProfileFile.h"
#include "Services.h"

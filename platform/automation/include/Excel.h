// Excel.h - the spreadsheet stand-in in one include: the application and
// the objects reached from it, and the error they raise.
#pragma once

#include "AutomationError.h"
#include "CApplication.h"
#include "CFont.h"
#include "CInterior.h"
#include "CRange.h"
#include "CWorkbook.h"
#include "CWorkbooks.h"
#include "CWorksheet.h"
#include "CWorksheets.h"

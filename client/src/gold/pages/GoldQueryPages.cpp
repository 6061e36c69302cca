/*
 * Maps a gold tree item number to a newly allocated query page. The caller owns the object, must
 * create its window, and must check for the null returned for unknown items.
 */
#include "GoldQueryPages.h"

#include "CHJBZHJZHZHMXCHXDlg.h"
#include "CHJCHJCHXDlg.h"
#include "CHJLSHCHJCHXDlg.h"
#include "CHJLSHKCCHXDlg.h"
#include "CHJLSHWTSHBCHXDlg.h"
#include "CHJLSHYQCHCMXCHXDlg.h"
#include "CHJLSHZJCHXDlg.h"
#include "CHJWTSHBCHXDlg.h"
#include "CHJYQCHCMXCHXDlg.h"

CHJBaseQueryDlg* NewGoldQueryPage(int itemNo)
{
    switch (itemNo) {
    case 21: return new CHJWTSHBCHXDlg;
    case 22: return new CHJCHJCHXDlg;
    case 23: return new CHJYQCHCMXCHXDlg;
    case 24: return new CHJBZHJZHZHMXCHXDlg;
    case 31: return new CHJLSHWTSHBCHXDlg;
    case 32: return new CHJLSHCHJCHXDlg;
    case 33: return new CHJLSHYQCHCMXCHXDlg;
    case 34: return new CHJLSHKCCHXDlg;
    case 35: return new CHJLSHZJCHXDlg;
    default: return nullptr;
    }
}

// Stand-in: see CHJUpDlg.h.
#include "CHJUpDlg.h"

// Stand-in: see CHJWTSHBDlg.h.
#include "CHJWTSHBDlg.h"

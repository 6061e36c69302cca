// Stand-in: see CHJCommitDlg.h.
#include "CHJCommitDlg.h"

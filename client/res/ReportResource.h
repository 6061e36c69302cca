// Ids of the report resources beyond the report window's (resource.h):
// the report view and the print preview.
#pragma once

#define IDD_REPORT_VIEW                 241
#define IDS_PREVIEW_FAILED              2400

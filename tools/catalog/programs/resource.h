#pragma once

// Both tools number their resources alike. These are macros because the resource compiler reads them too.

#define IDD_TOOL 102
#define IDI_TOOL 128

#define IDC_BROWSE_SOURCE 1002
#define IDC_BROWSE_DESTINATION 1003
#define IDC_BROWSE_DIFF 1004
#define IDC_DESTINATION 1010
#define IDC_SOURCE 1011
#define IDC_DIFF 1012
#define IDC_RUN 1014
#define IDC_UPDATE_DIFF 1015

#pragma once

// These are macros because the resource compiler reads them too.

#define IDD_HOLLARIN 102
#define IDI_HOLLARIN 128

// The id of the default button, IDOK, so that Enter cancels too.
#define IDC_CANCEL_DOWNLOAD 1
#define IDC_ONLINE_VERSION 1002
#define IDC_EDITION 1003
#define IDC_INSTALLED_VERSION 1004
#define IDC_PROGRESS_BAR 1005
#define IDC_STATUS 1006
#define IDC_PROGRESS_TEXT 1007

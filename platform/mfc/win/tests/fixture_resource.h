// Ids of the test dialogs in fixture.rc.
#define IDD_LOGIN                       216
#define IDD_PAGE                        118
#define IDD_KEYS                        300
#define IDD_EMPTY                       301
#define IDC_USER                        1127
#define IDC_PASSWORD                    1199
#define IDC_LOGIN                       1124
#define IDC_CAPTION_USER                1170
#define IDC_REMEMBER                    1201
#define IDC_KIND                        1202
#define IDC_RADIO_A                     1203
// Defined from IDC_RADIO_A so the two radio ids stay consecutive (1203 and 1204), whatever number
// IDC_RADIO_A is given.
#define IDC_RADIO_B                     (IDC_RADIO_A + 1)
#define IDC_LIST                        1334
#define IDC_DATE                        1335
#define IDC_GROUP                       1336
#define IDC_NOTE                        1337
#define IDS_TITLE                       57000
#define IDS_GREETING                    57001
#ifdef APSTUDIO_INVOKED
// Read only when APSTUDIO_INVOKED is defined; 400 lies above every dialog, control-range or string
// id below 1000 used here (the highest dialog id is 301).
#define _APS_NEXT_RESOURCE_VALUE        400
#endif

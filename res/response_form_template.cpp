// SPDX-License-Identifier: GPL-3.0-or-later
// IDD_RESPONSE_FORM: the main form, an extended template in the Arial 10
// font; all positions and sizes in dialog units, controls in template order
// (the order of creation and of Tab).
#include "platform/win_types.h"
#include "res/product.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

// Describes the main form as constant data: shared style words, a table of controls, and the
// record that joins the table to the form's id, title, size and font. The fields and lists have
// empty captions here, so their contents have to be supplied at run time through the control ids.
constexpr DWORD kPushButton = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
constexpr DWORD kPushButtonEx = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
// LBS_SORT has the list order its own strings, so a row number need not match the order of adding:
// N added before lbf ends up after it. LBS_NOINTEGRALHEIGHT keeps the height given instead of
// cutting it to whole rows.
constexpr DWORD kListBox = 0x50A10103;     // + WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT
// A frame only: the controls inside it are still placed relative to the form, so moving a group
// box does not move them.
constexpr DWORD kGroupBox = 0x50000007;    // WS_CHILD | WS_VISIBLE | BS_GROUPBOX
constexpr DWORD kStaticText = 0x50020000;  // WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT
// A borderless read-only edit field used as a label. Unlike the static labels it is a tab stop and
// can take the focus.
constexpr DWORD kLabelField = 0x50010880;  // + WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL
constexpr DWORD kInputField = 0x50810080;  // + WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
// Builds on kInputField: 0x50810080 plus 0x0004, 0x0040, 0x0800 and 0x1000 gives 0x508118C4.
// Read-only keeps the user from typing over a result, while its text can still be selected.
constexpr DWORD kResultField = 0x508118C4; // + ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_WANTRETURN

using enum ControlClass;

// The rows of the excitation frequency and the amplitude end in the id of the label field placed
// above each, so a change to those labels concerns these rows too.
constexpr ControlTemplate kControls[] = {
    {IDCANCEL, "IDCANCEL", Button, kPushButton, kPushButtonEx, "Exit", {261, 290, 74, 18}},
    {IDC_EXCITATION_LIST, "IDC_EXCITATION_LIST", ListBox, kListBox, 0, "", {29, 22, 74, 40},
     "Select Excitation"},
    {IDC_STATIC, "IDC_STATIC", Button, kGroupBox, 0, "Select Excitation", {19, 7, 96, 64}},
    {IDC_STATIC, "IDC_STATIC", Static, kStaticText, 0,
     "Calculates the steady-state response of a single-degree-of-freedom system to sinusoidal "
     "excitation.",
     {137, 20, 139, 41}},
    {IDC_STATIC, "IDC_STATIC", Button, kGroupBox, 0, "", {127, 7, 162, 64}, "Description"},
    {IDC_DATA_GROUP, "IDC_DATA_GROUP", Button, kGroupBox, 0, "Enter Data", {18, 77, 320, 205}},
    {IDC_FREQUENCY_LABEL, "IDC_FREQUENCY_LABEL", Edit, kLabelField, 0, "", {35, 91, 122, 12}},
    {IDC_EXCITATION_FREQUENCY, "IDC_EXCITATION_FREQUENCY", Edit, kInputField, 0, "", {35, 110, 78, 14},
     "Excitation frequency (Hz)", IDC_FREQUENCY_LABEL},
    {IDC_NATURAL_FREQUENCY, "IDC_NATURAL_FREQUENCY", Edit, kInputField, 0, "", {36, 157, 78, 14},
     "Natural Frequency (Hz)"},
    {IDC_NATURAL_FREQUENCY_LABEL, "IDC_NATURAL_FREQUENCY_LABEL", Static, kStaticText, 0,
     "Natural Frequency (Hz)", {36, 142, 83, 8}},
    {IDC_Q, "IDC_Q", Edit, kInputField, 0, "", {39, 205, 78, 14}, "Amplification Factor Q"},
    {IDC_Q_LABEL, "IDC_Q_LABEL", Static, kStaticText, 0, "Amplification Factor Q", {40, 192, 76, 8}},
    {IDC_CALCULATE, "IDC_CALCULATE", Button, kPushButton, kPushButtonEx, "Calculate", {94, 289, 74, 19}},
    {IDC_AMPLITUDE, "IDC_AMPLITUDE", Edit, kInputField, 0, "", {200, 109, 78, 14}, "Excitation amplitude",
     IDC_AMPLITUDE_LABEL},
    {IDC_AMPLITUDE_LABEL, "IDC_AMPLITUDE_LABEL", Edit, kLabelField, 0, "", {201, 89, 75, 12}},
    {IDC_AMPLITUDE_UNITS, "IDC_AMPLITUDE_UNITS", ListBox, kListBox, 0, "", {285, 108, 44, 42},
     "Amplitude units"},
    {IDC_RESULTS_GROUP, "IDC_RESULTS_GROUP", Button, kGroupBox, 0, "Results", {347, 75, 149, 239}},
    {IDC_PHASE_RESULT, "IDC_PHASE_RESULT", Edit, kResultField, 0, "", {355, 220, 134, 52}, "Phase angle"},
    {IDC_RESPONSE_RESULT, "IDC_RESPONSE_RESULT", Edit, kResultField, 0, "", {354, 94, 134, 62}, "Response"},
    {IDC_MAGNITUDE_RESULT, "IDC_MAGNITUDE_RESULT", Edit, kResultField, 0, "", {355, 164, 133, 48},
     "Transfer magnitude"},
    {IDC_MASS, "IDC_MASS", Edit, kInputField, 0, "", {198, 204, 78, 14}, "Mass"},
    {IDC_MASS_UNITS, "IDC_MASS_UNITS", ListBox, kListBox, 0, "", {286, 203, 44, 42}, "Mass units"},
    {IDC_MASS_LABEL, "IDC_MASS_LABEL", Static, kStaticText, 0, "Mass", {199, 192, 76, 8}},
    {IDC_VISIT_WEB_SITE, "IDC_VISIT_WEB_SITE", Button, kPushButton, kPushButtonEx, "Visit Web Site",
     {177, 289, 74, 19}},
    {IDC_FORCE_RATIO_RESULT, "IDC_FORCE_RATIO_RESULT", Edit, kResultField, 0, "", {356, 279, 134, 26},
     "Transmitted force ratio"},
};

}  // namespace

// The size has to hold the outermost controls: the Results group ends at 347 + 149 = 496 across
// and 75 + 239 = 314 down, inside 510 by 321.
const DialogTemplate kResponseFormTemplate = {
    IDD_RESPONSE_FORM,
    "IDD_RESPONSE_FORM",
    RESONAX_TITLE_TEXT,
    {0, 0, 510, 321},
    0x90CB00C0,  // WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT
    WS_EX_APPWINDOW,
    "Arial",
    10,
    kControls,
};

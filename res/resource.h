// SPDX-License-Identifier: GPL-3.0-or-later
// The ids of the program's resources and of the controls in its templates.
#pragma once

// Gives the numbers by which the resources and the controls in the templates are identified.
// Controls that code must tell apart need different numbers within a template; this -1 is the
// exception, shared by controls that are not addressed singly.
inline constexpr int IDC_STATIC = -1;

inline constexpr int IDD_ABOUT_BOX = 100;
inline constexpr int IDS_ABOUT_MENU = 101;
inline constexpr int IDD_RESPONSE_FORM = 102;
inline constexpr int IDI_APP_ICON = 128;
inline constexpr int IDD_CONTACT = 129;
inline constexpr int IDC_LINK_CURSOR = 130;
// Both commands leave the low four bits clear and stay below 0xF000, as Windows asks of items
// added to a system menu.
inline constexpr unsigned IDM_ABOUT = 0x0010;
inline constexpr unsigned IDM_CURVE = 0x0020;
inline constexpr int VS_VERSION_INFO = 1;

// The control numbers have gaps at 1012 and 1020, so do not work one out by counting.
inline constexpr int IDC_EXCITATION_LIST = 1000;
inline constexpr int IDC_FREQUENCY_LABEL = 1001;
inline constexpr int IDC_EXCITATION_FREQUENCY = 1002;
inline constexpr int IDC_DATA_GROUP = 1003;
inline constexpr int IDC_NATURAL_FREQUENCY = 1004;
inline constexpr int IDC_NATURAL_FREQUENCY_LABEL = 1005;
inline constexpr int IDC_Q = 1006;
inline constexpr int IDC_Q_LABEL = 1007;
inline constexpr int IDC_CALCULATE = 1008;
inline constexpr int IDC_AMPLITUDE = 1009;
inline constexpr int IDC_AMPLITUDE_LABEL = 1010;
inline constexpr int IDC_MASS = 1011;
inline constexpr int IDC_AMPLITUDE_UNITS = 1013;
inline constexpr int IDC_RESULTS_GROUP = 1014;
inline constexpr int IDC_PHASE_RESULT = 1015;
inline constexpr int IDC_RESPONSE_RESULT = 1016;
inline constexpr int IDC_MAGNITUDE_RESULT = 1017;
inline constexpr int IDC_MASS_UNITS = 1018;
inline constexpr int IDC_MASS_LABEL = 1019;
inline constexpr int IDC_VISIT_WEB_SITE = 1021;
inline constexpr int IDC_WEB_LINK = 1022;
inline constexpr int IDC_EMAIL_LINK = 1023;
inline constexpr int IDC_FORCE_RATIO_RESULT = 1024;
